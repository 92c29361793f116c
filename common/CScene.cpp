/*
 * Keeps the scenes in a linked stack and runs each frame over it from bottom to top: actors tick,
 * scenes draw into a record that is replayed on the device when the frame must be shown,
 * collisions run, then the scene clocks advance. Each scene holds a depth-sorted actor list, drawn
 * from the tail and hit-tested from the head, so the nearest actor is painted last and clicked
 * first. Mouse events go to the actor holding the capture or else through the top scene, and keys
 * go to the top scene. Static pointers shared by all scenes carry the stack ends and the input
 * routing.
 */
#include "CScene.h"

#include "AppTimer.h"
#include "CActor.h"
#include "CActorFade.h"
#include "CCollisionMgr.h"
#include "CDirtyRectList.h"
#include "CDrawRecord.h"
#include "CFix3.h"
#include "CFrameDevice.h"
#include "CFrameSkip.h"
#include "CScreen.h"
#include "CSprite.h"
#include "MFontManager.h"
#include "MGraphics.h"
#include "MTextFont.h"

CScene* CScene::topScene = nullptr;
CScene* CScene::bottomScene = nullptr;
CActor* CScene::captureActor = nullptr;
CScene* CScene::captureScene = nullptr;
CScene* CScene::mouseDownScene = nullptr;
CScene* CScene::keyDownScene = nullptr;

namespace
{
const int MaxStep = 25; // ticks: about a tenth of a second

// Widest line and height of the text in texture font fontIndex; 0 x 0
// without that font.
SIZE TextExtent(const char* text, int fontIndex)
{
    SIZE size = {0, 0};
    MTextFont* font = MFontManager::Get() ? MFontManager::Get()->GetFont(fontIndex) : nullptr;
    if (!font || FAILED(font->GetTextExtent(text, &size)))
        size.cx = size.cy = 0;
    return size;
}

CRect BackBufferRect()
{
    // The device must exist before a scene is built: the constructor gets here through
    // SetViewRect, and the pointer is not tested.
    CFrameDevice* device = CFrameDevice::Get();
    return {0, 0, device->GetBackBufferWidth(), device->GetBackBufferHeight()};
}

bool Overlaps(const CRect& r, const CRect& b)
{
    return r.left < b.right && b.left < r.right && r.top < b.bottom && b.top < r.bottom;
}

bool CoversBackBuffer(const CScene* scene)
{
    // Compares sizes only, not positions; right and bottom serve as width and height because the
    // back buffer rectangle starts at 0, 0.
    const CRect full = BackBufferRect();
    return scene->view.Width() == full.right && scene->view.Height() == full.bottom;
}
} // namespace

CScene::CScene(CScreen* owner, CFix ox, CFix oy, int mode, int onTop, int sceneTag, int collisionFromHead)
    : below(nullptr), above(nullptr), tag(0), scaleX(1), scaleY(1), originX(ox), originY(oy),
      actorFirst(nullptr), actorLast(nullptr), collision(nullptr), actorDt(0), actorClock(0), sceneDt(0),
      sceneClock(0), elapsed(0), screen(owner), view{0, 0, 0, 0}, redrawMode(RedrawAll), kind(SceneKindNone),
      scaled(0), suspended(0), canSuspend(1), ready(0), overlay1Shown(0), overlay2Shown(0), timingPaused(0),
      leftDown(0), rightDown(0), userPaused(0), acceptsDrags(1), overlayActor1(nullptr),
      overlayActor2(nullptr), overlayImage1(nullptr), overlayImage2(nullptr), dialogCount(0)
{
    // Without a screen the rectangle is 0 x 0, which SetViewRect treats like a full-size view with
    // scale 1.
    const CRect client = {0, 0, screen ? screen->GetClientWidth() : 0, screen ? screen->GetClientHeight() : 0};
    SetViewRect(&client, mode, 1);
    tag = sceneTag;
    collision = new CCollisionMgr(this, collisionFromHead);
    InitScene(onTop);
}

void CScene::InitScene(int onTop)
{
    canSuspend = 1;
    scaled = suspended = ready = 0;
    overlay1Shown = overlay2Shown = 0;
    timingPaused = leftDown = rightDown = userPaused = 0;
    acceptsDrags = 1;
    dialogCount = 0;
    actorClock = actorDt = sceneClock = sceneDt = elapsed = 0;
    overlayActor1 = overlayActor2 = nullptr;
    overlayImage1 = overlayImage2 = nullptr;

    // The first scene becomes top and bottom at once, whichever end it is linked at.
    if (onTop)
    {
        below = topScene;
        above = nullptr;
        if (topScene)
            topScene->above = this;
        topScene = this;
        if (!bottomScene)
            bottomScene = this;
    }
    else
    {
        above = bottomScene;
        below = nullptr;
        if (bottomScene)
            bottomScene->below = this;
        bottomScene = this;
        if (!topScene)
            topScene = this;
    }

    actorFirst = actorLast = nullptr;
    // A new scene drops the capture, so an actor of an older scene no longer draws the mouse
    // events to itself.
    SetCapture(nullptr);
    CFrameSkip::ForceRedraw();
    AppTimer(TimerReset);
    AppTimer(TimerStart);
}

CScene::~CScene()
{
    // The actors go while the scene is still linked and its collision manager exists, because each
    // one takes itself out of this scene's list.
    DeleteActors();

    // Joins the two neighbours. A missing neighbour means this scene was an end of the stack, so
    // the static pointer for that end moves instead.
    if (below)
        below->above = above;
    else
        bottomScene = above;
    if (above)
        above->below = below;
    else
        topScene = below;
    if (below)
        below->Invalidate(nullptr);
    CFrameSkip::ForceRedraw();

    // Routing must not name a scene that is gone.
    if (mouseDownScene == this)
        mouseDownScene = nullptr;
    if (keyDownScene == this)
        keyDownScene = nullptr;

    // The dirty rectangles are shared between scenes, so they are freed here only when no scene is
    // left.
    if (!topScene)
        CDirtyRectList::Shared().FreeAll();
    delete collision;
}

void CScene::SetViewRect(const CRect* rect, int mode, int invalidate)
{
    view = *rect;
    if (mode != RedrawKeep)
        redrawMode = mode;
    const CRect full = BackBufferRect();
    const int w = rect->Width();
    const int h = rect->Height();
    if ((w == full.right && h == full.bottom) || (w == 0 && h == 0))
    {
        scaled = 0;
        scaleX = scaleY = CFix(1);
    }
    else
    {
        scaled = 1;
        // A scaled view overrides the mode set above, even with RedrawKeep. Returning to full size
        // with RedrawKeep leaves RedrawAll in place; the caller must pass a mode to get another
        // one.
        redrawMode = RedrawAll;
        // Scales are in 1/256 steps: a view 400 wide on a back buffer 800 wide gives 800 * 256 /
        // 400 = 512, which is 2.0. A side of 0 keeps scale 1 and avoids the division by zero.
        scaleX = w ? CFix::FromRaw(full.right * 256 / w) : CFix(1);
        scaleY = h ? CFix::FromRaw(full.bottom * 256 / h) : CFix(1);
    }
    if (invalidate)
        Invalidate(nullptr);
}

// ---- actor list ---------------------------------------------------------------

void CScene::DeleteActors()
{
    // The loop ends only because each deletion moves actorFirst on; an actor that stayed linked
    // would be deleted twice.
    while (actorFirst)
        delete actorFirst; // the actor unlinks itself
    actorLast = nullptr;
}

void CScene::AddActor(CActor* actor)
{
    // The list runs from small depth to large. With 10, 20 and 30 in it, a new 20 stops at the old
    // 20 and goes between it and the 10; a 40 runs off the end and is appended after actorLast.
    CActor* at = actorFirst;
    while (at && at->z < actor->z)
        at = at->next;
    // Before the first actor whose depth is not smaller: among equal depths
    // the newest stands nearest.
    actor->next = at;
    actor->prev = at ? at->prev : actorLast;
    if (actor->prev)
        actor->prev->next = actor;
    else
        actorFirst = actor;
    if (at)
        at->prev = actor;
    else
        actorLast = actor;
}

void CScene::RemoveActor(CActor* actor)
{
    // The ends of the list move only if they point at this actor, so removing one that is already
    // unlinked changes nothing.
    if (actor->prev)
        actor->prev->next = actor->next;
    else if (actorFirst == actor)
        actorFirst = actor->next;
    if (actor->next)
        actor->next->prev = actor->prev;
    else if (actorLast == actor)
        actorLast = actor->prev;
    actor->prev = actor->next = nullptr;
}

int CScene::ResortActor(CActor* actor)
{
    // Strict towards prev but not towards next, to match the order AddActor makes. An actor behind
    // another of equal depth is therefore moved to the front of its equals and 1 is returned, even
    // if its own depth did not change.
    const bool afterPrev = !actor->prev || actor->prev->z < actor->z;
    const bool beforeNext = !actor->next || actor->next->z >= actor->z;
    if (afterPrev && beforeNext)
        return 0;
    RemoveActor(actor);
    AddActor(actor);
    return 1;
}

void CScene::ResetActors(int gameNumber, int continuing)
{
    // The next link is read after Reset returns, so an actor must not delete or re-sort itself in
    // its own Reset.
    for (CActor* a = actorFirst; a; a = a->next)
        a->Reset(gameNumber, continuing);
}

// ---- time -------------------------------------------------------------------------

int CScene::ClockNow()
{
    // The timer value is in seconds, so one tick is 1/256 second: 2.5 seconds read as 640.
    return static_cast<int>(AppTimer(TimerAppTime) * 256.0);
}

bool CScene::TimeStands() const
{
    if (suspended || timingPaused)
        return true;
    // A scene without a screen is stopped only by its own two flags.
    return screen && (!screen->IsActive() || screen->IsMinimised());
}

int CScene::MeasureStep(int* clock)
{
    const int now = ClockNow();
    // While time stands the stored clock is moved up first, so the step comes out as 0 and the
    // pause is not caught up later.
    if (TimeStands())
        *clock = now;
    int dt = now - *clock;
    *clock = now;
    // With the clock at 1000, a reading of 1010 gives a step of 10 and one of 1100 gives 25. The
    // other 75 ticks are dropped, not carried over, since the clock already holds the new time.
    if (dt > MaxStep)
        dt = MaxStep;
    // Every new scene restarts the clock, so an older scene sees it go back.
    if (dt < 0)
        dt = 0;
    return dt;
}

void CScene::TickActors()
{
    // A suspended scene still ticks its actors, but with a step of 0, so killed actors are removed
    // during a pause as well.
    actorDt = MeasureStep(&actorClock);
    elapsed += actorDt;

    for (CActor* a = actorFirst; a;)
    {
        // The next actor is taken before Tick, which may relink this one when its depth changes.
        CActor* after = a->next;
        // An actor re-sorted further down the list is met again in this pass; the ticked mark
        // keeps it from moving twice in one frame.
        if (!a->killed && !a->ticked)
        {
            a->Tick(actorDt);
            a->ticked = 1;
        }
        a = after;
    }

    // Deletion waits for a second pass, so an actor killed during another's Tick remains a valid
    // object until all have had their turn.
    for (CActor* a = actorFirst; a;)
    {
        CActor* after = a->next;
        if (a->killed)
        {
            delete a;
        }
        else
        {
            a->AfterTick();
            a->ticked = 0;
            a->drawn = 0;
        }
        a = after;
    }

    // The count restarts together with the drawn marks. It counts drawings, not actors: one
    // touched by two dirty rectangles adds 2.
    collision->drawnCount = 0;
}

void CScene::Tick()
{
    // Uses a clock of its own because it is measured at another point of the frame; on a shared
    // clock it would only see the time since the actors' tick.
    sceneDt = MeasureStep(&sceneClock);
}

void CScene::PauseTiming()
{
    timingPaused = 1;
}

void CScene::ResumeTiming()
{
    // Both clocks jump to the present, so the time spent paused does not turn up in the next step.
    actorClock = sceneClock = ClockNow();
    timingPaused = 0;
}

// ---- drawing ------------------------------------------------------------------------

void CScene::Invalidate(const CRect* rect)
{
    // Such a scene draws the whole back buffer each time and never reads the list, so there is
    // nothing to note.
    if (redrawMode == RedrawAll)
        return;
    const CRect full = BackBufferRect();
    // Null stands for the whole back buffer; a rectangle wholly outside it ends up empty and is
    // ignored.
    const CRect r = rect ? CRect::Intersect(*rect, full) : full;
    if (r.IsEmpty())
        return;
    if (redrawMode == RedrawMerged)
        CDirtyRectList::Shared().AddMerged(r);
    else
        CDirtyRectList::Shared().AddSplit(r);
}

int CScene::Draw()
{
    if (redrawMode == RedrawAll)
    {
        const CRect full = BackBufferRect();
        return DrawRect(&full);
    }
    CDirtyRectList& list = CDirtyRectList::Shared();
    // The result is that of the last rectangle drawn, and 0 when the list is empty and nothing is
    // drawn.
    int result = 0;
    for (CDirtyRectList::Node* n = list.First(); n; n = n->next)
        result = DrawRect(&n->rect);
    list.Clear();
    return result;
}

namespace
{
// What an actor's drawing depends on beyond the device calls it makes.
struct ActorNote
{
    const CActor* actor;
    CRect clip;
};
} // namespace

int CScene::DrawRect(const CRect* r)
{
    // While a frame is recorded the batch brackets go into the record too.
    CDrawRecord* record = CDrawRecord::Recording();
    CFrameDevice* device = CFrameDevice::Get();
    if (record)
    {
        record->Add(CDrawRecord::KindBeginSprites, nullptr, 0);
    }
    else
    {
        const int begun = device->BeginSprites();
        // A nonzero result leaves before any actor is drawn, and EndSprites is then not called.
        if (begun)
            return begun;
    }

    // Actors with a raw depth below 1 are skipped here but can still be clicked: the hit test
    // looks only at hidden and the upper depth limit.
    for (CActor* a = actorLast; a; a = a->prev)
    {
        // A killed actor may already have lost its image.
        if (a->hidden || a->killed || a->z.raw < 1)
            continue;
        if (!Overlaps(*r, a->bounds))
            continue;
        const CRect clip = CRect::Intersect(*r, a->bounds);
        if (record)
        {
            // The note puts the actor and its clip into the record, so a change in either shows up
            // even when the device calls stay the same.
            const ActorNote note = {a, clip};
            record->Add(CDrawRecord::KindNote, &note, sizeof note);
        }
        a->Draw(&clip);
        a->drawn = 1;
        ++collision->drawnCount;
    }

    // The fade has to cover the top scene's actors, so it is drawn after them and in that scene's
    // pass.
    CActorFade* fade = CActorFade::Existing();
    if (this == topScene && fade && !fade->killed)
    {
        const CRect clip = CRect::Intersect(*r, fade->bounds);
        fade->Draw(&clip);
    }

    if (record)
    {
        record->Add(CDrawRecord::KindEndSprites, nullptr, 0);
        return 0;
    }
    return device->EndSprites();
}

void CScene::RunCollisions()
{
    collision->Run();
}

// ---- mouse ----------------------------------------------------------------------------

namespace
{
// While an actor holds the capture the window holds the mouse too, so a
// release outside the window still comes back to that actor.
void CaptureWindowMouse(bool on)
{
    MGraphics* graphics = MGraphics::Instance();
    HWND window = graphics ? graphics->GetWindow() : nullptr;
    if (!window)
        return;
    // The capture is released only if this window holds it, so one taken by another window is left
    // alone.
    if (on)
        ::SetCapture(window);
    else if (::GetCapture() == window)
        ::ReleaseCapture();
}
} // namespace

void CScene::SetCapture(CActor* actor)
{
    captureActor = actor;
    // The scene is stored beside the actor so that RouteMouseEvent can reach it even when another
    // scene is on top.
    captureScene = actor ? actor->scene : nullptr;
    CaptureWindowMouse(actor != nullptr);
}

int CScene::DispatchMouseEvent(const CInputEvent* event)
{
    // The capturing actor gets the event with no test of bounds, visibility or WantsEvent, which
    // is how it sees a release outside itself.
    if (this == captureScene && captureActor)
        return captureActor->HandleEvent(event);

    // Plain moves are not offered to actors without the capture; they go straight to the top
    // scene's handler.
    if (event->type != CInputEvent::MouseMove)
    {
        // Read as unsigned, x = -3 becomes 65533, so a point left of or above the window falls
        // outside ordinary bounds.
        const int ex = static_cast<unsigned short>(event->x);
        const int ey = static_cast<unsigned short>(event->y);
        for (CActor* a = actorFirst; a; a = a->next)
        {
            if (a->hidden || a->z.raw >= DepthNotClickable)
                continue;
            if (!a->bounds.Contains(ex, ey))
                continue;
            CSprite* image = a->GetImage();
            if (image)
            {
                const int mirrorY = a->flip == CActor::FlipVertical || a->flip == CActor::FlipBoth;
                const int mirrorX = a->flip == CActor::FlipHorizontal || a->flip == CActor::FlipBoth;
                // The pixel is relative to the actor: x 130 with a left edge of 100 tests column
                // 30. A transparent pixel lets the event fall through to the actor behind, and the
                // flips make the test match the mirrored picture. The first actor that accepts
                // ends the search, whatever HandleEvent returns.
                if (a->WantsEvent(event) &&
                    !image->IsTransparentAt(ex - a->bounds.left, ey - a->bounds.top, mirrorY, mirrorX))
                    return a->HandleEvent(event);
            }
            else if (a->WantsEvent(event))
            {
                return a->HandleEvent(event);
            }
        }
    }

    switch (event->type)
    {
    case CInputEvent::MouseMove:
        ForwardMouseMove(event->x, event->y);
        return 1;
    case CInputEvent::NcMouseMove:
        ForwardNcMouseMove(event->x, event->y);
        return 1;
    case CInputEvent::LeftDown:
        ForwardLeftDown(event->x, event->y);
        return 1;
    case CInputEvent::LeftUp:
        ForwardLeftUp(event->x, event->y);
        return 1;
    case CInputEvent::LeftDblClk:
        ForwardLeftDblClk(event->x, event->y);
        return 1;
    case CInputEvent::RightDown:
        ForwardRightDown(event->x, event->y);
        return 1;
    case CInputEvent::RightUp:
        ForwardRightUp(event->x, event->y);
        return 1;
    case CInputEvent::RightDblClk:
        ForwardRightDblClk(event->x, event->y);
        return 1;
    default:
        return 0;
    }
}

void CScene::ForwardLeftDown(short px, short py)
{
    leftDown = 1;
    mouseDownScene = topScene;
    if (topScene)
        topScene->OnLeftDown(px, py);
}

void CScene::ForwardLeftUp(short px, short py)
{
    leftDown = 0;
    // If the press opened or closed a scene, the top is another one now and the release is
    // dropped, so a new dialog does not get the end of the click that opened it.
    if (topScene && topScene == mouseDownScene)
        topScene->OnLeftUp(px, py);
}

void CScene::ForwardRightDown(short px, short py)
{
    rightDown = 1;
    // Both buttons share this field, so the latest press of either decides which scene may get the
    // next release.
    mouseDownScene = topScene;
    if (topScene)
        topScene->OnRightDown(px, py);
}

void CScene::ForwardRightUp(short px, short py)
{
    rightDown = 0;
    if (topScene && topScene == mouseDownScene)
        topScene->OnRightUp(px, py);
}

void CScene::ForwardLeftDblClk(short px, short py)
{
    leftDown = 0;
    // Windows sends a double click in place of the second press, so it must name the scene too;
    // otherwise the release after it would be lost if the first click had changed the top scene.
    mouseDownScene = topScene;
    if (topScene)
        topScene->OnLeftDblClk(px, py);
}

void CScene::ForwardRightDblClk(short px, short py)
{
    rightDown = 0;
    mouseDownScene = topScene;
    if (topScene)
        topScene->OnRightDblClk(px, py);
}

void CScene::ForwardMouseMove(short px, short py)
{
    if (topScene)
        topScene->OnMouseMove(px, py);
}

void CScene::ForwardNcMouseMove(short px, short py)
{
    if (topScene)
        topScene->OnNcMouseMove(px, py);
}

// ---- fade and text ---------------------------------------------------------------------

namespace
{
CActorFade* TheFade(CScene* scene)
{
    return CActorFade::Get(scene, CFix3(CFix(0), CFix(0), CFix(10)));
}
} // namespace

void CScene::FadeIn()
{
    TheFade(this)->FadeIn(1);
}

void CScene::FadeOut(int randomColour, int rgb)
{
    TheFade(this)->FadeOut(randomColour, rgb);
}

int CScene::IsFadingOut()
{
    return TheFade(this)->fadingOut;
}

int CScene::IsFadeInDone()
{
    return TheFade(this)->fadeInDone;
}

int CScene::IsFadeOutDone()
{
    return TheFade(this)->fadeOutDone;
}

int CScene::GetTextWidth(const char* text, int fontIndex)
{
    return TextExtent(text, fontIndex).cx;
}

int CScene::GetTextHeight(const char* text, int fontIndex)
{
    return TextExtent(text, fontIndex).cy;
}

// ---- base handlers ------------------------------------------------------------------------

void CScene::SpareHookA() {}
void CScene::OnLeftDown(short, short) {}
void CScene::OnLeftDblClk(short, short) {}
void CScene::OnRightDown(short, short) {}
void CScene::OnRightDblClk(short, short) {}
void CScene::OnLeftUp(short, short) {}
void CScene::OnRightUp(short, short) {}
void CScene::OnMouseMove(short, short) {}
void CScene::OnNcMouseMove(short, short) {}
void CScene::OnDialogAnswer(CScene*, int) {}
void CScene::OnChildClosed(CScene*, int) {}

int CScene::OnSysKeyUp(int)
{
    return 0;
}

int CScene::OnSysKeyDown(int)
{
    return 0;
}

int CScene::OnKeyUp(int)
{
    return 1;
}

int CScene::OnKeyDown(int key)
{
    switch (key)
    {
    case 19: // Pause
        if (canSuspend)
        {
            // Marks a pause the player asked for; CanResume answers 0 while it is set.
            userPaused = !userPaused;
            ToggleSuspend(1);
            if (screen)
                screen->ToggleMusicPause();
        }
        return 1;
    case 27: // Esc
        return OnEscape();
    case 33:  // Page Up
    case 105: // numpad 9
        if (overlay1Shown)
            OverlayPageUp();
        return 1;
    case 34: // Page Down
    case 99: // numpad 3
        if (overlay1Shown)
            OverlayPageDown();
        return 1;
    default:
        return 0;
    }
}

void CScene::SpareHookB() {}

int CScene::LoadAssets()
{
    return 0;
}

int CScene::Enter()
{
    return 0;
}

int CScene::FreeAssets()
{
    return 0;
}

void CScene::SetSoundVolume(float) {}

int CScene::ShowOverlay2()
{
    overlay2Shown = 1;
    return 0;
}

int CScene::OverlayPageUp()
{
    // The base has no pages to turn and just keeps the overlay marked as shown.
    overlay1Shown = 1;
    return 0;
}

int CScene::OverlayPageDown()
{
    overlay1Shown = 1;
    return 0;
}

void CScene::CloseOverlay1()
{
    if (overlayActor1)
    {
        // Kill comes before the image is deleted: DrawRect passes over killed actors, so the
        // overlay is not drawn with an image that is gone while it waits for TickActors to remove
        // it.
        overlayActor1->Kill();
        overlayActor1 = nullptr;
    }
    delete overlayImage1;
    overlayImage1 = nullptr;
    overlay1Shown = 0;
}

void CScene::CloseOverlay2()
{
    if (overlayActor2)
    {
        overlayActor2->Kill();
        overlayActor2 = nullptr;
    }
    delete overlayImage2;
    overlayImage2 = nullptr;
    overlay2Shown = 0;
}

int CScene::OnEscape()
{
    if (!overlay1Shown)
        return 1;
    // Esc acts on overlay 1 alone; overlay 2 stays as it is.
    CloseOverlay1();
    if (screen)
        screen->ResumeMusic();
    Resume();
    return 1;
}

int CScene::CanResume()
{
    return !userPaused;
}

void CScene::SpareHookC() {}

void CScene::Suspend(int)
{
    // Works through TimeStands, which makes each following step 0. The base ignores the argument.
    suspended = 1;
}

void CScene::Resume()
{
    // The clocks need no correction here, since MeasureStep kept them at the present during the
    // suspension.
    suspended = 0;
}

int CScene::ToggleSuspend(int showSign)
{
    // Tested before canSuspend, so a scene that is already suspended can be resumed even if
    // suspending has been forbidden since. The result is 0 only when a running scene may not be
    // suspended.
    if (suspended)
    {
        Resume();
        return 1;
    }
    if (canSuspend)
    {
        Suspend(showSign);
        return 1;
    }
    return 0;
}

int CScene::BelongsToScreen(const CScene* other)
{
    // Two scenes that both have no screen count as belonging together.
    return other && other->screen == screen;
}

// ---- the frame and routing --------------------------------------------------------------------

void TickAllActors()
{
    // The above link is read after the scene's actors have run, so the scene must still exist when
    // its TickActors returns. A scene put on top meanwhile is ticked in the same pass.
    for (CScene* s = CScene::GetBottom(); s; s = s->above)
        s->TickActors();
}

namespace
{
struct SceneNote
{
    const CScene* scene;
    CRect view;
};
} // namespace

int DrawAllScenes()
{
    if (!CScene::bottomScene)
        return 0;
    CFrameDevice* device = CFrameDevice::Get();
    // The scenes draw into a record first; the device sees the frame only
    // when it differs from the one the window shows. A frame that draws
    // whatever its record says begins on the device first, so that a device
    // that cannot draw leaves the scenes undrawn.
    const bool drawsAnyway = FrameMustDraw({CFrameSkip::HasPresented(), CFrameSkip::IsForced(), 1, 0, 0});
    if (drawsAnyway)
    {
        const int begun = device->BeginFrame();
        if (begun)
        {
            // Reports that this frame did not reach the window. Leaving here also means that no
            // collisions run for it.
            CFrameSkip::Presented(0);
            return begun;
        }
    }
    CDrawRecord& record = CFrameSkip::Current();
    record.Start();
    int partial = 0;
    // A scene directly below a full-screen one is hidden; a smaller dialog
    // leaves it showing.
    for (CScene* s = CScene::bottomScene; s; s = s->above)
        if (!s->above || !CoversBackBuffer(s->above))
        {
            const SceneNote note = {s, s->view};
            record.Add(CDrawRecord::KindNote, &note, sizeof note);
            // Set as soon as one drawn scene works with dirty rectangles, since its part of the
            // record may cover only pieces of the view.
            partial |= s->redrawMode != CScene::RedrawAll;
            s->Draw();
        }
    record.Stop();

    int ended = 0;
    if (!FrameMustDraw(CFrameSkip::TakeFacts(partial, drawsAnyway ? 0 : device->IsLost())))
    {
        CFrameSkip::Skipped();
    }
    else
    {
        // BeginFrame was already called above when drawsAnyway is set and must not be called again
        // for the same frame.
        const int begun = drawsAnyway ? 0 : device->BeginFrame();
        if (begun)
        {
            CFrameSkip::Presented(0);
            return begun;
        }
        // The drawn marks and counts of the recording pass stand: the
        // replay draws the same actors.
        record.Replay(device);
        ended = device->EndFrame();
        CFrameSkip::Presented(ended == 0);
    }
    // Runs on skipped frames too, because the recording pass has already set the drawn marks, and
    // also for scenes hidden behind a full-screen one.
    for (CScene* s = CScene::bottomScene; s; s = s->above)
        s->RunCollisions();
    return ended;
}

void TickAllScenes()
{
    for (CScene* s = CScene::GetBottom(); s; s = s->above)
        s->Tick();
}

void RunFrame()
{
    // Actors tick first because TickActors clears the drawn marks and counts that the drawing then
    // sets.
    TickAllActors();
    DrawAllScenes();
    TickAllScenes();
}

void InvalidateAllScenes()
{
    for (CScene* s = CScene::GetBottom(); s; s = s->above)
        s->Invalidate(nullptr);
}

int RouteMouseEvent(const CInputEvent* event)
{
    // The capture outranks the stack order: its scene gets the event even under another scene.
    if (CScene::captureActor)
        return CScene::captureScene->DispatchMouseEvent(event);
    if (CScene::topScene)
        return CScene::topScene->DispatchMouseEvent(event);
    return 0;
}

int SendKeyDown(int key)
{
    if (!CScene::topScene)
        return 1;
    // Set before the call, because OnKeyDown may delete this scene and the destructor then clears
    // the pointer; set afterwards, it could name a scene that is gone.
    CScene::keyDownScene = CScene::topScene;
    return CScene::topScene->OnKeyDown(key);
}

int SendKeyUp(int key)
{
    if (CScene::topScene && CScene::topScene == CScene::keyDownScene)
        return CScene::topScene->OnKeyUp(key);
    return 1;
}

int SendSysKeyDown(int key)
{
    if (!CScene::topScene)
        return 1;
    // System keys share this field with plain keys, so the latest press of either kind decides who
    // gets the release.
    CScene::keyDownScene = CScene::topScene;
    return CScene::topScene->OnSysKeyDown(key);
}

int SendSysKeyUp(int key)
{
    if (CScene::topScene && CScene::topScene == CScene::keyDownScene)
        return CScene::topScene->OnSysKeyUp(key);
    return 1;
}
