#pragma once

#include "CActor.h"

// An invisible rectangle that sends its command to the top scene as a
// key-down when clicked.
class CActorHotspot : public CActor
{
public:
    // The rectangle in scene pixels; the actor stands at its centre.
    CActorHotspot(CScene* scene, int left, int top, int right, int bottom, CFix z, int command);

    int HandleEvent(const CInputEvent* event) override;
    int WantsEvent(const CInputEvent* event) override;
    void RecalcBounds() override;
    void Draw(const CRect* clip) override;
    void GetCentre(CFix* cx, CFix* cy) override;

    int enabled;
    int command;
};
