#pragma once

#include "CGameSnapshot.h"
#include "CScene.h"

class CActor;
class CSprite;
class CStatus;

// The scene base of every game: players and their marks (kept by the
// status panel), the intro and game-over pictures, the snapshot, held keys
// and the default pausing by mouse and keys.
class CGame : public CScene
{
public:
    enum
    {
        IntroTicks = 768
    };

    CGame(CScreen* screen, CFix originX, CFix originY, int redrawMode, int onTop, int tag, int collisionFromHead);
    // Deletes the status panel, then the scene.
    ~CGame() override;

    void OnLeftUp(short px, short py) override;
    int OnKeyUp(int key) override;
    int OnKeyDown(int key) override;
    void Tick() override;
    int OnEscape() override;
    int CanResume() override;
    void Suspend(int showSign) override;
    void Resume() override;

    virtual int SpareQuery(int a, int b);
    // Games override it and call the base last.
    virtual int NewGame(int gameNumber);
    virtual void GameWon(int player);
    virtual void GameLost(int player, int ignored);
    virtual int AbortGame();
    virtual void ResetScore();
    virtual void ApplyOptions();
    virtual void OnTimeUp();
    virtual void GameOver();
    virtual int GetLevelCount();
    virtual void SetAuxMode(int mode);
    virtual void SpareHook(int unused);
    virtual void RestoreSnapshot(const CGameSnapshot* from);
    virtual void SpareHookD();
    virtual int GetPlayMode();
    virtual void GetCentreX(CFix* out);
    virtual void GetCentreY(CFix* out);
    virtual void OnFirstInput();
    virtual void TakeSnapshot();
    virtual void EndIntro();
    virtual void ClearGameOver();
    virtual void SpareHookE();
    virtual void SpareHookF();
    virtual int BeginIntro();
    virtual int SetGameOver();

    // The game's click sound; its statistics scene plays it for the reset dialog.
    virtual void PlayClickSound();
    // A game counts as running once its start was counted and until it is
    // over; the statistics reset keeps such a game counted.
    virtual int IsGameRunning();

    // Commands that open a dialog or change the game are ignored once a
    // fade-out has started, or the scene could be deleted under them.
    int IsLeaving();

    void InitDefaults();
    void LoadBestScore(int byDifficulty);

    // The number of the game or level being played (set by NewGame).
    static int GetCurrentGameNumber() { return currentGameNumber; }
    static void SetCurrentGameNumber(int n) { currentGameNumber = n; }

    CActor* introActor;
    CActor* gameOverActor;
    CStatus* status;
    CGameSnapshot snapshot;
    CSprite* introImage;
    CSprite* gameOverImage;
    int heldLeftRight;
    int heldCtrl;
    int heldUp;
    int heldDown;
    int auxMode;
    int players;
    int currentPlayer;
    int turnActive;
    int introCountdown;
    int gameOver;
    int intro;
    int optionsOpen;
    int statsOpen;
    // Gate of an input recorder; nothing in this program opens it.
    int recording;
    int inputSeen;
    int aborted;
    int timeLimit;

private:
    // 1 when the key is one of the held-key flags.
    int SetHeldKey(int key, int down);

    static int currentGameNumber;
};

// The Players option.
int GetPlayerCount();
