/*
 * Gives the engine tests a device, actors and scenes that write down what the engine asks of them.
 * BoxActor and NoteScene add lines to the test's one Journal in the order the calls come, while
 * RecordingDevice keeps the frame calls in a list of its own. Public fields set many of the
 * answers, so a test can steer events, captures and collisions without a new class. EngineTest
 * holds the screen and the journal and hands plain pointers to them to what it makes.
 */
#pragma once

#include "CActor.h"
#include "CFrameDevice.h"
#include "CScene.h"
#include "CScreen.h"
#include "support/SceneTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace enginetest
{
// A back buffer of 800 x 600 that records the frame's brackets.
class RecordingDevice : public CFrameDevice
{
public:
    // The one frame call whose result a test can set; it is recorded whatever the result.
    int BeginFrame() override
    {
        calls.push_back("BeginFrame");
        return beginFrameResult;
    }
    int BeginSprites() override
    {
        calls.push_back("BeginSprites");
        return 0;
    }
    int EndSprites() override
    {
        calls.push_back("EndSprites");
        return 0;
    }
    int EndFrame() override
    {
        calls.push_back("EndFrame");
        return 0;
    }
    // Tests count on this size, for example when a dirty rectangle reaching to 900, 700 must be
    // clipped to 800, 600.
    int GetBackBufferWidth() override { return 800; }
    int GetBackBufferHeight() override { return 600; }

    int beginFrameResult = 0;
    std::vector<std::string> calls;
};

// Everything the scene does to an actor, in order, across all actors.
struct Journal
{
    std::vector<std::string> entries;
    void Add(const std::string& what) { entries.push_back(what); }
    // Counts whole entries only: "a drawn" does not match "aa drawn".
    int Count(const std::string& what) const
    {
        return static_cast<int>(std::count(entries.begin(), entries.end(), what));
    }
};

// A box of w x h pixels at its stored position.
class BoxActor : public CActor
{
public:
    BoxActor(CScene* scene, const char* actorName, Journal* log, int px, int py, CFix depth, int w = 20, int h = 20)
        : CActor(scene, CFix(px), CFix(py), depth, CollisionNone, ShapeRect), name(actorName), journal(log),
          width(w), height(h)
    {
        // The base constructor cannot reach this override, and width and height are not set until
        // it is done, so the bounds are first made here. recalcCount therefore starts above 0, and
        // tests compare it with an earlier reading.
        RecalcBounds();
    }
    ~BoxActor() override
    {
        // Only the destructor allows for a null journal; an actor that is drawn, handles events or
        // collides needs a real one.
        if (journal)
            journal->Add(name + " deleted");
    }

    void RecalcBounds() override
    {
        ++recalcCount;
        // Floor rounds down, so x = -0.5 gives left = -1. Right and bottom are derived from the
        // floored corner, which keeps the size the same at every fraction.
        bounds = {x.Floor(), y.Floor(), x.Floor() + width, y.Floor() + height};
    }
    void Draw(const CRect* clip) override
    {
        // Copied, since the rectangle need not outlast the call; clip may not be null.
        lastClip = *clip;
        journal->Add(name + " drawn");
    }
    void Tick(int dt) override
    {
        steps.push_back(dt);
        CActor::Tick(dt);
        // The kill comes after the box's own tick, while the caller may still be walking its
        // actors. It is repeated on every tick until the field is cleared.
        if (killOnTick)
            killOnTick->Kill();
    }
    int WantsEvent(const CInputEvent* event) override
    {
        // Mouse moves need both flags, so by default they do not fill the journal.
        return wants && (event->type != CInputEvent::MouseMove || wantsMoves);
    }
    int HandleEvent(const CInputEvent* event) override
    {
        journal->Add(name + " event " + std::to_string(event->type));
        if (captureOnPress && event->type == CInputEvent::LeftDown)
            CScene::SetCapture(this);
        // Lets go only of its own capture; one held by another actor stays.
        if (event->type == CInputEvent::LeftUp && CScene::GetCaptureActor() == this)
            CScene::SetCapture(nullptr);
        return handleResult;
    }
    int WantsCollision(CActor*) override { return wantsCollision; }
    void OnCollision(CActor* other) override
    {
        // The cast is unchecked, so whatever collides with a BoxActor must be one too.
        journal->Add(name + " hit " + static_cast<BoxActor*>(other)->name);
    }

    std::string name;
    Journal* journal;
    int width;
    int height;
    int recalcCount = 0;
    CRect lastClip = {0, 0, 0, 0};
    std::vector<int> steps;
    CActor* killOnTick = nullptr;
    int wants = 1;
    int wantsMoves = 0;
    int handleResult = 1;
    int captureOnPress = 0;
    int wantsCollision = 0;
};

// A scene that notes its handlers.
class NoteScene : public CScene
{
public:
    NoteScene(CScreen* screen, const char* sceneName, Journal* log, CFix ox = CFix(), CFix oy = CFix())
        : CScene(screen, ox, oy, 0, 1, 0, 1), name(sceneName), journal(log)
    {
    }

    void OnLeftDown(short px, short py) override { Note("left down", px, py); }
    void OnLeftUp(short px, short py) override { Note("left up", px, py); }
    void OnRightUp(short px, short py) override { Note("right up", px, py); }
    void OnMouseMove(short px, short py) override { Note("move", px, py); }
    int OnKeyDown(int key) override
    {
        journal->Add(name + " key down " + std::to_string(key));
        // A key press still gets the engine's own handling after it is noted, whereas OnKeyUp
        // answers from keyUpResult and does not call the base.
        return CScene::OnKeyDown(key);
    }
    int OnKeyUp(int key) override
    {
        journal->Add(name + " key up " + std::to_string(key));
        return keyUpResult;
    }
    int Draw() override
    {
        // Noted before the base draws, so this line stands ahead of those the scene's actors add.
        journal->Add(name + " draws");
        return CScene::Draw();
    }

    void Note(const char* what, short px, short py)
    {
        journal->Add(name + " " + what + " " + std::to_string(px) + "," + std::to_string(py));
    }

    std::string name;
    Journal* journal;
    int keyUpResult = 1;
};

// The scene test with a recording device and an 800 x 600 back buffer.
class EngineTest : public SceneTest<RecordingDevice>
{
protected:
    // A scene with an 800 x 600 view, as the window's client area gives it.
    NoteScene* NewScene(const char* name, CFix ox = CFix(), CFix oy = CFix())
    {
        NoteScene* scene = new NoteScene(&screen, name, &journal, ox, oy);
        const CRect full = {0, 0, 800, 600};
        scene->SetViewRect(&full, CScene::RedrawKeep, 0);
        return scene;
    }

    // depthRaw: the depth in 1/256 units.
    BoxActor* Box(CScene* scene, const char* name, int depthRaw, int px = 100, int py = 100)
    {
        // Raw units allow depths less than one apart: 1280 is 5.0 and 1281 the next step behind
        // it.
        return new BoxActor(scene, name, &journal, px, py, CFix::FromRaw(depthRaw));
    }

    CScreen screen;
    Journal journal;
};
} // namespace enginetest
