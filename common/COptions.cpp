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
    return v < -1 ? -1 : v > 100 ? 100 : v;
}
} // namespace

COptions::COptions()
{
    SetDefaults();
}

void COptions::SetDefaults()
{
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
        if (!windowModeFixed)
        {
            windowModeFixed = true;
            runFullscreen = Fullscreen;
        }
    }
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
    std::memset(Initials, 0, sizeof Initials);
    if (initials)
        std::strncpy(Initials, initials, sizeof Initials - 1);
    if (MRegistry* registry = Registry())
        registry->WriteString("Initials", Initials, kConfig);
}

const char* COptions::GetInitials()
{
    MRegistry* registry = Registry();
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
    char name[16];
    BestScoreValueName(name, byDifficulty);
    return ReadNumber(name, 0);
}

void WriteBestScore(int score, int byDifficulty)
{
    char name[16];
    BestScoreValueName(name, byDifficulty);
    WriteNumber(name, score);
}

int ReadBestScoreA()
{
    return ReadNumber("BestScoreA", 0);
}

int ReadBestScoreB()
{
    return ReadNumber("BestScoreB", 0);
}

void WriteBestScoreA(int score)
{
    WriteNumber("BestScoreA", score);
}

void WriteBestScoreB(int score)
{
    WriteNumber("BestScoreB", score);
}
