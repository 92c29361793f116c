/*
 * Turns a left click on an invisible rectangle into a key-down command; it draws nothing and its
 * bounds are fixed at construction.
 */
#include "CActorHotspot.h"

#include "CScene.h"

CActorHotspot::CActorHotspot(CScene* owner, int left, int top, int right, int bottom, CFix pz, int code)
    : CActor(owner, CFix((left + right) / 2), CFix((top + bottom) / 2), pz, CollisionNone, ShapeRect), enabled(1),
      command(code)
{
    // Bounds are relative to the scene origin: left 100 with origin 20 gives 80. RecalcBounds is
    // empty so that it cannot replace them.
    const int ox = owner->originX.Floor();
    const int oy = owner->originY.Floor();
    bounds = {left - ox, top - oy, right - ox, bottom - oy};
}

int CActorHotspot::WantsEvent(const CInputEvent* event)
{
    return enabled && event->type == CInputEvent::LeftDown;
}

int CActorHotspot::HandleEvent(const CInputEvent* event)
{
    if (event->type != CInputEvent::LeftDown)
        return 0;
    SendKeyDown(command);
    return 1;
}

void CActorHotspot::RecalcBounds() {}

void CActorHotspot::Draw(const CRect*) {}

void CActorHotspot::GetCentre(CFix* cx, CFix* cy)
{
    *cx = GetX();
    *cy = GetY();
}
