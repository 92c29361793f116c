#include "ADiceDrag.h"

#include "ADice.h"
#include "CFileMM.h"
#include "CInputEvent.h"
#include "CScene.h"
#include "CSpriteA.h"

ADiceDrag* pDiceDrag = nullptr;

namespace
{
const CAnimParams kFrozen = {0, 0, 8.0f};

// The ghost's pictures are read with the dice's.
CSpriteArray* GhostSet(int colour)
{
    return ADice::assets.Frames(ADice::RowGhosts, colour);
}
} // namespace

ADiceDrag::ADiceDrag(CScene* owner, CFix px, CFix py, CFix pz)
    : CActorAnim(owner, px, py, pz, GhostSet(0), &kFrozen, 0, 0), pDragged(nullptr), bDragging(0), colour(0),
      pointerX(0), pointerY(0)
{
    stopped = 1;
    Hide();
    pShadow = new CActorAnim(owner, px, py, pz - CFix(2), ADice::assets.Frames(ADice::RowGhostShadow), &kFrozen, 0, 0);
    pShadow->stopped = 1;
    pShadow->Hide();
}

void ADiceDrag::SetColourFace(int face, int newColour)
{
    colour = newColour >= 0 && newColour < Colours ? newColour : 0;
    SetAnimation(GhostSet(colour), &kFrozen, 0, 0);
    SetFrame(face - 1);
    stopped = 1;
    if (pShadow)
    {
        pShadow->SetFrame(colour);
        pShadow->stopped = 1;
    }
}

void ADiceDrag::StartDieDrag(CFix dx, CFix dy, ADice* die)
{
    grabDx = dx;
    grabDy = dy;
    pDragged = die;
    bDragging = 1;
    if (die)
    {
        const CRect& b = die->GetBounds();
        bandTop = CFix(b.top) + scene->originY;
        bandBottom = CFix(b.bottom) + scene->originY;
    }
}

void ADiceDrag::StopDieDrag()
{
    bDragging = 0;
    pDragged = nullptr;
    Hide();
    if (pShadow)
        pShadow->Hide();
}

void ADiceDrag::NotePointer(int px, int py)
{
    pointerX = px;
    pointerY = py;
}

void ADiceDrag::Tick(int dt)
{
    CActorAnim::Tick(dt);
    if (!bDragging || !pDragged)
        return;
    const CFix gx = CFix(pointerX) + scene->originX + grabDx;
    const CFix gy = CFix(pointerY) + scene->originY + grabDy;
    MoveToXY(gx, gy);
    if (IsHidden())
        Show();

    // The shadow marks a ghost that lies off its row.
    const CFix top = CFix(bounds.top) + scene->originY;
    const CFix bottom = CFix(bounds.bottom) + scene->originY;
    const bool offRow = bottom <= bandTop || top >= bandBottom || gx > CFix(536) || gx < CFix(266);
    if (pShadow)
    {
        pShadow->MoveToXY(gx, gy);
        if (offRow)
            pShadow->Show();
        else
            pShadow->Hide();
    }

    if (gx < CFix(208) || gx > CFix(592) || gy < CFix(80) || gy > CFix(450))
    {
        // Leaving the board drops the die where it is.
        CInputEvent up;
        up.type = CInputEvent::LeftUp;
        up.x = 0;
        up.y = 0;
        ADice* die = pDragged;
        die->HandleEvent(&up);
    }
}
