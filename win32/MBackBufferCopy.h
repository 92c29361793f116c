#pragma once

#include <windows.h>
#include <d3d9.h>

// A picture's copy on the device, in the back buffer's format, that is
// copied into back buffer 0 with StretchRect: for a software renderer a
// same-format copy costs a fraction of drawing the picture as a sprite,
// and an upload of the pixels every frame more than either.
class MBackBufferCopy
{
public:
    MBackBufferCopy();
    ~MBackBufferCopy();
    MBackBufferCopy(const MBackBufferCopy&) = delete;
    MBackBufferCopy& operator=(const MBackBufferCopy&) = delete;

    // The copy, made from the system-memory surface when there is none;
    // null when it cannot be made.
    IDirect3DSurface9* Get(IDirect3DDevice9* device, IDirect3DSurface9* pixels);
    bool IsMade() const { return onDevice != nullptr; }
    void Release();
    // Every copy, released before the device is reset (each is made again
    // at its next use).
    static void ReleaseAll();

    // Cuts the source rectangle of a picture of that size and its
    // destination so that both lie inside the picture and the target; false
    // when nothing is left to copy.
    static bool Clip(RECT* from, POINT* to, int pictureWidth, int pictureHeight, int targetWidth, int targetHeight);
    // Copies the (clipped) source of the copy to the destination in the
    // back buffer; a COM result.
    static HRESULT Blit(IDirect3DDevice9* device, IDirect3DSurface9* copy, const RECT& from, POINT to,
                        IDirect3DSurface9* backBuffer);

private:
    IDirect3DSurface9* onDevice;
};
