/*
 * Keeps the numbers Plummet's panel shows in step with the game. StartGame fills the counters from
 * the deal setup of the game's board; TakeFromHouse and UseRoll then count them down one by one.
 * The counters themselves hold the numbers, so the "taken" and "used" queries subtract them from
 * the setup. At the end of a game UpdateBestScore reads the record flags on the game, which must
 * be set by then, to choose what to store and which sound to play.
 */
#include "AStatusPlummet.h"

#include "AGamePlummet.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CFileMM.h"
#include "CFont.h"
#include "COptions.h"
#include "CScore.h"
#include "CScreen.h"
#include "CSprite.h"
#include "PlummetRules.h"
#include "DeleteAndClear.h"

// The constructor takes its font and the game-over picture from here, so the assets have to be
// loaded before a panel is built.
CSceneAssets AStatusPlummet::assets;

namespace
{
CStatus::ScoreLook NumberLook(int depth)
{
    CStatus::ScoreLook look;
    look.font = AStatusPlummet::assets.Font(AStatusPlummet::RowDigits);
    look.depth = depth;
    return look;
}

void ShowLabel(CScore* number, int show)
{
    // A counter may be absent or have no label; both are passed over.
    if (!number || !number->GetLabel())
        return;
    if (show)
        number->GetLabel()->Show();
    else
        number->GetLabel()->Hide();
}
} // namespace

AStatusPlummet::AStatusPlummet(CGame* owner)
    : CStatusRecords(owner, assets), pTopDiceRemain{}, pBotDiceRollsRemain(nullptr), runCount(0)
{
    score = MakeScore(385, 51, NumberLook(100));
    bestScore = MakeScore(506, 51, NumberLook(100));
    bestScore->SetValue(ReadBestScore(1));
    for (int c = 0; c < Houses; ++c)
    {
        pTopDiceRemain[c] = MakeScore(PlummetRules::ColumnX(c), 160, NumberLook(200));
        ShowLabel(pTopDiceRemain[c], 0);
    }
    pBotDiceRollsRemain = MakeScore(399, 553, NumberLook(200));
    ShowLabel(pBotDiceRollsRemain, 0);

    MakeGameOver(275, 300, assets.Picture(RowGameOver));
    MakeMessageLines();
    message2->SetReadOnly(1);
}

AStatusPlummet::~AStatusPlummet()
{
    // Taken by reference so that the array element itself is cleared, not a copy of the pointer.
    for (CScore*& counter : pTopDiceRemain)
        DeleteAndClear(counter);
    DeleteAndClear(pBotDiceRollsRemain);
}

AGamePlummet* AStatusPlummet::Game() const
{
    return GameAs<AGamePlummet>();
}

// ---- counters ---------------------------------------------------------------------

void AStatusPlummet::Redraw(CScore* number)
{
    if (number)
        number->Update();
}

void AStatusPlummet::TakeFromHouse(int column)
{
    if (column < 0 || column >= Houses || !pTopDiceRemain[column])
        return;
    pTopDiceRemain[column]->AddPoints(-1, 0, 25);
    Redraw(pTopDiceRemain[column]);
}

void AStatusPlummet::UseRoll()
{
    if (!pBotDiceRollsRemain)
        return;
    pBotDiceRollsRemain->AddPoints(-1, 0, 25);
    Redraw(pBotDiceRollsRemain);
}

int AStatusPlummet::GetHouseCount(int column) const
{
    return column >= 0 && column < Houses && pTopDiceRemain[column] ? pTopDiceRemain[column]->GetValue() : 0;
}

int AStatusPlummet::GetRollsLeft() const
{
    return pBotDiceRollsRemain ? pBotDiceRollsRemain->GetValue() : 0;
}

int AStatusPlummet::GetHouseTaken(int column) const
{
    const AGamePlummet* plummet = Game();
    if (!plummet || column < 0 || column >= Houses || !pTopDiceRemain[column])
        return 0;
    // With 24 house dice each of the six houses starts at 4, so a counter at 3 means one die
    // taken.
    return plummet->board.setup.houseDiceCount / Houses - GetHouseCount(column);
}

int AStatusPlummet::GetRollsUsed() const
{
    const AGamePlummet* plummet = Game();
    if (!plummet || !pBotDiceRollsRemain)
        return 0;
    return plummet->board.setup.trayRows - GetRollsLeft();
}

// ---- the end of a game ---------------------------------------------------------------

void AStatusPlummet::AwardRunBonus(int bonus, int won)
{
    // The rules report a bonus of 0 when nothing was awarded; the score and the game then stay as
    // they are.
    if (bonus <= 0)
        return;
    AddPoints(bonus, 0, 25);
    AGamePlummet* plummet = Game();
    // The bonus is added before the game is ended, so the final score includes it. The gameOver
    // test keeps a game that has already ended from being won again.
    if (won && plummet && !plummet->gameOver)
    {
        plummet->GameWon(0);
        ShowGameOver();
    }
}

void AStatusPlummet::StoreBestScoreByDifficulty(int value)
{
    WriteBestScore(value, 1);
    SetBestScore(value);
}

int AStatusPlummet::UpdateBestScore()
{
    const int value = GetScore();
    // Only a higher score replaces the stored best; an equal one writes nothing here.
    if (value > ReadBestScore(1))
        StoreBestScoreByDifficulty(value);
    const AGamePlummet* plummet = Game();
    if (!plummet)
        return 0;
    // The flags are tested from the highest record down and the first one set returns, so one
    // sound plays at most. This case stores the score even if the comparison above did not.
    if (plummet->bRecordAll)
    {
        StoreBestScoreByDifficulty(value);
        PlayFirstPlaceSound();
        return 1;
    }
    if (plummet->bRecordPlayer)
    {
        PlayFirstPlaceSound();
        return 1;
    }
    if (plummet->bRecordTopTen)
    {
        PlayTopTenSound();
        return 1;
    }
    return 0;
}

// ---- per game and per frame ------------------------------------------------------------

void AStatusPlummet::StartGame(int gameNumber, int isContinuing)
{
    runCount = 0;
    if (pasGameOver)
        pasGameOver->Hide();
    const AGamePlummet* plummet = Game();
    // Without a game the counters fall back to the deal of difficulty 0: 4 dice in each house and
    // 4 tray rows.
    const PlummetRules::DealSetup setup = plummet ? plummet->board.setup : PlummetRules::DealFor(0);
    for (CScore* counter : pTopDiceRemain)
        if (counter)
        {
            counter->SetValue(setup.houseDiceCount / Houses);
            Redraw(counter);
            ShowLabel(counter, 1);
        }
    if (pBotDiceRollsRemain)
    {
        pBotDiceRollsRemain->SetValue(setup.trayRows);
        Redraw(pBotDiceRollsRemain);
        ShowLabel(pBotDiceRollsRemain, 1);
    }
    SetScore(PlummetRules::StartScore);
    CStatus::StartGame(gameNumber, isContinuing);
}

int AStatusPlummet::ScoreIntoCell(int)
{
    return 0;
}

int AStatusPlummet::SpareQuery(int)
{
    return 0;
}
