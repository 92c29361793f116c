/*
 * Tests the modal dialog on a real device: how it numbers and places its buttons, and which
 * clicks, keys or waiting times make it answer. Open builds a dialog over a logging parent scene,
 * and the answers arrive in `log` through the parent's OnDialogAnswer. Time moves only when Frames
 * advances the manual clock and ticks the scenes. The panel, button images and captions belong to
 * the fixture and are shared by the dialogs a test opens.
 */
#include "DeviceFixture.h"

#include "CActorButton.h"
#include "CActorSprite.h"
#include "CDialogModal.h"
#include "CSceneDialog.h"
#include "CSpriteA.h"
#include "EngineDefs.h"

namespace
{
using controlstest::DeviceTest;
using controlstest::Log;

// A 300 x 200 panel with buttons of 80 x 30 pixels, above a scene that
// writes down the answers.
class DialogTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        parent = NewScene();
        panel = Picture(300, 200);
        // Two images per button, up and pressed, so four serve two buttons.
        buttons = new CSpriteArray(4);
        for (int i = 0; i < 4; ++i)
            buttons->SetAt(Picture(80, 30), i);
        buttons->count = 4; // as read from the asset file
        for (int i = 0; i < 12; ++i)
            texts[i] = CLabelText{names[i], 8, 0, 0, nullptr, 0, 0xFFFFFFFF, 1, 0};
    }
    void TearDown() override
    {
        // Deletes the scenes first, since the dialogs still use the images freed below.
        DeviceTest::TearDown();
        delete buttons;
        delete panel;
    }

    // Passing no style gives push buttons with the base command '0'. LoadAssets has to come before
    // Enter, and a test gets the dialog ready for input.
    CSceneDialog* Open(int count, int x = 400, int y = 300, CLabelStyle* style = nullptr)
    {
        CLabelStyle own = {CLabelStyle::KindPush, '0', 1, 0, 0, 0};
        CSceneDialog* dialog = new CSceneDialog(&screen, parent, panel, buttons, nullptr, texts, style ? style : &own,
                                                count, x, y, 0, 0);
        dialog->LoadAssets();
        dialog->Enter();
        return dialog;
    }
    CActorButton* Button(CSceneDialog* dialog, int i)
    {
        return static_cast<CActorButton*>(dialog->GetButtonRow()->buttons[i]);
    }
    // Drives the frame: the scenes' own steps.
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            // The clock counts 256 to the second, so a frame of 25 is just under a tenth of a
            // second.
            counter += 25;
            TickAllScenes();
        }
    }

    CScene* parent = nullptr;
    CSprite* panel = nullptr;
    CSpriteArray* buttons = nullptr;
    // Button i takes caption i + 1, so the first button reads "Yes" and entry 0 goes to no button.
    char names[12][8] = {"", "Yes", "No", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
    CLabelText texts[12];
};

TEST_F(DialogTest, ButtonsSendTheStylesCommandCountedUpAndTheCallersStyleStays)
{
    CLabelStyle style = {CLabelStyle::KindPush, '0', 1, 0, 0, 0};
    CSceneDialog* dialog = Open(2, 400, 300, &style);
    // The dialog counts up in its own copy. Counting in the caller's record would start the second
    // dialog below at '3'.
    EXPECT_EQ(style.command, '0');
    EXPECT_EQ(dialog->kind, SceneKindDialog);
    EXPECT_EQ(parent->dialogCount, 1);
    ASSERT_EQ(dialog->GetButtonRow()->count, 2);
    EXPECT_EQ(Button(dialog, 0)->style.command, '1');
    EXPECT_EQ(Button(dialog, 1)->style.command, '2');
    EXPECT_STREQ(Button(dialog, 0)->GetText(), "Yes");
    EXPECT_STREQ(Button(dialog, 1)->GetText(), "No");
    EXPECT_EQ(Button(dialog, 0)->baseFrame, 0);
    EXPECT_EQ(Button(dialog, 1)->baseFrame, 2);
    // The panel's corner is (250, 200): buttons on its thirds, 50 px above its bottom.
    EXPECT_EQ(dialog->GetButtonRow()->panel->GetX(), CFix(250));
    // The panel is 300 wide, so the buttons sit at 250 + 100 and 250 + 200. Their y is 200 + 200 -
    // 50 = 350.
    EXPECT_EQ(Button(dialog, 0)->GetX(), CFix(350));
    EXPECT_EQ(Button(dialog, 1)->GetX(), CFix(450));
    EXPECT_EQ(Button(dialog, 0)->GetY(), CFix(350));
    EXPECT_FALSE(Button(dialog, 0)->IsHidden());
    // A second dialog built from the same record numbers the same way.
    delete dialog;
    EXPECT_EQ(parent->dialogCount, 0);
    dialog = Open(2, 400, 300, &style);
    EXPECT_EQ(Button(dialog, 0)->style.command, '1');
}

TEST_F(DialogTest, APressedAndReleasedButtonAnswersTheParent)
{
    CSceneDialog* dialog = Open(2);
    const CRect yes = Button(dialog, 0)->GetBounds();
    const CRect no = Button(dialog, 1)->GetBounds();
    CInputEvent e = {CInputEvent::LeftDown, short(yes.left + 5), short(yes.top + 5)};
    RouteMouseEvent(&e);
    e.type = CInputEvent::LeftUp;
    RouteMouseEvent(&e);
    // The button sends '1' as a key, and the dialog turns that into the answer 1.
    EXPECT_EQ(log, (Log{"answer 1"}));
    log.clear();
    // Released outside: no answer.
    e = {CInputEvent::LeftDown, short(no.left + 5), short(no.top + 5)};
    // Without a release inside, the button sends no key-up, and a key-down alone gives no answer.
    RouteMouseEvent(&e);
    e = {CInputEvent::LeftUp, 5, 5};
    RouteMouseEvent(&e);
    EXPECT_EQ(log, (Log{}));
}

TEST_F(DialogTest, KeysGiveTheAnswers)
{
    Open(2);
    const struct
    {
        int key;
        const char* heard;
    } cases[] = {{'Y', "answer 1"}, {'1', "answer 1"}, {'N', "answer 0"}, {'0', "answer 0"},
                 {'2', "answer 2"}, {'3', "answer 3"}, {'Q', nullptr},     {13, nullptr}};
    // Digits answer with their own value even past the two buttons shown. 'Q' and 13 are taken
    // too, with result 1, but give no answer and do not reach the parent.
    for (const auto& c : cases)
    {
        EXPECT_EQ(SendKeyDown(c.key), 1) << c.key;
        SendKeyUp(c.key);
        EXPECT_EQ(log, c.heard ? Log{c.heard} : Log{}) << c.key;
        log.clear();
    }
}

TEST_F(DialogTest, AKeyHeldBeforeTheDialogOpenedDoesNothing)
{
    SendKeyDown('Y');
    // No dialog is open yet, so the parent hears the key itself; 'Y' is 89.
    EXPECT_EQ(log, (Log{"down 89"}));
    log.clear();
    Open(2);
    // The dialog saw no key-down for this key, so the key-up alone must not answer.
    SendKeyUp('Y');
    EXPECT_EQ(log, (Log{}));
    // Pressed again while it is open, it answers.
    SendKeyDown('Y');
    SendKeyUp('Y');
    EXPECT_EQ(log, (Log{"answer 1"}));
}

TEST_F(DialogTest, ADialogWithoutButtonsAnswersNoEveryTenSeconds)
{
    CSceneDialog* dialog = Open(0);
    EXPECT_EQ(dialog->GetButtonRow()->count, 0);
    Frames(102); // 2550 ticks
    EXPECT_EQ(log, (Log{}));
    // Ten seconds are 2560 ticks: 102 frames give 2550, and one more gives 2575.
    Frames(1);
    EXPECT_EQ(log, (Log{"answer 0"}));
    // The wait starts again from zero after an answer. If the 15 surplus ticks were carried over,
    // these 2550 would already reach 2560.
    Frames(102);
    EXPECT_EQ(log, (Log{"answer 0"}));
    Frames(1);
    EXPECT_EQ(log, (Log{"answer 0", "answer 0"}));
    // Buttons switch the automatic answer off.
    delete dialog;
    log.clear();
    Open(1);
    Frames(300);
    EXPECT_EQ(log, (Log{}));
}

TEST_F(DialogTest, RefusesMoreButtonsThanItHasRoomFor)
{
    CSceneDialog* dialog = Open(11);
    EXPECT_EQ(dialog->count, CDialogModal::MaxAnswers);
    // Stops the test here if the row is shorter, as button 7 is read next.
    ASSERT_EQ(dialog->GetButtonRow()->count, CDialogModal::MaxAnswers);
    // The eighth button counts up from '0' to '8'.
    EXPECT_EQ(Button(dialog, 7)->style.command, '8');
    EXPECT_STREQ(Button(dialog, 7)->GetText(), "8");
}

TEST_F(DialogTest, MinusOneCentresThePanelInTheParentsView)
{
    CSceneDialog* dialog = Open(1, -1, -1);
    // The view is the whole back buffer, so the expected corner depends on its size.
    EXPECT_EQ(dialog->GetButtonRow()->panel->GetX(), CFix((width - 300) / 2));
    EXPECT_EQ(dialog->GetButtonRow()->panel->GetY(), CFix((height - 200) / 2));
    // One button in the middle of the panel.
    EXPECT_EQ(Button(dialog, 0)->GetX(), CFix((width - 300) / 2 + 150));
}
} // namespace
