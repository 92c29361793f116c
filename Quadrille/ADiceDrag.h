#pragma once

#include "CActorDragGhost.h"

// The ghost die that follows the pointer while a die of the line half is
// dragged onto another die of its row; its shadow shows while it lies off
// the row. Leaving the board ends the drag as a drop.
class ADiceDrag : public CActorDragGhost
{
public:
    enum
    {
        Colours = 4
    };

    ADiceDrag(CScene* scene, CFix x, CFix y, CFix z);

    void Tick(int dt) override;

    void SetColourFace(int face, int colour);

    int colour;
};

// The one ghost of the game being played (null without one).
extern ADiceDrag* pDiceDrag;
