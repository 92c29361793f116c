/*
 * Checks how buttons and hotspots turn mouse clicks into key events for their scene, and how
 * captions are stored, measured and placed. Most tests build a control in a logging scene, route
 * clicks with Press and Release, then compare the control's state, the capture actor and the
 * journal. Take empties the journal, so a comparison covers only what was logged since the
 * previous Take. The last two tests add a real window, because the scene's capture actor and the
 * system's mouse capture have to be taken and dropped together.
 */
#include "ControlsFixture.h"

#include "CActorButton.h"
#include "CActorHotspot.h"
#include "CFont.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "MGraphics.h"
#include "support/TestWindow.h"

#include <memory>

namespace
{
using controlstest::ControlsTest;
using controlstest::Log;

// A button of 16 x 16 pixels (no font: the caption measures nothing) around
// (100, 100).
class ButtonPressTest : public ControlsTest
{
protected:
    // Each call makes a new scene and leaves it in `scene`. The caption and style records end with
    // this call while the button lives on, so a test that wants to change a setting later goes
    // through the button's own `style`, not through these locals.
    CActorButton* Button(int kind, int command, int boxed = 1)
    {
        scene = NewScene();
        CLabelText text = Caption(name);
        CLabelStyle style = Style(kind, command);
        style.bDrawBox = boxed;
        return new CActorButton(&text, &style, scene, CFix(100), CFix(100), CFix(100), nullptr, 0);
    }

    // An array and not a literal, because Caption takes a pointer to characters that may be
    // written.
    char name[8] = "Roll";
    CScene* scene = nullptr;
};

TEST_F(ButtonPressTest, PushSendsKeyDownOnPressAndKeyUpOnReleaseInside)
{
    // The 16 x 16 box around (100, 100) spans 92 to 108 on both axes, so (100, 100) and (101, 101)
    // both lie inside it.
    CActorButton* roll = Button(CLabelStyle::KindPush, 13);
    EXPECT_EQ(Press(100, 100), 1);
    EXPECT_EQ(roll->GetState(), CActorButton::StatePressed);
    // The capture lasts from the press to the release; it is what brings a release outside the box
    // back to this button.
    EXPECT_EQ(CScene::GetCaptureActor(), roll);
    EXPECT_EQ(Release(101, 101), 1);
    EXPECT_EQ(Take(), (Log{"down 13", "up 13"}));
    EXPECT_EQ(roll->GetState(), CActorButton::StateUp);
    EXPECT_EQ(CScene::GetCaptureActor(), nullptr);
}

TEST_F(ButtonPressTest, PushReleasedOutsideSendsOnlyTheKeyDownAndComesBackUp)
{
    CActorButton* roll = Button(CLabelStyle::KindPush, 13);
    Press(100, 100);
    // Far outside, and outside the window (negative client coordinates).
    EXPECT_EQ(Release(-40, 300), 1);
    // The key-down went out with the press already, so letting go outside can hold back only the
    // key-up.
    EXPECT_EQ(Take(), (Log{"down 13"}));
    EXPECT_EQ(roll->GetState(), CActorButton::StateUp);
    EXPECT_EQ(CScene::GetCaptureActor(), nullptr);
    // The next click elsewhere goes to the scene, not to the button.
    Press(400, 400);
    Release(400, 400);
    EXPECT_EQ(Take(), (Log{"left down 400,400", "left up 400,400"}));
    // And the button still works.
    Press(100, 100);
    Release(100, 100);
    EXPECT_EQ(Take(), (Log{"down 13", "up 13"}));
}

TEST_F(ButtonPressTest, PressOnAButtonLeftPressedCountsAsAFreshPress)
{
    CActorButton* roll = Button(CLabelStyle::KindPush, 13);
    // A release that never came back (the capture was lost) leaves it pressed.
    roll->SetState(CActorButton::StatePressed);
    // The state is Pressed before and after this press, so the state alone cannot show that it
    // counted. The "down 13" in the journal does.
    Press(101, 101);
    EXPECT_EQ(roll->GetState(), CActorButton::StatePressed);
    EXPECT_FALSE(roll->disabled);
    Release(101, 101);
    EXPECT_EQ(Take(), (Log{"down 13", "up 13"}));
    EXPECT_EQ(roll->GetState(), CActorButton::StateUp);
}

TEST_F(ButtonPressTest, DisabledOrSingleImagePushIgnoresPresses)
{
    CActorButton* disabled = Button(CLabelStyle::KindPush, 13);
    // Setting this state also raises the `disabled` flag, which the next line checks.
    disabled->SetState(CActorButton::StateDisabled);
    EXPECT_TRUE(disabled->disabled);
    Press(100, 100);
    Release(100, 100);
    EXPECT_EQ(disabled->GetState(), CActorButton::StateDisabled);
    EXPECT_EQ(CScene::GetCaptureActor(), nullptr);
    // The button took the press, so the scene hears nothing either.
    EXPECT_EQ(Take(), (Log{}));
    // Takes the first scene off the stack, so the clicks below can meet only the scene that the
    // next Button call makes.
    delete CScene::GetTop();

    // Unboxed and without frames it has one state: no pressed image.
    CActorButton* plain = Button(CLabelStyle::KindPush, 13, 0);
    // With a box the same push button can be pressed. Without box and frames the count drops to 1,
    // and the press then neither changes the state nor sends a key.
    EXPECT_EQ(plain->GetStateCount(), 1);
    Press(100, 100);
    Release(100, 100);
    EXPECT_EQ(plain->GetState(), CActorButton::StateUp);
    EXPECT_EQ(Take(), (Log{}));
}

// Frame images of 40 x 20 pixels whose origin is (-20, -10): the button is
// centred on its position.
class FramedButtonTest : public ButtonPressTest
{
protected:
    // `base` is the index of the up image and the pressed image follows it: base 2 shows frame 2
    // while up and frame 3 while pressed.
    CActorButton* Framed(int images, int base = 0)
    {
        frames.reset(new CSpriteArray(images));
        for (int i = 0; i < images; ++i)
        {
            CSprite* image = new CSprite();
            image->width = 40;
            image->height = 20;
            image->originX = -20;
            image->originY = -10;
            frames->SetAt(image, i);
        }
        // The count is stated by hand after the slots are filled, in the same way as for arrays
        // that come from an asset file.
        frames->count = static_cast<short>(images);
        scene = NewScene();
        CLabelText text = Caption(name);
        CLabelStyle style = Style(CLabelStyle::KindPush, 13);
        return new CActorButton(&text, &style, scene, CFix(100), CFix(100), CFix(100), frames.get(), base);
    }
    void TearDown() override
    {
        // The base class goes first: the button points at these frames without owning them, so the
        // array has to outlast the scenes and their controls.
        ButtonPressTest::TearDown();
        frames.reset();
    }

    std::unique_ptr<CSpriteArray> frames;
};

TEST_F(FramedButtonTest, PushShowsThePressedImageOfItsBase)
{
    CActorButton* button = Framed(4, 2);
    // The state count is that of the whole array, 4; starting at base 2 does not lower it.
    EXPECT_EQ(button->GetStateCount(), 4);
    EXPECT_EQ(button->GetImage(), frames->GetAt(2));
    // Bounds are position plus origin, then plus size: left is 100 - 20 = 80, and bottom is 100 -
    // 10 + 20 = 110.
    EXPECT_EQ(button->GetBounds().left, 80);
    EXPECT_EQ(button->GetBounds().bottom, 110);
    // The frame's top left corner is (80, 90), so this click lands one pixel inside it, well
    // outside the 16 x 16 box of an unframed button.
    Press(81, 91);
    EXPECT_EQ(button->GetImage(), frames->GetAt(3));
    Release(81, 91);
    EXPECT_EQ(button->GetImage(), frames->GetAt(2));
    EXPECT_EQ(Take(), (Log{"down 13", "up 13"}));
}

TEST_F(FramedButtonTest, PushWithASingleImageIgnoresPresses)
{
    // Style still asks for a box, yet that does not help here: once there is a frame array, its
    // single image leaves nothing to show for a press.
    CActorButton* button = Framed(1);
    Press(100, 100);
    Release(100, 100);
    EXPECT_EQ(button->GetState(), CActorButton::StateUp);
    EXPECT_EQ(CScene::GetCaptureActor(), nullptr);
    EXPECT_EQ(Take(), (Log{}));
}

// One control kind with the states expected after two clicks. The name becomes the last part of
// the test's name, so it may hold only letters, digits and underscores.
struct KindCase
{
    const char* name;
    int kind;
    // Checked twice, after the first press and again after its release, since the release must not
    // change it.
    short afterFirst;
    short afterSecond;
};

class ButtonKindTest : public ButtonPressTest, public ::testing::WithParamInterface<KindCase>
{
};

// Latches, toggles and labels send only the key-down, on the press.
TEST_P(ButtonKindTest, SendsOnlyTheKeyDownOnPress)
{
    const KindCase& c = GetParam();
    CActorButton* button = Button(c.kind, 97);
    Press(100, 100);
    EXPECT_EQ(button->GetState(), c.afterFirst);
    // These kinds finish their work on the press, so they have no release to wait for and take no
    // capture.
    EXPECT_EQ(CScene::GetCaptureActor(), nullptr);
    Release(100, 100);
    EXPECT_EQ(button->GetState(), c.afterFirst);
    Press(100, 100);
    EXPECT_EQ(button->GetState(), c.afterSecond);
    // Two clicks give two key-downs even where the state did not change, as with a latch that is
    // already down or a label.
    EXPECT_EQ(Take(), (Log{"down 97", "down 97"}));
}

// Starting from 0, a latch goes to 1 and stays there, a toggle goes to 1 and back to 0, and a
// label stays at 0.
INSTANTIATE_TEST_SUITE_P(Kinds, ButtonKindTest,
                         ::testing::Values(KindCase{"latch", CLabelStyle::KindLatch, 1, 1},
                                           KindCase{"toggle", CLabelStyle::KindToggle, 1, 0},
                                           KindCase{"label", CLabelStyle::KindLabel, 0, 0}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(ButtonPressTest, ClicksPassThroughHiddenOrUnclickableButtons)
{
    CActorButton* button = Button(CLabelStyle::KindPush, 13);
    // The two halves of the click test different conditions: the press meets a hidden button, the
    // release a visible one with bClickable cleared. Both must reach the scene.
    button->Hide();
    Press(100, 100);
    button->Show();
    button->style.bClickable = 0;
    Release(100, 100);
    EXPECT_EQ(Take(), (Log{"left down 100,100", "left up 100,100"}));
}

TEST_F(ButtonPressTest, HotspotSendsOnlyTheKeyDown)
{
    scene = NewScene();
    // The rectangle is given as left, top, right, bottom. The last argument is the key that is
    // sent, and 'A' appears in the journal as 65.
    CActorHotspot* spot = new CActorHotspot(scene, 50, 60, 150, 90, CFix(100), 'A');
    EXPECT_EQ(spot->GetBounds().left, 50);
    EXPECT_EQ(spot->GetBounds().bottom, 90);
    // (149, 89) is the last pixel inside, as right and bottom are one past the edge. The release
    // is taken as well, although it sends nothing.
    EXPECT_EQ(Press(149, 89), 1);
    EXPECT_EQ(Release(149, 89), 1);
    EXPECT_EQ(Take(), (Log{"down 65"}));
    // A hotspot that is not enabled lets the press through to the scene, unlike a disabled button,
    // which swallows it.
    spot->enabled = 0;
    Press(100, 70);
    EXPECT_EQ(Take(), (Log{"left down 100,70"}));
}

TEST_F(ButtonPressTest, HotspotRectangleIsInSceneCoordinates)
{
    scene = NewScene();
    scene->originX = CFix(3);
    scene->originY = CFix(13);
    CActorHotspot* spot = new CActorHotspot(scene, 50, 60, 150, 90, CFix(100), 'A');
    // Bounds are relative to the scene's origin: 50 - 3 = 47 and 60 - 13 = 47.
    EXPECT_EQ(spot->GetBounds().left, 47);
    EXPECT_EQ(spot->GetBounds().top, 47);
    CFix cx, cy;
    // The centre stays in scene coordinates and ignores the origin: (50 + 150) / 2 = 100 and (60 +
    // 90) / 2 = 75.
    spot->GetCentre(&cx, &cy);
    EXPECT_EQ(cx, CFix(100));
    EXPECT_EQ(cy, CFix(75));
}

TEST_F(ButtonPressTest, SetTextKeepsTheFirstMaxLengthCharacters)
{
    scene = NewScene();
    char text[] = "Quadrille";
    // The room of 4 stays with the label, so it cuts the later SetText as well as this first text.
    CLabelText caption = Caption(text, 4);
    CLabelStyle style = Style(CLabelStyle::KindLabel, 0);
    CActorButton* label = new CActorButton(&caption, &style, scene, CFix(10), CFix(10), CFix(50), nullptr, 0);
    EXPECT_STREQ(label->GetText(), "Quad");
    label->SetText("Nonesuch");
    EXPECT_STREQ(label->GetText(), "None");
    // The source lies inside the label's own buffer: "None" from its second character is "one".
    // SetText has to cope with such an overlap.
    label->SetText(label->GetText() + 1);
    EXPECT_STREQ(label->GetText(), "one");
    // A new caption record brings a buffer of its own size.
    char longer[] = "Crevasse";
    CLabelText wider = Caption(longer, 20);
    label->SetLabel(&wider);
    EXPECT_STREQ(label->GetText(), "Crevasse");
    // The label wrote to its own buffer, so the caller's characters are unchanged.
    EXPECT_STREQ(longer, "Crevasse");
}

TEST_F(ButtonPressTest, DigitsGoIntoTheButtonsOwnCopy)
{
    scene = NewScene();
    char text[] = "12";
    CLabelText caption = Caption(text, 5);
    CLabelStyle style = Style(CLabelStyle::KindLabel, 0);
    // A digit count replaces the caption's characters with that many zeros, so "12" is shown as
    // "000".
    style.digits = 3;
    CActorButton* number = new CActorButton(&caption, &style, scene, CFix(10), CFix(10), CFix(50), nullptr, 0);
    EXPECT_STREQ(number->GetText(), "000");
    EXPECT_STREQ(text, "12");
    // Never more zeros than the caption has room for.
    style.digits = 9;
    CActorButton* narrow = new CActorButton(&caption, &style, scene, CFix(10), CFix(10), CFix(50), nullptr, 0);
    EXPECT_STREQ(narrow->GetText(), "00000");
}

TEST_F(ButtonPressTest, LayoutPlacesTheBoxByAlignmentAndShiftsWhenPressed)
{
    scene = NewScene();
    struct Case
    {
        int alignX, alignY;
        CRect bounds;
    } cases[] = {
        {0, 0, {92, 192, 108, 208}},
        {1, 1, {84, 200, 100, 216}},
        {2, 2, {100, 184, 116, 200}},
    };
    for (const Case& c : cases)
    {
        CLabelText caption = Caption(name);
        caption.alignX = c.alignX;
        caption.alignY = c.alignY;
        CLabelStyle style = Style(CLabelStyle::KindPush, 13);
        CActorButton* b = new CActorButton(&caption, &style, scene, CFix(100), CFix(200), CFix(50), nullptr, 0);
        const CRect r = b->GetBounds();
        EXPECT_EQ(r.left, c.bounds.left) << c.alignX;
        EXPECT_EQ(r.top, c.bounds.top) << c.alignY;
        EXPECT_EQ(r.right, c.bounds.right) << c.alignX;
        EXPECT_EQ(r.bottom, c.bounds.bottom) << c.alignY;
        b->SetState(CActorButton::StatePressed);
        // A pressed box moves 2 pixels right and down whatever its alignment, so the centred one
        // goes from 92 to 94.
        EXPECT_EQ(b->GetBounds().left, c.bounds.left + 2);
        EXPECT_EQ(b->GetBounds().top, c.bounds.top + 2);
    }
}

// Digits '0' to '3' of widths 6, 7, 8 and 9 and height 12, spacing 1.
TEST_F(ButtonPressTest, BitmapFontCaptionsAreMeasuredGlyphByGlyph)
{
    CFont font('0', 4, 1, 0);
    for (int i = 0; i < 4; ++i)
    {
        CSprite* glyph = new CSprite();
        glyph->width = 6 + i;
        glyph->height = 12;
        font.SetAt(glyph, i);
    }
    font.count = 4; // as read from the asset file
    // Needs the glyphs and the count in place first, and must run before a label measures its
    // caption with this font.
    font.UpdateMetrics();
    scene = NewScene();
    char text[] = "0123";
    CLabelText caption = Caption(text);
    caption.font = &font;
    CLabelStyle style = Style(CLabelStyle::KindLabel, 0);
    // Proportional text adds one spacing per glyph: 30 + 4 = 34. Monospace gives each glyph the
    // widest one's cell: 4 * 10 = 40. Vertical text is as wide as the widest glyph, 9, and 4 * 13
    // = 52 high.
    const struct
    {
        int monospace, vertical;
        int width, height;
    } cases[] = {{0, 0, 6 + 7 + 8 + 9 + 4, 12}, {1, 0, 4 * (9 + 1), 12}, {0, 1, 9, 4 * (12 + 1)}};
    for (const auto& c : cases)
    {
        font.monospace = c.monospace;
        caption.bVertical = c.vertical;
        CActorButton* label = new CActorButton(&caption, &style, scene, CFix(100), CFix(100), CFix(50), nullptr, 0);
        EXPECT_EQ(label->GetTextRect().Width(), c.width) << c.monospace << c.vertical;
        EXPECT_EQ(label->GetTextRect().Height(), c.height) << c.monospace << c.vertical;
        // The box adds 16 pixels to the text's width, so 34 becomes 50. This is also why a caption
        // that measures nothing still gives a 16-pixel button.
        EXPECT_EQ(label->GetBounds().Width(), c.width + 16);
    }
}

TEST_F(ButtonPressTest, ALabelKeepsItsStateWhileTheSceneIsSuspended)
{
    CActorButton* label = Button(CLabelStyle::KindLabel, 0);
    // While this flag is set, SetState leaves the label up; the same call works once the flag is
    // cleared.
    scene->suspended = 1;
    label->SetState(CActorButton::StateDisabled);
    EXPECT_EQ(label->GetState(), CActorButton::StateUp);
    scene->suspended = 0;
    label->SetState(CActorButton::StateDisabled);
    EXPECT_EQ(label->GetState(), CActorButton::StateDisabled);
}

// With a real window: while the button holds the capture the window holds
// the mouse, so a release outside the window still reaches the button.
TEST_F(ButtonPressTest, TheWindowHoldsTheMouseWhileAButtonIsPressed)
{
    TestWindow window;
    ASSERT_EQ(window.CreateResult(), 0);
    // Press and Release name no window. The window given here is the one that holds the mouse
    // during a press.
    MGraphics* graphics = MGraphics::Create(window.Handle());
    ASSERT_NE(graphics, nullptr);

    CActorButton* roll = Button(CLabelStyle::KindPush, 13);
    Press(100, 100);
    EXPECT_EQ(GetCapture(), window.Handle());
    Release(-40, -40);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(roll->GetState(), CActorButton::StateUp);

    // A button deleted while pressed lets go of the mouse too.
    Press(100, 100);
    EXPECT_EQ(GetCapture(), window.Handle());
    // Deleted directly and not through its scene, so the button itself has to give up both the
    // scene's capture and the window's.
    delete roll;
    EXPECT_EQ(CScene::GetCaptureActor(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    delete graphics;
}
// The whole road from the window's messages: the release outside the window
// comes back because the window holds the mouse.
TEST_F(ButtonPressTest, AReleaseOutsideTheWindowComesBackThroughItsMessages)
{
    ASSERT_EQ(screen.Create(GetModuleHandleA(nullptr), "Kestrova Controls Capture", 794, 575, 0x11B), 0);
    const HWND window = screen.GetHandle();
    MGraphics* graphics = MGraphics::Create(window);
    ASSERT_NE(graphics, nullptr);

    CActorButton* roll = Button(CLabelStyle::KindPush, 13);
    // SendMessageA returns only after the window procedure has handled the message, so the state
    // can be checked on the next line.
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    EXPECT_EQ(roll->GetState(), CActorButton::StatePressed);
    EXPECT_EQ(GetCapture(), window);
    // MAKELPARAM keeps 16 bits per coordinate, so -40 travels as 0xFFD8 and has to be read back as
    // a signed value to count as outside.
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(-40, 300));
    EXPECT_EQ(Take(), (Log{"down 13"}));
    EXPECT_EQ(roll->GetState(), CActorButton::StateUp);
    EXPECT_EQ(GetCapture(), nullptr);
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(100, 100));
    EXPECT_EQ(Take(), (Log{"down 13", "up 13"}));

    delete graphics;
    // The window goes before its class, because Windows does not unregister a class that still has
    // windows.
    DestroyWindow(window);
    UnregisterClassA(screen.GetWindowClassName(), GetModuleHandleA(nullptr));
}
} // namespace
