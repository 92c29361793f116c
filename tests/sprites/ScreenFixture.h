#pragma once

#include "AppTimer.h"
#include "CFrameDevice.h"
#include "CScene.h"
#include "CScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace spritetest
{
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

// A scene that writes what is done to it into a shared log.
class ProbeScene : public CScene
{
public:
    ProbeScene(CScreen* owner, const std::string& sceneName, std::vector<std::string>* sharedLog)
        : CScene(owner, CFix(), CFix(), 0, 1, 0, 1), name(sceneName), log(sharedLog)
    {
    }
    ~ProbeScene() override { Note("deleted"); }

    void Tick() override
    {
        CScene::Tick();
        Note("tick");
        if (endInTick)
        {
            endInTick = 0;
            screen->EndScene(nullptr, endResult, 1);
        }
    }
    int Draw() override
    {
        Note("draw");
        return CScene::Draw();
    }
    int FreeAssets() override
    {
        Note("free");
        return 0;
    }
    void Suspend(int showSign) override
    {
        Note("suspend");
        CScene::Suspend(showSign);
    }
    void Resume() override
    {
        Note("resume");
        CScene::Resume();
    }
    void OnLeftDown(short px, short py) override { Mouse("left down", px, py); }
    void OnLeftUp(short px, short py) override { Mouse("left up", px, py); }
    void OnLeftDblClk(short px, short py) override { Mouse("left double", px, py); }
    void OnRightDown(short px, short py) override { Mouse("right down", px, py); }
    void OnRightUp(short px, short py) override { Mouse("right up", px, py); }
    void OnRightDblClk(short px, short py) override { Mouse("right double", px, py); }
    void OnMouseMove(short px, short py) override { Mouse("move", px, py); }
    void OnNcMouseMove(short px, short py) override { Mouse("frame move", px, py); }
    int OnKeyUp(int key) override
    {
        Note("key up " + std::to_string(key));
        return 7;
    }

    void Note(const std::string& what) { log->push_back(name + " " + what); }
    void Mouse(const char* what, short px, short py)
    {
        Note(std::string(what) + " " + std::to_string(px) + "," + std::to_string(py));
    }

    std::string name;
    std::vector<std::string>* log;
    int endInTick = 0;
    int endResult = 0;
};

// Manual clock at one count per tick and the always-succeeding device.
class ScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppTimerUseManualClock(&counter, 256);
        CFrameDevice::Install(&device);
    }
    void TearDown() override
    {
        while (CScene::GetTop())
            delete CScene::GetTop();
        CFrameDevice::Install(nullptr);
        AppTimerUseSystemClock();
    }

    int Count(const std::string& what) const
    {
        int n = 0;
        for (const std::string& e : log)
            n += e == what;
        return n;
    }

    long long counter = 1000;
    NullFrameDevice device;
    std::vector<std::string> log;
};
} // namespace spritetest
