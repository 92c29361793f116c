/*
 * Gives scene actors their position, motion, blinking, edge limits and collision shapes. Tick
 * turns velocity into a MoveBy call, and the position setters end there too. MoveBy clamps the
 * step and calls Redraw, which has the subclass recompute bounds. Invalidation, clamping and
 * collision read those bounds in device pixels, whereas GetX and GetY add the scene's origin to
 * the stored position.
 */
#include "CActor.h"

#include "CScene.h"
#include "CSprite.h"

#include <cmath>

CActor::CActor(CScene* owner, CFix px, CFix py, CFix pz, int role, int shape)
    : prev(nullptr), next(nullptr), scene(owner), x(px - owner->originX), y(py - owner->originY), z(pz),
      bounds{0, 0, 0, 0}, collisionRole(role), collisionShape(shape), killed(0), hidden(0), pinned(0),
      ticked(0), moving(0), redrawOnDepth(0), killOutside(0), drawn(0), blinking(0), toTarget(0),
      reached(0), mayLeaveLeft(1), mayLeaveTop(1), mayLeaveRight(1), mayLeaveBottom(1), blinkToggles(0),
      visibleTime(0), visibleLeft(256), hiddenTime(0), hiddenLeft(256), flip(FlipNone), userCode(10),
      userData(0)
{
    // The subclass part is not built yet and bounds are still empty, so AddActor must not draw the
    // actor or have its bounds computed.
    scene->AddActor(this);
}

CActor::~CActor()
{
    // Repaints the last area while the actor is still in the scene. Redraw would not do here: it
    // calls RecalcBounds, whose subclass version is already gone.
    HideActor();
    // A capture left on a deleted actor would be a dangling pointer.
    if (CScene::GetCaptureActor() == this)
        CScene::SetCapture(nullptr);
    scene->RemoveActor(this);
}

CFix CActor::GetX() const
{
    return x + scene->originX;
}

CFix CActor::GetY() const
{
    return y + scene->originY;
}

void CActor::InvalidateBounds()
{
    scene->Invalidate(&bounds);
}

// The object stays valid; its collision role is overwritten at once, so the old one can't be
// restored from here.
void CActor::Kill()
{
    killed = 1;
    collisionRole = CollisionNone;
}

void CActor::Show()
{
    if (hidden)
    {
        hidden = 0;
        InvalidateBounds();
    }
}

// Ends a blink as well, otherwise a later toggle in Tick would show the actor again.
void CActor::HideActor()
{
    if (blinking)
    {
        blinking = 0;
        hidden = 1;
    }
    else if (!hidden)
    {
        hidden = 1;
    }
    InvalidateBounds();
}

void CActor::Hide()
{
    HideActor();
}

void CActor::ToggleVisible()
{
    hidden = !hidden;
}

// One blink is two toggles of hidden, so a count of 3 gives 6 and ends in the phase it began with.
// With count 0 the counter stays at 0 and Tick has no end to reach.
void CActor::Blink(int count, int visibleTicks, int hiddenTicks)
{
    blinking = 1;
    visibleTime = visibleLeft = visibleTicks;
    hiddenTime = hiddenLeft = hiddenTicks;
    blinkToggles = 2 * count;
}

// hidden keeps its present phase, so an actor stopped while hidden stays so until Show or another
// toggle.
void CActor::StopBlink()
{
    blinking = 0;
}

CSprite* CActor::GetImage()
{
    return nullptr;
}

int CActor::WantsCollision(CActor*)
{
    return 0;
}

// Subtracts the corner of bounds to get an image position, so bounds and image have to line up. No
// image counts as transparent.
bool CActor::IsOpaqueAt(CActor* owner, int px, int py)
{
    CSprite* image = owner->GetImage();
    return image && !image->IsTransparentAt(px - owner->bounds.left, py - owner->bounds.top, 0, 0);
}

// Looks for the circle's four outermost points inside the rectangle, which catches a circle lying
// within it, then for a corner nearer to the centre than the radius, which catches a small
// rectangle within the circle.
int CActor::CollideCircleRect(CActor* circle, CActor* rect)
{
    const CRect& c = circle->bounds;
    const CRect& r = rect->bounds;
    const int midX = (c.left + c.right) / 2;
    const int midY = (c.top + c.bottom) / 2;
    if (r.Contains(c.left, midY) || r.Contains(c.right - 1, midY) || r.Contains(midX, c.top) ||
        r.Contains(midX, c.bottom - 1))
        return 1;
    CFix cx, cy;
    circle->GetRectCentre(&cx, &cy);
    const CFixPoint centre(cx, cy);
    const CFix radius = circle->GetRadius();
    const int corners[4][2] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
    for (const auto& corner : corners)
        if (centre.Distance(CFixPoint(CFix(corner[0]), CFix(corner[1]))) < radius)
            return 1;
    return 0;
}

// Scans the overlap of both boxes up to the first opaque pixel within the radius. This radius is
// 16 for a 32 by 32 box, where GetRadius gives 15.75.
int CActor::CollideCirclePixels(CActor* circle, CActor* pixels)
{
    if (!pixels->GetImage())
        return 0;
    const CRect area = CRect::Intersect(circle->bounds, pixels->bounds);
    const CRect& c = circle->bounds;
    const double cx = c.left + c.Width() / 2.0;
    const double cy = c.top + c.Height() / 2.0;
    const double radius = (c.Width() + c.Height()) / 4.0;
    for (int py = area.top; py < area.bottom; ++py)
        for (int px = area.left; px < area.right; ++px)
            if (std::hypot(px - cx, py - cy) < radius && IsOpaqueAt(pixels, px, py))
                return 1;
    return 0;
}

int CActor::CollideRectPixels(CActor* rect, CActor* pixels)
{
    if (!pixels->GetImage())
        return 0;
    const CRect area = CRect::Intersect(rect->bounds, pixels->bounds);
    for (int py = area.top; py < area.bottom; ++py)
        for (int px = area.left; px < area.right; ++px)
            if (IsOpaqueAt(pixels, px, py))
                return 1;
    return 0;
}

int CActor::CollidePixels(CActor* a, CActor* b)
{
    if (!a->GetImage() || !b->GetImage())
        return 0;
    const CRect area = CRect::Intersect(a->bounds, b->bounds);
    for (int py = area.top; py < area.bottom; ++py)
        for (int px = area.left; px < area.right; ++px)
            if (IsOpaqueAt(a, px, py) && IsOpaqueAt(b, px, py))
                return 1;
    return 0;
}

// Swaps the arguments where needed, so the answer is the same from either actor. A shape value
// outside the three known ones collides with nothing.
int CActor::Collides(CActor* other)
{
    const int mine = collisionShape;
    const int theirs = other->collisionShape;
    if (mine == ShapeRect && theirs == ShapeRect)
        return !CRect::Intersect(bounds, other->bounds).IsEmpty();
    if (mine == ShapeCircle && theirs == ShapeCircle)
    {
        CFix ax, ay, bx, by;
        GetRectCentre(&ax, &ay);
        other->GetRectCentre(&bx, &by);
        // Touching is not enough: two 32 by 32 boxes have radii adding up to 31.5, so centres 32
        // apart miss and 31 apart hit.
        return CFixPoint(ax, ay).Distance(CFixPoint(bx, by)) < GetRadius() + other->GetRadius();
    }
    if (mine == ShapeCircle && theirs == ShapeRect)
        return CollideCircleRect(this, other);
    if (mine == ShapeRect && theirs == ShapeCircle)
        return CollideCircleRect(other, this);
    if (mine == ShapeCircle && theirs == ShapePixels)
        return CollideCirclePixels(this, other);
    if (mine == ShapePixels && theirs == ShapeCircle)
        return CollideCirclePixels(other, this);
    if (mine == ShapeRect && theirs == ShapePixels)
        return CollideRectPixels(this, other);
    if (mine == ShapePixels && theirs == ShapeRect)
        return CollideRectPixels(other, this);
    if (mine == ShapePixels && theirs == ShapePixels)
        return CollidePixels(this, other);
    return 0;
}

void CActor::AfterTick() {}

void CActor::OnCollision(CActor*) {}

void CActor::SpareHookWith(CActor*) {}

void CActor::Reset(int, int)
{
    toTarget = 0;
    reached = 0;
    blinkToggles = 0;
    visibleTime = hiddenTime = 0;
    visibleLeft = hiddenLeft = 256;
    targetX = targetY = CFix(0);
}

// A subclass whose centre is not the middle of its box overrides this; GetCentrePoint, GetCentreX,
// GetCentreY and the SetCentre functions follow it.
void CActor::GetCentre(CFix* cx, CFix* cy)
{
    GetRectCentre(cx, cy);
}

CFixPoint CActor::GetCentrePoint()
{
    CFix cx, cy;
    GetCentre(&cx, &cy);
    return CFixPoint(cx, cy);
}

CFix CActor::GetCentreX()
{
    CFix cx, cy;
    GetCentre(&cx, &cy);
    return cx;
}

CFix CActor::GetCentreY()
{
    CFix cx, cy;
    GetCentre(&cx, &cy);
    return cy;
}

void CActor::SetUserData(int data)
{
    userData = data;
}

void CActor::SetUserCode(int code)
{
    userCode = code;
}

// Raw 1/256 units keep the half pixel: left 10 and width 5 give 2560 + 640 = 3200, which is 12.5.
void CActor::GetRectCentre(CFix* cx, CFix* cy)
{
    *cx = CFix::FromRaw(bounds.left * 256 + bounds.Width() * 128);
    *cy = CFix::FromRaw(bounds.top * 256 + bounds.Height() * 128);
}

CFix CActor::GetRectCentreX()
{
    CFix cx, cy;
    GetRectCentre(&cx, &cy);
    return cx;
}

CFix CActor::GetRectCentreY()
{
    CFix cx, cy;
    GetRectCentre(&cx, &cy);
    return cy;
}

// Moves by the distance from the present centre, so cx and cy must be in GetCentre's coordinates.
// By default these are device pixels, not the scene coordinates MoveTo takes.
void CActor::SetCentre(CFix cx, CFix cy)
{
    CFix nowX, nowY;
    GetCentre(&nowX, &nowY);
    MoveTo(GetX() + cx - nowX, GetY() + cy - nowY, z);
}

void CActor::SetCentreX(CFix cx)
{
    CFix nowX, nowY;
    GetCentre(&nowX, &nowY);
    SetX(GetX() + cx - nowX);
}

void CActor::SetCentreY(CFix cy)
{
    CFix nowX, nowY;
    GetCentre(&nowX, &nowY);
    SetY(GetY() + cy - nowY);
}

void CActor::Tick(int dt)
{
    if (moving)
    {
        // dt as a raw value is the time in seconds, so velocities are pixels per second: a vx of
        // 100 and a dt of 128 move 50 pixels.
        const CFix step = CFix::FromRaw(dt);
        MoveBy(CFix::Mul(step, vx), CFix::Mul(step, vy), CFix::Mul(step, vz));
    }

    // Runs after the move to see the new position. Each axis stops within one pixel of the target
    // or past it, so a large step can't run on; once both rest, the actor is put on the target
    // itself.
    if (toTarget)
    {
        const CFix one(1);
        const CFix sx = GetX();
        const CFix sy = GetY();
        if ((vx.raw < 0 && sx <= targetX + one) || (vx.raw > 0 && sx >= targetX - one))
            vx = CFix();
        if ((vy.raw < 0 && sy <= targetY + one) || (vy.raw > 0 && sy >= targetY - one))
            vy = CFix();
        if (vx.raw == 0 && vy.raw == 0)
        {
            MoveToXY(targetX, targetY);
            toTarget = 0;
            reached = 1;
        }
    }

    if (blinking && !scene->suspended)
    {
        // The reference and period both belong to the phase that is running. When it ends, hidden
        // flips and this phase's counter is refilled for its next turn.
        int& left = hidden ? hiddenLeft : visibleLeft;
        const int period = hidden ? hiddenTime : visibleTime;
        // A counter at 0 does not run, so a phase given 0 ticks has no timed end.
        if (left > 0)
        {
            left -= dt;
            if (left <= 0)
            {
                hidden = !hidden;
                if (blinkToggles > 0 && --blinkToggles == 0)
                    blinking = 0;
                left = period;
            }
        }
    }
}

namespace
{
// One axis of the edge limits: the near edge is 0, the far edge the view's.
int ClampAxis(int mayLeaveNear, int mayLeaveFar, int nearEdge, int farEdge, int viewFar, CFix* d)
{
    // The shift rounds down: a step of -0.5 from edge 0 counts as -1 and is stopped.
    if (!mayLeaveNear && d->raw <= 0 && nearEdge + (d->raw >> 8) < 0)
    {
        // Shortens the step to end on the edge: nearEdge 10 and a step of -20 give -10. For an
        // actor already outside, the sign turns and the result is 0, so the caller leaves it there
        // instead of pulling it back.
        d->raw = -nearEdge * 256;
        return d->raw < 0;
    }
    if (!mayLeaveFar && d->raw >= 0 && farEdge + (d->raw >> 8) > viewFar)
    {
        d->raw = (viewFar - farEdge) * 256;
        return d->raw > 0;
    }
    return 1;
}
} // namespace

int CActor::ClampMoveX(CFix* dx)
{
    return ClampAxis(mayLeaveLeft, mayLeaveRight, bounds.left, bounds.right, scene->view.right, dx);
}

int CActor::ClampMoveY(CFix* dy)
{
    return ClampAxis(mayLeaveTop, mayLeaveBottom, bounds.top, bounds.bottom, scene->view.bottom, dy);
}

// The clamps work on the bounds from before the move, so Redraw comes after them. Each axis is
// clamped by itself, which lets an actor slide along an edge.
void CActor::MoveBy(CFix dx, CFix dy, CFix dz)
{
    bool redraw = false;
    if (dz.raw != 0)
    {
        z += dz;
        // ResortActor stands first in the condition so that it runs whatever redrawOnDepth says.
        if (scene->ResortActor(this) || redrawOnDepth)
            redraw = true;
    }
    const CFix oldX = x;
    const CFix oldY = y;
    if (ClampMoveX(&dx))
        x += dx;
    if (ClampMoveY(&dy))
        y += dy;
    if (killOutside && IsOutsideScene())
        Kill();
    if (redraw || x != oldX || y != oldY)
        Redraw();
}

void CActor::MoveTo(CFix px, CFix py, CFix pz)
{
    MoveBy(px - GetX(), py - GetY(), pz - z);
}

void CActor::MoveToXY(CFix px, CFix py)
{
    MoveBy(px - GetX(), py - GetY(), CFix());
}

// The longer axis gets the full speed and the other a share by the slope, so both arrive together:
// dx 30, dy -15 and speed 60 give vx 60 and vy -30. Dividing by the longer distance avoids a zero
// divisor. speed should be positive, and moving is not set here, so StartMotion is needed if the
// actor is at rest.
void CActor::MoveToward(CFix px, CFix py, CFix speed)
{
    targetX = px;
    targetY = py;
    toTarget = 1;
    const CFix dx = px - GetX();
    const CFix dy = py - GetY();
    if (std::abs(dx.raw) > std::abs(dy.raw))
    {
        const CFix slope = CFix::Div(dy, dx);
        vx = dx.raw > 0 ? speed : -speed;
        vy = CFix::Mul(vx, slope);
    }
    else if (dy.raw != 0)
    {
        const CFix slope = CFix::Div(dx, dy);
        vy = dy.raw > 0 ? speed : -speed;
        vx = CFix::Mul(vy, slope);
    }
    else
    {
        // Already there: with both velocities zero, the next Tick sets reached.
        vx = vy = CFix();
    }
}

void CActor::SetX(CFix px)
{
    MoveBy(px - GetX(), CFix(), CFix());
}

void CActor::SetY(CFix py)
{
    MoveBy(CFix(), py - GetY(), CFix());
}

void CActor::SetZ(CFix pz)
{
    MoveBy(CFix(), CFix(), pz - z);
}

// The one-axis and triple forms call this virtual function, so an override such as CActorAnim's
// sees their changes too. AddVelocity works the same way.
void CActor::SetVelocity(CFix pvx, CFix pvy, CFix pvz)
{
    vx = pvx;
    vy = pvy;
    vz = pvz;
}

void CActor::SetVelocityTriple(CFix3 v)
{
    SetVelocity(v.x, v.y, v.z);
}

// X and Y clear the depth velocity, Z keeps the other two.
void CActor::SetVelocityX(CFix v)
{
    SetVelocity(v, vy, CFix());
}

void CActor::SetVelocityY(CFix v)
{
    SetVelocity(vx, v, CFix());
}

void CActor::SetVelocityZ(CFix v)
{
    SetVelocity(vx, vy, v);
}

void CActor::AddVelocity(CFix dvx, CFix dvy, CFix dvz)
{
    vx += dvx;
    vy += dvy;
    vz += dvz;
}

void CActor::AddVelocityTriple(CFix3 dv)
{
    AddVelocity(dv.x, dv.y, dv.z);
}

void CActor::AddVelocityX(CFix dv)
{
    AddVelocity(dv, CFix(), CFix());
}

void CActor::AddVelocityY(CFix dv)
{
    AddVelocity(CFix(), dv, CFix());
}

void CActor::AddVelocityZ(CFix dv)
{
    AddVelocity(CFix(), CFix(), dv);
}

// The velocity is kept, so StartMotion resumes the old motion.
void CActor::StopMotion()
{
    moving = 0;
}

void CActor::StartMotion()
{
    moving = 1;
}

int CActor::HandleEvent(const CInputEvent*)
{
    return 0;
}

int CActor::WantsEvent(const CInputEvent*)
{
    return 0;
}

// GetX stays the same if the scene's origin grows by the same dx. A pinned actor keeps its device
// position instead. Nothing is invalidated here.
void CActor::ScrollBy(CFix dx, CFix dy)
{
    if (pinned)
        return;
    x -= dx;
    y -= dy;
    RecalcBounds();
}

// Both the old and the new area are invalidated, or a moving actor would leave its picture behind.
// Hidden actors get new bounds too, since clamping and collision still read them.
void CActor::Redraw()
{
    if (!hidden)
        InvalidateBounds();
    RecalcBounds();
    if (!hidden)
        InvalidateBounds();
}

int CActor::IsOutsideScene() const
{
    return bounds.left > scene->view.right || bounds.top > scene->view.bottom || bounds.right < 0 ||
           bounds.bottom < 0;
}

// A 32 by 32 box gives 64 * 64 - 64 = 4032 raw, which is 15.75; an empty box gives -0.25.
CFix CActor::GetRadius() const
{
    return CFix::FromRaw((bounds.Width() + bounds.Height()) * 64 - 64);
}
