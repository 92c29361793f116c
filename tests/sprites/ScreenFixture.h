/*
 * Turns the calls made on a scene into lines of text, so that a test can compare the exact order
 * of draws, ticks, suspends and deletion. Draw, Tick, Suspend and Resume also hand on to CScene,
 * while the mouse and key handlers only write their line. The log belongs to the fixture and is
 * held by plain pointer; it has to outlive the scenes, as even their destructor writes to it.
 */
#pragma once

#include "CScene.h"
#include "CScreen.h"
#include "support/SceneTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace spritetest
{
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
        // The flag is cleared before the call, so one setting asks for one end however often the
        // scene ticks afterwards.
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
        // Unlike the 0 and 1 seen from other handlers, so a test can tell that the answer came
        // from the scene.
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

// The scene test with a log for the probe scenes.
class ScreenTest : public SceneTest<>
{
protected:
    // Compares whole lines, scene name included: "menu tick" is found, "tick" alone is not.
    int Count(const std::string& what) const { return static_cast<int>(std::count(log.begin(), log.end(), what)); }

    std::vector<std::string> log;
};
} // namespace spritetest
