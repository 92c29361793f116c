#include "CDrawRecord.h"
#include "CFrameDevice.h"
#include "CRect.h"
#include "MGraphics.h"
#include "MImage.h"
#include "MTextFont.h"
#include "MTexture.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

// A frame that starts with an opaque background replays it as a copy into
// the back buffer: what the window shows must be what drawing every sprite
// shows, wherever the background lies and whatever else the frame draws.
namespace
{
const int pictureWidth = 64;
const int pictureHeight = 48;

// A colour per pixel, so that any offset shows; alpha from the argument.
void FillImage(MImage* image, int w, int h, uint32_t alpha, uint32_t salt)
{
    ASSERT_TRUE(image->Allocate(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image->pixels[y * w + x] = (uint32_t(x * 4 + salt) << 24) | (uint32_t(y * 5) << 16) | (salt << 8) | alpha;
}

struct Draw
{
    MTexture* texture;
    CRect destination;
    CRect source;
    float z;
};

class ReplayCopy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(device.CreateResult(), 0);
        ASSERT_EQ(device.Graphics()->GetBitsPerPixel(), 32);
        MImage picture, glass;
        FillImage(&picture, pictureWidth, pictureHeight, 0xFF, 0x10);
        FillImage(&glass, 8, 8, 0x80, 0x40);
        ASSERT_EQ(background.SetImage(&picture, 0, 0), 0);
        ASSERT_EQ(over.SetImage(&glass, 0, 0), 0);
    }

    // The frame through its record (the replayer's way) or with every
    // sprite drawn at once.
    BackBufferPixels Frame(const std::vector<Draw>& draws, bool recorded, MTextFont* font = nullptr)
    {
        MGraphics* graphics = device.Graphics();
        CDrawRecord record;
        BackBufferPixels shot;
        if (recorded)
            record.Start();
        else if (graphics->BeginFrame() != 0 || graphics->BeginSprites() != 0)
            return shot;
        if (recorded)
            record.Add(CDrawRecord::KindBeginSprites, nullptr, 0);
        for (const Draw& d : draws)
            EXPECT_EQ(d.texture->Draw(&d.destination, &d.source, d.z, 0, 0xFFFFFFFF), 0);
        if (font)
            font->DrawString(20.0f, 20.0f, 0.2f, 0xFF00FFFF, "Kestrova", 0);
        if (recorded)
        {
            record.Add(CDrawRecord::KindEndSprites, nullptr, 0);
            record.Stop();
            if (graphics->BeginFrame() != 0)
                return shot;
            record.Replay(CFrameDevice::Get());
        }
        else
            graphics->EndSprites();
        shot = ReadBackBuffer(graphics->GetDevice());
        graphics->EndFrame();
        return shot;
    }

    void ExpectSameFrames(const std::vector<Draw>& draws, const char* what, MTextFont* font = nullptr)
    {
        const BackBufferPixels copied = Frame(draws, true, font);
        const BackBufferPixels drawn = Frame(draws, false, font);
        ASSERT_EQ(copied.result, D3D_OK) << what;
        ASSERT_EQ(drawn.result, D3D_OK) << what;
        ASSERT_EQ(copied.pixels.size(), drawn.pixels.size()) << what;
        int differing = 0;
        for (size_t i = 0; i < drawn.pixels.size(); ++i)
            differing += copied.pixels[i] != drawn.pixels[i];
        EXPECT_EQ(differing, 0) << what;
    }

    TestDevice device;
    MTexture background{1, 1};
    MTexture over{1, 1};
};
} // namespace

TEST_F(ReplayCopy, AnOpaqueBackgroundShowsTheSamePixelsAsItsSprite)
{
    ASSERT_EQ(background.IsOpaque(), 1);
    EXPECT_EQ(over.IsOpaque(), 0);
    const CRect whole = {0, 0, pictureWidth, pictureHeight};
    const int w = device.Graphics()->GetBackBufferWidth(), h = device.Graphics()->GetBackBufferHeight();
    const Draw glass = {&over, {30, 20, 38, 28}, {0, 0, 8, 8}, 0.5f};
    const struct
    {
        const char* what;
        CRect destination;
        CRect source;
    } places[] = {
        {"inside the back buffer", {5, 7, 69, 55}, whole},
        {"above and left of it, as under a scene origin", {-3, -13, 61, 35}, whole},
        {"over its right and bottom edges, part of the picture", {w - 10, h - 5, w + 20, h + 25}, {10, 10, 40, 40}},
    };
    for (const auto& p : places)
        ExpectSameFrames({{&background, p.destination, p.source, 1.0f}, glass}, p.what);

    // Nearer than the cleared depth it is drawn as a sprite, whose depth
    // hides what lies behind it; so is one that follows another sprite.
    const Draw behind = {&over, {30, 20, 38, 28}, {0, 0, 8, 8}, 0.95f};
    ExpectSameFrames({{&background, places[0].destination, whole, 0.9f}, behind}, "a nearer background");
    ExpectSameFrames({glass, {&background, places[0].destination, whole, 1.0f}}, "a background drawn second");
}

TEST_F(ReplayCopy, NewTexelsAreShownAndTextKeepsItsPlaceInTheBatch)
{
    const CRect whole = {0, 0, pictureWidth, pictureHeight};
    const Draw back = {&background, {0, 0, pictureWidth, pictureHeight}, whole, 1.0f};
    ExpectSameFrames({back}, "the first picture");
    // A new picture in the same texture: the copy follows it.
    MImage next;
    FillImage(&next, pictureWidth, pictureHeight, 0xFF, 0x70);
    ASSERT_EQ(background.SetImage(&next, 0, 0), 0);
    ExpectSameFrames({back}, "the second picture");
    // Texels written through a lock are no longer known to be opaque.
    int pitch = 0;
    ASSERT_NE(background.Lock(nullptr, &pitch, 0), nullptr);
    background.UnLock(0);
    EXPECT_EQ(background.IsOpaque(), 0);
    ExpectSameFrames({back}, "after a lock");

    // Text drawn in the batch reaches the device before the batch's sprites.
    ASSERT_EQ(background.SetImage(&next, 0, 0), 0);
    MTextFont font("Arial", 16, 0);
    ASSERT_EQ(font.InitDeviceObjects(device.Device()), S_OK);
    ASSERT_EQ(font.RestoreDeviceObjects(), S_OK);
    ExpectSameFrames({back}, "with text", &font);
}
