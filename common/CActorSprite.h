#pragma once

#include "CActor.h"

class CSprite;

// An actor that shows one image. Its bounds come from the image's size and
// origin; it may be mirrored by its flip code.
class CActorSprite : public CActor
{
public:
    // image may be null; the actor does not own it.
    CActorSprite(CScene* scene, CFix x, CFix y, CFix z, CSprite* image, int redrawOnDepth);
    // No image yet: the bounds stay empty until one is set.
    CActorSprite(CScene* scene, CFix x, CFix y, CFix z, int redrawOnDepth);

    CSprite* GetImage() override;
    // In scene coordinates, mirrored with the image.
    void GetCentre(CFix* cx, CFix* cy) override;
    CFixPoint GetCentrePoint() override;
    void RecalcBounds() override;
    void Draw(const CRect* clip) override;

    void SetSprite(CSprite* sprite);

    CSprite* image;
    int redrawOnDepthSetting;
};
