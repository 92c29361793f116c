#pragma once

#include "AppTimer.h"
#include "CFrameDevice.h"
#include "CLabelStyle.h"
#include "CLabelText.h"
#include "CScene.h"
#include "CScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace controlstest
{
// An 800 x 600 back buffer whose frame brackets all succeed.
class FakeDevice : public CFrameDevice
{
public:
    int BeginFrame() override { return 0; }
    int BeginSprites() override { return 0; }
    int EndSprites() override { return 0; }
    int EndFrame() override { return 0; }
    int GetBackBufferWidth() override { return 800; }
    int GetBackBufferHeight() override { return 600; }
};

// A scene that writes down the keys, mouse calls and dialog answers it gets.
class LogScene : public CScene
{
public:
    LogScene(CScreen* screen, std::vector<std::string>* journal) : CScene(screen, CFix(), CFix(), 0, 1, 0, 1), log(journal)
    {
        const CRect full = {0, 0, 800, 600};
        SetViewRect(&full, RedrawKeep, 0);
    }
    int OnKeyDown(int key) override
    {
        log->push_back("down " + std::to_string(key));
        return CScene::OnKeyDown(key);
    }
    int OnKeyUp(int key) override
    {
        log->push_back("up " + std::to_string(key));
        return 1;
    }
    void OnLeftDown(short px, short py) override { Note("left down", px, py); }
    void OnLeftUp(short px, short py) override { Note("left up", px, py); }
    void OnMouseMove(short px, short py) override { Note("move", px, py); }
    void OnDialogAnswer(CScene*, int answer) override { log->push_back("answer " + std::to_string(answer)); }

    void Note(const char* what, short px, short py)
    {
        log->push_back(std::string(what) + " " + std::to_string(px) + "," + std::to_string(py));
    }

    std::vector<std::string>* log;
};

// Manual clock (one count is one tick) and a fake 800 x 600 back buffer.
class ControlsTest : public ::testing::Test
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

    LogScene* NewScene() { return new LogScene(&screen, &log); }

    static int Route(int type, int px, int py)
    {
        CInputEvent e;
        e.type = type;
        e.x = static_cast<short>(px);
        e.y = static_cast<short>(py);
        return RouteMouseEvent(&e);
    }
    static int Press(int px, int py) { return Route(CInputEvent::LeftDown, px, py); }
    static int Release(int px, int py) { return Route(CInputEvent::LeftUp, px, py); }
    static int Move(int px, int py) { return Route(CInputEvent::MouseMove, px, py); }

    // A caption of room characters, texture font 0, centred.
    static CLabelText Caption(char* text, int room = 16)
    {
        return CLabelText{text, room, 0, 0, nullptr, 0, 0xFFFFFFFF, 0, 0};
    }
    // A clickable boxed control of the kind.
    static CLabelStyle Style(int kind, int command)
    {
        return CLabelStyle{kind, command, 1, 0xFF7F0000, 1, 0};
    }

    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(log);
        return taken;
    }

    long long counter = 1000;
    FakeDevice device;
    CScreen screen;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;
} // namespace controlstest
