#pragma once

#include "CActorAnim.h"
#include "CFixPoint.h"

class CSceneAssets;

// The ghost that follows the pointer while an actor is dragged onto
// another: it keeps where the actor was grabbed, the pointer and a shadow
// the game shows where it likes. The game's Tick places it; a drag that
// leaves the game's area ends as a drop where it is.
class CActorDragGhost : public CActorAnim
{
public:
    // Its frames: row ghostRow of the table, one array per colour, colour 0
    // first; the shadow's: row shadowRow, one frame per colour. Both play
    // with the same params.
    CActorDragGhost(CScene* scene, CFix x, CFix y, CFix z, const CSceneAssets& table, int ghostRow, int shadowRow,
                    const CAnimParams* params, int playOnce);

    // Grab offset: the dragged actor's position minus the pointer's.
    void StartDieDrag(CFix grabDx, CFix grabDy, CActor* dragged);
    // Both the ghost and its shadow hidden.
    void StopDieDrag();
    // The pointer in device pixels, as mouse events carry it.
    void NotePointer(int px, int py);
    int IsDragging() const { return bMotion; }

    int bMotion = 0;
    CFix grabDx;
    CFix grabDy;
    // The dragged actor's top and bottom on the logical screen when the drag began.
    CFix bandTop;
    CFix bandBottom;
    CActor* pDragged = nullptr;
    int pointerX = 0;
    int pointerY = 0;
    CActorAnim* pShadow = nullptr;

protected:
    CSpriteArray* GhostFrames(int colour) const;
    // The shadow's frame for the ghost's colour, stopped.
    void ShadowShows(int colour);
    int Following() const { return bMotion && pDragged; }
    // Where the ghost belongs: the pointer plus the grab offset, on the logical screen.
    CFixPoint Target() const;
    void PlaceShadow(CFix x, CFix y, bool shown);
    // The dragged actor takes a left release at (0, 0).
    void DropWhereItIs();

private:
    const CSceneAssets* pTable;
    int ghostRow;
};
