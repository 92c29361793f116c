/*
 * Holds the state of one drag and works out from it where the ghost belongs. StartDieDrag stores
 * the grab offset and the actor, NotePointer updates the pointer, and Target combines them until
 * StopDieDrag ends the drag.
 */
#include "CActorDragGhost.h"

#include "CInputEvent.h"
#include "CScene.h"
#include "CSceneAssets.h"

// The shadow lies at the ghost's place, 2 depth units nearer, stopped and hidden.
CActorDragGhost::CActorDragGhost(CScene* owner, CFix px, CFix py, CFix pz, const CSceneAssets& table, int row,
                                 int shadowRow, const CAnimParams* ghostParams, int ghostOnce)
    : CActorAnim(owner, px, py, pz, table.Frames(row, 0), ghostParams, 0, ghostOnce), pTable(&table), ghostRow(row)
{
    // The shadow joins the scene as an actor of its own, and the scene deletes it.
    pShadow = new CActorAnim(owner, px, py, pz - CFix(2), table.Frames(shadowRow), ghostParams, 0, ghostOnce);
    pShadow->stopped = 1;
    pShadow->Hide();
}

CSpriteArray* CActorDragGhost::GhostFrames(int colour) const
{
    return pTable->Frames(ghostRow, colour);
}

void CActorDragGhost::ShadowShows(int colour)
{
    if (!pShadow)
        return;
    pShadow->SetFrame(colour);
    // Keeps the shadow's Tick from stepping on to another colour's frame.
    pShadow->stopped = 1;
}

void CActorDragGhost::StartDieDrag(CFix dx, CFix dy, CActor* dragged)
{
    grabDx = dx;
    grabDy = dy;
    pDragged = dragged;
    bMotion = 1;
    // Without an actor the band keeps its former values and Following() stays 0.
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

CFixPoint CActorDragGhost::Target() const
{
    // With the pointer at 100, origin 4 and grab offset 6 the ghost stands at 110, so the offset
    // must be measured in scene coordinates.
    return {CFix(pointerX) + scene->originX + grabDx, CFix(pointerY) + scene->originY + grabDy};
}

void CActorDragGhost::PlaceShadow(CFix sx, CFix sy, bool shown)
{
    if (!pShadow)
        return;
    // Moved even when it is to be hidden, so its position stays current.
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
    // pDragged must be set here, which Following() tells.
    pDragged->HandleEvent(&up);
}
