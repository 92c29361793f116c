// The ring game's level flow: a beaten best, the level buttons, the
// dialogs, commands while the scene fades out, a rebuild of the scene and
// the way back to the menu.
#include "SnarlFixture.h"

#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CSceneDialog.h"
#include "CScore.h"
#include "frontend/ASceneMain.h"

using namespace snarltest;

namespace
{
class SnarlFlow : public SnarlGame
{
protected:
    void TearDown() override
    {
        // Leaving for the menu clears this flag, but a test that ends at the board leaves it set
        // for the next one.
        SnarlShared::bPlayerReady = 0;
        SnarlGame::TearDown();
    }
};

TEST_F(SnarlFlow, ABeatenBestAboveZeroShowsTheNewBestAndCyclesColours)
{
    // Stored before the game is entered so that the status shows it from the start. 500 lies below
    // the 1000 that level 0 scores, so the solve beats it; with no stored best the plain solved
    // sound would play instead.
    WriteDword("BestScoreA", 500);
    Begin("ABC");
    AGameSnarl* game = Game();
    EXPECT_EQ(500, game->GetStatus()->bestScore->GetValue());
    SoundSpy solved(AStatusSnarl::solvedSound);
    SoundSpy newBest(AStatusSnarl::newBestSound);
    Solve(0);
    ASSERT_TRUE(game->gameOver);
    EXPECT_EQ(1, newBest.Plays());
    EXPECT_EQ(0, solved.Plays());
    EXPECT_TRUE(game->GetStatus()->IsNewBest());
    EXPECT_EQ(1000, ReadDword("BestScoreA"));
    EXPECT_EQ(1000, game->GetStatus()->bestScore->GetValue());
    std::string before;
    for (ADiceSnarl* die : game->pDice)
    {
        EXPECT_TRUE(die->bCelebrate);
        // One character per die, so a change of colour in a single die is enough to make the two
        // strings differ.
        before += static_cast<char>('0' + die->GetLook().colour);
    }
    for (int i = 0; i < 10; ++i)
        Frame(25);
    std::string after;
    for (ADiceSnarl* die : game->pDice)
        after += static_cast<char>('0' + die->GetLook().colour);
    EXPECT_NE(before, after) << "the dice change colour while the level is shown solved";
    // Solved dice take no more presses.
    const std::string codes = PlayCodes();
    DragDie(4, 0, -60);
    EXPECT_FALSE(game->IsRingHeld());
    EXPECT_EQ(codes, PlayCodes());
}

TEST_F(SnarlFlow, PreviousIsDisabledOnTheFirstLevelAndNextOnTheLast)
{
    Begin("ABC");
    AGameSnarl* game = Game();
    // The levels do not wrap round: F10 on level 0 stays there, as F3 does on level 24 below.
    Key(VK_F10);
    EXPECT_EQ(0, game->GetLevel());
    for (int level = 1; level < 25; ++level)
    {
        Key(VK_F3);
        ASSERT_EQ(level, game->GetLevel());
        EXPECT_EQ(CActorButton::StateUp, game->pPrevious->GetState());
        // Levels count from 0 but the round on show counts from 1, so level 1 reads 2.
        EXPECT_EQ(level + 1, game->GetStatus()->pRound->GetValue());
    }
    EXPECT_EQ(CActorButton::StateDisabled, game->pNext->GetState());
    Key(VK_F3);
    EXPECT_EQ(24, game->GetLevel());
    // A click on Previous.
    const CRect& b = game->pPrevious->GetBounds();
    Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    EXPECT_EQ(23, game->GetLevel());
    EXPECT_EQ(CActorButton::StateUp, game->pNext->GetState());
    EXPECT_EQ(-2, ReadDword("ABCLevelsStartedA")) << "changing levels starts none";
}

TEST_F(SnarlFlow, RestartAsksWhileTheLevelIsUnsolved)
{
    Begin("ABC");
    AGameSnarl* game = Game();
    // Moves off level 0 so that a restart which fell back to the first level would be noticed.
    Key(VK_F3);
    const std::string start = PlayCodes();
    TurnRing(4, 1);
    // Turning a ring of equal dice would leave the same codes, and the checks after the dialogs
    // would then prove nothing.
    ASSERT_NE(start, PlayCodes());
    Key(VK_F6);
    // Without the dialog the answer key would go to the game itself, so the test stops here if it
    // is missing.
    ASSERT_NE(nullptr, game->pSceneResetConfirm);
    Key('N');
    Frame();
    EXPECT_EQ(nullptr, game->pSceneResetConfirm);
    EXPECT_NE(start, PlayCodes()) << "no keeps the board";
    Key(VK_F6);
    ASSERT_NE(nullptr, game->pSceneResetConfirm);
    Key('Y');
    Frame();
    EXPECT_EQ(1, game->GetLevel());
    EXPECT_EQ(start, PlayCodes());
}

TEST_F(SnarlFlow, CommandsDuringTheFadeOutToTheMenuDoNothing)
{
    Begin("ABC");
    AGameSnarl* game = Game();
    Key(VK_ESCAPE);
    ASSERT_NE(nullptr, game->pSceneQuitConfirm);
    Key('Y');
    // The keys must arrive after the fade has begun. Both states are accepted because a short fade
    // may be over by the time it is looked at.
    ASSERT_TRUE(RunUntil([&] { return game->IsFadingOut() || game->IsFadeOutDone(); }, 50));
    // The cast gives 'L' the same type as the VK constants, which the braced list needs to deduce
    // its element type.
    for (int key : {VK_F6, VK_F3, VK_ESCAPE, VK_F9, int('L')})
        Key(key);
    // A key that got through would show here: F3 as level 1, F6 or Escape as an open dialog.
    EXPECT_EQ(0, game->GetLevel());
    EXPECT_EQ(nullptr, game->pSceneResetConfirm);
    EXPECT_EQ(nullptr, game->pSceneQuitConfirm);
    // The game pointer belongs to the scene being left, so from here on the checks ask Game()
    // again.
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<ASceneMain*>(Scene()) != nullptr; }, 300)) << "the menu";
    EXPECT_FALSE(SnarlShared::bPlayerReady) << "leaving game 6 forgets the player";

    // The next entry starts with the intro and the initials again.
    for (int i = 0; i < 20; ++i)
        Frame();
    // The program is already running, so game 6 is picked by its menu key instead of through
    // StartProgram.
    Key('F');
    ASSERT_TRUE(RunUntil([&] { return Game() != nullptr; }, 300));
    EXPECT_TRUE(Game()->intro);
    EXPECT_NE(nullptr, Game()->pStart);
    WaitForIntro();
    EXPECT_FALSE(Game()->pInitials->IsHidden());
    EXPECT_TRUE(Game()->pDice[0]->IsHidden());
}

TEST_F(SnarlFlow, ARebuildOfTheRingSceneKeepsItsAssetsAlive)
{
    Begin("ABC");
    Solve(0);
    AGameSnarl* old = Game();
    Screen()->RebuildGame();
    AGameSnarl* game = Game();
    ASSERT_NE(nullptr, game);
    // The old pointer is only compared, never followed; a different address shows that the scene
    // was really made anew.
    ASSERT_NE(old, game);
    EXPECT_EQ(0, game->GetLevel());
    EXPECT_FALSE(game->intro);
    EXPECT_EQ(nullptr, game->pStart) << "no Start for a player already at the board";
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_FALSE(game->pDice[0]->IsHidden());
    EXPECT_NE(nullptr, game->pDice[0]->GetImage());
    // These slots are static and shared by both scenes, so the end of the old scene must not empty
    // what the new one uses.
    EXPECT_NE(nullptr, ADiceSnarl::sounds[1]);
    EXPECT_NE(nullptr, ADiceSnarl::faceSets[0]);
    EXPECT_NE(nullptr, AStatusSnarl::solvedSound);
    EXPECT_NE(nullptr, AStatusSnarl::digitFont);
    EXPECT_FALSE(game->GetStatus()->pasSolved->IsHidden()) << "level 0 is solved";
    EXPECT_EQ(1000, game->GetStatus()->GetScore());
    EXPECT_EQ(CActorButton::StateUp, game->pNext->GetState());
    // And it plays on.
    SoundSpy solved(AStatusSnarl::solvedSound);
    Solve(0);
    EXPECT_TRUE(game->gameOver);
    // An equal score is no new best: 1000 against the stored 1000 plays the plain sound.
    EXPECT_EQ(1, solved.Plays());
    // One finish comes from before the rebuild and one from after it.
    EXPECT_EQ(2, ReadDword("ABCLevelsFinishedA"));
}
} // namespace
