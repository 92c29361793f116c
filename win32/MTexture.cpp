/*
 * Turns a picture into a managed texture that can reach the screen in two ways: as a blended
 * sprite or, if it is fully opaque at 32 bits, by a plain copy into the back buffer. Build creates
 * the texture with power-of-two sides, packs the pixels and prepares one of the two ways. The
 * contents stamp ties this together: Touch renews it when texels change, recorded draws carry it,
 * and MakeDeviceCopy compares it to notice that its copy is out of date. Writing through Lock must
 * end with UnLock, which renews the stamp.
 */
#include "MTexture.h"

#include "CDrawRecord.h"
#include "CRect.h"
#include "MDrawCommand.h"
#include "MGraphics.h"
#include "MImage.h"
#include "MResult.h"
#include "ReleaseInterface.h"
#include "Trace.h"

#include <d3dx9.h>

#include <cstring>

// Shared by the textures; SetImage takes the next number, even when copying the image then fails.
int MTexture::serialCounter = 0;

namespace
{
uint32_t Scale(uint32_t channel, uint32_t top) { return channel * top / 255; }

// Every texel of level 0 becomes value (row by row with the level's pitch).
template <class Texel> HRESULT FillLevel0(IDirect3DTexture9* texture, Texel value)
{
    D3DLOCKED_RECT locked = {};
    D3DSURFACE_DESC level;
    if (!texture || FAILED(texture->GetLevelDesc(0, &level)) || FAILED(texture->LockRect(0, &locked, nullptr, 0)))
        return E_FAIL;
    if (!locked.pBits)
    {
        texture->UnlockRect(0);
        return E_FAIL;
    }
    BYTE* row = static_cast<BYTE*>(locked.pBits);
    for (UINT y = 0; y < level.Height; ++y, row += locked.Pitch)
        for (UINT x = 0; x < level.Width; ++x)
            reinterpret_cast<Texel*>(row)[x] = value;
    texture->UnlockRect(0);
    return 0;
}

// The format must contain one %s, which receives the code as text; "0x80004005" and its zero take
// 11 of the 16 characters.
void TraceFailure(const char* format, HRESULT hr)
{
    char code[16];
    wsprintfA(code, "0x%08lX", static_cast<unsigned long>(hr));
    Trace(format, code);
}

IDirect3DDevice9* Device()
{
    MGraphics* graphics = MGraphics::Get();
    return graphics ? graphics->GetDevice() : nullptr;
}
} // namespace

MTexture::MTexture(int w, int h) : MCanvas(), texture(nullptr), serial(0), contents(0), format(D3DFMT_UNKNOWN)
{
    result = CreateTexture(w, h, 1);
}

MTexture::MTexture(BFile* file) : MCanvas(file), texture(nullptr), serial(0), contents(0), format(D3DFMT_UNKNOWN)
{
    if (result == 0)
        result = BuildAndFreeImage(0, 0);
}

MTexture::~MTexture()
{
    ReleaseTexture();
}

void MTexture::ReleaseTexture()
{
    onDevice.Release();
    ReleaseInterface(texture);
}

int MTexture::NextPowerOfTwo(int n)
{
    int power = 1;
    // 0 and negative sizes give 1, 512 stays 512 and 640 gives 1024; the stop at 2^30 keeps the
    // shift from overflowing.
    while (power < n && power < (1 << 30))
        power <<= 1;
    return power;
}

// At 32 bits the format is not looked at. Half-transparent red, 0xFF000080, becomes 0x7F00 in
// A4R4G4B4 (128 x 15 / 255 = 7) and 0xFC00 in A1R5G5B5, where alpha counts from 128 up.
uint32_t MTexture::PackTexel(uint32_t rgba, int bitsPerPixel, D3DFORMAT texelFormat)
{
    const uint32_t r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF, a = rgba & 0xFF;
    if (bitsPerPixel == 32)
        return (a << 24) | (r << 16) | (g << 8) | b;
    switch (texelFormat)
    {
    case D3DFMT_A4R4G4B4:
        return (Scale(a, 15) << 12) | (Scale(r, 15) << 8) | (Scale(g, 15) << 4) | Scale(b, 15);
    case D3DFMT_A1R5G5B5:
        return (a >= 128 ? 0x8000 : 0) | (Scale(r, 31) << 10) | (Scale(g, 31) << 5) | Scale(b, 31);
    case D3DFMT_R5G6B5:
        return (Scale(r, 31) << 11) | (Scale(g, 63) << 5) | Scale(b, 31);
    default:
        return (Scale(r, 31) << 10) | (Scale(g, 31) << 5) | Scale(b, 31);
    }
}

int MTexture::CreateTexture(int w, int h, int levels)
{
    MGraphics* graphics = MGraphics::Get();
    IDirect3DDevice9* device = Device();
    w = NextPowerOfTwo(w);
    h = NextPowerOfTwo(h);
    D3DCAPS9 caps;
    // Some devices take only square textures: 640 x 480 is first rounded to 1024 x 512 and then
    // becomes 1024 x 1024.
    if (device && SUCCEEDED(device->GetDeviceCaps(&caps)) && (caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY))
        w = h = w > h ? w : h;
    // The old texture goes before the attempt, so after a failure there is none.
    ReleaseTexture();
    alpha = 1;

    D3DFORMAT tries[3] = {D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN};
    const int bits = graphics ? graphics->GetBitsPerPixel() : 0;
    const D3DFORMAT backBuffer = graphics ? graphics->GetBackBufferFormat() : D3DFMT_UNKNOWN;
    int count = 0;
    // Formats with alpha are tried first and the back buffer's own last. A depth other than 16 or
    // 32 leaves the list empty and ends in MResultNoTexture.
    if (bits == 32)
    {
        tries[count++] = D3DFMT_A8R8G8B8;
        tries[count++] = backBuffer;
    }
    else if (bits == 16)
    {
        tries[count++] = D3DFMT_A4R4G4B4;
        tries[count++] = D3DFMT_A1R5G5B5;
        tries[count++] = backBuffer;
    }
    for (int i = 0; device && i < count; ++i)
    {
        IDirect3DTexture9* made = nullptr;
        if (SUCCEEDED(device->CreateTexture(w, h, levels, 0, tries[i], D3DPOOL_MANAGED, &made, nullptr)) && made)
        {
            texture = made;
            Touch();
            format = tries[i];
            // These are the rounded sizes; Build sets the picture's own through UpdateSize.
            width = w;
            height = h;
            if (bits == 16 && i == 2)
                alpha = 0; // the back buffer's own 16-bit format has no alpha to speak of
            return 0;
        }
    }
    alpha = 0;
    return MResultNoTexture;
}

int MTexture::SetImage(const MImage* source, int w, int h)
{
    serial = serialCounter++;
    const int copied = CopyImage(source);
    if (copied)
        return copied;
    return Build(w, h);
}

// The size parameters are ignored: the texture takes the picture's size, rounded up by
// CreateTexture, so the rows below have room for the picture.
int MTexture::Build(int, int)
{
    if (!image || !image->pixels)
        return MResultNoImage;
    const int made = CreateTexture(image->width, image->height, 1);
    if (made)
        return made;
    D3DLOCKED_RECT locked = {};
    if (FAILED(texture->LockRect(0, &locked, nullptr, 0)))
        return MResultTextureLock;
    if (!locked.pBits)
    {
        texture->UnlockRect(0);
        return MResultTextureLock;
    }
    D3DSURFACE_DESC level;
    texture->GetLevelDesc(0, &level);

    const int bits = MGraphics::Get()->GetBitsPerPixel();
    // CreateTexture succeeds only at 16 or 32 bits, so this is 2 or 4.
    const int texelBytes = bits / 8;
    BYTE* row = static_cast<BYTE*>(locked.pBits);
    for (UINT y = 0; y < level.Height; ++y, row += locked.Pitch)
    {
        // The padding beyond the picture stays transparent.
        memset(row, 0, level.Width * texelBytes);
        if (static_cast<int>(y) >= image->height)
            continue;
        for (int x = 0; x < image->width; ++x)
        {
            const uint32_t value = PackTexel(image->Pixel(x, y), bits, format);
            if (bits == 32)
                reinterpret_cast<uint32_t*>(row)[x] = value;
            else
                reinterpret_cast<uint16_t*>(row)[x] = static_cast<uint16_t>(value);
        }
    }
    texture->UnlockRect(0);
    // Touch clears opaque, so it has to run before the scan. One pixel with an alpha below 255
    // ends the scan and rules out the plain copy; at 16 bits opaque stays 0.
    Touch();
    opaque = bits == 32;
    for (int i = 0; opaque && i < image->width * image->height; ++i)
        opaque = (image->pixels[i] & 0xFF) == 0xFF;
    UpdateSize();
    UpdateOrigin();
    // The device gets its copy now, while the scene loads, not in the first
    // frame that draws the picture; a picture copied into the back buffer
    // needs its texture uploaded only if it is ever drawn as a sprite.
    if (CanCopy())
        MakeDeviceCopy(Device());
    else
        texture->PreLoad();
    return 0;
}

void MTexture::UpdateSize()
{
    if (image)
    {
        width = image->width;
        height = image->height;
    }
}

int MTexture::LoadFromFile(const wchar_t* path, int w, int h)
{
    IDirect3DDevice9* device = Device();
    MGraphics* graphics = MGraphics::Get();
    if (!device)
        return MResultNoTexture;
    const int bits = graphics->GetBitsPerPixel();
    const D3DFORMAT tries32[] = {D3DFMT_A8R8G8B8, graphics->GetBackBufferFormat()};
    const D3DFORMAT tries16[] = {D3DFMT_A4R4G4B4, D3DFMT_A1R5G5B5, graphics->GetBackBufferFormat()};
    const D3DFORMAT* tries = bits == 32 ? tries32 : tries16;
    const int count = bits == 32 ? 2 : bits == 16 ? 3 : 0;
    ReleaseTexture();
    // Same order of formats as in CreateTexture. The colour key 0xFF000000 makes opaque black
    // transparent, and info gives the size of the file's picture, which may differ from the
    // texture's.
    for (int i = 0; i < count; ++i)
    {
        IDirect3DTexture9* made = nullptr;
        D3DXIMAGE_INFO info;
        if (SUCCEEDED(D3DXCreateTextureFromFileExW(device, path, w, h, 1, 0, tries[i], D3DPOOL_MANAGED,
                                                   D3DX_FILTER_NONE, D3DX_FILTER_NONE, 0xFF000000, &info, nullptr,
                                                   &made)) &&
            made)
        {
            texture = made;
            Touch();
            format = tries[i];
            width = info.Width;
            height = info.Height;
            texture->PreLoad();
            return 0;
        }
    }
    return MResultNoTexture;
}

// The destination gives only a position, not a size. Bit 0x1 of flip takes its right edge and 0x10
// its bottom, for a mirroring that has to be in the sprite's transform: with left 100 and right
// 164, x is 100 unflipped and 164 flipped.
int MTexture::Draw(const CRect* destination, const CRect* source, float z, int flip, D3DCOLOR modulate)
{
    MGraphics* graphics = MGraphics::Get();
    ID3DXSprite* sprite = graphics ? graphics->GetSprite() : nullptr;
    if (CDrawRecord* record = CDrawRecord::Recording())
    {
        if (!sprite || !texture)
            return MResultSpriteDraw;
        MDrawSprite c;
        std::memset(&c, 0, sizeof c);
        c.op = MDrawOpSprite;
        c.texture = this;
        c.contents = contents;
        c.hasDestination = destination != nullptr;
        if (destination)
            c.destination = *destination;
        c.hasSource = source != nullptr;
        if (source)
            c.source = *source;
        c.z = z;
        c.flip = flip;
        c.modulate = modulate;
        // The transform is stored now, as the sprite may have another one by the time the command
        // is carried out.
        sprite->GetTransform(&c.transform);
        record->Add(CDrawRecord::KindDevice, &c, sizeof c);
        return 0;
    }
    D3DXVECTOR3 position(0.0f, 0.0f, z);
    if (destination)
    {
        position.x = static_cast<float>(flip & 0x1 ? destination->right : destination->left);
        position.y = static_cast<float>(flip & 0x10 ? destination->bottom : destination->top);
    }
    RECT area;
    if (source)
        area = RECT{source->left, source->top, source->right, source->bottom};
    if (!sprite || !texture || FAILED(sprite->Draw(texture, source ? &area : nullptr, nullptr, &position, modulate)))
    {
        Trace("Unable to draw sprite.\n");
        return MResultSpriteDraw;
    }
    return 0;
}

void MTexture::Touch()
{
    contents = CDrawRecord::NewContentStamp();
    // Texels written through a lock are no longer known to be opaque.
    opaque = 0;
}

// Returns a new system-memory surface that the caller releases, or null. Needs a 32-bit texture,
// which CanCopy tests, because rows are copied as raw 4-byte texels.
IDirect3DSurface9* MTexture::PicturePixels(IDirect3DDevice9* device, D3DFORMAT backBufferFormat)
{
    IDirect3DSurface9* pixels = nullptr;
    if (FAILED(device->CreateOffscreenPlainSurface(width, height, backBufferFormat, D3DPOOL_SYSTEMMEM, &pixels,
                                                   nullptr)) ||
        !pixels)
        return nullptr;
    D3DLOCKED_RECT to = {}, from = {};
    // Only the picture is taken, without the padding: at 640 pixels wide, 2560 bytes come from a
    // row of 1024 texels. The two pitches may differ, so rows go one by one.
    const RECT area = {0, 0, width, height};
    bool copied = false;
    if (SUCCEEDED(pixels->LockRect(&to, nullptr, 0)))
    {
        if (SUCCEEDED(texture->LockRect(0, &from, &area, D3DLOCK_READONLY)))
        {
            copied = to.pBits && from.pBits;
            for (int y = 0; copied && y < height; ++y)
                std::memcpy(static_cast<BYTE*>(to.pBits) + y * to.Pitch,
                            static_cast<const BYTE*>(from.pBits) + y * from.Pitch, width * sizeof(uint32_t));
            texture->UnlockRect(0);
        }
        pixels->UnlockRect();
    }
    if (!copied)
        ReleaseInterface(pixels);
    return pixels;
}

// A plain copy ignores alpha, so it matches the blended sprite only for opaque texels; the raw row
// copy needs the 32-bit layout.
bool MTexture::CanCopy() const
{
    MGraphics* graphics = MGraphics::Get();
    return opaque && texture && graphics && graphics->GetBitsPerPixel() == 32 &&
           (format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8);
}

void MTexture::MakeDeviceCopy(IDirect3DDevice9* device)
{
    if (!device)
        return;
    // A new stamp drops the old copy and permits one new attempt. copyFailed holds for that stamp,
    // so a device that refuses is not asked again in each frame.
    if (copyContents != contents)
    {
        onDevice.Release();
        copyContents = contents;
        copyFailed = 0;
    }
    if (!onDevice.IsMade() && !copyFailed)
    {
        IDirect3DSurface9* pixels = PicturePixels(device, MGraphics::Get()->GetBackBufferFormat());
        copyFailed = !onDevice.Get(device, pixels);
        ReleaseInterface(pixels);
    }
}

// Copies unscaled: the destination gives only its top left corner. An unsuitable texture, a
// missing rectangle or a source reaching outside the picture returns MResultBackBufferCopy with
// nothing copied; a rectangle clipped away entirely returns 0.
int MTexture::CopyToBackBuffer(const CRect* destination, const CRect* source)
{
    IDirect3DDevice9* device = Device();
    if (!CanCopy() || !device || !destination || !source || source->left < 0 || source->top < 0 ||
        source->right > width || source->bottom > height)
        return MResultBackBufferCopy;
    // Made again here after a device reset released it.
    MakeDeviceCopy(device);
    IDirect3DSurface9* backBuffer = nullptr;
    if (!onDevice.IsMade() || FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer)) ||
        !backBuffer)
        return MResultBackBufferCopy;
    D3DSURFACE_DESC target;
    backBuffer->GetDesc(&target);
    RECT from = {source->left, source->top, source->right, source->bottom};
    POINT to = {destination->left, destination->top};
    int copied = 0;
    // The copy is known to exist here, so Get is given no source pixels.
    if (MBackBufferCopy::Clip(&from, &to, width, height, target.Width, target.Height) &&
        FAILED(MBackBufferCopy::Blit(device, onDevice.Get(device, nullptr), from, to, backBuffer)))
        copied = MResultBackBufferCopy;
    backBuffer->Release();
    return copied;
}

// Writes 4 bytes per texel, so the texture must have a 32-bit format; Fill16 likewise needs a
// 16-bit one.
HRESULT MTexture::Fill32(D3DCOLOR colour)
{
    Touch();
    return FillLevel0(texture, colour);
}

HRESULT MTexture::Fill16(WORD colour)
{
    Touch();
    return FillLevel0(texture, colour);
}

// Returns null on failure and then leaves pitch alone. A successful Lock needs an UnLock of the
// same level; a null area locks the whole level.
void* MTexture::Lock(const RECT* area, int* pitch, int level)
{
    D3DLOCKED_RECT locked = {};
    HRESULT hr = texture ? texture->LockRect(level, &locked, area, 0) : E_FAIL;
    if (SUCCEEDED(hr) && !locked.pBits)
    {
        texture->UnlockRect(level);
        hr = E_POINTER;
    }
    if (FAILED(hr))
    {
        TraceFailure("MTexture::Lock failed %s.\n", hr);
        return nullptr;
    }
    if (pitch)
        *pitch = locked.Pitch;
    return locked.pBits;
}

void MTexture::UnLock(int level)
{
    // The stamp changes after the writing. As opaque is lost too, CanCopy refuses the texture
    // until Build scans a picture again.
    Touch();
    const HRESULT hr = texture ? texture->UnlockRect(level) : E_FAIL;
    if (FAILED(hr))
        TraceFailure("MTexture::UnLock failed %s.\n", hr);
}
