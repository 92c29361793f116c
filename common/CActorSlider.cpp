/*
 * Lets the mouse drag a thumb along one axis and reports each new value as a key-down to its
 * scene. A press takes the capture, moves are then clamped and passed to SetValue, and release
 * gives the capture back. SetValue keeps position, fraction and thumb frame in step with the
 * value.
 */
#include "CActorSlider.h"

#include "CScene.h"
#include "CSpriteA.h"

CActorSlider::CActorSlider(CScene* owner, CFix3 position, int lowest, int highest, int start, int code,
                           CSprite* thumb, int isVertical)
    : CActorSprite(owner, position.x, position.y, position.z, thumb, 0), fraction(0.0f), value(start),
      minValue(lowest), maxValue(highest), limit(highest + 1), notifyCode(code), dragging(0),
      vertical(isVertical), thumbFrames(nullptr)
{
    SetRange(lowest, highest, start);
}

void CActorSlider::SetRange(int lowest, int highest, int start)
{
    dragging = 0;
    collisionRole = CollisionNone;
    minValue = lowest;
    maxValue = highest;
    // One past the maximum, so clamped drags do not reach it unless limit is lowered afterwards.
    limit = highest + 1;
    SetValue(start);
    fraction = GetFraction();
}

float CActorSlider::GetFraction() const
{
    const int span = maxValue - minValue;
    if (span == 0)
        return 0.0f;
    // Vertical sliders count from the bottom: in a range of 100 to 300, value 150 gives 0.25
    // horizontally but 0.75 vertically. An empty range has already returned 0.
    const int part = vertical ? maxValue - value : value - minValue;
    return static_cast<float>(part) / static_cast<float>(span);
}

int CActorSlider::ClampValue(int v) const
{
    if (v < minValue)
        return minValue;
    if (v > maxValue)
        return maxValue;
    return v;
}

void CActorSlider::SetValue(int v)
{
    value = v;
    if (vertical)
        SetY(CFix(v));
    else
        SetX(CFix(v));
    fraction = GetFraction();
    UpdateThumb();
    Redraw();
}

void CActorSlider::UpdateThumb()
{
    if (!thumbFrames)
        return;
    // Frame 0 is idle and 1 dragged; 2 and 3 are the same pair for values at or above limit.
    const int index = (dragging ? 1 : 0) + (value >= limit ? 2 : 0);
    if (CSprite* frame = thumbFrames->GetAt(index))
        SetSprite(frame);
}

int CActorSlider::WantsEvent(const CInputEvent* event)
{
    if (hidden)
        return 0;
    return event->type == CInputEvent::MouseMove || event->type == CInputEvent::LeftDown ||
           event->type == CInputEvent::LeftUp;
}

int CActorSlider::HandleEvent(const CInputEvent* event)
{
    switch (event->type)
    {
    case CInputEvent::LeftDown:
        CScene::SetCapture(this);
        dragging = 1;
        return 1;
    case CInputEvent::LeftUp:
        if (CScene::GetCaptureActor() == this)
            CScene::SetCapture(nullptr);
        dragging = 0;
        return 1;
    case CInputEvent::MouseMove:
    {
        if (CScene::GetCaptureActor() != this || !scene->acceptsDrags)
            return 0;
        const int pos = vertical ? event->y + scene->originY.Floor() : event->x + scene->originX.Floor();
        // For a range of 100 to 300 the drag ends below 85 or above 315; a move to 316 still sets
        // 300.
        if (pos < minValue - DragTolerance || pos > maxValue + DragTolerance)
        {
            // Too far off: the drag ends, but this move still counts.
            CScene::SetCapture(nullptr);
            dragging = 0;
        }
        const int clamped = ClampValue(pos);
        if (clamped != value)
        {
            // The value is stored before the key goes out, so its handler can read the new one.
            // Code 0 sends nothing.
            SetValue(clamped);
            if (notifyCode)
                scene->OnKeyDown(notifyCode);
        }
        scene->OnMouseMove(event->x, event->y);
        return 1;
    }
    default:
        return 0;
    }
}
