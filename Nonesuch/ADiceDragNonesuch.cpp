#include "ADiceDragNonesuch.h"

#include "ADiceNonesuch.h"
#include "CFileMM.h"
#include "CInputEvent.h"
#include "CScene.h"
#include "CSpriteA.h"
#include "NonesuchRules.h"
#include "Random.h"
#include "DeleteAndClear.h"

ADiceDragNonesuch* pDiceDragNonesuch = nullptr;

namespace
{
const CAnimParams kStill = {0, 0, 1.0f};

// The ghost's pictures are read with the dice's.
CSpriteArray* GhostSet(int colour)
{
    return ADiceNonesuch::assets.Frames(ADiceNonesuch::RowGhosts, colour);
}
} // namespace

ADiceDragNonesuch::ADiceDragNonesuch(CScene* owner, CFix px, CFix py, CFix pz)
    : CActorAnim(owner, px, py, pz, GhostSet(0), &kStill, 0, 1), bMotion(0), iColour(Random(4)), bandTop(0),
      bandBottom(0), pDragged(nullptr), pointerX(0), pointerY(0)
{
    pShadow = new CActorAnim(owner, px, py, pz - CFix(2), ADiceNonesuch::assets.Frames(ADiceNonesuch::RowGhostShadow),
                             &kStill, 0, 1);
    pShadow->stopped = 1;
    pShadow->Hide();
    SetGhostColour(0);
    stopped = 1;
    Hide();
}

void ADiceDragNonesuch::SetGhostColour(int colour)
{
    iColour = colour >= 0 && colour < Colours ? colour : 0;
    SetAnimation(GhostSet(iColour), &kStill, 0, 0);
    Rewind();
    stopped = 1;
    if (pShadow)
    {
        pShadow->SetFrame(iColour);
        pShadow->stopped = 1;
    }
}

void ADiceDragNonesuch::SetGhostDie(int face, int colour)
{
    SetGhostColour(colour);
    SetFrame(face - 1);
}

void ADiceDragNonesuch::StartDieDrag(CFix dx, CFix dy, ADiceNonesuch* die)
{
    grabDx = dx;
    grabDy = dy;
    pDragged = die;
    bMotion = 1;
    if (die)
    {
        const CRect& b = die->GetBounds();
        bandTop = b.top + scene->originY.raw / 256;
        bandBottom = b.bottom + scene->originY.raw / 256;
    }
}

void ADiceDragNonesuch::StopDieDrag()
{
    bMotion = 0;
    pDragged = nullptr;
    Hide();
    if (pShadow)
        pShadow->Hide();
}

void ADiceDragNonesuch::NotePointer(int px, int py)
{
    pointerX = px;
    pointerY = py;
}

CRect ADiceDragNonesuch::LogicalBounds() const
{
    const int ox = scene->originX.raw / 256, oy = scene->originY.raw / 256;
    return {bounds.left + ox, bounds.top + oy, bounds.right + ox, bounds.bottom + oy};
}

void ADiceDragNonesuch::Tick(int dt)
{
    if (bMotion && pDragged)
    {
        const CFix gx = CFix(pointerX) + scene->originX + grabDx;
        const CFix gy = CFix(pointerY) + scene->originY + grabDy;
        if (gx.raw != GetX().raw || gy.raw != GetY().raw)
            Show();
        MoveToXY(gx, gy);
        const int x = gx.raw / 256, y = gy.raw / 256;
        if (pShadow)
        {
            pShadow->MoveToXY(gx, gy);
            if (NonesuchRules::GhostShadowShown(LogicalBounds(), x, bandTop, bandBottom))
                pShadow->Show();
            else
                pShadow->Hide();
        }
        if (NonesuchRules::GhostLeavesArea(x, y))
        {
            // Out of the area: the drag ends where it is, as a failed drop.
            CInputEvent up;
            up.type = CInputEvent::LeftUp;
            up.x = 0;
            up.y = 0;
            pDragged->HandleEvent(&up);
        }
    }
    CActorAnim::Tick(dt);
}
