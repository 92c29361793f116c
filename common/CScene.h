#pragma once

#include "CFix.h"
#include "CInputEvent.h"
#include "CRect.h"
#include "EngineDefs.h"

class CActor;
class CCollisionMgr;
class CScreen;
class CSprite;

// One layer of the display: a view rectangle and origin, a depth-sorted list
// of actors, its own clocks and input handlers. All live scenes form one
// global stack; the top scene receives input, all are updated and drawn
// bottom first.
class CScene
{
public:
    enum RedrawMode
    {
        RedrawAll = 0,
        RedrawMerged = 1,
        RedrawSplit = 2,
        RedrawKeep = 3 // SetViewRect: keep the current mode
    };

    CScene(CScreen* screen, CFix originX, CFix originY, int redrawMode, int onTop, int tag, int collisionFromHead);
    CScene(const CScene&) = delete;
    CScene& operator=(const CScene&) = delete;

    virtual void SpareHookA();
    virtual void OnLeftDown(short px, short py);
    virtual void OnLeftDblClk(short px, short py);
    virtual void OnRightDown(short px, short py);
    virtual void OnRightDblClk(short px, short py);
    virtual void OnLeftUp(short px, short py);
    virtual void OnRightUp(short px, short py);
    virtual void OnMouseMove(short px, short py);
    virtual void OnNcMouseMove(short px, short py);
    virtual void OnDialogAnswer(CScene* dialog, int answer);
    virtual void OnChildClosed(CScene* child, int result);
    virtual void PauseTiming();
    virtual void ResumeTiming();
    virtual int OnSysKeyUp(int key);
    virtual int OnSysKeyDown(int key);
    virtual int OnKeyUp(int key);
    virtual int OnKeyDown(int key);
    virtual void SpareHookB();
    virtual int LoadAssets();
    virtual int Enter();
    virtual int FreeAssets();
    virtual void SetSoundVolume(float volume);
    // Measures sceneDt; subclasses call it first, then act on sceneDt.
    virtual void Tick();
    virtual int Draw();
    virtual int ShowOverlay2();
    virtual int OverlayPageUp();
    virtual int OverlayPageDown();
    virtual void CloseOverlay2();
    virtual void CloseOverlay1();
    virtual int OnEscape();
    virtual ~CScene();
    virtual int CanResume();
    virtual void SpareHookC();
    virtual void Suspend(int showSign);
    virtual void Resume();
    virtual int ToggleSuspend(int showSign);
    // Nonzero when the other scene has this scene's screen.
    virtual int BelongsToScreen(const CScene* other);

    void InitScene(int onTop);
    void SetViewRect(const CRect* rect, int mode, int invalidate);
    void DeleteActors();
    void AddActor(CActor* actor);
    void RemoveActor(CActor* actor);
    // 1 when the actor had to move in the list.
    int ResortActor(CActor* actor);
    void ResetActors(int gameNumber, int continuing);
    void TickActors();
    void RunCollisions();
    // rect null: the whole back buffer.
    void Invalidate(const CRect* rect);
    int DrawRect(const CRect* rect);
    int DispatchMouseEvent(const CInputEvent* event);
    // actor null releases the capture.
    static void SetCapture(CActor* actor);

    void ForwardLeftDown(short px, short py);
    void ForwardLeftUp(short px, short py);
    void ForwardRightDown(short px, short py);
    void ForwardRightUp(short px, short py);
    void ForwardLeftDblClk(short px, short py);
    void ForwardRightDblClk(short px, short py);
    void ForwardMouseMove(short px, short py);
    void ForwardNcMouseMove(short px, short py);

    void FadeIn();
    void FadeOut(int randomColour, int rgb);
    int IsFadingOut();
    int IsFadeInDone();
    int IsFadeOutDone();

    // Pixels of the text in texture font number fontIndex.
    int GetTextWidth(const char* text, int fontIndex);
    int GetTextHeight(const char* text, int fontIndex);

    CActor* GetFirstActor() const { return actorFirst; }
    CActor* GetLastActor() const { return actorLast; }
    CScreen* GetScreen() const { return screen; }
    const CRect& GetView() const { return view; }

    // The global stack and routing state.
    static CScene* GetTop() { return topScene; }
    static CScene* GetBottom() { return bottomScene; }
    static CActor* GetCaptureActor() { return captureActor; }
    static CScene* GetCaptureScene() { return captureScene; }
    static CScene* GetMouseDownScene() { return mouseDownScene; }
    static CScene* GetKeyDownScene() { return keyDownScene; }

    CScene* below;
    CScene* above;
    int tag;
    CFix scaleX;
    CFix scaleY;
    CFix originX;
    CFix originY;
    CActor* actorFirst;
    CActor* actorLast;
    CCollisionMgr* collision;
    int actorDt;
    int actorClock;
    int sceneDt;
    int sceneClock;
    int elapsed;
    CScreen* screen;
    CRect view;
    int redrawMode;
    int kind; // SceneKind
    int scaled;
    int suspended;
    int canSuspend;
    int ready;
    int overlay1Shown;
    int overlay2Shown;
    int timingPaused;
    int leftDown;
    int rightDown;
    int userPaused;
    int acceptsDrags;
    CActor* overlayActor1;
    CActor* overlayActor2;
    CSprite* overlayImage1;
    CSprite* overlayImage2;
    int dialogCount;

private:
    friend int DrawAllScenes();
    friend int RouteMouseEvent(const CInputEvent* event);
    friend int SendKeyDown(int key);
    friend int SendKeyUp(int key);
    friend int SendSysKeyDown(int key);
    friend int SendSysKeyUp(int key);

    // The application clock in ticks.
    static int ClockNow();
    // One step of a clock: zero while no time passes for the scene, never
    // negative, at most 25 ticks.
    int MeasureStep(int* clock);
    bool TimeStands() const;

    static CScene* topScene;
    static CScene* bottomScene;
    static CActor* captureActor;
    static CScene* captureScene;
    static CScene* mouseDownScene;
    static CScene* keyDownScene;
};

// The frame: actor update, drawing and per-scene update, each over every
// scene from the bottom of the stack up.
void TickAllActors();
int DrawAllScenes();
void TickAllScenes();
void RunFrame();
void InvalidateAllScenes();

// Mouse and key routing; the key calls return the handler's result, or 1
// when no scene takes the call.
int RouteMouseEvent(const CInputEvent* event);
int SendKeyDown(int key);
int SendKeyUp(int key);
int SendSysKeyDown(int key);
int SendSysKeyUp(int key);
