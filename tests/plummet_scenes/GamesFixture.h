#pragma once

// Plummet's and Glissade's child scenes and options in-process: the real
// asset file on the real device, the program's screen carrying out scene
// ends, keys and clicks through the real routing, and a registry key of the
// test's own. Every test runs once for each game.
#include "CSceneHelp.h"
#include "CSceneOptions.h"
#include "CSceneStats.h"
#include "frontend/AScreenKestrova.h"

#include "CGame.h"
#include "COptions.h"
#include "support/KeyedTestApplication.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace plummetscenes
{
// What differs between the two games, as their game scenes will use it.
struct GameCase
{
    const char* name;
    COptions* (*makeOptions)();
    CSceneStats* (*makeStats)(CScreen* screen, CGame* game);
    CSceneHelp* (*makeHelp)(CScreen* screen);
    CSceneOptions* (*makeOptionsScene)(CScreen* screen, CGame* game);
    // The game's store operations.
    void (*countGameStarted)();
    void (*recordGameEnd)(int score, int won, int* rankAll, int* rankPlayer);
    int (*isFirstGame)();
    // Plummet's options choose the difficulty too.
    int hasDifficultyRadios;
    int initialsY;
};

const GameCase& PlummetCase();
const GameCase& GlissadeCase();

class GamesApp : public KeyedTestApplication
{
public:
    GamesApp() : KeyedTestApplication("KestrovaPlummetScenesTest", "Game") {}
    COptions* GetOptions() override { return options.get(); }

    std::unique_ptr<COptions> options;
};

// The game below the child scenes: a panel with a score and a best-score
// number, and what the scenes ask of it.
class StandInGame : public CGame
{
public:
    explicit StandInGame(CScreen* owner);
    void PlayClickSound() override { ++clicks; }
    int IsGameRunning() override { return running; }
    void ApplyOptions() override { ++applied; }
    int NewGame(int gameNumber) override
    {
        ++newGames;
        return CGame::NewGame(gameNumber);
    }
    void SetSoundVolume(float volume) override { volumes.push_back(volume); }

    int clicks = 0;
    int running = 0;
    int applied = 0;
    int newGames = 0;
    std::vector<float> volumes;
};

class GamesTest : public ::testing::TestWithParam<const GameCase*>
{
protected:
    void SetUp() override;
    void TearDown() override;

    const GameCase& Game() const { return *GetParam(); }
    COptions& Options() { return *app.options; }
    // Loads the options from the registry as the game's start does.
    void LoadOptions() { app.options->Load(); }

    // A frame of the screen, ticks after the last.
    void Frame(int ticks = 4);
    // Frames until the game is on top again: at most 90.
    bool RunUntilBackInGame();
    static void Press(int key);
    static void Click(int x, int y);
    static void ClickMiddle(CActor* actor);

    // Under "Config" of the test's key; -2 for a missing value.
    static int Value(const char* name);
    static std::string Text(const char* name);
    static void Write(const char* name, int value);
    static void WriteText(const char* name, const char* text);

    long long counter = 1000;
    TestDevice device;
    GamesApp app;
    AScreenKestrova* screen = nullptr;
    StandInGame* game = nullptr;
};
} // namespace plummetscenes
