/*
 * Holds the state of one game scene: who plays, which game, and whether it is over. Wins and
 * losses are written as marks for currentPlayer on the status panel, which is optional, so code
 * that calls it tests status first. Suspend, Resume and Tick act on both the panel and the CScene
 * base. Held keys only set flags here, while other keys go on to CScene. The snapshot copies the
 * game number, player, difficulty and panel values for RestoreSnapshot.
 */
#include "CGame.h"

#include "CActor.h"
#include "COptions.h"
#include "CScreen.h"
#include "CSprite.h"
#include "CStatus.h"

int CGame::currentGameNumber = 0;

int GetPlayerCount()
{
    COptions* options = GetAppOptions();
    return options ? options->Players : 1;
}

CGame::CGame(CScreen* owner, CFix ox, CFix oy, int mode, int onTop, int sceneTag, int collisionFromHead)
    : CScene(owner, ox, oy, mode, onTop, sceneTag, collisionFromHead)
{
    InitDefaults();
}

// TakeSnapshot comes last because it reads status, currentPlayer and currentGameNumber, which must
// be set by then. With status null it stores the values for a game without a panel.
void CGame::InitDefaults()
{
    introActor = gameOverActor = nullptr;
    status = nullptr;
    introImage = gameOverImage = nullptr;
    heldLeftRight = heldCtrl = heldUp = heldDown = 0;
    auxMode = 0;
    players = GetPlayerCount();
    currentPlayer = 0;
    // Static, so building any game scene resets the number for all; a caller that wants another
    // number sets it after construction.
    currentGameNumber = 0;
    turnActive = 0;
    introCountdown = IntroTicks;
    gameOver = intro = 0;
    optionsOpen = statsOpen = 0;
    recording = inputSeen = aborted = 0;
    timeLimit = 1;
    TakeSnapshot();
}

CGame::~CGame()
{
    delete status;
    status = nullptr;
    delete introImage;
    delete gameOverImage;
}

// ---- game flow ----------------------------------------------------------------------

int CGame::NewGame(int gameNumber)
{
    currentGameNumber = gameNumber;
    TakeSnapshot();
    recording = aborted = 0;
    return 0;
}

// The argument is ignored: the marks go to currentPlayer, and the range test keeps the index below
// CStatus::MaxPlayers.
void CGame::GameWon(int)
{
    turnActive = 0;
    if (status)
    {
        status->OnGameWon();
        status->SetWon(currentPlayer, 1);
        if (currentPlayer >= 0 && currentPlayer < CStatus::MaxPlayers)
            status->continuing[currentPlayer] = 1;
    }
    recording = 0;
}

void CGame::GameLost(int, int)
{
    turnActive = 0;
    if (status && currentPlayer >= 0 && currentPlayer < CStatus::MaxPlayers)
    {
        status->lost[currentPlayer] = 1;
        status->continuing[currentPlayer] = 0;
    }
    recording = 0;
}

int CGame::AbortGame()
{
    aborted = 1;
    turnActive = 0;
    recording = 0;
    return 0;
}

void CGame::ResetScore()
{
    if (status)
        status->SetScore(0);
}

void CGame::ApplyOptions() {}

void CGame::OnTimeUp()
{
    // Only an undecided game can be lost on time, and a timeLimit of 0 turns the loss off.
    if (status && !status->HasWon() && !status->HasLost() && timeLimit)
        GameLost(currentPlayer, 0);
}

void CGame::GameOver()
{
    gameOver = 1;
}

int CGame::GetLevelCount()
{
    return 1;
}

void CGame::SetAuxMode(int mode)
{
    auxMode = mode;
}

int CGame::SpareQuery(int, int)
{
    return 0;
}

void CGame::SpareHook(int) {}
void CGame::SpareHookD() {}
void CGame::SpareHookE() {}
void CGame::SpareHookF() {}

int CGame::GetPlayMode()
{
    return 4;
}

void CGame::GetCentreX(CFix* out)
{
    *out = CFix(400);
}

void CGame::GetCentreY(CFix* out)
{
    *out = CFix(300);
}

void CGame::OnFirstInput()
{
    inputSeen = 1;
}

void CGame::TakeSnapshot()
{
    COptions* options = GetAppOptions();
    snapshot = CGameSnapshot();
    snapshot.gameNumber = currentGameNumber;
    snapshot.currentPlayer = currentPlayer;
    snapshot.difficulty = options ? options->Difficulty : 0;
    if (status)
    {
        snapshot.score = status->GetScore();
        // A game not yet won stores one less: a counter of 5 is kept as 4, and RestoreSnapshot
        // then sets 4. Once won, 5 stays 5.
        snapshot.counter = status->GetCounter() - (status->HasWon() ? 0 : 1);
        snapshot.clock = status->GetClockSeconds() * 256;
        snapshot.meterPercent = status->GetMeterPercent();
    }
    else
    {
        snapshot.score = 0;
        snapshot.counter = 1;
        snapshot.clock = 0;
        snapshot.meterPercent = 100;
    }
}

// from must not be null. The difficulty is written to the application's options, not to a member
// of this scene.
void CGame::RestoreSnapshot(const CGameSnapshot* from)
{
    currentGameNumber = from->gameNumber;
    currentPlayer = from->currentPlayer;
    if (COptions* options = GetAppOptions())
        options->Difficulty = from->difficulty;
    if (status)
    {
        status->SetScore(from->score);
        status->SetCounter(from->counter);
        status->SetMeterPercent(from->meterPercent);
    }
}

int CGame::BeginIntro()
{
    intro = 1;
    return 0;
}

namespace
{
// Takes a picture off the screen and frees its image.
void DropPicture(CActor*& actor, CSprite*& image)
{
    // Both pointers are references, so the members themselves become null and a second call does
    // nothing.
    if (actor)
    {
        actor->Kill();
        actor = nullptr;
    }
    delete image;
    image = nullptr;
}
} // namespace

void CGame::EndIntro()
{
    DropPicture(introActor, introImage);
    intro = 0;
}

int CGame::SetGameOver()
{
    gameOver = 1;
    return 0;
}

void CGame::ClearGameOver()
{
    DropPicture(gameOverActor, gameOverImage);
    gameOver = 0;
}

void CGame::LoadBestScore(int byDifficulty)
{
    if (status)
        status->SetBestScore(ReadBestScore(byDifficulty));
}

// ---- scene operations ---------------------------------------------------------------

void CGame::Tick()
{
    CScene::Tick();
    // CGameFlow::EnterGame holds ready at 0 while it builds, so no time reaches the panel before
    // the game is complete.
    if (ready && status)
    {
        status->CountFrame(sceneDt);
        status->Tick(sceneDt);
    }
}

void CGame::OnLeftUp(short, short)
{
    if (!suspended || overlay1Shown || overlay2Shown)
        return;
    // A click ends any pause, one by the Pause key included; that pause is
    // over then too, so the next Pause key pauses again.
    userPaused = 0;
    Resume();
    if (!intro && screen)
        screen->ResumeMusic();
}

int CGame::SetHeldKey(int key, int down)
{
    switch (key)
    {
    case 17: // Ctrl
        heldCtrl = down;
        return 1;
    case 37:  // Left
    case 39:  // Right
    case 100: // numpad 4
    case 102: // numpad 6
        // Both directions share this flag, so the latest press or release of either key decides
        // it.
        heldLeftRight = down;
        return 1;
    case 38:  // Up
    case 104: // numpad 8
        heldUp = down;
        return 1;
    case 40: // Down
    case 98: // numpad 2
        heldDown = down;
        return 1;
    default:
        return 0;
    }
}

int CGame::OnKeyDown(int key)
{
    // Tested before the held keys, so a Ctrl or arrow press also counts as the first input.
    // OnFirstInput sets inputSeen; an override that leaves it 0 is called again on the next key.
    if (!inputSeen)
        OnFirstInput();
    if (SetHeldKey(key, 1))
        return 1;
    return CScene::OnKeyDown(key);
}

int CGame::OnKeyUp(int key)
{
    if (SetHeldKey(key, 0))
        return 0;
    return CScene::OnKeyUp(key);
}

int CGame::OnEscape()
{
    CScene::OnEscape();
    return 1;
}

int CGame::CanResume()
{
    return !overlay1Shown && !optionsOpen && !statsOpen && !userPaused;
}

void CGame::Suspend(int showSign)
{
    if (status)
        status->Pause(showSign);
    CScene::Suspend(showSign);
}

void CGame::Resume()
{
    if (status)
        status->Resume();
    CScene::Resume();
}

void CGame::PlayClickSound() {}

int CGame::IsGameRunning()
{
    return gameOver ? 0 : 1;
}

int CGame::IsLeaving()
{
    return IsFadingOut() || IsFadeOutDone() ? 1 : 0;
}
