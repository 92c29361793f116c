/*
 * Keeps the state of a status panel and passes calls on to whichever displays a derived panel has
 * created. Each display pointer may be null, and the forwarding methods test it first, so a panel
 * with few parts runs the same code. StartGame resets the per-game state, Tick updates the
 * displays, and Pause and Resume stop and restart the clock. Win and loss marks are kept per
 * player, and the queries read those of the game's current player.
 */
#include "CStatus.h"

#include "BSound.h"
#include "CActorSlider.h"
#include "CActorSprite.h"
#include "CClock.h"
#include "CCounter.h"
#include "CEditBox.h"
#include "CFrameCounter.h"
#include "CGame.h"
#include "CMeter.h"
#include "CNumber.h"
#include "CSceneAssets.h"
#include "CScore.h"
#include "CSprite.h"

#include <cstring>

namespace
{
const int MarkStep = 100000;
const int PenaltyStep = 25;
} // namespace

CSprite* CStatus::sharedImages[2] = {nullptr, nullptr};

CStatus::CStatus(CGame* owner, CSceneAssets* sounds) : game(owner), panelAssets(sounds)
{
    InitStatus();
}

// Overwrites the pointers without deleting anything, so it suits only a panel that holds no
// displays yet. Called from the constructor, the virtual ClearCells runs this class's version, not
// an override.
void CStatus::InitStatus()
{
    score = nullptr;
    bestScore = nullptr;
    meter = nullptr;
    counter = nullptr;
    gameNumberDisplay = nullptr;
    clock = nullptr;
    slider = nullptr;
    frameCounter = nullptr;
    panel = pauseSign = nullptr;
    pasGameOver = nullptr;
    message1 = message2 = message3 = nullptr;
    for (int i = 0; i < MaxPlayers; ++i)
    {
        won[i] = lost[i] = 0;
        continuing[i] = 1;
    }
    winnerShown = noWinnerShown = 0;
    levelBonus = timeBonus = 1;
    playerAtStart = penalty = nextMark = 0;
    bFirstPlaceSounded = bTopTenSounded = 0;
    // Comes after score is set to null, because ClearCells also calls SetScore, which tests that
    // pointer.
    ClearCells();
}

void CStatus::PlayPanelSound(int which)
{
    // The record flags are set before the sound is looked up, so they are raised even on a panel
    // without a sound table.
    if (which == SoundFirstPlace)
        bFirstPlaceSounded = 1;
    else if (which == SoundTopTen)
        bTopTenSounded = 1;
    if (BSound* sound = panelAssets ? panelAssets->Sound(0, which) : nullptr)
        sound->Play(0);
}

// The slider, the message lines and the pictures are actors and are not deleted here. Deleting a
// display that was never made is harmless, as its pointer is null.
CStatus::~CStatus()
{
    delete score;
    delete bestScore;
    delete meter;
    delete counter;
    delete gameNumberDisplay;
    delete clock;
    delete frameCounter;
}

void CStatus::FreeSharedImages()
{
    for (CSprite*& image : sharedImages)
    {
        delete image;
        // Resetting the static pointer lets this be called again without deleting an image twice.
        image = nullptr;
    }
}

// Gives an index that is valid for the mark arrays: without a game, or with a player outside 0 to
// 3, it falls back to 0. HasWon, HasLost and IsContinuing index with it unchecked.
int CStatus::CurrentPlayer()
{
    const int player = game ? game->currentPlayer : 0;
    return IsPlayer(player) ? player : 0;
}

// ---- cells and marks --------------------------------------------------------------

void CStatus::ClearCells()
{
    std::memset(cells, 0, sizeof cells);
    std::memset(cells2, 0, sizeof cells2);
    SetScore(0);
}

void CStatus::SetCell(int row, int col, int value)
{
    if (row >= 0 && row < CellRows && col >= 0 && col < CellCols)
        cells[row][col] = value;
}

void CStatus::ClearCell(int row, int col)
{
    SetCell(row, col, 0);
}

void CStatus::ClearResults()
{
    for (int i = 0; i < MaxPlayers; ++i)
        won[i] = lost[i] = 0;
}

void CStatus::SetWon(int player, int value)
{
    if (IsPlayer(player))
        won[player] = value;
}

void CStatus::MarkWon(int player)
{
    SetWon(player, 1);
}

// Takes the penalty off the score on every call, even for a player number outside the range; only
// the mark is range-checked. A penalty of 100 becomes AddPoints(-100, 1, 25).
void CStatus::MarkLost(int player, int)
{
    AddPoints(-penalty, 1, PenaltyStep);
    if (IsPlayer(player))
        lost[player] = 1;
}

void CStatus::ApplyPenalty()
{
    // The penalty is kept after it is applied; StartGame sets it back to 0.
    if (!HasWon())
        AddPoints(-penalty, 1, PenaltyStep);
}

int CStatus::HasWon()
{
    return won[CurrentPlayer()];
}

int CStatus::HasLost()
{
    return lost[CurrentPlayer()];
}

int CStatus::IsContinuing()
{
    return continuing[CurrentPlayer()];
}

// With several players, a turn is new when the current player differs from the one noted at the
// last StartGame. A single player, or no game, always gives 1.
int CStatus::IsNewTurn()
{
    if (!game || game->players <= 1)
        return 1;
    return game->currentPlayer != playerAtStart;
}

// ---- hooks ------------------------------------------------------------------------

void CStatus::SpareHook(int) {}
void CStatus::SpareHookB(int) {}
void CStatus::OnScoreCountDone() {}
void CStatus::OnClockMilestone() {}
void CStatus::OnGameWon() {}

int CStatus::ScoreIntoCell(int)
{
    return 0;
}

int CStatus::SpareQuery(int)
{
    return 0;
}

void CStatus::OnTimeUp()
{
    if (game)
        game->OnTimeUp();
}

// ---- score marks ------------------------------------------------------------------

void CStatus::OnScoreChanged(int value)
{
    // True once the score is at least 100000 above the last mark: from mark 0, 99999 adds nothing,
    // while 100000 raises the counter and moves the mark to 100000. One call passes at most one
    // mark.
    if (value - nextMark > MarkStep - 1)
    {
        AddCounter(1);
        nextMark += MarkStep;
    }
}

void CStatus::ResetScoreMarks(int value)
{
    // Finds the highest mark strictly below the value, so a score exactly on a mark can still earn
    // it. 250000 gives 200000, 200000 gives 100000, and 100000 or less gives 0.
    nextMark = value <= MarkStep ? 0 : (value - 1) / MarkStep * MarkStep;
}

// ---- pause and end ----------------------------------------------------------------

void CStatus::Pause(int showSign)
{
    if (pauseSign && showSign)
        pauseSign->Show();
    // The clock stops whether or not the sign was asked for.
    StopClock();
}

void CStatus::Resume()
{
    if (pauseSign)
        pauseSign->Hide();
    // The sign is already hidden by now, but the clock stays stopped during the intro and after
    // the current player has won or lost.
    if (game && game->intro)
        return;
    if (HasWon() || HasLost())
        return;
    StartClock();
}

CScore* CStatus::MakeScore(int x, int y, const ScoreLook& look)
{
    // Static buffers, so the pointers put into the caption stay valid after this method returns.
    static char empty[] = "";
    static char zero[] = "0";
    CLabelText caption = {look.startsAtZero ? zero : empty, 8, look.alignX, 0, look.font, look.fontIndex,
                          0xFFFFFF00u, 1, 0};
    CLabelStyle style = {CLabelStyle::KindLabel, look.command, look.clickable, look.boxColour, 0, 0};
    // A score that is not owned gets a null panel and so cannot report back to this one.
    return new CScore(game, look.owned ? this : nullptr, CFix3(CFix(x), CFix(y), CFix(look.depth)), &caption, &style,
                      look.digits);
}

CEditBox* CStatus::MakeMessageLine(int x, int y)
{
    static char empty[] = "";
    CLabelText line = {empty, 40, 0, 0, nullptr, 0, 0xFFFFFFFFu, 0, 0};
    CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    return new CEditBox(game, CFix(x), CFix(y), CFix(100), &line, &plain);
}

// Leaves message3 null; ShowLine and HideLine skip a missing line, so ShowMessage3 still works
// with these two.
void CStatus::MakeMessageLines()
{
    message1 = MakeMessageLine(400, 592);
    message1->SetReadOnly(1);
    message2 = MakeMessageLine(320, 250);
    message2->Hide();
}

CActorSprite* CStatus::MakeGameOver(int x, int y, CSprite* image)
{
    pasGameOver = new CActorSprite(game, CFix(x), CFix(y), CFix(200), image, 0);
    pasGameOver->Hide();
    return pasGameOver;
}

void CStatus::ShowGameOver()
{
    if (pasGameOver)
        pasGameOver->Show();
    if (panel)
        panel->Show();
}

void CStatus::ShowLine(CEditBox* line, const char* text)
{
    if (!line)
        return;
    line->SetText(text, 1);
    line->Show();
}

void CStatus::HideLine(CEditBox* line)
{
    if (line)
        line->Hide();
}

// Hides the other lines so that nothing remains of an earlier, longer message.
void CStatus::ShowMessage1(const char* t1)
{
    ShowLine(message1, t1);
    HideLine(message2);
    HideLine(message3);
}

void CStatus::ShowMessage2(const char* t1, const char* t2)
{
    ShowLine(message1, t1);
    ShowLine(message2, t2);
    HideLine(message3);
}

void CStatus::ShowMessage3(const char* t1, const char* t2, const char* t3)
{
    ShowLine(message1, t1);
    ShowLine(message2, t2);
    ShowLine(message3, t3);
}

void CStatus::ShowCongratulations()
{
    ShowLine(message1, "Congratulations!!");
}

void CStatus::ShowTryAgain()
{
    ShowLine(message1, "Oh, no!  Not this time!");
}

void CStatus::ShowWinner()
{
    // Whichever verdict comes first stays until StartGame clears both flags; later calls to either
    // method do nothing.
    if (winnerShown || noWinnerShown)
        return;
    ShowMessage1("Winner!  Way to go!");
    winnerShown = 1;
}

void CStatus::ShowNoWinner()
{
    if (winnerShown || noWinnerShown)
        return;
    const int players = game ? game->players : 1;
    if (players == 2)
        ShowMessage1("No winner.  You both need work!");
    else if (players > 2)
        ShowMessage1("No winner.  You all need work!");
    // Set for a single player too: no text appears, yet a later ShowWinner is blocked.
    noWinnerShown = 1;
}

// ---- bonuses and the frame --------------------------------------------------------

void CStatus::AwardLevelBonus()
{
    // Only leaves a request on the score, whereas the time bonus is started by a direct call.
    if (score && levelBonus)
        score->levelBonusRequested = 1;
}

void CStatus::AwardTimeBonus()
{
    if (score)
        score->StartTimeBonus();
}

void CStatus::CountFrame(int dt)
{
    if (frameCounter)
        frameCounter->Count(dt);
}

void CStatus::Tick(int dt)
{
    if (meter)
        meter->Update();
    if (counter)
        counter->Update();
    if (score)
        score->Update();
    if (bestScore)
        bestScore->Update();
    if (clock)
        clock->Tick(dt);
    if (frameCounter)
        frameCounter->Update();
    if (gameNumberDisplay)
        gameNumberDisplay->Update();
}

// Clears the marks of the current player alone; the other players keep theirs until their own
// start or ClearResults.
void CStatus::StartGame(int gameNumber, int isContinuing)
{
    if (meter)
        meter->Restart(gameNumber, isContinuing);
    if (score)
        score->Restart(gameNumber, isContinuing);
    if (gameNumberDisplay)
        gameNumberDisplay->SetValue(gameNumber);
    // IsNewTurn must be asked before playerAtStart is overwritten below. When play passes from
    // player 0 to 1 it compares 1 with 0 and gives 1; after the assignment it would compare 1 with
    // 1.
    if (clock)
        clock->Restart(IsNewTurn());
    if (frameCounter)
        frameCounter->Restart();
    const int player = CurrentPlayer();
    won[player] = lost[player] = 0;
    penalty = 0;
    playerAtStart = game ? game->currentPlayer : 0;
    winnerShown = noWinnerShown = 0;
}

// ---- accessors --------------------------------------------------------------------

float CStatus::GetSliderFraction()
{
    // Without a slider the fraction is the full 1.0.
    return slider ? slider->GetFraction() : 1.0f;
}

int CStatus::GetScore()
{
    return score ? score->GetValue() : 0;
}

int CStatus::GetCounter()
{
    return counter ? counter->GetValue() : 0;
}

int CStatus::GetClockSeconds()
{
    return clock ? clock->GetSeconds() : 0;
}

int CStatus::GetMeterPercent()
{
    // The cast cuts the fraction off, so 0.5 gives 50 and 0.999 gives 99.
    return meter ? static_cast<int>(meter->GetFraction() * 100.0f) : 0;
}

int CStatus::GetGameNumber()
{
    return game ? CGame::GetCurrentGameNumber() : 1;
}

void CStatus::SetScore(int v)
{
    if (score)
        score->SetValue(v);
}

void CStatus::SetBestScore(int v)
{
    if (bestScore)
        bestScore->SetValue(v);
}

void CStatus::SetCounter(int v)
{
    if (counter)
        counter->SetValue(v);
}

void CStatus::AddCounter(int delta)
{
    if (counter)
        counter->AddValue(delta);
}

void CStatus::SetMeterPercent(int percent)
{
    if (meter)
        meter->SetPercent(percent);
}

void CStatus::AddPoints(int amount, int deferred, int step)
{
    if (score)
        score->AddPoints(amount, deferred, step);
}

void CStatus::StartClock()
{
    if (clock)
        clock->Start();
}

void CStatus::StopClock()
{
    if (clock)
        clock->Stop();
}

void CStatus::HideGameNumber()
{
    // The number display can exist without a label, so both are tested.
    if (gameNumberDisplay && gameNumberDisplay->GetLabel())
        gameNumberDisplay->GetLabel()->Hide();
}
