#pragma once

class CActor;
class CActorSlider;
class CActorSprite;
class CClock;
class CCounter;
class CEditBox;
class CFont;
class CFrameCounter;
class CGame;
class CMeter;
class CNumber;
class CScore;
class CSceneAssets;
class CSprite;

// The base of every game's status panel: per-player marks, the score and
// best score, the message lines and the places for further displays. Each
// game panel creates the parts it needs; every part may be missing.
class CStatus
{
public:
    enum
    {
        MaxPlayers = 4,
        CellRows = 25,
        CellCols = 3,
        // The record sounds: the first two of the panel's sound row.
        SoundFirstPlace = 0,
        SoundTopTen = 1
    };

    // How one of the panel's numbers looks; the defaults are the yellow
    // digits most panels show.
    struct ScoreLook
    {
        CFont* font = nullptr;
        int depth = 100;
        // Sent to the scene when clicked; 0 sends nothing.
        int command = 0;
        int clickable = 0;
        // The caption starts as "0" rather than empty.
        int startsAtZero = 0;
        unsigned boxColour = 0;
        int alignX = 0;
        int fontIndex = 1;
        int digits = 5;
        // The panel's marks and bonuses follow the number; a plain counter
        // leaves them alone.
        int owned = 1;
    };

    // A panel that plays sounds hands its table; their row comes first.
    explicit CStatus(CGame* game, CSceneAssets* panelAssets = nullptr);
    CStatus(const CStatus&) = delete;
    CStatus& operator=(const CStatus&) = delete;

    // Deletes the displays it owns (not the actors).
    virtual ~CStatus();
    virtual void ClearCells();
    virtual void SetCell(int row, int col, int value);
    virtual void ClearCell(int row, int col);
    virtual void ClearResults();
    virtual void SetWon(int player, int value);
    virtual float GetSliderFraction();
    virtual void MarkWon(int player);
    virtual void MarkLost(int player, int ignored);
    virtual void ApplyPenalty();
    virtual void SpareHook(int unused);
    virtual void OnTimeUp();
    virtual void ResetScoreMarks(int score);
    virtual void OnScoreCountDone();
    virtual void OnClockMilestone();
    virtual void Pause(int showSign);
    virtual void Resume();
    // Shows the game-over picture (and the panel actor, when there is one).
    virtual void ShowGameOver();
    virtual void SpareHookB(int unused);
    virtual void OnGameWon();
    virtual void OnScoreChanged(int score);
    virtual void ShowMessage3(const char* t1, const char* t2, const char* t3);
    virtual void ShowMessage2(const char* t1, const char* t2);
    virtual void ShowMessage1(const char* t1);
    virtual void ShowCongratulations();
    virtual void ShowTryAgain();
    virtual void ShowWinner();
    virtual void ShowNoWinner();
    virtual void AwardLevelBonus();
    virtual void AwardTimeBonus();
    virtual void CountFrame(int dt);
    virtual void Tick(int dt);
    virtual void StartGame(int gameNumber, int continuing);
    virtual int ScoreIntoCell(int cellId);
    virtual int SpareQuery(int unused);

    void InitStatus();

    // The panel's parts, made in the game's scene.
    CScore* MakeScore(int x, int y, const ScoreLook& look);
    // A plain white line of 40 characters at depth 100.
    CEditBox* MakeMessageLine(int x, int y);
    // The usual two lines: message1 read-only along the bottom edge, and
    // message2 hidden over the table.
    void MakeMessageLines();
    // The game-over picture at depth 200, hidden until ShowGameOver.
    CActorSprite* MakeGameOver(int x, int y, CSprite* image);

    // The panel's game as the game's own class.
    template <class Game> Game* GameAs() const { return static_cast<Game*>(game); }

    // The current player's marks.
    int HasWon();
    int HasLost();
    int IsContinuing();
    int IsNewTurn();

    int GetScore();
    int GetCounter();
    int GetClockSeconds();
    int GetMeterPercent();
    int GetGameNumber();
    void SetScore(int v);
    void SetBestScore(int v);
    void SetCounter(int v);
    void AddCounter(int delta);
    void SetMeterPercent(int percent);
    void AddPoints(int amount, int deferred, int step);
    void StartClock();
    void StopClock();
    void HideGameNumber();

    // A sound of the panel's sound row; the record sounds mark that they played.
    void PlayPanelSound(int which);
    void PlayFirstPlaceSound() { PlayPanelSound(SoundFirstPlace); }
    void PlayTopTenSound() { PlayPanelSound(SoundTopTen); }

    // The two images the games' panel loaders share between all panels.
    static void FreeSharedImages();
    static CSprite* sharedImages[2];

    CGame* game;
    CScore* score;
    CNumber* bestScore;
    CMeter* meter;
    CCounter* counter;
    CNumber* gameNumberDisplay;
    CClock* clock;
    CActorSlider* slider;
    CFrameCounter* frameCounter;
    CActor* panel;
    CActorSprite* pasGameOver;
    CActor* pauseSign;
    CEditBox* message1;
    CEditBox* message2;
    CEditBox* message3;
    int won[MaxPlayers];
    int lost[MaxPlayers];
    int continuing[MaxPlayers];
    int winnerShown;
    int noWinnerShown;
    int levelBonus;
    int timeBonus;
    int cells[CellRows][CellCols];
    int cells2[CellRows][CellCols];
    int playerAtStart;
    int penalty;
    int nextMark;
    int bFirstPlaceSounded;
    int bTopTenSounded;

private:
    int CurrentPlayer();
    static bool IsPlayer(int player) { return player >= 0 && player < MaxPlayers; }
    static void ShowLine(CEditBox* line, const char* text);
    static void HideLine(CEditBox* line);

    CSceneAssets* panelAssets;
};
