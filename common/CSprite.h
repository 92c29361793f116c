#pragma once

#include "CRect.h"

class CFileMM;
class MSurface;
class MTexture;

// One image from the asset file on the device: a texture drawn in the sprite
// batch (depth, mirroring, per-pixel alpha) or a plain surface copied into
// the back buffer. Owns its texture or surface.
class CSprite
{
public:
    // An empty sprite: no image, metrics 0.
    CSprite() { Clear(); }
    // Reads the 'rgba' chunk at the file position; another chunk, or a
    // picture that does not decode, raises CFileException.
    CSprite(CFileMM* file, int asTexture);
    ~CSprite();
    CSprite(const CSprite&) = delete;
    CSprite& operator=(const CSprite&) = delete;

    void Clear();

    // 1 when the pixel (x, y), mirrored as asked, is transparent. A surface,
    // or a texture that cannot be read, reports opaque (0).
    int IsTransparentAt(int x, int y, int mirrorY, int mirrorX) const;

    // Draws the src part of the image at dest: a texture at depth z (0 near,
    // 1 far) mirrored by flip, a surface copied into the back buffer. 0
    // without an image, else 1.
    int Draw(const CRect* dest, const CRect* src, float z, int flip);

    MTexture* texture;
    MSurface* surface;
    int asTexture;
    int originX;
    int originY;
    int width;
    int height;
};

// A new sprite read at the file position; CMemException if it cannot be
// allocated.
CSprite* LoadSprite(CFileMM* file, int asTexture);
