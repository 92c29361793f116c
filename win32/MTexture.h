#pragma once

#include "MBackBufferCopy.h"
#include "MCanvas.h"

#include <windows.h>
#include <d3d9.h>

#include <cstdint>

struct CRect;

// A picture as a managed texture, drawn through the sprite interface with
// alpha. The texture's sides are powers of two; the canvas keeps the
// picture's own size.
class MTexture : public MCanvas
{
public:
    // An empty texture of that size (one level).
    MTexture(int width, int height);
    // Decodes the TGA at the file position and builds it. A refused picture
    // makes no texture.
    explicit MTexture(BFile* file);
    ~MTexture() override;

    int LoadFromFile(const wchar_t* path, int width, int height) override;
    int SetImage(const MImage* source, int width, int height) override;
    int Build(int width, int height) override;
    void UpdateSize() override;

    int CreateTexture(int width, int height, int levels);
    // Flip bit 0x1 puts the x position at the destination's right edge, bit
    // 0x10 the y position at its bottom (the caller sets up the mirroring).
    int Draw(const CRect* destination, const CRect* source, float z, int flip, D3DCOLOR modulate);
    // Copies the source of the picture into the back buffer with its corner
    // at the destination's, as the sprite interface draws it unmirrored and
    // unscaled onto pixels nothing nearer was drawn on; nonzero, and nothing
    // done, when the texels are not an opaque picture at 32 bits or the source
    // leaves the picture (the caller draws the sprite instead).
    int CopyToBackBuffer(const CRect* destination, const CRect* source);
    // 1 while the texels are the built picture and every pixel of it is opaque.
    int IsOpaque() const { return opaque; }
    HRESULT Fill32(D3DCOLOR colour);
    HRESULT Fill16(WORD colour);
    // The texels of the area (null: all) of the level, null on failure.
    void* Lock(const RECT* area, int* pitch, int level);
    void UnLock(int level);

    IDirect3DTexture9* GetTexture() const { return texture; }
    D3DFORMAT GetFormat() const { return format; }
    int GetSerial() const { return serial; }
    // Changes whenever the texels may have changed.
    unsigned GetContentStamp() const { return contents; }

    static int NextPowerOfTwo(int n);
    // One pixel 0xRRGGBBAA as the texture stores it at that depth and format.
    static uint32_t PackTexel(uint32_t rgba, int bitsPerPixel, D3DFORMAT format);

private:
    void ReleaseTexture();
    void Touch();
    // The picture's texels in a new system-memory surface of the back
    // buffer's format; null on failure.
    IDirect3DSurface9* PicturePixels(IDirect3DDevice9* device, D3DFORMAT backBufferFormat);
    // 1 when the picture can be copied into the back buffer rather than drawn.
    bool CanCopy() const;
    // The picture's copy on the device, when it has none for its contents.
    void MakeDeviceCopy(IDirect3DDevice9* device);

    IDirect3DTexture9* texture;
    int serial;
    unsigned contents;
    D3DFORMAT format;
    int opaque = 0;
    // The contents the copy on the device was made from (or failed for).
    unsigned copyContents = 0;
    int copyFailed = 0;
    MBackBufferCopy onDevice;
    static int serialCounter;
};
