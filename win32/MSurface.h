#pragma once

#include "MBackBufferCopy.h"
#include "MCanvas.h"

#include <windows.h>
#include <d3d9.h>

#include <cstdint>

// A picture as a system-memory plain surface, copied into the back buffer
// (full-screen backgrounds that need no blending).
class MSurface : public MCanvas
{
public:
    // Decodes the TGA at the file position and builds it in format (0: the
    // back buffer's) at width x height (0, 0: the picture's size). A refused
    // picture makes no surface.
    MSurface(BFile* file, D3DFORMAT format, int width, int height);
    ~MSurface() override;

    int LoadFromFile(const wchar_t* path, int width, int height) override;
    int SetImage(const MImage* source, int width, int height) override;
    int Build(int width, int height) override;
    int GetWidth() override;
    int GetHeight() override;
    void UpdateSize() override;

    int CreateSurface(int width, int height);
    // Copies the source rectangle (null: all) to the destination in back
    // buffer 0, cut to the back buffer; nothing to copy is no error. The
    // pixels go to the device once, into a copy there, and each frame copies
    // from that copy: an upload of a whole background every frame costs a
    // software renderer more than the rest of the frame.
    int CopyToBackBuffer(const POINT* destination, const RECT* source);
    IDirect3DSurface9* GetSurface() const { return surface; }
    D3DFORMAT GetFormat() const { return format; }

    // One pixel 0xRRGGBBAA as the surface stores it at that depth and format.
    static uint32_t PackPixel(uint32_t rgba, int bitsPerPixel, D3DFORMAT format);

private:
    void ReleaseSurface();

    IDirect3DSurface9* surface;
    MBackBufferCopy onDevice;
    D3DFORMAT format;
    unsigned contents = 0;
};
