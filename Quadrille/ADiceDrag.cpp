#include "ADiceDrag.h"

#include "ADice.h"
#include "CScene.h"

ADiceDrag* pDiceDrag = nullptr;

namespace
{
const CAnimParams kFrozen = {0, 0, 8.0f};
} // namespace

// The ghost's pictures are read with the dice's.
ADiceDrag::ADiceDrag(CScene* owner, CFix px, CFix py, CFix pz)
    : CActorDragGhost(owner, px, py, pz, ADice::assets, ADice::RowGhosts, ADice::RowGhostShadow, &kFrozen, 0), colour(0)
{
    stopped = 1;
    Hide();
}

void ADiceDrag::SetColourFace(int face, int newColour)
{
    colour = newColour >= 0 && newColour < Colours ? newColour : 0;
    SetAnimation(GhostFrames(colour), &kFrozen, 0, 0);
    SetFrame(face - 1);
    stopped = 1;
    ShadowShows(colour);
}

void ADiceDrag::Tick(int dt)
{
    CActorAnim::Tick(dt);
    if (!Following())
        return;
    const CFixPoint g = Target();
    MoveToXY(g.x, g.y);
    if (IsHidden())
        Show();

    // The shadow marks a ghost that lies off its row.
    const CFix top = CFix(bounds.top) + scene->originY;
    const CFix bottom = CFix(bounds.bottom) + scene->originY;
    PlaceShadow(g.x, g.y, bottom <= bandTop || top >= bandBottom || g.x > CFix(536) || g.x < CFix(266));

    // Leaving the board drops the die where it is.
    if (g.x < CFix(208) || g.x > CFix(592) || g.y < CFix(80) || g.y > CFix(450))
        DropWhereItIs();
}
