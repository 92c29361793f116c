#pragma once

// The program's settings, kept under "Config" of the application's current
// registry key. Games derive their own options from it.
class COptions
{
public:
    COptions();
    virtual ~COptions() {}
    // The game's own values; nothing in the base.
    virtual void LoadGameOptions() {}
    virtual void SaveGameOptions() {}

    void SetDefaults();
    // Reads the common values with their reading defaults, also for a value
    // out of its range (the volumes are limited to -1 .. 100, Fullscreen is
    // 0 or 1, an unknown hint level is 0); the first load of the run also
    // fixes the run's window mode.
    void Load();
    void Save();

    // Stored limited to -1 (off) .. 100; not saved.
    int SetMusic(int volume);
    void SetSfx(int volume);
    // Copies up to 7 characters and writes "Initials" at once.
    void SetInitials(const char* initials);
    // Reads "Initials", "???" when there are none, into the object.
    const char* GetInitials();

    // The window mode fixed by the first Load of the run.
    static int IsWindowModeFixed();
    static int IsRunFullscreen();
    // Forgets the run's window mode, so the next Load fixes it again (tests).
    static void ResetRunWindowMode();

    int Difficulty;
    int Players;
    int Music;
    int SFX;
    int Fullscreen;
    int File1LoadEnabled;
    int UseRingMode;
    int ShowHints;
    char Initials[8];
    int ShowColMarkers;
    int FrameDiceInPlace;
    int ShowRings;
    int DiceMoveMode;
    int NumDiceSuits;
};

// The options object of the application (null without one).
COptions* GetAppOptions();

// "BestScore", with "A", "B" or "C" behind for Difficulty 0, 1 or any other
// when byDifficulty is set. out holds at least 11 characters.
void BestScoreValueName(char* out, int byDifficulty);
// Best scores under "Config" of the current key; a missing or negative
// value reads 0.
int ReadBestScore(int byDifficulty);
void WriteBestScore(int score, int byDifficulty);
int ReadBestScoreA();
int ReadBestScoreB();
void WriteBestScoreA(int score);
void WriteBestScoreB(int score);
