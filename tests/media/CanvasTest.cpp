/*
 * Checks pixel packing, texture sizes, and the loading and drawing of pictures on a Direct3D 9
 * device against exact pixel values. Most pictures are built in memory as TGA bytes, wrapped in a
 * chunk file and read by a texture or surface constructor once the chunk has been entered. The
 * results come back through a lock or a copy of the back buffer. Source pixels are written as
 * 0xRRGGBBAA and device pixels as 0xAARRGGBB, so the same colour looks different on the two sides
 * of a check.
 */
#include "ChunkFile.h"
#include "MImage.h"
#include "MSurface.h"
#include "MTexture.h"
#include "support/TestWindow.h"
#include "support/TgaBytes.h"

#include <gtest/gtest.h>

namespace
{
// One colour with red in its top byte and alpha in its lowest, and the values expected from
// PackPixel (surface) and PackTexel (texture), which differ for some formats with alpha.
struct PackCase
{
    uint32_t rgba;
    int bits;
    D3DFORMAT format;
    uint32_t surface;
    uint32_t texture;
};
} // namespace

TEST(PixelPacking, ByDepthAndFormat)
{
    // For 0xFF804000 as R5G6B5, green is 128 * 63 / 255 = 31 and blue 64 * 31 / 255 = 7, which
    // makes 0xFBE7; plain shifts would give 32 and 8. For 0xFF804080 as A4R4G4B4 a texture gets 7,
    // 15, 7 and 3, so 0x7F73, while a surface packs it as X1R5G5B5.
    const PackCase cases[] = {
        // 32 bits: 0xAARRGGBB whatever the format
        {0x11223344, 32, D3DFMT_X8R8G8B8, 0x44112233, 0x44112233},
        {0x11223344, 32, D3DFMT_A8R8G8B8, 0x44112233, 0x44112233},
        // 16 bits: channels scaled by integer division
        {0xFF804000, 16, D3DFMT_R5G6B5, 0xFBE7, 0xFBE7},
        {0xFF804001, 16, D3DFMT_X1R5G5B5, 0x7DE7, 0x7DE7},
        // a surface's A1R5G5B5 keeps any alpha, a texture's needs half of it
        {0xFF804001, 16, D3DFMT_A1R5G5B5, 0xFDE7, 0x7DE7},
        {0xFF80407F, 16, D3DFMT_A1R5G5B5, 0xFDE7, 0x7DE7},
        {0xFF804080, 16, D3DFMT_A1R5G5B5, 0xFDE7, 0xFDE7},
        {0xFF804000, 16, D3DFMT_A1R5G5B5, 0x7DE7, 0x7DE7},
        {0xFF804080, 16, D3DFMT_A4R4G4B4, 0x7DE7, 0x7F73},
        {0xFFFFFFFF, 16, D3DFMT_A4R4G4B4, 0x7FFF, 0xFFFF},
        // any other 16-bit format is packed as X1R5G5B5
        {0xFF804080, 16, D3DFMT_X4R4G4B4, 0x7DE7, 0x7DE7},
    };
    for (const PackCase& c : cases)
    {
        EXPECT_EQ(MSurface::PackPixel(c.rgba, c.bits, c.format), c.surface) << std::hex << c.rgba << " " << c.format;
        EXPECT_EQ(MTexture::PackTexel(c.rgba, c.bits, c.format), c.texture) << std::hex << c.rgba << " " << c.format;
    }
}

TEST(TextureSize, NextPowerOfTwo)
{
    // Exact powers stay as they are and sizes between them go up, 100 to 128 and 129 to 256. Zero
    // gives 1, so the result is usable as a size.
    const int cases[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {60, 64}, {100, 128}, {128, 128}, {129, 256}};
    for (const auto& c : cases)
        EXPECT_EQ(MTexture::NextPowerOfTwo(c[0]), c[1]) << c[0];
}

namespace
{
// 3 x 2, stored bottom-up: the top row is red, green, blue half-transparent;
// the bottom row white, black transparent, grey.
std::vector<unsigned char> SmallPicture()
{
    // Descriptor 0x08 means eight alpha bits and, with bit 0x20 clear, rows from the bottom up,
    // which is why the white row is written first. The final 5 and 9 come back as the origin.
    TgaBytes tga(2, 32, 3, 2, 0x08, 0, 0, 0, 5, 9);
    tga.Pixels({0xFFFFFFFF, 0x00000000, 0x808080FF}, 32).Pixels({0xFF0000FF, 0x00FF00FF, 0x0000FF80}, 32);
    return tga.bytes;
}

// The pixels of SmallPicture with alpha moved to the top byte: 0x0000FF80 becomes 0x800000FF.
const D3DCOLOR expectedTop[3] = {0xFFFF0000, 0xFF00FF00, 0x800000FF};
const D3DCOLOR expectedBottom[3] = {0xFFFFFFFF, 0x00000000, 0xFF808080};

std::vector<unsigned char> RefusedPicture()
{
    // Image type 1 is colour-mapped in TGA; both constructors answer this picture with result 28.
    TgaBytes tga(1, 24, 1, 1, 0x20);
    return tga.Pixel(0, 24).bytes;
}

class CanvasOnDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(device.CreateResult(), 0);
        // Texel reads four bytes per pixel, so another depth would make the comparisons
        // meaningless. A failed ASSERT here keeps the test body from running.
        ASSERT_EQ(device.Graphics()->GetBitsPerPixel(), 32);
    }
    TestDevice device;
};

D3DCOLOR Texel(const void* bits, int pitch, int x, int y)
{
    // The pitch is in bytes and may exceed width * 4, so the row offset is added before the cast
    // to pixels.
    return reinterpret_cast<const D3DCOLOR*>(static_cast<const BYTE*>(bits) + y * pitch)[x];
}
} // namespace

TEST_F(CanvasOnDevice, TextureFromAChunkKeepsThePictureSizeAndPixels)
{
    ChunkFile chunks({{ChunkIdRgba, SmallPicture()}});
    // The chunk has to be entered before the constructor reads from it; Ascend then leaves it.
    ASSERT_EQ(chunks.Descend(), ChunkIdRgba);
    MTexture texture(chunks.file.get());
    chunks.file->Ascend();

    ASSERT_EQ(texture.GetResult(), 0);
    ASSERT_NE(texture.GetTexture(), nullptr);
    EXPECT_EQ(texture.GetImage(), nullptr); // the pixels live on the device only
    EXPECT_EQ(texture.GetWidth(), 3);
    EXPECT_EQ(texture.GetHeight(), 2);
    EXPECT_EQ(texture.GetOriginX(), 5);
    EXPECT_EQ(texture.GetOriginY(), 9);
    EXPECT_EQ(texture.GetFormat(), D3DFMT_A8R8G8B8);
    D3DSURFACE_DESC level;
    ASSERT_EQ(texture.GetTexture()->GetLevelDesc(0, &level), D3D_OK);
    // The device texture is at least the next power of two, 4 for a width of 3, and may be larger
    // still. GetWidth and GetHeight keep giving the picture's own size.
    EXPECT_GE(level.Width, 4u);
    EXPECT_GE(level.Height, 2u);

    int pitch = 0;
    const void* texels = texture.Lock(nullptr, &pitch, 0);
    ASSERT_NE(texels, nullptr);
    for (int x = 0; x < 3; ++x)
    {
        EXPECT_EQ(Texel(texels, pitch, x, 0), expectedTop[x]) << x;
        EXPECT_EQ(Texel(texels, pitch, x, 1), expectedBottom[x]) << x;
    }
    EXPECT_EQ(Texel(texels, pitch, 3, 0), 0u); // padding is transparent
    texture.UnLock(0);
}

TEST_F(CanvasOnDevice, SurfaceFromAChunkIsInTheBackBufferFormat)
{
    ChunkFile chunks({{ChunkIdRgba, SmallPicture()}});
    chunks.Descend();
    // Format 0 and size 0 x 0 leave the choice open: the surface takes the back buffer's format
    // and the picture's size.
    MSurface surface(chunks.file.get(), D3DFORMAT(0), 0, 0);

    ASSERT_EQ(surface.GetResult(), 0);
    ASSERT_NE(surface.GetSurface(), nullptr);
    EXPECT_EQ(surface.GetFormat(), device.Graphics()->GetBackBufferFormat());
    EXPECT_EQ(surface.GetWidth(), 3);
    EXPECT_EQ(surface.GetHeight(), 2);
    EXPECT_EQ(surface.GetOriginX(), 5);
    D3DLOCKED_RECT locked;
    ASSERT_EQ(surface.GetSurface()->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    // The top byte is compared too. 32-bit packing stores alpha whatever the format, so the
    // half-transparent blue has to read 0x800000FF.
    for (int x = 0; x < 3; ++x)
    {
        EXPECT_EQ(Texel(locked.pBits, locked.Pitch, x, 0), expectedTop[x]) << x;
        EXPECT_EQ(Texel(locked.pBits, locked.Pitch, x, 1), expectedBottom[x]) << x;
    }
    surface.GetSurface()->UnlockRect();
}

TEST_F(CanvasOnDevice, SurfaceOfAnotherSizeTakesWhatOfThePictureFits)
{
    // One size larger than the 3 x 2 picture in both directions and one smaller. Only the first
    // two pixels of the top row are compared, as they exist in both.
    const struct
    {
        int width;
        int height;
    } sizes[] = {{8, 8}, {2, 1}};
    for (const auto& size : sizes)
    {
        ChunkFile chunks({{ChunkIdRgba, SmallPicture()}});
        chunks.Descend();
        MSurface surface(chunks.file.get(), D3DFMT_X8R8G8B8, size.width, size.height);
        ASSERT_EQ(surface.GetResult(), 0);
        EXPECT_EQ(surface.GetFormat(), D3DFMT_X8R8G8B8);
        EXPECT_EQ(surface.GetWidth(), size.width);
        EXPECT_EQ(surface.GetHeight(), size.height);
        D3DLOCKED_RECT locked;
        ASSERT_EQ(surface.GetSurface()->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
        EXPECT_EQ(Texel(locked.pBits, locked.Pitch, 0, 0), expectedTop[0]);
        EXPECT_EQ(Texel(locked.pBits, locked.Pitch, 1, 0), expectedTop[1]);
        surface.GetSurface()->UnlockRect();
    }
}

TEST_F(CanvasOnDevice, RefusedPictureMakesNoDeviceObject)
{
    // Two chunks, because each constructor reads its own; the Ascend between them lets the second
    // Descend move on.
    ChunkFile chunks({{ChunkIdRgba, RefusedPicture()}, {ChunkIdRgba, RefusedPicture()}});
    chunks.Descend();
    MTexture texture(chunks.file.get());
    chunks.file->Ascend();
    chunks.Descend();
    MSurface surface(chunks.file.get(), D3DFORMAT(0), 0, 0);

    EXPECT_EQ(texture.GetResult(), 28);
    EXPECT_EQ(texture.GetTexture(), nullptr);
    EXPECT_EQ(texture.GetWidth(), 0);
    // Without a device object a draw reports 36, whereas the surface copy below reports 0 and does
    // nothing.
    EXPECT_EQ(texture.Draw(nullptr, nullptr, 0.5f, 0, 0xFFFFFFFF), 36);
    EXPECT_EQ(surface.GetResult(), 28);
    EXPECT_EQ(surface.GetSurface(), nullptr);
    EXPECT_EQ(surface.GetWidth(), 0);
    EXPECT_EQ(surface.CopyToBackBuffer(nullptr, nullptr), 0);
}

TEST_F(CanvasOnDevice, SurfaceCopyIsCutToTheBackBuffer)
{
    // 40 x 40 with a colour per pixel, so any offset error shows.
    TgaBytes tga(2, 24, 40, 40, 0x20);
    // Red is x * 5 and green y * 5, so a pixel names its own position. The largest value, 39 * 5 =
    // 195, still fits in a byte.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            tga.Pixel((uint32_t(x * 5) << 24) | (uint32_t(y * 5) << 16) | 0x4000, 24);
    ChunkFile chunks({{ChunkIdRgba, tga.bytes}});
    chunks.Descend();
    MSurface surface(chunks.file.get(), D3DFORMAT(0), 0, 0);
    ASSERT_EQ(surface.GetResult(), 0);
    IDirect3DDevice9* d3d = device.Device();
    // Blue without any red or green marks what no copy has touched.
    ASSERT_EQ(d3d->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0), D3D_OK);

    // Under a scene origin of (3, 13): partly above and left of the buffer.
    const POINT origin = {-3, -13};
    EXPECT_EQ(surface.CopyToBackBuffer(&origin, nullptr), 0);
    // Hanging over the right and bottom edges, with a source rectangle.
    const int w = device.Graphics()->GetBackBufferWidth(), h = device.Graphics()->GetBackBufferHeight();
    const POINT corner = {w - 10, h - 5};
    // The part is 30 x 30, but only 10 x 5 pixels of it fit at this corner, so its last visible
    // pixel is (10 + 9, 10 + 4).
    const RECT part = {10, 10, 40, 40};
    EXPECT_EQ(surface.CopyToBackBuffer(&corner, &part), 0);
    // Wholly off the buffer: nothing to copy.
    const POINT away = {w + 5, 0};
    EXPECT_EQ(surface.CopyToBackBuffer(&away, nullptr), 0);

    const BackBufferPixels shot = ReadBackBuffer(d3d);
    ASSERT_EQ(shot.result, D3D_OK);
    // Red 3 * 5 = 0x0F, green 13 * 5 = 0x41 and the fixed blue 0x40.
    EXPECT_EQ(shot.At(0, 0), 0xFF0F4140u);      // picture pixel (3, 13)
    EXPECT_EQ(shot.At(36, 26), 0xFFC3C340u);    // picture pixel (39, 39)
    EXPECT_EQ(shot.At(37, 27), 0xFF0000FFu);    // past the picture
    EXPECT_EQ(shot.At(w - 10, h - 5), 0xFF323240u); // part's (10, 10)
    EXPECT_EQ(shot.At(w - 1, h - 1), 0xFF5F4640u);  // part's (19, 14)
}

TEST_F(CanvasOnDevice, TextureDrawsWhereAskedAndMirrorsFromTheFarEdge)
{
    // 8 x 4: the left half red, the right half green. The sprite filter
    // blends at the colour edges, so the checks look inside the halves.
    TgaBytes tga(2, 32, 8, 4, 0x28);
    for (int y = 0; y < 4; ++y)
        tga.Pixels({0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF}, 32)
            .Pixels({0x00FF00FF, 0x00FF00FF, 0x00FF00FF, 0x00FF00FF}, 32);
    ChunkFile chunks({{ChunkIdRgba, tga.bytes}});
    chunks.Descend();
    MTexture texture(chunks.file.get());
    ASSERT_EQ(texture.GetResult(), 0);
    MGraphics* graphics = device.Graphics();

    ASSERT_EQ(graphics->BeginFrame(), 0);
    ASSERT_EQ(graphics->BeginSprites(), 0);
    const CRect plain = {10, 20, 18, 24};
    const CRect source = {0, 0, 8, 4};
    EXPECT_EQ(texture.Draw(&plain, &source, 0.5f, 0, 0xFFFFFFFF), 0);
    // Mirrored along x by the caller's transform: the position is the right edge.
    D3DXMATRIX mirror;
    D3DXMatrixScaling(&mirror, -1.0f, 1.0f, 1.0f);
    graphics->GetSprite()->SetTransform(&mirror);
    // With the fourth argument 1, drawing starts at the rectangle's right, -50, and runs to -42.
    // Negated by the transform, that covers 50 down to 42, with red next to 50 and green next to
    // 42.
    const CRect flipped = {-58, 20, -50, 24};
    EXPECT_EQ(texture.Draw(&flipped, &source, 0.5f, 1, 0xFFFFFFFF), 0);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    // The transform stays set on the sprite object, so it is put back for whatever is drawn next.
    graphics->GetSprite()->SetTransform(&identity);
    // D3DX sprites are batched and may reach the buffer only when the batch ends, so this has to
    // come before the read-back.
    ASSERT_EQ(graphics->EndSprites(), 0);
    const BackBufferPixels shot = ReadBackBuffer(graphics->GetDevice());
    graphics->EndFrame();

    ASSERT_EQ(shot.result, D3D_OK);
    // The plain sprite covers x 10 to 17 and the mirrored one 42 to 49. Points 8, 19 and 51 lie
    // outside both and keep the background, while 13, 14, 45 and 46 are left out because the
    // colours meet there.
    const struct
    {
        int x;
        D3DCOLOR colour;
    } row22[] = {{8, 0xFF0000FF},  {11, 0xFFFF0000}, {12, 0xFFFF0000}, {15, 0xFF00FF00}, {16, 0xFF00FF00},
                 {19, 0xFF0000FF}, {43, 0xFF00FF00}, {44, 0xFF00FF00}, {47, 0xFFFF0000}, {48, 0xFFFF0000},
                 {51, 0xFF0000FF}};
    for (const auto& p : row22)
        EXPECT_EQ(shot.At(p.x, 22), p.colour) << p.x;
    // The sprite's rows are 20 to 23, so these two points lie above and below it.
    EXPECT_EQ(shot.At(12, 18), 0xFF0000FFu);
    EXPECT_EQ(shot.At(12, 25), 0xFF0000FFu);
}

TEST_F(CanvasOnDevice, EmptyTextureIsFilled)
{
    MTexture texture(16, 16);
    ASSERT_EQ(texture.GetResult(), 0);
    EXPECT_EQ(texture.GetWidth(), 16);
    // Fill32 takes the colour as it is stored, with alpha on top, so it reads back unchanged.
    // Opposite corners are checked to show that the fill reaches the whole texture.
    ASSERT_EQ(texture.Fill32(0xFF123456), S_OK);
    int pitch = 0;
    const void* texels = texture.Lock(nullptr, &pitch, 0);
    ASSERT_NE(texels, nullptr);
    EXPECT_EQ(Texel(texels, pitch, 0, 0), 0xFF123456u);
    EXPECT_EQ(Texel(texels, pitch, 15, 15), 0xFF123456u);
    texture.UnLock(0);
}

TEST_F(CanvasOnDevice, SettingAnImageTakesTheNextSerialNumber)
{
    MTexture texture(4, 4);
    MImage image;
    ASSERT_TRUE(image.Allocate(5, 3));
    for (int i = 0; i < 15; ++i)
        image.pixels[i] = 0x102030FF;
    image.originX = 2;
    // The texture was made 4 x 4 but takes over the size and origin of the 5 x 3 image.
    ASSERT_EQ(texture.SetImage(&image, 0, 0), 0);
    const int first = texture.GetSerial();
    EXPECT_EQ(texture.GetWidth(), 5);
    EXPECT_EQ(texture.GetHeight(), 3);
    EXPECT_EQ(texture.GetOriginX(), 2);
    ASSERT_EQ(texture.SetImage(&image, 0, 0), 0);
    // The same image set again still advances the number, so it counts settings and not
    // differences in content.
    EXPECT_EQ(texture.GetSerial(), first + 1);
    MImage empty;
    // An image that was never allocated has no pixels to take and is turned down with 29.
    EXPECT_EQ(texture.SetImage(&empty, 0, 0), 29);
}
