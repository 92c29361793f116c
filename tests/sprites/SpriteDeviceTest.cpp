/*
 * Loads sprites, sprite arrays and fonts from asset entries that the tests write themselves, then
 * checks the pixels they leave in a Direct3D back buffer or the file error they raise. Image bytes
 * are wrapped in chunks, an entry is opened with OpenAt, and a loader reads it; Frame then draws
 * and reads the buffer back. The last argument of the sprite and array loaders chooses between a
 * texture (1) and a surface (0). The fixture makes the device before each test body runs.
 */
#include "AssetBuilder.h"

#include "AppTimer.h"
#include "CActorSprite.h"
#include "CFileException.h"
#include "CFont.h"
#include "CScene.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "MGraphics.h"
#include "MSurface.h"
#include "MTexture.h"
#include "support/SceneTest.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace spritetest;

namespace
{
// Back-buffer colours, 0xAARRGGBB without the alpha.
const D3DCOLOR Red = 0xFF0000;
const D3DCOLOR Green = 0x00FF00;
const D3DCOLOR Yellow = 0xFFFF00;
const D3DCOLOR Magenta = 0xFF00FF;
const D3DCOLOR White = 0xFFFFFF;
// The colour expected wherever nothing has been drawn.
const D3DCOLOR ClearBlue = 0x0000FF;

// 16 x 16, quadrants red | green over yellow | magenta, all opaque.
std::string Quadrants()
{
    // Picture words are 0xRRGGBBAA, unlike the back-buffer constants above: 0xFF0000FF is opaque
    // red here, and 0xFF00FFFF is opaque magenta.
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.push_back(y < 8 ? (x < 8 ? 0xFF0000FF : 0x00FF00FF) : (x < 8 ? 0xFFFF00FF : 0xFF00FFFF));
    return Tga32(16, 16, 0, 0, pixels);
}

// Loading entry `entry` raises CFileException(file, line).
void ExpectFileError(const AssetFile& assets, int entry, const std::function<void(CFileMM*)>& load, const char* file,
                     int line, const std::string& what)
{
    // Each check opens the entry anew, so a load that failed halfway cannot shift the starting
    // point of the next one. The unique_ptr also releases the file when the load throws.
    auto opened = assets.OpenAt(entry);
    try
    {
        load(opened.get());
        // Reached only when nothing was thrown; without it a load that wrongly succeeds would pass
        // unnoticed. An exception of another type is not caught here, and the test framework
        // reports it as a failure.
        ADD_FAILURE() << what << " loaded";
    }
    catch (const CFileException& e)
    {
        EXPECT_STREQ(e.file, file) << what;
        EXPECT_EQ(e.line, line) << what;
    }
}

class SpriteDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so no body runs
        // with a null graphics pointer.
        ASSERT_EQ(device.CreateResult(), 0);
        graphics = device.Graphics();
    }

    // The back buffer after drawing inside one frame and sprite batch (read
    // before the frame is presented).
    template <class F>
    BackBufferPixels Frame(F draw, bool batch = true)
    {
        // The checks in here are EXPECT and not ASSERT because the fatal form can only be used in
        // functions that return void.
        EXPECT_EQ(graphics->BeginFrame(), 0);
        if (batch)
        {
            EXPECT_EQ(graphics->BeginSprites(), 0);
        }
        draw();
        if (batch)
        {
            // The batch is closed before the pixels are read, as it may hold its sprites back
            // until then.
            EXPECT_EQ(graphics->EndSprites(), 0);
        }
        BackBufferPixels pixels = ReadBackBuffer(graphics->GetDevice());
        EXPECT_EQ(graphics->EndFrame(), 0);
        return pixels;
    }

    // Drops the alpha byte, so 0xFFFF0000 from the buffer equals Red whatever alpha the buffer
    // holds.
    static D3DCOLOR Rgb(const BackBufferPixels& p, int x, int y) { return p.At(x, y) & 0xFFFFFF; }

    TestDevice device;
    MGraphics* graphics = nullptr;
};

TEST_F(SpriteDeviceTest, TextureIsDrawnAtItsPositionAndMirrored)
{
    AssetFile assets({[](CFileIFF& f) { WriteChunk(f, ChunkIdRgba, Quadrants()); }});
    // The opened file is a temporary that is gone after this statement, so the sprite cannot go on
    // reading from it when it is drawn.
    std::unique_ptr<CSprite> sprite(LoadSprite(assets.OpenAt(0).get(), 1));
    ASSERT_NE(sprite->texture, nullptr);
    EXPECT_EQ(sprite->surface, nullptr);
    EXPECT_EQ(sprite->width, 16);
    EXPECT_EQ(sprite->height, 16);

    struct Case
    {
        int flip;
        D3DCOLOR topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {CActor::FlipNone, Red, Green, Yellow, Magenta},
        {CActor::FlipHorizontal, Green, Red, Magenta, Yellow},
        {CActor::FlipVertical, Yellow, Magenta, Red, Green},
        {CActor::FlipBoth, Magenta, Yellow, Green, Red},
    };
    // Right and bottom are exclusive: 116 - 100 = 16 is the image's own size, so nothing is
    // stretched.
    const CRect dest = {100, 50, 116, 66};
    for (const Case& c : cases)
    {
        const BackBufferPixels p = Frame([&] { EXPECT_EQ(sprite->Draw(&dest, nullptr, 0.5f, c.flip), 1); });
        ASSERT_EQ(p.result, S_OK);
        // The four samples are columns 3 and 12 and rows 3 and 12 of the destination. They lie
        // well inside their quadrants, so blending along the seams at x 108 and y 58 could not
        // change the result.
        EXPECT_EQ(Rgb(p, 103, 53), c.topLeft) << c.flip;
        EXPECT_EQ(Rgb(p, 112, 53), c.topRight) << c.flip;
        EXPECT_EQ(Rgb(p, 103, 62), c.bottomLeft) << c.flip;
        EXPECT_EQ(Rgb(p, 112, 62), c.bottomRight) << c.flip;
        // Nothing lands outside the destination.
        for (const POINT& outside : {POINT{98, 58}, POINT{118, 58}, POINT{108, 48}, POINT{108, 68}})
            EXPECT_EQ(Rgb(p, outside.x, outside.y), ClearBlue) << c.flip << " at " << outside.x << "," << outside.y;
    }
}

// Adds a hand-driven clock and the clearing away of scenes to the device fixture. The base SetUp
// comes first, so the device exists before a scene is made.
class SpriteSceneTest : public SpriteDeviceTest
{
protected:
    void SetUp() override
    {
        SpriteDeviceTest::SetUp();
        AppTimerUseManualClock(&counter, 256);
    }
    void TearDown() override
    {
        // The tests make scenes with new and leave them to this call. It runs while the device and
        // the manual clock still exist, but after the test body's own sprites are gone, which
        // relies on actors not owning their images.
        DeleteAllScenes();
        AppTimerUseSystemClock();
    }
    long long counter = 1000;
};

// A mirrored actor redrawn in part (a dirty rectangle over its left half)
// shows there what the whole mirrored image shows.
TEST_F(SpriteSceneTest, PartOfAMirroredActorShowsTheMirroredPart)
{
    AssetFile assets({[](CFileIFF& f) { WriteChunk(f, ChunkIdRgba, Quadrants()); }});
    std::unique_ptr<CSprite> sprite(LoadSprite(assets.OpenAt(0).get(), 1));
    CScene* scene = new CScene(nullptr, CFix(), CFix(), 0, 1, 0, 1);
    CActorSprite* actor = new CActorSprite(scene, CFix(200), CFix(100), CFix(5), sprite.get(), 0);
    actor->flip = CActor::FlipHorizontal;
    actor->RecalcBounds(); // mirrored about its position: 184..200
    ASSERT_EQ(actor->GetBounds().left, 184);

    // Under mirroring, the left half on screen is the right half of the image. Screen column 187
    // is 3 from the edge and shows image column 15 - 3 = 12, green above and magenta below.
    // Cutting the source from the same side as the dirty rectangle would give red and yellow
    // instead.
    const CRect leftHalf = {184, 100, 192, 116};
    const BackBufferPixels p = Frame([&] { actor->Draw(&leftHalf); });
    EXPECT_EQ(Rgb(p, 187, 103), Green);
    EXPECT_EQ(Rgb(p, 187, 112), Magenta);
    // Inside the actor's bounds but outside the dirty rectangle, so it must stay untouched.
    EXPECT_EQ(Rgb(p, 196, 103), ClearBlue);
}

TEST_F(SpriteSceneTest, BackgroundSurfaceIsCopiedUnderTheSceneOrigin)
{
    // 800 x 600: a red band over the 3 columns and 13 rows that the origin
    // hides, green elsewhere with a white block at (400, 300).
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            pixels.push_back(x < 3 || y < 13                                    ? 0xFF0000FF
                             : (x >= 400 && x < 410 && y >= 300 && y < 310) ? 0xFFFFFFFF
                                                                               : 0x00FF00FF);
    AssetFile assets({[&](CFileIFF& f) { WriteChunk(f, ChunkIdRgba, Tga32(800, 600, 0, 0, pixels)); }});
    std::unique_ptr<CSprite> background(LoadSprite(assets.OpenAt(0).get(), 0));
    ASSERT_NE(background->surface, nullptr);
    EXPECT_EQ(background->texture, nullptr);
    EXPECT_EQ(background->width, 800);
    EXPECT_EQ(background->height, 600);
    // The picture is 6 columns wider and 25 rows taller than the back buffer. Shifted by (3, 13)
    // it still reaches the last corner, where screen pixel (793, 574) shows image pixel (796,
    // 587).
    EXPECT_EQ(graphics->GetBackBufferWidth(), 794);
    EXPECT_EQ(graphics->GetBackBufferHeight(), 575);

    CScene* scene = new CScene(nullptr, CFix(3), CFix(13), CScene::RedrawAll, 1, 0, 1);
    new CActorSprite(scene, CFix(0), CFix(0), CFix(32767), background.get(), 0);
    // The scene is drawn inside the frame but without a batch opened by the helper, unlike the
    // single actor drawn directly in the test before.
    const BackBufferPixels p = Frame([&] { EXPECT_EQ(scene->Draw(), 0); }, false);
    ASSERT_EQ(p.result, S_OK);
    // Shows image pixel (3, 13), the first one past the red band; red here would mean that the
    // origin had not been taken off.
    EXPECT_EQ(Rgb(p, 0, 0), Green);
    EXPECT_EQ(Rgb(p, 793, 574), Green);
    // The white block's columns 400 to 409 and rows 300 to 309 land on 397 to 406 and 287 to 296.
    // Its two outer corners and the pixels just beyond them pin both the shift and the size, so a
    // copy that stretches fails too.
    EXPECT_EQ(Rgb(p, 397, 287), White);
    EXPECT_EQ(Rgb(p, 406, 296), White);
    EXPECT_EQ(Rgb(p, 396, 287), Green);
    EXPECT_EQ(Rgb(p, 407, 297), Green);

    // A surface takes no pixel test: it is opaque everywhere.
    EXPECT_EQ(background->IsTransparentAt(1, 1, 0, 0), 0);
}

// A pixel counts as transparent when its alpha is below 0x80: in row 0 the 80 at x 2 is solid and
// the 7F at x 3 is not. Colour plays no part, as the black pixels of row 1 with alpha FF are
// solid.
TEST_F(SpriteDeviceTest, PixelTestReadsTheTextureAlpha)
{
    // Row 0: alpha FF, 00, 80, 7F; row 1: FF, FF, FF, 00.
    const std::vector<uint32_t> pixels = {0xFFFFFFFF, 0xFFFFFF00, 0xFFFFFF80, 0xFFFFFF7F,
                                          0x000000FF, 0x000000FF, 0x000000FF, 0x00000000};
    AssetFile assets({[&](CFileIFF& f) { WriteChunk(f, ChunkIdRgba, Tga32(4, 2, 0, 0, pixels)); }});
    std::unique_ptr<CSprite> sprite(LoadSprite(assets.OpenAt(0).get(), 1));
    ASSERT_NE(sprite->texture, nullptr);
    // With eight bits of alpha in the texture, the values 7F and 80 on either side of the limit
    // arrive as they were written.
    ASSERT_EQ(sprite->texture->GetFormat(), D3DFMT_A8R8G8B8);

    struct Case
    {
        // The flags stand in the order of the call's arguments, vertical before horizontal. A
        // mirrored coordinate is looked up from the far side: (1, 0) with mirrorX set reads x = 4
        // - 1 - 1 = 2, whose alpha 80 is solid.
        int x, y, mirrorY, mirrorX, transparent;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0}, {1, 0, 0, 0, 1}, {2, 0, 0, 0, 0}, {3, 0, 0, 0, 1}, {3, 1, 0, 0, 1}, {0, 1, 0, 0, 0},
        {0, 0, 0, 1, 1}, // mirrored: pixel (3, 0)
        {1, 0, 0, 1, 0}, // (2, 0)
        {3, 0, 1, 0, 1}, // (3, 1)
        {0, 0, 1, 1, 1}, // (3, 1)
        {3, 1, 1, 1, 0}, // (0, 0)
        {4, 0, 0, 0, 1}, {0, 2, 0, 0, 1}, {-1, 0, 0, 0, 1}, // outside the image
    };
    for (const Case& c : cases)
        EXPECT_EQ(sprite->IsTransparentAt(c.x, c.y, c.mirrorY, c.mirrorX), c.transparent)
            << c.x << "," << c.y << " mirror " << c.mirrorY << c.mirrorX;
}

TEST_F(SpriteDeviceTest, SpriteArraysAndFontsComeFromTheContainer)
{
    AssetFile assets({
        [](CFileIFF& f) {
            PutAnim(f, {SolidTga(10, 4, 0xFF0000FF, -5, -2), SolidTga(6, 8, 0x00FF00FF), SolidTga(3, 3, 0x0000FFFF)});
            WriteChunk(f, ChunkIdRgba, SolidTga(7, 5, 0xFFFFFFFF, 1, 2));
        },
        [](CFileIFF& f) { PutAnim(f, {SolidTga(5, 9, 0xFFFFFFFF, 0, -7), SolidTga(8, 9, 0xFFFFFFFF), SolidTga(4, 9, 0xFFFFFFFF)}); },
        [](CFileIFF& f) { PutAnim(f, {}); },
    });

    // The array, then the single image that follows it in the same entry.
    auto file = assets.OpenAt(0);
    // The file stays open in a variable, since a second loader carries on from where this one
    // stops.
    std::unique_ptr<CSpriteArray> array(LoadSpriteArray(file.get(), 1));
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->count, 3);
    // A loaded array is sized to the count in the file and not rounded in fours as Grow does.
    EXPECT_EQ(array->capacity, 3);
    const int widths[3] = {10, 6, 3};
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_NE(array->GetAt(i), nullptr);
        EXPECT_NE(array->GetAt(i)->texture, nullptr);
        EXPECT_EQ(array->GetAt(i)->width, widths[i]);
    }
    EXPECT_EQ(array->GetAt(0)->originX, -5);
    EXPECT_EQ(array->GetAt(0)->originY, -2);
    // Succeeds only if LoadSpriteArray left the file right behind its own chunk, with all three
    // images consumed.
    std::unique_ptr<CSprite> after(LoadSprite(file.get(), 1));
    EXPECT_EQ(after->width, 7);
    EXPECT_EQ(after->originY, 2);

    // The same images as surfaces.
    std::unique_ptr<CSpriteArray> surfaces(LoadSpriteArray(assets.OpenAt(0).get(), 0));
    ASSERT_NE(surfaces, nullptr);
    EXPECT_NE(surfaces->GetAt(1)->surface, nullptr);
    EXPECT_EQ(surfaces->GetAt(1)->texture, nullptr);
    EXPECT_EQ(surfaces->GetAt(1)->height, 8);

    std::unique_ptr<CFont> font(LoadFont('a', assets.OpenAt(1).get(), 2, 0));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->lineHeight, 9);
    EXPECT_EQ(font->glyphOriginY, -7);
    EXPECT_EQ(font->maxWidth, 8);
    // Images are given codes in file order from the first character on, so 'c' is the third. No
    // argument of LoadFont asks for textures, yet the glyphs have them.
    EXPECT_NE(font->GetGlyph('c')->texture, nullptr);
    // The spacing of 2 follows each glyph, the last included: 7 + 10 + 6 = 23.
    EXPECT_EQ(font->GetTextWidth("abc", 0, 10), 5 + 8 + 4 + 3 * 2);

    // A count of zero is valid and gives an empty array, neither null nor an error.
    std::unique_ptr<CSpriteArray> none(LoadSpriteArray(assets.OpenAt(2).get(), 1));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->count, 0);
}

TEST_F(SpriteDeviceTest, LoadersRefuseTheWrongChunk)
{
    AssetFile assets({
        [](CFileIFF& f) { WriteChunk(f, ChunkIdRgba, SolidTga(2, 2, 0xFFFFFFFF)); },
        [](CFileIFF& f) { PutAnim(f, {SolidTga(2, 2, 0xFFFFFFFF)}); },
    });
    struct Case
    {
        const char* name;
        int entry;
        std::function<void(CFileMM*)> load;
        const char* file;
        int line;
    };
    // Each loader is handed the other kind of chunk. The expected file and line are those the
    // loader puts into its exception, so they have to change together. The delete matters only if
    // a load wrongly succeeds: it keeps that failure from leaking as well.
    const Case cases[] = {
        {"array", 0, [](CFileMM* f) { delete LoadSpriteArray(f, 1); }, "common/CSpriteA", 100},
        {"font", 0, [](CFileMM* f) { delete LoadFont(' ', f, 0, 0); }, "common/CFont", 88},
        {"sprite", 1, [](CFileMM* f) { delete LoadSprite(f, 1); }, "common/CSprite", 72},
    };
    for (const Case& c : cases)
        ExpectFileError(assets, c.entry, c.load, c.file, c.line, std::string(c.name) + " from the wrong chunk");
}

TEST_F(SpriteDeviceTest, AnimCountsTheChunkCannotHoldAreRefusedBeforeAnythingIsMade)
{
    const std::string image = SolidTga(2, 2, 0xFFFFFFFF);
    // An 'anim' chunk with the count given and the bytes after it.
    auto anim = [](int count, const std::vector<std::string>& images, const std::string& extra) {
        // The values are captured by copy because the writer is called after anim has returned,
        // when the parameter count no longer exists.
        return [=](CFileIFF& f) {
            f.BeginChunk(ChunkIdAnim);
            f.WriteInt32(count);
            for (const std::string& i : images)
                WriteChunk(f, ChunkIdRgba, i);
            f.Write(extra.data(), static_cast<int>(extra.size()));
            f.EndChunk();
        };
    };
    AssetFile assets({
        anim(-1, {image}, ""),                      // negative
        anim(0x7FFFFFFF, {image}, ""),              // far more than the chunk holds
        anim(1, {image, image}, ""),                // fewer: an image left over
        anim(1, {image}, std::string(6, '\0')),     // bytes after the last image
        [](CFileIFF& f) { WriteChunk(f, ChunkIdAnim, "\x01\0"); }, // no room for the count
        anim(3, {image, image}, ""),                // one more than it holds: the chunk ends first
    });
    // The bound has to match the number of entries above, and the special case below depends on
    // the position of the last one.
    for (int entry = 0; entry < 6; ++entry)
    {
        // A count that is one too high gets past the loader's own check. The error then comes from
        // the chunk reader, CFileIFF, when a third image is looked for after two, and is the same
        // for arrays and fonts. The other five entries are refused by the loader itself, under its
        // own file and line.
        const bool chunkEnds = entry == 5;
        const std::string what = "entry " + std::to_string(entry);
        ExpectFileError(assets, entry, [](CFileMM* f) { delete LoadSpriteArray(f, 1); },
                        chunkEnds ? "common/CFileIFF" : "common/CSpriteA", chunkEnds ? 189 : 100,
                        what + " as an array");
        ExpectFileError(assets, entry, [](CFileMM* f) { delete LoadFont('a', f, 0, 0); },
                        chunkEnds ? "common/CFileIFF" : "common/CFont", chunkEnds ? 189 : 88, what + " as a font");
    }
}
} // namespace

TEST_F(SpriteDeviceTest, PictureThatDoesNotDecodeRaisesTheSpriteLoadersFileError)
{
    // A colour-mapped TGA (type 1) is refused by the decoder, and so is one
    // whose data ends before its pixels do.
    std::string refused(18, '\0');
    // In the 18-byte TGA header, byte 2 is the image type, bytes 12 and 14 are the low bytes of
    // width and height, and byte 16 is the bits per pixel. This describes 2 x 2 pixels of one byte
    // each, and all four bytes follow, so the length gives no cause for refusal.
    refused[2] = 1;
    refused[12] = 2;
    refused[14] = 2;
    refused[16] = 8;
    refused += std::string(4, '\x01');
    // 3 x 5 is 15 pixels of 4 bytes; the header and 14 pixels are kept, so exactly one is missing.
    const std::string cut = SolidTga(3, 5, 0xFFFFFFFF).substr(0, 18 + 4 * 14);
    AssetFile assets({
        [&](CFileIFF& f) { WriteChunk(f, ChunkIdRgba, refused); },
        [&](CFileIFF& f) { WriteChunk(f, ChunkIdRgba, cut); },
        [&](CFileIFF& f) { PutAnim(f, {SolidTga(2, 2, 0xFFFFFFFF), cut}); },
    });
    // Entry 2 fails only at its second image, when the first has already been read, so the array
    // and font loaders are stopped halfway through their work.
    const struct
    {
        const char* name;
        int entry;
        std::function<void(CFileMM*)> load;
    } cases[] = {
        {"texture", 0, [](CFileMM* f) { delete LoadSprite(f, 1); }},
        {"surface", 0, [](CFileMM* f) { delete LoadSprite(f, 0); }},
        {"cut texture", 1, [](CFileMM* f) { delete LoadSprite(f, 1); }},
        {"cut surface", 1, [](CFileMM* f) { delete LoadSprite(f, 0); }},
        {"array", 2, [](CFileMM* f) { delete LoadSpriteArray(f, 1); }},
        {"font", 2, [](CFileMM* f) { delete LoadFont('a', f, 0, 0); }},
    };
    // The array and font cases expect the sprite loader's file and line too: each picture inside
    // an 'anim' chunk goes through that loader, and its error comes out unchanged.
    for (const auto& c : cases)
        ExpectFileError(assets, c.entry, c.load, "common/CSprite", 72, std::string(c.name) + " that does not decode");
}
