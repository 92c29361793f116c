/*
 * Holds the settings in memory and moves them to and from the registry through one helper, which
 * gives null without an application; nothing is read or written then. Load limits what it reads
 * and then calls the game's own hook, and Save writes the common values before calling its
 * counterpart. The window mode of the run lives outside the object, so a later change of
 * Fullscreen does not alter it. Best scores go straight to the registry and use the object only
 * for Difficulty, which picks the value name.
 */
#include "COptions.h"

#include <cstring>

#include "BApplication.h"
#include "MRegistry.h"

namespace
{
const char* const kConfig = "Config";

bool windowModeFixed = false;
int runFullscreen = 0;

MRegistry* Registry()
{
    return GetApplication() ? MRegistry::Get(HKEY_LOCAL_MACHINE) : nullptr;
}

int ReadNumber(const char* name, int def)
{
    // Set first, so the default is also the answer when there is no registry.
    int value = def;
    if (MRegistry* registry = Registry())
        registry->ReadDword(&value, name, def, kConfig);
    return value;
}

void WriteNumber(const char* name, int value)
{
    if (MRegistry* registry = Registry())
        registry->WriteDword(name, value, kConfig);
}

int Clamp(int v)
{
    // -1 is kept as a volume of its own: -5 becomes -1, 0 stays 0 and 130 becomes 100.
    return v < -1 ? -1 : v > 100 ? 100 : v;
}

// The most players the status panels keep marks for.
const int kMostPlayers = 4;

// A best score below 0 was never earned.
int ReadScore(const char* name)
{
    const int score = ReadNumber(name, 0);
    return score < 0 ? 0 : score;
}
} // namespace

COptions::COptions()
{
    SetDefaults();
}

void COptions::SetDefaults()
{
    // These are not the defaults Load uses: a missing Difficulty reads as 1 and a missing
    // Fullscreen as 1, while an object that was never loaded has 2 and 0.
    Difficulty = 2;
    Players = 1;
    Music = 100;
    SFX = 100;
    Fullscreen = 0;
    File1LoadEnabled = 0;
    UseRingMode = 1;
    ShowHints = 2;
    std::memset(Initials, 0, sizeof Initials);
    ShowColMarkers = 1;
    FrameDiceInPlace = 0;
    ShowRings = 1;
    DiceMoveMode = 0;
    NumDiceSuits = 2;
}

void COptions::Load()
{
    if (MRegistry* registry = Registry())
    {
        registry->ReadDword(&Difficulty, "Difficulty", 1, kConfig);
        registry->ReadDword(&Music, "Music", 100, kConfig);
        registry->ReadDword(&SFX, "SFX", 100, kConfig);
        registry->ReadDword(&Fullscreen, "Fullscreen", 1, kConfig);
        registry->ReadDword(&Players, "Players", 1, kConfig);
        registry->ReadDword(&ShowHints, "ShowHints", 2, kConfig);
        registry->ReadString(Initials, "Initials", "", kConfig, sizeof Initials);
        Initials[sizeof Initials - 1] = 0;
        // Values another program or an older one left: a choice out of its
        // range reads as the default, a volume is limited like a set one.
        if (Difficulty < 0 || Difficulty > 2)
            Difficulty = 1;
        Music = Clamp(Music);
        SFX = Clamp(SFX);
        Fullscreen = Fullscreen != 0 ? 1 : 0;
        if (Players < 1 || Players > kMostPlayers)
            Players = 1;
        // An unknown hint level is off, as every options scene shows it, so
        // the games and their options agree.
        if (ShowHints < 0 || ShowHints > 2)
            ShowHints = 0;
        // Fixed only when a registry was there to read from; a load without one leaves the choice
        // to the next load.
        if (!windowModeFixed)
        {
            windowModeFixed = true;
            runFullscreen = Fullscreen;
        }
    }
    // Called last, so the game's hook sees the common values already limited, and called even
    // without a registry.
    LoadGameOptions();
}

void COptions::Save()
{
    if (MRegistry* registry = Registry())
    {
        registry->WriteDword("Difficulty", Difficulty, kConfig);
        registry->WriteDword("Music", Music, kConfig);
        registry->WriteDword("SFX", SFX, kConfig);
        registry->WriteDword("Fullscreen", Fullscreen, kConfig);
        registry->WriteDword("Players", Players, kConfig);
        registry->WriteDword("ShowHints", ShowHints, kConfig);
        registry->WriteString("Initials", Initials, kConfig);
    }
    SaveGameOptions();
}

int COptions::SetMusic(int volume)
{
    Music = Clamp(volume);
    return Music;
}

void COptions::SetSfx(int volume)
{
    SFX = Clamp(volume);
}

void COptions::SetInitials(const char* initials)
{
    // Clearing all 8 bytes and copying at most 7 keeps the text terminated, since strncpy adds no
    // terminator to a longer text. Null initials store an empty text.
    std::memset(Initials, 0, sizeof Initials);
    if (initials)
        std::strncpy(Initials, initials, sizeof Initials - 1);
    if (MRegistry* registry = Registry())
        registry->WriteString("Initials", Initials, kConfig);
}

const char* COptions::GetInitials()
{
    MRegistry* registry = Registry();
    // A result other than 0 counts as a failed read. The member is overwritten either way, so
    // initials not yet stored are lost here.
    if (!registry || registry->ReadString(Initials, "Initials", "???", kConfig, sizeof Initials) != 0)
        std::strcpy(Initials, "???");
    Initials[sizeof Initials - 1] = 0;
    return Initials;
}

int COptions::IsWindowModeFixed()
{
    return windowModeFixed ? 1 : 0;
}

int COptions::IsRunFullscreen()
{
    return runFullscreen;
}

void COptions::ResetRunWindowMode()
{
    windowModeFixed = false;
    runFullscreen = 0;
}

COptions* GetAppOptions()
{
    BApplication* app = GetApplication();
    return app ? app->GetOptions() : nullptr;
}

void BestScoreValueName(char* out, int byDifficulty)
{
    if (!out)
        return;
    std::strcpy(out, "BestScore");
    if (byDifficulty)
    {
        // Without an options object the object default (2) applies.
        COptions* options = GetAppOptions();
        int difficulty = options ? options->Difficulty : 2;
        std::strcat(out, difficulty == 0 ? "A" : difficulty == 1 ? "B" : "C");
    }
}

int ReadBestScore(int byDifficulty)
{
    // The longest name, "BestScoreA" or its like, takes 10 characters and the terminator.
    char name[16];
    BestScoreValueName(name, byDifficulty);
    return ReadScore(name);
}

void WriteBestScore(int score, int byDifficulty)
{
    char name[16];
    BestScoreValueName(name, byDifficulty);
    WriteNumber(name, score);
}

int ReadBestScoreA()
{
    return ReadScore("BestScoreA");
}

int ReadBestScoreB()
{
    return ReadScore("BestScoreB");
}

void WriteBestScoreA(int score)
{
    WriteNumber("BestScoreA", score);
}

void WriteBestScoreB(int score)
{
    WriteNumber("BestScoreB", score);
}
