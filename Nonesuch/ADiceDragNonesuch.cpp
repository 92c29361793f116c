/*
 * Shows a copy of a die that trails the pointer during a drag. SetGhostDie dresses it at the
 * press, then Tick moves it to its target, decides about its shadow and ends the drag once the
 * position leaves the permitted area.
 */
#include "ADiceDragNonesuch.h"

#include "ADiceNonesuch.h"
#include "CScene.h"
#include "NonesuchRules.h"
#include "Random.h"

ADiceDragNonesuch* pDiceDragNonesuch = nullptr;

namespace
{
const CAnimParams kStill = {0, 0, 1.0f};
} // namespace

// The ghost's pictures are read with the dice's.
ADiceDragNonesuch::ADiceDragNonesuch(CScene* owner, CFix px, CFix py, CFix pz)
    : CActorDragGhost(owner, px, py, pz, ADiceNonesuch::assets, ADiceNonesuch::RowGhosts, ADiceNonesuch::RowGhostShadow,
                      &kStill, 1),
      iColour(Random(4))
{
    SetGhostColour(0);
    stopped = 1;
    Hide();
}

void ADiceDragNonesuch::SetGhostColour(int colour)
{
    iColour = colour >= 0 && colour < Colours ? colour : 0;
    SetAnimation(GhostFrames(iColour), &kStill, 0, 0);
    Rewind();
    stopped = 1;
    ShadowShows(iColour);
}

void ADiceDragNonesuch::SetGhostDie(int face, int colour)
{
    SetGhostColour(colour);
    // SetGhostColour rewinds the animation, so the frame is chosen after it. Frames count from 0:
    // face 6 is frame 5.
    SetFrame(face - 1);
}

CRect ADiceDragNonesuch::LogicalBounds() const
{
    const int ox = scene->originX.raw / 256, oy = scene->originY.raw / 256;
    return {bounds.left + ox, bounds.top + oy, bounds.right + ox, bounds.bottom + oy};
}

void ADiceDragNonesuch::Tick(int dt)
{
    if (Following())
    {
        const CFixPoint g = Target();
        // Show is called once the target differs from the present position, so a press without
        // movement does not reach it.
        if (g.x.raw != GetX().raw || g.y.raw != GetY().raw)
            Show();
        MoveToXY(g.x, g.y);
        const int x = g.x.raw / 256, y = g.y.raw / 256;
        PlaceShadow(g.x, g.y,
                    NonesuchRules::GhostShadowShown(LogicalBounds(), x, bandTop.raw / 256, bandBottom.raw / 256));
        // Out of the area: the drag ends where it is, as a failed drop.
        if (NonesuchRules::GhostLeavesArea(x, y))
            DropWhereItIs();
    }
    CActorAnim::Tick(dt);
}
