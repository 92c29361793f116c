/*
 * Places one image in the scene and draws the part of it that lies under the clip. Position, image
 * origin and flip code together give the bounds, and Draw relies on those bounds to find the
 * source rectangle.
 */
#include "CActorSprite.h"

#include "CScene.h"
#include "CSprite.h"

CActorSprite::CActorSprite(CScene* owner, CFix px, CFix py, CFix pz, CSprite* sprite, int onDepth)
    : CActor(owner, px, py, pz, CollisionNone, ShapeRect), image(sprite), redrawOnDepthSetting(onDepth)
{
    redrawOnDepth = onDepth;
    RecalcBounds();
    if (!hidden)
        scene->Invalidate(&bounds);
}

CActorSprite::CActorSprite(CScene* owner, CFix px, CFix py, CFix pz, int onDepth)
    : CActor(owner, px, py, pz, CollisionNone, ShapeRect), image(nullptr), redrawOnDepthSetting(onDepth)
{
    redrawOnDepth = onDepth;
}

CSprite* CActorSprite::GetImage()
{
    return image;
}

void CActorSprite::SetSprite(CSprite* sprite)
{
    image = sprite;
    Redraw();
}

void CActorSprite::RecalcBounds()
{
    // Without an image the previous bounds stay.
    if (!image)
        return;
    const int w = image->width;
    const int h = image->height;
    // Mirroring turns the image about the actor's position: with x 100, origin -10 and width 40 it
    // spans 90 to 130 plain and 70 to 110 mirrored.
    const int left = (flip & FlipHorizontal) ? (x.raw >> 8) - w - image->originX : (x.raw >> 8) + image->originX;
    const int top = (flip & FlipVertical) ? (y.raw >> 8) - h - image->originY : (y.raw >> 8) + image->originY;
    bounds = {left, top, left + w, top + h};
}

void CActorSprite::GetCentre(CFix* cx, CFix* cy)
{
    if (!image)
    {
        CActor::GetCentre(cx, cy);
        return;
    }
    // Positions hold 256 units per pixel, so half the width is width * 128. Origin -10 and width
    // 40 give 2560, ten pixels from x.
    const int dx = image->originX * 256 + image->width * 128;
    const int dy = image->originY * 256 + image->height * 128;
    *cx = CFix::FromRaw(GetX().raw + ((flip & FlipHorizontal) ? -dx : dx));
    *cy = CFix::FromRaw(GetY().raw + ((flip & FlipVertical) ? -dy : dy));
}

CFixPoint CActorSprite::GetCentrePoint()
{
    CFix cx, cy;
    GetCentre(&cx, &cy);
    return CFixPoint(cx, cy);
}

void CActorSprite::Draw(const CRect* clip)
{
    if (!image || !clip)
        return;
    // The part of the image under the clip. A mirrored texture shows its far
    // side there, so the source is taken from the mirrored position
    // (surfaces are never mirrored).
    CRect src = {clip->left - bounds.left, clip->top - bounds.top, clip->right - bounds.left,
                 clip->bottom - bounds.top};
    const int mirrors = image->asTexture ? flip : 0;
    // In an image 40 wide, columns 0 to 10 under the clip come from 30 to 40. Left and right swap
    // roles to keep the rectangle ordered.
    if (mirrors & FlipHorizontal)
        src = {image->width - src.right, src.top, image->width - src.left, src.bottom};
    if (mirrors & FlipVertical)
        src = {src.left, image->height - src.bottom, src.right, image->height - src.top};
    image->Draw(clip, &src, static_cast<float>(z.raw) / 256.0f / 32767.0f, flip);
}
