// Crevasse played in-process on the real screen and device: the opening,
// drops by clicks, keys and buttons, undo, the end of a lost and of a won
// game, the statistics each game writes, and the faults the commands must
// not run into.
#include "CrevasseFixture.h"

#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "COptions.h"
#include "CScore.h"
#include "CSceneDialog.h"
#include "CScene.h"
#include "Random.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

using namespace crevassetest;
using Rules = CrevasseRules;

namespace
{

TEST_F(CrevassePlay, ALostFirstGameThenAWonGameThenEveryDieAsItsLetterSays)
{
    SeedRandom(4104);
    StartProgram();
    AGameCrevasse* game = Game();
    ASSERT_NE(nullptr, game);
    EXPECT_EQ(game, AGameCrevasse::Current());
    // Go during the intro does nothing; the start is counted already.
    Key(VK_RETURN);
    EXPECT_EQ(0, game->bFirstMoveDone);
    EXPECT_EQ(1, Stat("???GamesStarted"));
    WaitForIntro();
    EXPECT_FALSE(game->pInitials->IsHidden());
    EXPECT_EQ(CActorButton::StateDisabled, game->pNewButton->GetState());
    for (const ADiceCrevasse* die : game->pDice)
        EXPECT_TRUE(die->IsHidden());

    TypeInitialsAndGo("ABC");
    EXPECT_EQ("ABC", ReadString("Initials"));
    // The game counted under "???" moved to the initials typed before Go.
    EXPECT_EQ(0, Stat("???GamesStarted"));
    EXPECT_EQ(1, Stat("ABCGamesStarted"));
    EXPECT_EQ(1, Stat("GamesStartedAll"));
    EXPECT_EQ(1, game->iDropCount);
    EXPECT_EQ(10, Panel()->GetBoardScore());
    ADiceCrevasse* opening = game->pDice[game->iChosenDie];
    EXPECT_TRUE(CursorOn(ADiceCrevasse::pasSelect, opening)) << "the opening die is marked";
    EXPECT_EQ(CActorButton::StatePressed, game->pColumnButton[game->iColumn]->GetState());
    const int openingColumn = game->iColumn;
    // Clicks leave the cursor on the opening die.
    ADiceCrevasse* other = game->pDice[(game->iChosenDie + 1) % 24];
    ClickDie(other);
    EXPECT_TRUE(CursorOn(ADiceCrevasse::pasSelect, opening));
    WaitForRest();
    ASSERT_EQ(opening, Panel()->GetDie(0, openingColumn));
    EXPECT_EQ(2, game->iDropCount);
    EXPECT_EQ(20, Panel()->GetBoardScore());
    EXPECT_FALSE(game->pasMsgBottom->IsHidden()) << "the hint after the first landing";

    // A die of the same colour beside it loses; the score of the board
    // before it stays, and the fatal die is not counted.
    ADiceCrevasse* fatal = SameColourAs(opening->GetCell());
    ASSERT_NE(nullptr, fatal);
    const int beside = openingColumn == 4 ? 3 : openingColumn + 1;
    ClickDie(fatal);
    Key('L' + beside);
    ASSERT_TRUE(RunUntil([&] { return game->gameOver != 0; }, 1200)) << "the clash ends the game";
    EXPECT_TRUE(Panel()->HasLost());
    EXPECT_EQ(20, Panel()->GetBoardScore());
    EXPECT_EQ(1, CountersTotal(Panel()->pScoreNums, 6));
    EXPECT_EQ(1, CountersTotal(Panel()->pScoreColors, 4));
    // The cursors blink over the pair, the selection on the later die.
    ADiceCrevasse* later = beside > openingColumn ? fatal : opening;
    ADiceCrevasse* earlier = later == fatal ? opening : fatal;
    EXPECT_TRUE(ADiceCrevasse::pasSelect->blinking);
    EXPECT_EQ(later->GetX(), ADiceCrevasse::pasSelect->GetX());
    EXPECT_EQ(earlier->GetX(), ADiceCrevasse::pasSelect2->GetX());
    EXPECT_TRUE(ADiceCrevasse::pasSelect2->blinking);
    EXPECT_EQ(Rules::MsgFirstGame, game->iEndMessage);
    EXPECT_FALSE(game->pasMsgTop->IsHidden());
    EXPECT_TRUE(game->pUndoButton[0]->IsHidden());
    EXPECT_EQ(1, Stat("ABCGamesFinished"));
    EXPECT_EQ(1, Stat("GamesFinishedAll"));
    EXPECT_EQ(-2, Stat("ABCGamesWon")) << "no won count after a loss";
    EXPECT_EQ(20, Stat("BestScore"));
    EXPECT_EQ(20, Stat("LS1All"));
    EXPECT_EQ(20, Stat("TS1All"));
    EXPECT_EQ(0, game->IsGameRunning());

    // Keys after the end record nothing more.
    for (int key : {VK_F6, int('L'), int('M'), VK_RETURN})
        Key(key);
    EXPECT_EQ(1, Stat("ABCGamesFinished"));

    // New starts at once, its opening with it.
    Key(VK_F8);
    EXPECT_EQ(0, game->gameOver);
    EXPECT_EQ(2, Stat("ABCGamesStarted"));
    EXPECT_EQ(2, Stat("GamesStartedAll"));
    EXPECT_EQ(1, game->iDropCount);
    WaitForRest();
    const int column = OpeningColumn();
    ASSERT_GE(column, 0);
    const Layout layout = FullLayoutWith(column, OpeningPair());
    PlayLayout(layout, {0, column}, 1);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(24, game->iDropCount) << "23 dice on the board";

    // The last die by the right button (DiceMoveMode 1): the cursor goes
    // onto it, then a column key drops it.
    GetAppOptions()->DiceMoveMode = 1;
    const auto last = layout.rbegin();
    ADiceCrevasse* lastDie = DieOf(last->second);
    ASSERT_NE(nullptr, lastDie);
    ADiceCrevasse::MoveSelectCursor(CFix(0), CFix(0));
    RightClick(CentreX(lastDie), CentreY(lastDie));
    EXPECT_EQ(lastDie, game->pHeldDie);
    EXPECT_TRUE(CursorOn(ADiceCrevasse::pasSelect, lastDie));
    Key('L' + last->first.second);
    ASSERT_TRUE(RunUntil([&] { return game->gameOver != 0; }, 1200)) << "the 24th die ends the game";

    EXPECT_TRUE(Panel()->HasWon());
    EXPECT_EQ(5130, Panel()->GetBoardScore());
    EXPECT_EQ(25, game->iDropCount);
    EXPECT_EQ(Rules::MsgWon, game->iEndMessage);
    EXPECT_EQ(4, CountersTotal(Panel()->pScoreColors, 4) / 6);
    EXPECT_EQ(1, Stat("ABCGamesWon"));
    EXPECT_EQ(1, Stat("GamesWonAll"));
    EXPECT_EQ(2, Stat("ABCGamesFinished"));
    EXPECT_EQ(2, Stat("GamesFinishedAll"));
    EXPECT_EQ(5130, Stat("BestScore"));
    EXPECT_EQ(5130, Stat("TS1All"));
    EXPECT_EQ(20, Stat("TS2All"));
    EXPECT_EQ(5130, Stat("LS1All"));
    EXPECT_EQ(20, Stat("LS2All"));
    EXPECT_EQ(5130, Stat("ABCTS1"));
    EXPECT_EQ("ABC", ReadString("ABCLSI1"));
    EXPECT_EQ((5130 + 20) / 2, Stat("AverageScoreAll"));
    EXPECT_EQ((5130 + 20) % 2, Stat("RemainderAll"));
    EXPECT_EQ((5130 + 20) / 2, Stat("ABCAverageScore"));

    // The dice cycle through their colours.
    for (const ADiceCrevasse* die : game->pDice)
        EXPECT_TRUE(die->bColourCycle);
    const Rules::Cell before = game->pDice[0]->GetCell();
    for (int i = 0; i < 6; ++i)
        Frame();
    const Rules::Cell after = game->pDice[0]->GetCell();
    EXPECT_TRUE(before.colour != after.colour || before.face != after.face) << "the look changed";

    // The next game in the scene: every die shows its own pair again.
    Key(VK_F8);
    EXPECT_EQ(3, Stat("GamesStartedAll"));
    std::set<std::pair<int, int>> pairs;
    for (int i = 0; i < 24; ++i)
    {
        const ADiceCrevasse* die = game->pDice[i];
        const Rules::Cell own = Rules::SetFromId(Rules::DieLetter(i));
        EXPECT_EQ(own.colour, die->GetColour()) << i;
        EXPECT_EQ(own.face, die->GetDieFace()) << i;
        EXPECT_FALSE(die->bColourCycle);
        pairs.insert({die->GetColour(), die->GetDieFace()});
    }
    EXPECT_EQ(24u, pairs.size());
    for (int i = 0; i < 6; ++i)
        Frame();
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(Rules::SetFromId(Rules::DieLetter(i)).face, game->pDice[i]->GetDieFace()) << i;
}

TEST_F(CrevassePlay, UndoTakesOneDieBackAfterTheSecondLandingOnly)
{
    Begin(7103);
    AGameCrevasse* game = Game();
    const int column = OpeningColumn();
    const Layout layout = FullLayoutWith(column, OpeningPair());
    // Only the opening die is on the board: no undo, by key or button.
    EXPECT_EQ(CActorButton::StateDisabled, game->pUndoButton[0]->GetState());
    Key(VK_F6);
    ClickUndo(0);
    EXPECT_EQ(2, game->iDropCount);
    EXPECT_EQ(1, Rules::DiceOnBoard(Panel()->ReadBoard()));

    auto next = layout.begin();
    if (next->first == std::make_pair(0, column))
        ++next;
    ADiceCrevasse* second = DieOf(next->second);
    ASSERT_NE(nullptr, second);
    const CFix homeX = second->GetX(), homeY = second->GetY();
    const int target = next->first.second;
    ClickDie(second);
    ClickColumn(target);
    ASSERT_TRUE(second->bMoving);
    // While it travels Undo is off.
    EXPECT_EQ(CActorButton::StateDisabled, game->pUndoButton[1]->GetState());
    Key(VK_F6);
    EXPECT_EQ(3, game->iDropCount);
    ASSERT_TRUE(RunUntil([&] { return !second->bMoving; }, 1200));
    EXPECT_EQ(second, Panel()->GetDie(0, target));
    EXPECT_EQ(CFix(Rules::ColumnX(target)).raw, second->GetX().raw);
    EXPECT_EQ(CFix(Rules::HeightY(0)).raw, second->GetY().raw);
    const int twoDice = std::abs(target - column) == 1 ? 70 : 30;
    EXPECT_EQ(twoDice, Panel()->GetBoardScore());
    EXPECT_EQ(2, CountersTotal(Panel()->pScoreNums, 6));
    EXPECT_EQ(CActorButton::StateUp, game->pUndoButton[0]->GetState());

    ClickUndo(1);
    EXPECT_EQ(2, game->iDropCount);
    EXPECT_EQ(nullptr, Panel()->GetDie(0, target));
    EXPECT_EQ(20, Panel()->GetBoardScore());
    EXPECT_EQ(1, CountersTotal(Panel()->pScoreNums, 6));
    EXPECT_EQ(1, CountersTotal(Panel()->pScoreColors, 4));
    EXPECT_EQ(0, game->rgiColHeight[target]);
    // One step only.
    Key(VK_F6);
    EXPECT_EQ(2, game->iDropCount);
    EXPECT_EQ(1, Rules::DiceOnBoard(Panel()->ReadBoard()));
    ASSERT_TRUE(RunUntil([&] { return !second->bMoving; }, 1200));
    EXPECT_TRUE(second->bInReserve);
    EXPECT_EQ(homeX.raw, second->GetX().raw);
    EXPECT_EQ(homeY.raw, second->GetY().raw);
    EXPECT_EQ(CFix(ADiceCrevasse::Depth).raw, second->GetZ().raw);

    // It can be dropped again.
    Drop(next->second, target, true);
    EXPECT_EQ(second, Panel()->GetDie(0, target));
    EXPECT_EQ(twoDice, Panel()->GetBoardScore());
}

TEST_F(CrevassePlay, AColumnKeyRedirectsTheOpeningAndASecondDropWaitsForTheLanding)
{
    SeedRandom(4101);
    StartProgram();
    WaitForIntro();
    TypeInitialsAndGo("ZOE");
    AGameCrevasse* game = Game();
    ADiceCrevasse* opening = game->pDice[game->iChosenDie];
    const int chosen = (game->iColumn + 2) % 5;
    Key('L' + chosen);
    EXPECT_TRUE(opening->bMoving) << "the opening die leaves at once";
    EXPECT_EQ(2, game->iDropCount);
    EXPECT_EQ(-1, game->iColumn);

    // Another die marked and a column chosen while the opening die travels:
    // nothing starts, by key or by button; the die stays marked.
    ADiceCrevasse* other = game->pDice[(game->iChosenDie + 5) % 24];
    ClickDie(other);
    EXPECT_TRUE(CursorOn(ADiceCrevasse::pasSelect, other));
    Key('L' + (chosen + 1) % 5);
    EXPECT_EQ(2, game->iDropCount);
    EXPECT_FALSE(other->bMoving);
    EXPECT_EQ(-1, game->iColumn);
    EXPECT_TRUE(CursorOn(ADiceCrevasse::pasSelect, other));
    // The automatic drop finds no column when its time comes.
    ASSERT_TRUE(RunUntil([&] { return !game->bAutoDropPending; }, 100));
    EXPECT_FALSE(other->bMoving);
    EXPECT_EQ(2, game->iDropCount);
    // Once the opening die is above its column its buttons take presses,
    // and still nothing starts until it has landed.
    ASSERT_TRUE(RunUntil([&] { return opening->iPhase == Rules::PhaseIntoColumn; }, 1200));
    ClickColumn((chosen + 3) % 5);
    EXPECT_FALSE(other->bMoving);
    EXPECT_EQ(CActorButton::StateUp, game->pColumnButton[(chosen + 3) % 5]->GetState());
    WaitForRest();
    EXPECT_EQ(opening, Panel()->GetDie(0, chosen));
    EXPECT_EQ(2, game->iDropCount);

    // After the landing the marked die drops.
    const int away = chosen >= 2 ? 0 : 4;
    Key('L' + away);
    EXPECT_TRUE(other->bMoving);
    EXPECT_EQ(3, game->iDropCount);
    WaitForRest();
    EXPECT_EQ(other, Panel()->GetDie(0, away));
    EXPECT_FALSE(game->gameOver) << "two columns apart, no clash";

    // A column full: the error, the die stays marked, no column chosen.
    game->rgiColHeight[1] = 5;
    ADiceCrevasse* third = nullptr;
    for (ADiceCrevasse* die : game->pDice)
        if (die->bInReserve)
            third = die;
    ClickDie(third);
    Key('M');
    EXPECT_FALSE(third->bMoving);
    EXPECT_EQ(-1, game->iColumn);
    EXPECT_TRUE(CursorOn(ADiceCrevasse::pasSelect, third));
    EXPECT_EQ(CActorButton::StateUp, game->pColumnButton[1]->GetState());
}
} // namespace

namespace
{
TEST_F(CrevassePlay, TheStatisticsOpenAfterTheOptionsInAGameThatRuns)
{
    Begin(4105);
    AGameCrevasse* game = Game();
    Key(VK_F1);
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() != game; }, 300));
    for (int i = 0; i < 20; ++i)
        Frame();
    Key('X');
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() == game && game->IsFadeInDone() && !game->IsLeaving(); }, 300));
    Key(111);
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() != game; }, 300));
    for (int i = 0; i < 20; ++i)
        Frame();
    // The hints-on caption, as a player clicks it.
    Click(ClientX(520), ClientY(294));
    Key(VK_RETURN);
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() == game && game->IsFadeInDone() && !game->IsLeaving(); }, 300))
        << "suspended " << game->suspended << " fade-in done " << game->IsFadeInDone() << " leaving "
        << game->IsLeaving();
    Key(VK_F7);
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() != game; }, 300))
        << "the statistics opened; overlay " << game->overlay1Shown << " fade-in " << game->IsFadeInDone() << " leaving " << game->IsLeaving();
}
} // namespace
