// Tether played in-process on the real screen and device: the intro and
// Start, levels solved by the arrow keys gliding and jumping, the statistics
// a solve writes (once), refused moves, and the commands that must wait.
#include "TetherFixture.h"

#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CSceneDialog.h"
#include "CScore.h"
#include "Snarl/SnarlShared.h"
#include "Tether/TetherRules.h"

#include <string>

using namespace tethertest;
using namespace TetherRules;

namespace
{
class TetherPlay : public TetherGame
{
protected:
    // The values a solve of level 0 by ABC writes.
    void ExpectLevelZeroRecorded(long times)
    {
        EXPECT_EQ(1, ReadDword("ABCLB0"));
        EXPECT_EQ(times, ReadDword("ABCLevelsStartedB"));
        EXPECT_EQ(times, ReadDword("LevelsStartedAllB"));
        EXPECT_EQ(times, ReadDword("ABCLevelsFinishedB"));
        EXPECT_EQ(times, ReadDword("LevelsFinishedAllB"));
        EXPECT_EQ("ABC", ReadString("InitsB0"));
        EXPECT_EQ("<none>", ReadString("InitsB1"));
        EXPECT_EQ(1000, ReadDword("BestScoreB"));
        // The ring variant's names stay untouched.
        EXPECT_EQ(-2, ReadDword("ABCLA0"));
        EXPECT_EQ(-2, ReadDword("ABCLevelsStartedA"));
        EXPECT_EQ("<none>", ReadString("InitsA0"));
    }
};

TEST_F(TetherPlay, TheIntroThenStartShowTheChainOfLevelZero)
{
    StartProgram();
    AGameTether* game = Game();
    ASSERT_NE(nullptr, game);
    EXPECT_EQ(game, AGameTether::Current());
    // Start during the intro does nothing.
    Key(VK_RETURN);
    EXPECT_EQ(0, SnarlShared::bPlayerReady);
    WaitForStart();
    EXPECT_FALSE(game->pInitials->IsHidden());
    EXPECT_TRUE(game->pDice[0][0]->IsHidden());
    EXPECT_TRUE(game->pPrevious->IsHidden());
    EXPECT_TRUE(game->GetStatus()->pRound->GetLabel()->IsHidden());

    EnterPlayer("ABC");
    EXPECT_EQ(1, SnarlShared::bPlayerReady);
    EXPECT_EQ("ABC", ReadString("Initials", "Snarl"));
    EXPECT_TRUE(game->pStart->IsHidden());
    EXPECT_TRUE(game->pInitials->IsHidden());
    const ALevelTether& level = game->rgLevel[0];
    for (int r = 0; r < level.targetRows; ++r)
        for (int c = 0; c < level.targetCols; ++c)
        {
            EXPECT_FALSE(game->pDice[r][c]->IsHidden());
            EXPECT_FALSE(game->pDiceFinal[r][c]->IsHidden());
            EXPECT_FALSE(game->pDice[r][c]->paaChain->IsHidden()) << "links joined";
        }
    EXPECT_EQ("", DiceOffTheirCells());
    // End A leads, its marker shown.
    EXPECT_TRUE(ADiceTether::pEndA->IsMarkerShown());
    EXPECT_FALSE(ADiceTether::pEndB->IsMarkerShown());
    EXPECT_EQ(CActorButton::StateDisabled, game->pPrevious->GetState());
    EXPECT_NE(CActorButton::StateDisabled, game->pNext->GetState());
    EXPECT_EQ(1, game->GetStatus()->pRound->GetValue());
    EXPECT_FALSE(game->IsChainOnTarget());
}

TEST_F(TetherPlay, LevelZeroSolvedGlidingIsRecordedOnce)
{
    StartProgram(0);
    EnterPlayer("ABC");
    AGameTether* game = Game();
    const auto answer = Answer(0);
    ASSERT_FALSE(answer.empty());
    for (const std::string& word : answer)
    {
        SCOPED_TRACE(word);
        if (word == "S")
        {
            const int wasA = game->chain.leadIsA;
            Key(VK_INSERT);
            EXPECT_NE(wasA, game->chain.leadIsA);
            continue;
        }
        const int vk = KeyOfWord(word);
        KeyDownOnly(vk);
        Frame();
        EXPECT_TRUE(ADiceTether::IsChainGliding()) << "a glide takes frames";
        KeyUpOnly(vk);
        WaitForRest();
        EXPECT_EQ("", DiceOffTheirCells());
    }
    EXPECT_TRUE(game->IsChainOnTarget());
    EXPECT_EQ(1, game->gameOver);
    ExpectLevelZeroRecorded(1);
    EXPECT_EQ(1000, game->GetStatus()->GetScore());
    EXPECT_FALSE(game->GetStatus()->pasSolved->IsHidden());
    EXPECT_FALSE(game->pasMsgBottom->IsHidden());
    // With no best stored before, the plain end message.
    EXPECT_EQ(0, game->GetStatus()->IsNewBest());

    // Nothing more after the solve: moves are over, key-ups record nothing.
    const std::string cells = ChainCells();
    for (int vk : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN})
        Move(vk);
    EXPECT_EQ(cells, ChainCells());
    ExpectLevelZeroRecorded(1);

    // Restart after the solve needs no dialog; the second solve counts a
    // second start and finish, the level stays solved once.
    Key(AGameTether::KeyRestart);
    EXPECT_EQ(0, game->gameOver);
    EXPECT_EQ(game, CScene::GetTop());
    Play(answer);
    EXPECT_EQ(1, game->gameOver);
    ExpectLevelZeroRecorded(2);
    EXPECT_EQ(1000, game->GetStatus()->GetScore());
}

// What a solve does with the best score: the stored best (none, beaten,
// equal) decides the sound, the message and the celebration.
struct BestCase
{
    const char* name;
    int storedBest;   // -1: none stored
    int solvedBefore; // levels ABC solved before (not level 0)
    int newBest;      // the new-best sound, message and colours
    int bestAfter;
};

class TetherBest : public TetherPlay, public ::testing::WithParamInterface<BestCase>
{
};

TEST_P(TetherBest, TheBestScoreOfASolve)
{
    const BestCase& c = GetParam();
    if (c.storedBest >= 0)
        WriteDword("BestScoreB", static_cast<DWORD>(c.storedBest));
    if (c.solvedBefore)
    {
        WriteDword("ABCLB5", 1);
        WriteString("InitsB0", "ABC");
    }
    StartProgram(1);
    EnterPlayer("ABC");
    AGameTether* game = Game();
    AStatusTether* panel = game->GetStatus();
    EXPECT_EQ(1000 * c.solvedBefore, panel->GetScore());
    CountingSound* fanfare = CountSound(&AStatusTether::sounds[AStatusTether::SoundNewBest]);
    CountingSound* solved = CountSound(&AStatusTether::sounds[AStatusTether::SoundSolved]);
    Play(Answer(0));
    ASSERT_EQ(1, game->gameOver);
    EXPECT_EQ(c.newBest, fanfare->plays);
    EXPECT_EQ(1 - c.newBest, solved->plays);
    EXPECT_EQ(c.newBest, panel->IsNewBest());
    EXPECT_EQ(c.bestAfter, ReadDword("BestScoreB"));
    EXPECT_EQ(c.bestAfter, panel->bestScore->GetValue());
    EXPECT_EQ(1000 * (c.solvedBefore + 1), panel->GetScore());
    // The colours cycle only after a new best.
    ADiceTether* die = game->pDice[0][0];
    const int before = die->GetColour() * 6 + die->GetDieFace();
    for (int i = 0; i < 20; ++i)
        Frame();
    const int after = die->GetColour() * 6 + die->GetDieFace();
    EXPECT_EQ(c.newBest != 0, before != after);
}

INSTANTIATE_TEST_SUITE_P(Cases, TetherBest,
                         ::testing::Values(BestCase{"none_stored", -1, 0, 0, 1000},
                                           BestCase{"a_best_above_0_beaten", 500, 0, 1, 1000},
                                           BestCase{"the_best_equalled", 2000, 1, 0, 2000}),
                         [](const ::testing::TestParamInfo<BestCase>& info) { return std::string(info.param.name); });

TEST_F(TetherPlay, JumpModeMovesAtOnceAndTakesTheTailsLinkAlong)
{
    StartProgram(1);
    EnterPlayer("ABC");
    AGameTether* game = Game();
    for (const std::string& word : Answer(0))
    {
        SCOPED_TRACE(word);
        if (word == "S")
        {
            Key(VK_INSERT);
            continue;
        }
        const int vk = KeyOfWord(word);
        KeyDownOnly(vk);
        EXPECT_FALSE(ADiceTether::IsChainGliding());
        Frame();
        Frame();
        EXPECT_EQ("", DiceOffTheirCells()) << "every die and link on its cell at once";
        KeyUpOnly(vk);
        Frame();
    }
    EXPECT_EQ(1, game->gameOver);
    ExpectLevelZeroRecorded(1);
}

TEST_F(TetherPlay, RefusedMovesPlayTheBlockedSoundAndMoveNothing)
{
    StartProgram(0);
    EnterPlayer("ABC");
    AGameTether* game = Game();
    CountingSound* blocked = CountDieSound(ADiceTether::SoundBlocked);
    CountingSound* moved = CountDieSound(ADiceTether::SoundMove);
    const std::string cells = ChainCells();

    // The cell right behind the lead is taken.
    Move(KeyTowardFollower());
    EXPECT_EQ(1, blocked->plays);
    EXPECT_EQ(0, moved->plays);
    EXPECT_EQ(cells, ChainCells());

    // Off the play grid: walk the lead to the grid's edge first.
    const Chain& chain = game->chain;
    int steps = 0;
    while (IsInsidePlayGrid(chain, KeyDown, game->GetPlayRows(), game->GetPlayCols()) && steps++ < 20)
    {
        if (!IsCellFree(chain, KeyDown))
            break;
        Move(VK_DOWN);
    }
    if (!IsInsidePlayGrid(chain, KeyDown, game->GetPlayRows(), game->GetPlayCols()))
    {
        const std::string atEdge = ChainCells();
        const int before = blocked->plays;
        Move(VK_DOWN);
        EXPECT_EQ(before + 1, blocked->plays);
        EXPECT_EQ(atEdge, ChainCells());
    }
    EXPECT_EQ("", DiceOffTheirCells());
    // No level was counted finished by any of it.
    EXPECT_EQ(-2, ReadDword("ABCLevelsFinishedB"));
    EXPECT_EQ(1, ReadDword("ABCLevelsStartedB"));
}

TEST_F(TetherPlay, AClickOnAnEndMakesItTheLeadAndABodyClickChangesNothing)
{
    StartProgram(0);
    EnterPlayer("ABC");
    AGameTether* game = Game();
    CountingSound* select = CountDieSound(ADiceTether::SoundSelect);
    auto clickDie = [&](ADiceTether* die) {
        const CRect& b = die->GetBounds();
        Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
    };
    // Level 0's chain has a body node between its ends.
    ASSERT_EQ(3, game->chain.count);
    clickDie(game->ChainDie(game->chain.node[game->chain.endA].next));
    EXPECT_EQ(1, game->chain.leadIsA);
    EXPECT_EQ(0, select->plays);

    clickDie(ADiceTether::pEndB);
    EXPECT_EQ(0, game->chain.leadIsA);
    EXPECT_TRUE(ADiceTether::pEndB->IsMarkerShown());
    EXPECT_FALSE(ADiceTether::pEndA->IsMarkerShown());
    EXPECT_EQ(2, select->plays) << "one for each marker";
    // The lead clicked again stays the lead, with both sounds again.
    clickDie(ADiceTether::pEndB);
    EXPECT_EQ(0, game->chain.leadIsA);
    EXPECT_EQ(4, select->plays);
}

TEST_F(TetherPlay, KeysDuringAGlideDoNothing)
{
    StartProgram(0);
    EnterPlayer("ABC");
    AGameTether* game = Game();
    CountingSound* blocked = CountDieSound(ADiceTether::SoundBlocked);
    CountingSound* moved = CountDieSound(ADiceTether::SoundMove);
    // A free move: one of the four keys is allowed at the start.
    int free = 0;
    for (int key : {KeyLeft, KeyUp, KeyRight, KeyDown})
        if (!free && IsInsidePlayGrid(game->chain, key, game->GetPlayRows(), game->GetPlayCols()) &&
            IsCellFree(game->chain, key))
            free = key;
    ASSERT_NE(0, free);
    Key(free);
    ASSERT_TRUE(ADiceTether::IsChainGliding());
    const std::string gliding = ChainCells();
    for (int vk : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN})
        Key(vk);
    EXPECT_EQ(gliding, ChainCells());
    EXPECT_EQ(1, moved->plays);
    EXPECT_EQ(0, blocked->plays);
    WaitForRest();
    EXPECT_EQ("", DiceOffTheirCells());
}

TEST_F(TetherPlay, BeforeStartMovesCountTheLevelButMoveAndSolveNothing)
{
    StartProgram(0);
    WaitForStart();
    AGameTether* game = Game();
    const std::string cells = ChainCells();
    Key(VK_UP);
    EXPECT_EQ(1, ReadDword("???LevelsStartedB"));
    EXPECT_EQ(cells, ChainCells());
    // Insert shows no marker over the hidden chain.
    Key(VK_INSERT);
    EXPECT_FALSE(ADiceTether::pEndA->IsMarkerShown());
    EXPECT_FALSE(ADiceTether::pEndB->IsMarkerShown());
    EXPECT_EQ(0, game->gameOver);
    EXPECT_EQ(-2, ReadDword("LevelsFinishedAllB"));
}

TEST_F(TetherPlay, LevelButtonsStepThroughTheLevels)
{
    StartProgram(0);
    EnterPlayer("ABC");
    AGameTether* game = Game();
    // Previous is disabled on level 0 and refuses its code.
    Key(AGameTether::KeyPrevious);
    EXPECT_EQ(0, CGame::GetCurrentGameNumber());
    Key(AGameTether::KeyNext);
    EXPECT_EQ(1, CGame::GetCurrentGameNumber());
    EXPECT_EQ(2, game->GetStatus()->pRound->GetValue());
    EXPECT_EQ("", DiceOffTheirCells());
    EXPECT_NE(CActorButton::StateDisabled, game->pPrevious->GetState());
    Key(AGameTether::KeyPrevious);
    EXPECT_EQ(0, CGame::GetCurrentGameNumber());
    // Restart of a running level asks first; no keeps the chain as it is.
    Key(AGameTether::KeyRestart);
    CScene* dialog = CScene::GetTop();
    ASSERT_NE(game, dialog);
    Key('N');
    Frame();
    EXPECT_EQ(game, CScene::GetTop());
}

TEST_F(TetherPlay, CommandsWaitWhileTheGameFadesOut)
{
    StartProgram(0);
    EnterPlayer("ABC");
    AGameTether* game = Game();
    Key(AGameTether::KeyOptions);
    ASSERT_TRUE(game->IsLeaving());
    // None of these may open a dialog or change the level under the fade.
    for (int key : {VK_ESCAPE, VK_F9, static_cast<int>(AGameTether::KeyRestart),
                    static_cast<int>(AGameTether::KeyNext)})
    {
        KeyDownOnly(key);
        KeyUpOnly(key);
        EXPECT_EQ(game, CScene::GetTop()) << key;
        EXPECT_EQ(0, CGame::GetCurrentGameNumber()) << key;
    }
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() != game; })) << "the options scene opens";
    EXPECT_EQ(SceneKindOptions, CScene::GetTop()->kind);
}

TEST_F(TetherPlay, EscAndYesGoBackToTheMenuAndTheNextEntryShowsTheIntro)
{
    StartProgram(0);
    EnterPlayer("ABC");
    Key(VK_ESCAPE);
    ASSERT_NE(Game(), CScene::GetTop());
    Key('Y');
    ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->kind == SceneKindMainMenu; })) << "back to the menu";
    EXPECT_EQ(0, SnarlShared::bPlayerReady);
    Key('F');
    ASSERT_TRUE(RunUntil([&] { return Game() != nullptr; }));
    EXPECT_EQ(1, Game()->intro);
}
} // namespace
