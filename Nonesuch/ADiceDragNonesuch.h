#pragma once

#include "CActorAnim.h"

class ADiceNonesuch;

// The ghost die that follows the pointer while a die of the active row is
// dragged onto another; its shadow shows while it lies off the row it
// started on. Leaving the drag area ends the drag as a failed drop.
class ADiceDragNonesuch : public CActorAnim
{
public:
    enum
    {
        Colours = 5
    };

    ADiceDragNonesuch(CScene* scene, CFix x, CFix y, CFix z);

    void Tick(int dt) override;

    void SetGhostColour(int colour);
    void SetGhostDie(int face, int colour);
    // Grab offset: the die's position minus the pointer's (logical pixels).
    void StartDieDrag(CFix grabDx, CFix grabDy, ADiceNonesuch* die);
    void StopDieDrag();
    // The pointer in device pixels, as mouse events carry it.
    void NotePointer(int px, int py);
    int IsDragging() const { return bMotion; }
    // The ghost's rectangle on the logical screen.
    CRect LogicalBounds() const;

    int bMotion;
    int iColour;
    CFix grabDx;
    CFix grabDy;
    int bandTop;
    int bandBottom;
    CActorAnim* pShadow;
    ADiceNonesuch* pDragged;
    int pointerX;
    int pointerY;
};

// The one ghost of the game being played (null without one).
extern ADiceDragNonesuch* pDiceDragNonesuch;
