#pragma once

#include "CActorDragGhost.h"

// The ghost die that follows the pointer while a die of the active row is
// dragged onto another; its shadow shows while it lies off the row it
// started on. Leaving the drag area ends the drag as a failed drop.
class ADiceDragNonesuch : public CActorDragGhost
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
    // The ghost's rectangle on the logical screen.
    CRect LogicalBounds() const;

    int iColour;
};

// The one ghost of the game being played (null without one).
extern ADiceDragNonesuch* pDiceDragNonesuch;
