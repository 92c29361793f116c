#pragma once

#include "AppTimer.h"
#include "CFrameDevice.h"
#include "CInputEvent.h"
#include "CScene.h"

#include <gtest/gtest.h>

// A frame device that always succeeds, with an 800 x 600 back buffer.
class NullFrameDevice : public CFrameDevice
{
public:
    int BeginFrame() override { return 0; }
    int BeginSprites() override { return 0; }
    int EndSprites() override { return 0; }
    int EndFrame() override { return 0; }
    int GetBackBufferWidth() override { return 800; }
    int GetBackBufferHeight() override { return 600; }
};

// Deletes the scene stack from the top down.
inline void DeleteAllScenes()
{
    while (CScene::GetTop())
        delete CScene::GetTop();
}

// A mouse event of the type at (px, py).
inline CInputEvent MouseEvent(int type, int px, int py)
{
    CInputEvent e;
    e.type = type;
    e.x = static_cast<short>(px);
    e.y = static_cast<short>(py);
    return e;
}

// Scenes without a real device: a manual clock at 256 counts a second, so
// one count is one engine tick, and `device` installed as the frame device.
// The scene stack left at the end is deleted.
template <class Device = NullFrameDevice>
class SceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppTimerUseManualClock(&counter, 256);
        CFrameDevice::Install(&device);
    }
    void TearDown() override
    {
        DeleteAllScenes();
        CFrameDevice::Install(nullptr);
        AppTimerUseSystemClock();
    }

    long long counter = 1000;
    Device device;
};
