/*
 * Keeps a picture's pixels in a surface on the device and copies rectangles of it into the back
 * buffer. Get makes the surface at first use, Clip trims a request to both surfaces, and Blit
 * copies what is left. Every object enters itself in one shared list, through which ReleaseAll
 * frees the surfaces before a device reset.
 */
#include "MBackBufferCopy.h"

#include "ReleaseInterface.h"

#include <algorithm>
#include <vector>

namespace
{
std::vector<MBackBufferCopy*>& LiveCopies()
{
    // Made at the first call, so that even a copy constructed during static initialisation finds
    // the list ready.
    static std::vector<MBackBufferCopy*> live;
    return live;
}

// Cuts the source span [first, last) and its destination start along one
// axis so that both lie inside their surfaces.
void ClipSpan(LONG& first, LONG& last, LONG& to, LONG sourceSize, LONG targetSize)
{
    // With first -5, last 20, to 0 and sizes 20 and 12, first becomes 0 and to 5; the target has 7
    // left, so last becomes 7. A span wholly outside ends with last at or below first, which Clip
    // reports as false.
    if (first < 0)
    {
        to -= first;
        first = 0;
    }
    if (to < 0)
    {
        first -= to;
        to = 0;
    }
    if (last > sourceSize)
        last = sourceSize;
    if (last - first > targetSize - to)
        last = first + targetSize - to;
}
} // namespace

MBackBufferCopy::MBackBufferCopy() : onDevice(nullptr)
{
    LiveCopies().push_back(this);
}

MBackBufferCopy::~MBackBufferCopy()
{
    Release();
    std::vector<MBackBufferCopy*>& live = LiveCopies();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void MBackBufferCopy::Release()
{
    ReleaseInterface(onDevice);
}

void MBackBufferCopy::ReleaseAll()
{
    for (MBackBufferCopy* copy : LiveCopies())
        copy->Release();
}

IDirect3DSurface9* MBackBufferCopy::Get(IDirect3DDevice9* device, IDirect3DSurface9* pixels)
{
    if (onDevice || !device || !pixels)
        return onDevice;
    D3DSURFACE_DESC desc;
    if (FAILED(pixels->GetDesc(&desc)))
        return nullptr;
    IDirect3DSurface9* made = nullptr;
    if (FAILED(device->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format, D3DPOOL_DEFAULT, &made,
                                                   nullptr)) ||
        !made)
        return nullptr;
    // onDevice is set only after the upload succeeds, so a failure leaves it null and the next Get
    // tries again.
    if (FAILED(device->UpdateSurface(pixels, nullptr, made, nullptr)))
    {
        made->Release();
        return nullptr;
    }
    onDevice = made;
    return onDevice;
}

bool MBackBufferCopy::Clip(RECT* from, POINT* to, int pictureWidth, int pictureHeight, int targetWidth,
                           int targetHeight)
{
    ClipSpan(from->left, from->right, to->x, pictureWidth, targetWidth);
    ClipSpan(from->top, from->bottom, to->y, pictureHeight, targetHeight);
    return from->right > from->left && from->bottom > from->top;
}

HRESULT MBackBufferCopy::Blit(IDirect3DDevice9* device, IDirect3DSurface9* copy, const RECT& from, POINT to,
                              IDirect3DSurface9* backBuffer)
{
    if (!device || !copy || !backBuffer)
        return D3DERR_INVALIDCALL;
    const RECT into = {to.x, to.y, to.x + (from.right - from.left), to.y + (from.bottom - from.top)};
    return device->StretchRect(copy, &from, backBuffer, &into, D3DTEXF_NONE);
}
