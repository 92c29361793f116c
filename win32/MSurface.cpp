/*
 * Holds a picture in a system-memory Direct3D surface and copies it unscaled into the back buffer.
 * Build takes the decoded image, makes the surface through CreateSurface and packs the pixels;
 * LoadFromFile lets D3DX fill the surface instead. CopyToBackBuffer adds a command to the draw
 * record while one is recording, and otherwise clips and copies at once, first from the copy on
 * the device, then from the surface itself. CreateSurface overwrites the pointer, so
 * ReleaseSurface has to come before it; that also drops the device copy.
 */
#include "MSurface.h"

#include "CDrawRecord.h"
#include "MDrawCommand.h"
#include "MGraphics.h"
#include "MImage.h"
#include "MResult.h"
#include "ReleaseInterface.h"

#include <d3dx9.h>

#include <cstring>

namespace
{
// Rounds down: 255 gives top itself, and 128 with top 31 gives 3968 / 255 = 15.
uint32_t Scale(uint32_t channel, uint32_t top) { return channel * top / 255; }
} // namespace

MSurface::MSurface(BFile* file, D3DFORMAT surfaceFormat, int w, int h)
    : MCanvas(file), surface(nullptr), format(surfaceFormat)
{
    if (format == 0)
        format = MGraphics::Get() ? MGraphics::Get()->GetBackBufferFormat() : D3DFMT_UNKNOWN;
    if (result == 0)
        result = BuildAndFreeImage(w, h);
}

MSurface::~MSurface()
{
    ReleaseSurface();
}

void MSurface::ReleaseSurface()
{
    onDevice.Release();
    ReleaseInterface(surface);
}

// At 32 bits the alpha byte moves from the bottom to the top, whatever the format: 0x11223344
// becomes 0x44112233. In A1R5G5B5 a nonzero alpha sets the top bit, so 0xFF000001 gives 0xFC00.
uint32_t MSurface::PackPixel(uint32_t rgba, int bitsPerPixel, D3DFORMAT pixelFormat)
{
    const uint32_t r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF, a = rgba & 0xFF;
    if (bitsPerPixel == 32)
        return (a << 24) | (r << 16) | (g << 8) | b;
    if (pixelFormat == D3DFMT_R5G6B5)
        return (Scale(r, 31) << 11) | (Scale(g, 63) << 5) | Scale(b, 31);
    const uint32_t x1r5g5b5 = (Scale(r, 31) << 10) | (Scale(g, 31) << 5) | Scale(b, 31);
    if (pixelFormat == D3DFMT_A1R5G5B5 && a)
        return x1r5g5b5 | 0x8000;
    return x1r5g5b5;
}

int MSurface::CreateSurface(int w, int h)
{
    MGraphics* graphics = MGraphics::Get();
    IDirect3DDevice9* device = graphics ? graphics->GetDevice() : nullptr;
    if (!device)
        return MResultNoSurface;
    IDirect3DSurface9* made = nullptr;
    // UpdateSurface, the fallback in CopyToBackBuffer, needs a system-memory source in the back
    // buffer's format.
    if (FAILED(device->CreateOffscreenPlainSurface(w, h, format, D3DPOOL_SYSTEMMEM, &made, nullptr)) || !made)
        return MResultNoSurface;
    surface = made;
    // Recorded copies carry this stamp, since the object's address stays the same after a rebuild.
    contents = CDrawRecord::NewContentStamp();
    return 0;
}

int MSurface::SetImage(const MImage* source, int w, int h)
{
    const int copied = CopyImage(source);
    if (copied)
        return copied;
    return Build(w, h);
}

int MSurface::Build(int w, int h)
{
    ReleaseSurface();
    if (!image || !image->pixels)
        return MResultNoImage;
    // One zero is enough to replace both: 0 x 480 also gives the picture's own size.
    if (w == 0 || h == 0)
    {
        w = image->width;
        h = image->height;
    }
    const int made = CreateSurface(w, h);
    if (made)
        return made;
    D3DLOCKED_RECT locked = {};
    if (FAILED(surface->LockRect(&locked, nullptr, 0)))
        return MResultSurfaceLock;
    if (!locked.pBits)
    {
        surface->UnlockRect();
        return MResultSurfaceLock;
    }

    // The pixel size written follows the display depth and not the surface format, so a format
    // given to the constructor must have that depth.
    const int bits = MGraphics::Get()->GetBitsPerPixel();
    // Only the overlap is written: a 640 x 480 picture in an 800 x 600 surface fills 640 columns
    // of 480 rows, and a smaller surface cuts the picture.
    const int rows = h < image->height ? h : image->height;
    const int columns = w < image->width ? w : image->width;
    BYTE* row = static_cast<BYTE*>(locked.pBits);
    for (int y = 0; y < rows; ++y, row += locked.Pitch)
        for (int x = 0; x < columns; ++x)
        {
            const uint32_t value = PackPixel(image->Pixel(x, y), bits, format);
            if (bits == 32)
                reinterpret_cast<uint32_t*>(row)[x] = value;
            else if (bits == 16)
                reinterpret_cast<uint16_t*>(row)[x] = static_cast<uint16_t>(value);
        }
    surface->UnlockRect();
    UpdateSize();
    UpdateOrigin();
    return 0;
}

int MSurface::GetWidth()
{
    D3DSURFACE_DESC desc;
    return surface && SUCCEEDED(surface->GetDesc(&desc)) ? static_cast<int>(desc.Width) : 0;
}

int MSurface::GetHeight()
{
    D3DSURFACE_DESC desc;
    return surface && SUCCEEDED(surface->GetDesc(&desc)) ? static_cast<int>(desc.Height) : 0;
}

void MSurface::UpdateSize()
{
    width = GetWidth();
    height = GetHeight();
}

int MSurface::LoadFromFile(const wchar_t* path, int, int)
{
    ReleaseSurface();
    D3DXIMAGE_INFO info;
    if (FAILED(D3DXGetImageInfoFromFileW(path, &info)) || CreateSurface(info.Width, info.Height) != 0)
        return MResultSurfaceNotLoaded;
    // No scaling is needed, as the surface was made at the file's size; the size parameters are
    // ignored.
    if (FAILED(D3DXLoadSurfaceFromFileW(surface, nullptr, nullptr, path, nullptr, D3DX_FILTER_NONE, 0, nullptr)))
    {
        ReleaseSurface();
        return MResultSurfaceNotLoaded;
    }
    UpdateSize();
    return 0;
}

int MSurface::CopyToBackBuffer(const POINT* destination, const RECT* source)
{
    if (!surface)
        return 0;
    if (CDrawRecord* record = CDrawRecord::Recording())
    {
        MDrawSurface c;
        std::memset(&c, 0, sizeof c);
        c.op = MDrawOpSurface;
        c.surface = this;
        c.contents = contents;
        if (destination)
            c.destination = *destination;
        // A null source means the whole picture, which an all-zero rectangle could not tell; a
        // null destination is the same as 0, 0 and needs no flag.
        c.hasSource = source != nullptr;
        if (source)
            c.source = *source;
        record->Add(CDrawRecord::KindDevice, &c, sizeof c);
        return 0;
    }
    IDirect3DDevice9* device = MGraphics::Get()->GetDevice();
    IDirect3DSurface9* backBuffer = nullptr;
    if (!device || FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer)) || !backBuffer)
        return MResultNoBackBuffer;

    // UpdateSurface refuses any rectangle that does not fit both surfaces,
    // and a scene origin puts a background partly off the back buffer.
    D3DSURFACE_DESC target;
    backBuffer->GetDesc(&target);
    RECT from = source ? *source : RECT{0, 0, GetWidth(), GetHeight()};
    POINT to = destination ? *destination : POINT{0, 0};
    int copied = 0;
    if (MBackBufferCopy::Clip(&from, &to, GetWidth(), GetHeight(), target.Width, target.Height))
    {
        // Without a copy on the device, or where it cannot be blitted, the
        // pixels go up as before.
        if (FAILED(MBackBufferCopy::Blit(device, onDevice.Get(device, surface), from, to, backBuffer)) &&
            FAILED(device->UpdateSurface(surface, &from, backBuffer, &to)))
            copied = MResultBackBufferCopy;
    }
    // GetBackBuffer added a reference; kept, it would make a later device reset fail.
    backBuffer->Release();
    return copied;
}
