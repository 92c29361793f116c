/*
 * Draws captions and buttons through a scene into the back buffer and judges them by the pixels
 * read back. Caption makes the control, Shot draws the scene, and CountIn sorts the pixels around
 * the text into brightness classes, so the tests need no reference picture. The caret test draws
 * nothing and compares positions with measured text widths.
 */
#include "DeviceFixture.h"

#include "CActorButton.h"
#include "CEditBox.h"
#include "MTextFont.h"

#include <cstdio>
#include <cstdlib>

namespace
{
using controlstest::DeviceTest;

// Buttons drawn on the real device with texture font 0 (Arial 16) over the
// frame's blue clear colour.
class ButtonDrawTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        AddTextFont();
        scene = NewScene();
    }
    CActorButton* Caption(const char* text, int kind, int boxed, unsigned int colour = 0xFFFFFFFF)
    {
        // The text goes into the fixture's one buffer, cut to 31 characters, so a second call in
        // the same test overwrites the first caption's text.
        std::snprintf(buffer, sizeof buffer, "%s", text);
        CLabelText caption = {buffer, 20, 0, 0, nullptr, 0, colour, 1, 0};
        CLabelStyle style = {kind, 13, 1, 0xFF206020, boxed, 0};
        return new CActorButton(&caption, &style, scene, CFix(300), CFix(200), CFix(100), nullptr, 0);
    }

    struct Count
    {
        int bright = 0; // all channels above 0xE0
        int black = 0;  // all channels below 0x30
        int aboveGrey = 0; // some channel above 0xC8
        int grey = 0;   // channels within 0x10 of each other, above 0x90
    };
    static Count CountIn(const BackBufferPixels& shot, const CRect& r)
    {
        Count n;
        // Three more pixels to the right and below take in the shadow, which falls outside the
        // text rectangle.
        for (int y = r.top; y < r.bottom + 3; ++y)
            for (int x = r.left; x < r.right + 3; ++x)
            {
                const D3DCOLOR c = shot.At(x, y);
                const int red = (c >> 16) & 0xFF, green = (c >> 8) & 0xFF, blue = c & 0xFF;
                // The classes overlap: a white pixel counts as bright, aboveGrey and grey.
                n.bright += red > 0xE0 && green > 0xE0 && blue > 0xE0;
                n.black += red < 0x30 && green < 0x30 && blue < 0x30;
                // Blue is not tested, so the blue behind the text does not count here.
                n.aboveGrey += red > 0xC8 || green > 0xC8;
                n.grey += red > 0x90 && std::abs(red - green) < 0x10 && std::abs(red - blue) < 0x10;
            }
        return n;
    }

    char buffer[32] = {};
    CScene* scene = nullptr;
};

TEST_F(ButtonDrawTest, ACaptionInATextureFontIsMeasuredAndDrawnWithItsShadow)
{
    CActorButton* label = Caption("Kestrova", CLabelStyle::KindLabel, 0);
    SIZE size = {0, 0};
    MFontManager::Get()->GetFont(0)->GetTextExtent("Kestrova", &size);
    // Makes sure the font really measured something, as two zero widths would also compare equal.
    ASSERT_GT(size.cx, 20);
    EXPECT_EQ(label->GetTextRect().Width(), size.cx);
    EXPECT_EQ(label->GetTextRect().Height(), size.cy);
    EXPECT_EQ(label->GetBounds().Width(), size.cx + 16);

    const BackBufferPixels shot = Shot(scene);
    // Shot returns no pixels when the frame cannot begin, and there would be nothing to count.
    ASSERT_FALSE(shot.pixels.empty());
    const Count n = CountIn(shot, label->GetTextRect());
    EXPECT_GT(n.bright, 20);
    EXPECT_GT(n.black, 10); // a bright caption casts a black shadow
}

TEST_F(ButtonDrawTest, ADisabledCaptionIsGreyWithoutShadow)
{
    CActorButton* button = Caption("Kestrova", CLabelStyle::KindPush, 0);
    button->SetState(CActorButton::StateDisabled);
    const BackBufferPixels shot = Shot(scene);
    ASSERT_FALSE(shot.pixels.empty());
    const Count n = CountIn(shot, button->GetTextRect());
    EXPECT_GT(n.grey, 20);
    // Letters of the normal white would show up here, so zero proves that the caption is dimmed
    // throughout.
    EXPECT_EQ(n.aboveGrey, 0);
    EXPECT_EQ(n.black, 0);
}

TEST_F(ButtonDrawTest, ABoxedButtonIsRaisedUpAndSunkenWhenPressed)
{
    CActorButton* button = Caption("", CLabelStyle::KindPush, 1);
    // Without text, no letter can cover the sampled pixels.
    button->SetText("");
    CRect r = button->GetBounds();
    BackBufferPixels shot = Shot(scene);
    ASSERT_FALSE(shot.pixels.empty());
    EXPECT_EQ(shot.At(r.left + 5, r.top + 5), 0xFF206020u);
    EXPECT_EQ(shot.At(r.left, r.top), 0xFFFFFFFFu);           // light top and left
    // The right and bottom of the bounds are exclusive, so the last pixel is one less.
    EXPECT_EQ(shot.At(r.right - 1, r.bottom - 1), 0xFF7F7F7Fu); // dark bottom and right

    button->SetState(CActorButton::StatePressed);
    // The bounds are read again, so that the corners sampled are those of the pressed state.
    r = button->GetBounds();
    shot = Shot(scene);
    ASSERT_FALSE(shot.pixels.empty());
    EXPECT_EQ(shot.At(r.left, r.top), 0xFF7F7F7Fu);
    EXPECT_EQ(shot.At(r.right - 1, r.bottom - 1), 0xFFFFFFFFu);
}

TEST_F(ButtonDrawTest, TheCaretStandsAfterTheTextBeforeTheCursor)
{
    char empty[] = "";
    CLabelText text = {empty, 8, 2, 0, nullptr, 0, 0xFFFFFFFF, 1, 0};
    CLabelStyle style = {CLabelStyle::KindLabel, 0, 1, 0, 0, 0};
    CEditBox* box = new CEditBox(scene, CFix(200), CFix(300), CFix(100), &text, &style);
    box->SetMaxLength(8);
    box->HandleKey('A');
    box->HandleKey('B');
    const int ab = scene->GetTextWidth("AB", 0);
    const int a = scene->GetTextWidth("A", 0);
    ASSERT_GT(a, 0);
    // The caret stands 3 pixels left of the end of the text before the cursor: were "AB" 24 wide,
    // it would be at 200 + 24 - 3 = 221.
    EXPECT_EQ(box->GetCaret()->GetX(), CFix(200 + ab - 3));
    // Key 37 steps back over the B, and 36 goes to the start, where the width before the cursor is
    // 0 and the caret is at 197.
    box->HandleKey(37);
    EXPECT_EQ(box->GetCaret()->GetX(), CFix(200 + a - 3));
    box->HandleKey(36);
    EXPECT_EQ(box->GetCaret()->GetX(), CFix(197));
}
} // namespace
