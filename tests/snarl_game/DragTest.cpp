// The ring drag through the mouse: half a cell, several cells, leaving the
// ring's box, and a press on the target board.
#include "SnarlFixture.h"

#include "Snarl/SnarlRules.h"

#include "CScene.h"

using namespace snarltest;

namespace
{
class SnarlDrag : public SnarlGame
{
protected:
    void TearDown() override
    {
        // The flag is static and outlives the test. Left set, it would let the closing check of
        // the next Begin pass even if Start had not worked.
        SnarlShared::bPlayerReady = 0;
        SnarlGame::TearDown();
    }
    // The codes after steps of a ring.
    static std::string Turned(std::string codes, int ring, int step, int times)
    {
        // The string is a copy turned in place, so the caller's board stays as it was.
        for (int i = 0; i < times; ++i)
            SnarlRules::RotateRing(&codes[0], ring, step);
        return codes;
    }
};

TEST_F(SnarlDrag, HalfACellTurnsNothingButCountsTheLevelAsStarted)
{
    Begin("ABC");
    const std::string before = PlayCodes();
    SoundSpy rotate(ADiceSnarl::sounds[1]);
    // Ring 2 from its left corner, 15 pixels up its side: under half a pitch.
    DragDie(2, 0, -15);
    EXPECT_EQ(before, PlayCodes());
    EXPECT_EQ(1, rotate.Plays()) << "every release sounds";
    EXPECT_EQ(1, ReadDword("ABCLevelsStartedA"));
    EXPECT_EQ(1, ReadDword("LevelsStartedAllA"));
    EXPECT_EQ("ABC", ReadString("InitsA0"));
    // Unchanged codes alone would not show a die left 15 pixels up its side, so each die must also
    // be exactly at its home position.
    for (int i = 0; i < AGameSnarl::Cells; ++i)
    {
        ADiceSnarl* die = Game()->pDice[i];
        EXPECT_EQ(die->GetHomeX().raw, die->GetX().raw) << i;
        EXPECT_EQ(die->GetHomeY().raw, die->GetY().raw) << i;
    }
    // The level counts as started once.
    DragDie(2, 0, -15);
    EXPECT_EQ(1, ReadDword("ABCLevelsStartedA"));
    EXPECT_FALSE(Game()->IsRingHeld());
}

TEST_F(SnarlDrag, ThreeCellsMakeThreeStepsEitherWay)
{
    Begin("ABC");
    AGameSnarl* game = Game();
    const int pitch = game->Level().rowPitch;
    struct
    {
        int ring;
        int dy;
        int step;
    } drags[] = {
        {4, -(3 * pitch + 3), SnarlRules::StepClockwise},
        {4, 3 * pitch + 3, SnarlRules::StepCounterClockwise},
        {3, -(3 * pitch + 3), SnarlRules::StepClockwise},
        {2, 2 * pitch + 3, SnarlRules::StepCounterClockwise},
    };
    // The drags build on one another without a restart, so the expected board is worked out from
    // the codes just before each one.
    for (const auto& d : drags)
    {
        SCOPED_TRACE(d.ring);
        const std::string before = PlayCodes();
        // Takes off the 3 spare pixels to get whole cells: with a pitch of 30, a dy of -93 gives 3
        // and a dy of 63 gives 2.
        const int cells = (std::abs(d.dy) - 3) / pitch;
        DragDie(4 - d.ring, 0, d.dy);
        // A turn may happen to solve the level. Solved dice take no presses, so the drags still to
        // come would turn nothing.
        if (game->gameOver)
            break;
        EXPECT_EQ(Turned(before, d.ring, d.step, cells), PlayCodes());
    }
}

TEST_F(SnarlDrag, LeavingTheRingsBoxLetsGoOfTheDie)
{
    Begin("ABC");
    AGameSnarl* game = Game();
    HWND window = Screen()->GetHandle();
    SoundSpy rotate(ADiceSnarl::sounds[1]);
    // Ring 1 through cell (0, 3); its box reaches two pitches from its centre.
    const int x0 = DieX(3), y0 = DieY(3);
    // Pressed by hand, since DragDie also releases the button and the checks below need the ring
    // while it is held.
    Screen()->SetCursorPosition(x0, y0);
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x0, y0));
    Frame(4);
    ASSERT_TRUE(game->IsRingHeld());
    EXPECT_EQ(1, game->GetRingNumber());
    EXPECT_EQ(game->pDice[3], CScene::GetCaptureActor());
    int x = x0;
    // The limit of 200 pixels ends the loop if the ring never lets go, so the test fails below
    // instead of hanging.
    while (game->IsRingHeld() && x > x0 - 200)
    {
        x -= 4;
        // No mouse move message is sent here; the held ring has to follow the cursor position from
        // frame to frame.
        Screen()->SetCursorPosition(x, y0);
        Frame(4);
    }
    EXPECT_FALSE(game->IsRingHeld()) << "the drag ended on its own";
    EXPECT_LT(x, x0 - game->Level().colPitch) << "not before the box's edge";
    EXPECT_EQ(nullptr, CScene::GetCaptureActor());
    EXPECT_EQ(1, rotate.Plays());
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y0));
    Frame(4);
    EXPECT_EQ(1, rotate.Plays()) << "the late release does nothing more";
}

TEST_F(SnarlDrag, APressOnTheTargetBoardTakesNoRing)
{
    Begin("ABC");
    AGameSnarl* game = Game();
    const CRect& b = game->pDiceFinal[12]->GetBounds();
    const std::string before = PlayCodes();
    SoundSpy rotate(ADiceSnarl::sounds[1]);
    Drag((b.left + b.right) / 2, (b.top + b.bottom) / 2, (b.left + b.right) / 2 + 40, (b.top + b.bottom) / 2);
    EXPECT_FALSE(game->IsRingHeld());
    EXPECT_EQ(before, PlayCodes());
    // Letting go of a held ring sounds, so silence shows that none was taken even in the middle of
    // the drag, which the check after the release cannot tell.
    EXPECT_EQ(0, rotate.Plays());
    EXPECT_EQ(-2, ReadDword("ABCLevelsStartedA"));
    EXPECT_EQ(nullptr, CScene::GetCaptureActor());
}
} // namespace
