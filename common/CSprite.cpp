/*
 * Turns one image chunk of an asset file into a sprite, then draws it or tests single pixels of
 * it. The constructor makes either a texture or a surface and copies its size and origin, and Draw
 * and IsTransparentAt choose their path by which of the two pointers is set. When the device
 * cannot hold the picture both pointers stay null, the metrics stay 0 and Draw returns 0. Mirrored
 * drawing changes the transform of the shared sprite batch only around the one texture draw.
 */
#include "CSprite.h"

#include "CFileException.h"
#include "CFileMM.h"
#include "CMemException.h"
#include "MGraphics.h"
#include "MResult.h"
#include "MSurface.h"
#include "MTexture.h"
#include "Trace.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace
{
const int FlipX = 0x1;
const int FlipY = 0x10;

// The sprite batch's transform that mirrors about the destination: MTexture
// puts a mirrored image's position on the destination's far edge, so a
// scale of -1 plus twice that edge lands it back inside the destination.
void SetMirror(ID3DXSprite* sprite, const CRect* dest, int flip)
{
    const float sx = (flip & FlipX) ? -1.0f : 1.0f;
    const float sy = (flip & FlipY) ? -1.0f : 1.0f;
    // The transform maps x to 2 * right - x. With right = 140 and a width of 40, an image placed
    // at 140 spans 140 to 180 and comes out at 140 down to 100.
    const float tx = dest && (flip & FlipX) ? 2.0f * static_cast<float>(dest->right) : 0.0f;
    const float ty = dest && (flip & FlipY) ? 2.0f * static_cast<float>(dest->bottom) : 0.0f;
    const D3DXMATRIX m(sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, tx, ty, 0, 1);
    sprite->SetTransform(&m);
}
} // namespace

CSprite::CSprite(CFileMM* file, int mode)
{
    // Only one of the two pointers is assigned below, so the other must already be null for the
    // deletes here and in the destructor.
    Clear();
    CChunkHeader header;
    file->Descend(&header);
    if (header.id != ChunkIdRgba)
        throw CFileException("common/CSprite", 72);
    asTexture = mode;
    MCanvas* canvas = nullptr;
    if (asTexture)
    {
        texture = new (std::nothrow) MTexture(file);
        canvas = texture;
        Trace("Address of pTexture is 0x%X.\n", static_cast<unsigned>(reinterpret_cast<uintptr_t>(texture)));
    }
    else
    {
        surface = new (std::nothrow) MSurface(file, D3DFMT_UNKNOWN, 0, 0);
        canvas = surface;
        Trace("Address of pSurface is 0x%X.\n", static_cast<unsigned>(reinterpret_cast<uintptr_t>(surface)));
    }
    if (!canvas)
        throw CMemException("common/CSprite", 118);
    const int made = canvas->GetResult();
    if (made != 0)
    {
        // The destructor does not run for an object whose constructor throws, so the image is
        // released before the throw. The pointers are then nulled because without a throw the
        // sprite lives on and its destructor deletes them again.
        delete texture;
        delete surface;
        texture = nullptr;
        surface = nullptr;
        canvas = nullptr;
        // Data that does not decode is a damaged file, not a picture to leave
        // out; a device that cannot hold the picture leaves the sprite empty.
        if (made == MResultTgaUnsupported)
            throw CFileException("common/CSprite", 72);
    }
    if (canvas)
    {
        width = canvas->GetWidth();
        height = canvas->GetHeight();
        originX = canvas->GetOriginX();
        originY = canvas->GetOriginY();
    }
    // Reached for an empty sprite too, so a caller that reads several images in a row can go on
    // with the next chunk.
    file->Ascend();
}

CSprite::~CSprite()
{
    delete texture;
    delete surface;
}

void CSprite::Clear()
{
    texture = nullptr;
    surface = nullptr;
    asTexture = 1;
    originX = originY = 0;
    width = height = 0;
}

int CSprite::IsTransparentAt(int px, int py, int mirrorY, int mirrorX) const
{
    if (!texture)
        return 0;
    // Nothing of the image lies outside it.
    if (px < 0 || py < 0 || px >= width || py >= height)
        return 1;
    // Mirroring counts from the far edge: with width 40, px 0 reads column 39 and px 39 reads
    // column 0.
    const int tx = mirrorX ? width - 1 - px : px;
    const int ty = mirrorY ? height - 1 - py : py;
    int pitch = 0;
    const unsigned char* bits = static_cast<const unsigned char*>(texture->Lock(nullptr, &pitch, 0));
    if (!bits)
        return 0;
    const MGraphics* graphics = MGraphics::Instance();
    const int pixelSize = graphics && graphics->GetBitsPerPixel() != 32 ? 2 : 4;
    const unsigned char* pixel = bits + ty * pitch + tx * pixelSize;
    uint32_t value = 0;
    // A 2-byte pixel fills only the low half of the zeroed value, which is where the 16-bit masks
    // below look for alpha.
    std::memcpy(&value, pixel, pixelSize);
    int opaque = 0;
    // Eight-bit alpha counts as opaque from 128 on, four-bit alpha from 1 on. A format not listed
    // leaves opaque at 0 and so reports transparent.
    switch (texture->GetFormat())
    {
    case D3DFMT_A8R8G8B8:
        opaque = (value >> 24) >= 128;
        break;
    case D3DFMT_A4R4G4B4:
        opaque = ((value >> 12) & 0xF) > 0;
        break;
    case D3DFMT_A1R5G5B5:
        opaque = (value & 0x8000) != 0;
        break;
    default:
        break;
    }
    texture->UnLock(0);
    return opaque ? 0 : 1;
}

int CSprite::Draw(const CRect* dest, const CRect* src, float z, int flip)
{
    if (texture)
    {
        MGraphics* graphics = MGraphics::Instance();
        ID3DXSprite* sprite = graphics ? graphics->GetSprite() : nullptr;
        const int mirror = flip & (FlipX | FlipY);
        if (sprite && mirror)
            SetMirror(sprite, dest, mirror);
        texture->Draw(dest, src, z, flip, 0xFFFFFFFF);
        // Back to the identity, or whatever is drawn next in the batch would be mirrored as well.
        if (sprite && mirror)
            SetMirror(sprite, nullptr, 0);
        return 1;
    }
    if (surface)
    {
        // Only the top left corner of dest is used here, and z and flip have no effect on a
        // surface.
        const POINT to = {dest ? dest->left : 0, dest ? dest->top : 0};
        RECT from = {0, 0, 0, 0};
        if (src)
            from = {src->left, src->top, src->right, src->bottom};
        surface->CopyToBackBuffer(&to, src ? &from : nullptr);
        return 1;
    }
    return 0;
}

// The caller owns the result. If the constructor throws, the new expression frees the memory and
// the exception passes on to the caller.
CSprite* LoadSprite(CFileMM* file, int asTexture)
{
    CSprite* sprite = new (std::nothrow) CSprite(file, asTexture);
    if (!sprite)
        throw CMemException("common/CSprite", 118);
    Trace("Size of sprite object = %d.\n", static_cast<int>(sizeof(CSprite)));
    return sprite;
}
