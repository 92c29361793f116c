// Plummet played in-process on the real screen and device, entered from the
// menu: the deal and the tray rows, refused drops, games to a win and to a
// loss by Roll and mouse drags with the records each writes under its
// difficulty's letter, and the run faults replayed.
#include "PlummetFixture.h"

#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CNumber.h"
#include "COptions.h"
#include "CSceneDialog.h"
#include "Plummet/PlummetRules.h"

using namespace plummettest;
using namespace PlummetRules;

namespace
{
// Difficulty 1: three levels of one colour each drop from the houses as
// 6..1 across the columns and are gathered on column 0 by moves; the last
// house die of every column is a 6, and the five tray rows lay 5..1 of
// its colour below it, so the last row completes all six columns at once.
std::vector<int> WinningDeal()
{
    const DealSetup setup = DealFor(1);
    std::map<int, Die> dice;
    for (int c = 0; c < Columns; ++c)
    {
        for (int level = 0; level < 3; ++level)
            dice[HouseDie(c, level)] = {level, 6 - c};
        dice[HouseDie(c, 3)] = {c % 3, 6};
        for (int r = 0; r < setup.trayRows; ++r)
            dice[TrayDie(setup, r, c)] = {c % 3, 5 - r};
    }
    return PreparedDeal(1, dice);
}

TEST_F(PlummetPlay, TheDealAndEveryTrayRowByRoll)
{
    PrepareDeal(ShuttleDeal());
    Begin("ABC");
    AGamePlummet* game = Game();
    // New waits for the first Roll.
    EXPECT_EQ(CActorButton::StateDisabled, game->pNew->GetState());
    EXPECT_EQ(2, game->board.setup.colours);
    EXPECT_EQ(400, Score());
    RollAndRest();
    EXPECT_EQ("ABC", ReadString("Initials"));
    EXPECT_TRUE(game->pInitials->IsHidden());
    EXPECT_EQ(1, Stat("ABCGamesStartedA"));
    EXPECT_EQ(1, Stat("GamesStartedAllA"));
    EXPECT_EQ(-2, Stat("GamesStartedAll")) << "every name carries the letter";
    EXPECT_NE(CActorButton::StateDisabled, game->pNew->GetState());
    for (int c = 0; c < Columns; ++c)
    {
        ADicePlummet* die = game->DieAt(c, 0);
        ASSERT_NE(nullptr, die);
        EXPECT_EQ(HouseDie(c, 0), die->index);
        EXPECT_EQ(CFix(ColumnX(c)).raw, die->GetX().raw);
        EXPECT_EQ(CFix(FirstY).raw, die->GetY().raw);
        EXPECT_EQ(3, Panel()->GetHouseCount(c));
        EXPECT_FALSE(game->pasGridLine[c < 5 ? c : 4]->IsHidden());
    }
    // Four tray rows land on the columns' ends, 40 px apart.
    for (int r = 0; r < 4; ++r)
    {
        RollAndRest();
        EXPECT_EQ(3 - r, Panel()->GetRollsLeft());
        for (int c = 0; c < Columns; ++c)
        {
            ADicePlummet* die = game->DieAt(c, r + 1);
            ASSERT_NE(nullptr, die) << "row " << r << " column " << c;
            EXPECT_EQ(TrayDie(game->board.setup, r, c), die->index);
            EXPECT_EQ(CFix(FirstY + 40 * (r + 1)).raw, die->GetY().raw);
        }
    }
    EXPECT_EQ(5, game->GetRollPresses());
    EXPECT_EQ(CActorButton::StateDisabled, game->pRoll->GetState());
    Key(VK_RETURN);
    WaitForRest();
    EXPECT_EQ(5, game->GetRollPresses()) << "five presses with two colours";
    EXPECT_EQ(1, Stat("GamesStartedAllA"));
}

TEST_F(PlummetPlay, RefusedDropsLeaveTheRunAndTheScore)
{
    PrepareDeal(ShuttleDeal());
    Begin("ABC");
    AGamePlummet* game = Game();
    DealAndRollTray();
    ADicePlummet* two = EndDie(0);
    const CFix x = two->GetX(), y = two->GetY();
    struct Case
    {
        const char* what;
        int toX;
        int toY;
    };
    const Case cases[] = {
        {"its own column", ColumnX(0), 300},
        {"a column whose end is not one higher", ColumnX(3), 300},
        {"41 px right of column 1's centre", ColumnX(1) + 41, 300},
        {"out of the play area", 650, 300},
    };
    for (const Case& c : cases)
    {
        Drag(DieX(two->index), DieY(two->index), ClientX(c.toX), ClientY(c.toY));
        WaitForRest();
        EXPECT_EQ(two, EndDie(0)) << c.what;
        EXPECT_EQ(x.raw, two->GetX().raw) << c.what;
        EXPECT_EQ(y.raw, two->GetY().raw) << c.what;
        EXPECT_EQ(400, Score()) << c.what;
        EXPECT_EQ(-1, game->pickedIndex) << c.what;
    }
    // A die whose followers do not fall by one in its colour takes nothing up.
    ASSERT_FALSE(CanPickUp(game->board, 0, 0));
    MoveRun(0, 0, 5);
    EXPECT_EQ(5, game->CountColumnDice(0));
    EXPECT_EQ(400, Score());
    // 40 px right of column 1's centre still is column 1.
    Drag(DieX(two->index), DieY(two->index), ClientX(ColumnX(1) + 40), ClientY(300));
    WaitForRest();
    EXPECT_EQ(two, EndDie(1));
    EXPECT_EQ(390, Score());
    // A run of colour 1 may go on a 4 of colour 0.
    MoveRun(1, 4, 4);
    EXPECT_EQ(4, game->CountColumnDice(1));
    EXPECT_EQ(7, game->CountColumnDice(4));
    EXPECT_EQ(two, EndDie(4));
    EXPECT_EQ(380, Score());
}

TEST_F(PlummetPlay, AGameLostAtZeroIsRecordedOnceWithoutABestScore)
{
    PrepareDeal(ShuttleDeal());
    Begin("ABC");
    AGamePlummet* game = Game();
    DealAndRollTray();
    Shuttle(40);
    ASSERT_TRUE(game->gameOver);
    EXPECT_EQ(0, Score());
    EXPECT_EQ(GameLost, game->board.over);
    EXPECT_FALSE(Panel()->pasGameOver->IsHidden());
    EXPECT_FALSE(game->pasMsgTop->IsHidden());
    EXPECT_EQ(0, game->endMessageKind) << "the player's first game";
    EXPECT_EQ(1, Stat("ABCGamesStartedA"));
    EXPECT_EQ(1, Stat("GamesStartedAllA"));
    EXPECT_EQ(1, Stat("ABCGamesFinishedA"));
    EXPECT_EQ(1, Stat("GamesFinishedAllA"));
    EXPECT_EQ(-2, Stat("ABCGamesWonA"));
    EXPECT_EQ(-2, Stat("GamesWonAllA"));
    EXPECT_EQ(0, Stat("LS1AllA"));
    EXPECT_EQ("ABC", ReadString("LSI1AllA"));
    EXPECT_EQ(0, Stat("ABCLS1A"));
    EXPECT_EQ(-2, Stat("LS2AllA"));
    EXPECT_EQ(-2, Stat("TS1AllA")) << "0 enters no top ten";
    EXPECT_EQ(0, Stat("AverageScoreAllA"));
    EXPECT_EQ(-2, Stat("BestScoreA"));

    // Over: the dice take no press, Roll nothing; New deals at once.
    ADicePlummet* end = EndDie(0);
    Drag(DieX(end->index), DieY(end->index), ClientX(ColumnX(1)), ClientY(400));
    EXPECT_EQ(end, EndDie(0));
    Key(VK_RETURN);
    EXPECT_EQ(5, game->GetRollPresses());
    Key(VK_F8);
    EXPECT_FALSE(game->gameOver);
    EXPECT_EQ(nullptr, game->pSceneResetConfirm);
    EXPECT_EQ(400, Score());
    EXPECT_EQ(0, game->GetRollPresses());
    EXPECT_EQ(1, Stat("GamesFinishedAllA"));
}

// Mended: a run-completing move at 10 is not lost while its bonus is to
// come; and Quit, New, Roll and the hidden-picture keys do nothing once
// Quit-yes started the fade-out, so the game is recorded once.
TEST_F(PlummetPlay, ARunCompletedAtTenIsAwardedAndQuitRecordsTheGameOnce)
{
    PrepareDeal(ShuttleDeal());
    Begin("ABC");
    AGamePlummet* game = Game();
    DealAndRollTray();
    Shuttle(39);
    ASSERT_EQ(10, Score());
    ADicePlummet* one = EndDie(3);
    Drag(DieX(one->index), DieY(one->index), ClientX(ColumnX(2)), ClientY(454));
    EXPECT_FALSE(game->gameOver) << "the bonus is still to come";
    EXPECT_EQ(1, game->board.runsFlown);
    WaitForRest();
    EXPECT_FALSE(game->gameOver);
    EXPECT_EQ(800, Score());
    EXPECT_EQ(1, Panel()->GetRunCount());
    EXPECT_EQ(-2, Stat("GamesFinishedAllA"));
    // The run lies in the first margin slot, 4 px apart, face 1 first.
    const Point slot = MarginSlot(0);
    EXPECT_EQ(CFix(slot.x).raw, one->GetX().raw);
    EXPECT_EQ(CFix(slot.y).raw, one->GetY().raw);
    // Column 2 emptied: its house drops its next die.
    EXPECT_EQ(1, game->CountColumnDice(2));
    EXPECT_EQ(HouseDie(2, 1), game->DieAt(2, 0)->index);
    EXPECT_EQ(2, Panel()->GetHouseCount(2));

    QuitYes();
    ASSERT_TRUE(game->IsLeaving());
    for (int key : {VK_ESCAPE, VK_F9, VK_F8, VK_RETURN, int('K'), int('Q')})
        Key(key);
    KeyDownOnly('V');
    KeyUpOnly('V');
    EXPECT_EQ(nullptr, game->pSceneQuitConfirm);
    EXPECT_EQ(nullptr, game->pSceneResetConfirm);
    EXPECT_EQ(nullptr, game->pSceneHiddenPicture);
    ASSERT_TRUE(RunUntil([&] { return Game() == nullptr; }, 300)) << "back to the menu";
    EXPECT_EQ(1, Stat("ABCGamesFinishedA"));
    EXPECT_EQ(1, Stat("GamesFinishedAllA"));
    EXPECT_EQ(800, Stat("LS1AllA"));
    EXPECT_EQ(-2, Stat("LS2AllA"));
    EXPECT_EQ(-2, Stat("GamesWonAllA"));
    EXPECT_EQ(800, Stat("BestScoreA"));
}

// Mended: the game is won at the award of its last run, with every bonus
// counted, though the last six runs fly together; and a first game that
// beats the stored best of its difficulty earns the record.
TEST_F(PlummetPlay, AWonGameCountsEveryBonusAndIsRecordedOnce)
{
    WriteDword("Difficulty", 1);
    WriteDword("BestScoreB", 5000);
    WriteDword("BestScore", 9999);
    WriteDword("TS1AllB", 5000);
    WriteString("TSI1AllB", "ZOE");
    WriteDword("GamesStartedAllB", 1);
    WriteDword("GamesFinishedAllB", 1);
    PrepareDeal(WinningDeal());
    Begin("ABC");
    AGamePlummet* game = Game();
    EXPECT_EQ(5000, ShownBest());
    RollAndRest();
    for (int level = 0; level < 3; ++level)
    {
        for (int c = 1; c < Columns; ++c)
            MoveEnd(c, 0);
        EXPECT_EQ(level + 1, Panel()->GetRunCount());
        EXPECT_EQ(1, game->CountColumnDice(0)) << "the house refilled column 0";
    }
    EXPECT_EQ(400 - 150 + 3000, Score());
    for (int c = 0; c < Columns; ++c)
        EXPECT_EQ(0, Panel()->GetHouseCount(c));
    for (int r = 0; r < 4; ++r)
        RollAndRest();
    EXPECT_FALSE(game->gameOver);
    Key(VK_RETURN);
    // The last row lands; 0.4 s later all six columns fly at once.
    ASSERT_TRUE(RunUntil([&] { return game->board.runsFlown == 9; })) << "the last runs did not fly";
    EXPECT_FALSE(game->gameOver) << "not won before the last award";
    WaitForRest();
    ASSERT_TRUE(game->gameOver);
    EXPECT_EQ(GameWon, game->board.over);
    EXPECT_EQ(6, game->GetRollPresses());
    EXPECT_EQ(9, Panel()->GetRunCount());
    EXPECT_EQ(9250, Score());
    for (int c = 0; c < Columns; ++c)
        EXPECT_EQ(0, game->CountColumnDice(c));
    EXPECT_EQ(1, game->endMessageKind) << "the best of all players";
    EXPECT_TRUE(game->bRecordAll);
    EXPECT_EQ(9250, ShownBest());

    EXPECT_EQ(1, Stat("ABCGamesStartedB"));
    EXPECT_EQ(2, Stat("GamesStartedAllB"));
    EXPECT_EQ(1, Stat("ABCGamesFinishedB"));
    EXPECT_EQ(2, Stat("GamesFinishedAllB"));
    EXPECT_EQ(1, Stat("ABCGamesWonB"));
    EXPECT_EQ(1, Stat("GamesWonAllB"));
    EXPECT_EQ(9250, Stat("TS1AllB"));
    EXPECT_EQ("ABC", ReadString("TSI1AllB"));
    EXPECT_EQ(5000, Stat("TS2AllB"));
    EXPECT_EQ("ZOE", ReadString("TSI2AllB"));
    EXPECT_EQ(9250, Stat("ABCTS1B"));
    EXPECT_EQ(-2, Stat("ABCTS2B"));
    EXPECT_EQ(9250, Stat("LS1AllB"));
    EXPECT_EQ(-2, Stat("LS2AllB"));
    EXPECT_EQ(9250, Stat("ABCLS1B"));
    EXPECT_EQ((9250 + 5000) / 2, Stat("AverageScoreAllB"));
    EXPECT_EQ(9250, Stat("ABCAverageScoreB"));
    EXPECT_EQ(9250, Stat("BestScoreB"));
    EXPECT_EQ(9999, Stat("BestScore")) << "the plain name is not Plummet's";
    EXPECT_EQ(-2, Stat("BestScoreA"));
    EXPECT_EQ(-2, Stat("GamesFinishedAllA"));
}

} // namespace
