#pragma once

#include "Crevasse/AOptionsCrevasse.h"
#include "Nonesuch/AOptionsNonesuch.h"
#include "CSceneHelp.h"
#include "CSceneOptions.h"
#include "CSceneStats.h"
#include "frontend/AScreenKestrova.h"
#include "CGame.h"
#include "CStatsPolicy.h"
#include "support/KeyedTestApplication.h"
#include "support/SceneTest.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nonesuchscenes
{
// What differs between the two games' scenes and options.
struct GameCase
{
    const char* name;
    CSceneOptions* (*makeOptions)(CScreen*, CGame*, CFix, CFix);
    CSceneHelp* (*makeHelp)(CScreen*, CFix, CFix);
    CSceneStats* (*makeStats)(CScreen*, CGame*, CFix, CFix);
    // The game's store: a started game, then its end (won only counts in
    // Crevasse).
    void (*countStarted)();
    void (*recordEnd)(int score, int won);
    CStatsPolicy (*policy)();
    CSceneOptions::Point ok;
    CSceneOptions::Point cancel;
    // Saving the options writes "ShowColMarkers".
    bool savesMarkers;
    // The second counter's value name ("GamesWon" or "GamesFinished").
    const char* secondCounter;
};

const GameCase& NonesuchCase();
const GameCase& CrevasseCase();
// The test name of a case: the game's.
std::string GameName(const ::testing::TestParamInfo<const GameCase*>& info);

// The application global with the game's options object and a registry key
// of its own for each test.
class ScenesApp : public KeyedTestApplication
{
public:
    ScenesApp() : KeyedTestApplication("KestrovaNonesuchScenesTest", "Nonesuch") {}
    COptions* GetOptions() override { return current; }

    AOptionsNonesuch nonesuch;
    AOptionsCrevasse crevasse;
    COptions* current = &nonesuch;
};

// The game below the child scenes: a panel with a best-score number, and
// what the scenes ask of it written down.
class StandInGame : public CGame
{
public:
    StandInGame(CScreen* screen, CFix ox, CFix oy);
    void SetSoundVolume(float volume) override { volumes.push_back(volume); }
    void ApplyOptions() override { ++applied; }
    void PlayClickSound() override { ++clicks; }
    int IsGameRunning() override { return running; }

    std::vector<float> volumes;
    int applied = 0;
    int clicks = 0;
    int running = 0;
};

// Values under "Config" of the application's key.
class ConfigKey
{
public:
    void WriteDword(const char* name, int value) const;
    void WriteString(const char* name, const char* text) const;
    // The value, or -2 when it is missing or not a DWORD.
    long ReadDword(const char* name) const;
    std::vector<std::string> Names() const;
};

// A game's child scenes over a stand-in game on the real device, with the
// generated asset file, the program's screen, a manual clock, and events
// sent through the screen as the window would.
class ScenesTest : public ::testing::TestWithParam<const GameCase*>
{
protected:
    static constexpr int OriginX = 3;
    static constexpr int OriginY = 13;

    void SetUp() override;
    void TearDown() override;

    const GameCase& Game() const { return *GetParam(); }
    COptions& Options() { return *app.current; }
    void RunFrames(int count, int ticks = 4);
    // A left click at a point in scene pixels.
    void Click(int sx, int sy);
    void ClickActor(const CActor* actor);
    void Press(int key);
    // Frames until the scene has left and the game is on top again.
    bool RunUntilGameOnTop();

    long long counter = 1000;
    TestDevice device;
    ScenesApp app;
    ConfigKey config;
    AScreenKestrova* screen = nullptr;
    StandInGame* game = nullptr;
};
} // namespace nonesuchscenes
