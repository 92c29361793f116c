#pragma once

// Constants shared by every engine and game source file. Each file that
// includes this gets its own copy.

#include "CFix.h"
#include "MColor.h"

static constexpr CFix Fix50 = CFix::FromRaw(12800);
static constexpr CFix Fix100 = CFix::FromRaw(25600);
static constexpr CFix Fix150 = CFix::FromRaw(38400);
static constexpr CFix Fix10 = CFix::FromRaw(2560);
static constexpr CFix Fix20 = CFix::FromRaw(5120);
static constexpr CFix Fix30 = CFix::FromRaw(7680);

static constexpr MColor ColorWhite = {1.0f, 1.0f, 1.0f, 1.0f};
static constexpr MColor ColorBlack = {0.0f, 0.0f, 0.0f, 1.0f};
static constexpr MColor ColorRed = {1.0f, 0.0f, 0.0f, 1.0f};
static constexpr MColor ColorGreen = {0.0f, 1.0f, 0.0f, 1.0f};
static constexpr MColor ColorBlue = {0.0f, 0.0f, 1.0f, 1.0f};
static constexpr MColor ColorYellow = {1.0f, 1.0f, 0.0f, 1.0f};
static constexpr MColor ColorCyan = {0.0f, 1.0f, 1.0f, 1.0f};
static constexpr MColor ColorMagenta = {1.0f, 0.0f, 1.0f, 1.0f};

// What a scene is; the screen switches on it when a scene ends.
enum SceneKind
{
    SceneKindNone = 0,
    SceneKindDialog = 3,
    SceneKindMainMenu = 4,
    SceneKindOptions = 7,
    SceneKindStatistics = 8,
    SceneKindHelp = 9,
    SceneKindGame = 13
};

// How a scene ended; a dialog passes its answer instead.
enum SceneResult
{
    SceneResultDone = 0,
    SceneResultRebuild = 1,
    SceneResultQuit = 99
};

// Depths (raw): nearer than this receives clicks; the background.
static constexpr int DepthNotClickable = 10000 * 256;
static constexpr int DepthBackground = 32767 * 256;
