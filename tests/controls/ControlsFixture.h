/*
 * Gives the control tests a scene that writes what reaches it into a journal, and shortcuts for
 * building controls and sending clicks. Scenes made by NewScene share the fixture's one `log`, in
 * order of arrival, and a test reads it with Take. Mouse shortcuts go through RouteMouseEvent, so
 * hit testing and capture take part as they do for real input.
 */
#pragma once

#include "CLabelStyle.h"
#include "CLabelText.h"
#include "CScene.h"
#include "CScreen.h"
#include "support/SceneTest.h"

#include <string>
#include <vector>

namespace controlstest
{
// A scene that writes down the keys, mouse calls and dialog answers it gets.
class LogScene : public CScene
{
public:
    LogScene(CScreen* screen, std::vector<std::string>* journal) : CScene(screen, CFix(), CFix(), 0, 1, 0, 1), log(journal)
    {
        // A fixed view lets the tests use plain coordinates without a device.
        const CRect full = {0, 0, 800, 600};
        SetViewRect(&full, RedrawKeep, 0);
    }
    int OnKeyDown(int key) override
    {
        log->push_back("down " + std::to_string(key));
        // Key-downs still get the base scene's handling after being logged, while key-ups stop
        // here and report 1.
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

    // Not owned: the journal has to outlive the scene.
    std::vector<std::string>* log;
};

// The scene test with a log for the scenes it makes.
class ControlsTest : public SceneTest<>
{
protected:
    LogScene* NewScene() { return new LogScene(&screen, &log); }

    static int Route(int type, int px, int py)
    {
        const CInputEvent e = MouseEvent(type, px, py);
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
        // The swap leaves the journal empty, so the next Take starts afresh.
        taken.swap(log);
        return taken;
    }

    CScreen screen;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;
} // namespace controlstest
