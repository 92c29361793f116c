#pragma once

#include "Quadrille/AOptionsQuadrille.h"
#include "CGame.h"
#include "CScreen.h"
#include "support/KeyedTestApplication.h"
#include "support/SceneTest.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quadrillescenes
{
// The application global with Quadrille's options object and a registry
// key of its own for each test.
class ScenesApp : public KeyedTestApplication
{
public:
    ScenesApp() : KeyedTestApplication("KestrovaQuadrilleScenesTest", "Quadrille") {}
    COptions* GetOptions() override { return &options; }

    AOptionsQuadrille options;
};

// The game below the child scenes: it writes down what they ask of it.
class StandInGame : public CGame
{
public:
    StandInGame(CScreen* screen, CFix ox, CFix oy) : CGame(screen, ox, oy, 0, 1, 0, 1) {}
    void SetSoundVolume(float volume) override { volumes.push_back(volume); }
    void ApplyOptions() override { ++applied; }

    std::vector<float> volumes;
    int applied = 0;
};

// Values under "Config" of the application's key, through the program's
// registry access.
class ConfigKey
{
public:
    void WriteDword(const char* name, int value) const;
    void WriteString(const char* name, const char* text) const;
    // The value, or -2 when it is missing or not a DWORD.
    long ReadDword(const char* name) const;
    // The text, or "<none>" when it is missing.
    std::string ReadString(const char* name) const;
    // Every value name under the key.
    std::vector<std::string> Names() const;
};

// The child scenes over a stand-in game on the real device, with the
// generated asset file as the screen's first asset file, a manual clock,
// and events sent through the screen as the window would.
class ScenesTest : public ::testing::Test
{
protected:
    // The windowed scene origin.
    static constexpr int OriginX = 3;
    static constexpr int OriginY = 13;

    void SetUp() override;
    void TearDown() override;

    // Loads the options object from the registry as a game start does.
    void LoadOptions() { app.options.Load(); }
    // Frames of the whole stack, ticks apart.
    void RunFrames(int count, int ticks = 4);
    // A left (or right) click at a point in scene pixels.
    void Click(int sx, int sy, bool right = false);
    // A left drag in scene pixels: press, moves, release.
    void Drag(int fromX, int fromY, int toX, int toY);
    void Press(int key);
    // The scene ends once its fade-out is over: at most 60 frames.
    bool RunUntilEnded(CScene* scene);

    long long counter = 1000;
    TestDevice device;
    ScenesApp app;
    ConfigKey config;
    CScreen screen;
    StandInGame* game = nullptr;
};
} // namespace quadrillescenes
