#include "CActorDragGhost.h"

#include "CInputEvent.h"
#include "CScene.h"

void CActorDragGhost::StartDieDrag(CFix dx, CFix dy, CActor* dragged)
{
    grabDx = dx;
    grabDy = dy;
    pDragged = dragged;
    bMotion = 1;
    if (dragged)
    {
        const CRect& b = dragged->GetBounds();
        bandTop = CFix(b.top) + scene->originY;
        bandBottom = CFix(b.bottom) + scene->originY;
    }
}

void CActorDragGhost::StopDieDrag()
{
    bMotion = 0;
    pDragged = nullptr;
    Hide();
    if (pShadow)
        pShadow->Hide();
}

void CActorDragGhost::NotePointer(int px, int py)
{
    pointerX = px;
    pointerY = py;
}

void CActorDragGhost::MakeShadow(CSpriteArray* shadowFrames, const CAnimParams* shadowParams, int shadowOnce)
{
    pShadow = new CActorAnim(scene, GetX(), GetY(), GetZ() - CFix(2), shadowFrames, shadowParams, 0, shadowOnce);
    pShadow->stopped = 1;
    pShadow->Hide();
}

CFixPoint CActorDragGhost::Target() const
{
    return {CFix(pointerX) + scene->originX + grabDx, CFix(pointerY) + scene->originY + grabDy};
}

void CActorDragGhost::PlaceShadow(CFix sx, CFix sy, bool shown)
{
    if (!pShadow)
        return;
    pShadow->MoveToXY(sx, sy);
    if (shown)
        pShadow->Show();
    else
        pShadow->Hide();
}

void CActorDragGhost::DropWhereItIs()
{
    CInputEvent up;
    up.type = CInputEvent::LeftUp;
    up.x = 0;
    up.y = 0;
    pDragged->HandleEvent(&up);
}
