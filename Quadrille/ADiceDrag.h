#pragma once

#include "CActorAnim.h"

class ADice;

// The ghost die that follows the pointer while a die of the line half is
// dragged onto another die of its row; its shadow shows while it lies off
// the row. Leaving the board ends the drag as a drop.
class ADiceDrag : public CActorAnim
{
public:
    enum
    {
        Colours = 4
    };

    ADiceDrag(CScene* scene, CFix x, CFix y, CFix z);

    void Tick(int dt) override;

    void SetColourFace(int face, int colour);
    // Grab offset: the die's position minus the pointer's (scene pixels).
    void StartDieDrag(CFix grabDx, CFix grabDy, ADice* die);
    void StopDieDrag();
    // The pointer in device pixels, as mouse events carry it.
    void NotePointer(int px, int py);
    int IsDragging() const { return bDragging; }

    // Reads the ghost faces from the file position, then entry 36.

    CFix grabDx;
    CFix grabDy;
    CFix bandTop;
    CFix bandBottom;
    ADice* pDragged;
    int bDragging;
    int colour;
    int pointerX;
    int pointerY;
    CActorAnim* pShadow;

};

// The one ghost of the game being played (null without one).
extern ADiceDrag* pDiceDrag;
