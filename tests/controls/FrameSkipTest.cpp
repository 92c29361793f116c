#include "DeviceFixture.h"

#include "CActorAnim.h"
#include "CActorButton.h"
#include "CActorFade.h"
#include "CActorSprite.h"
#include "CFrameSkip.h"
#include "CSpriteA.h"

#include <cstdio>
#include <functional>

namespace
{
using controlstest::DeviceTest;

// The skip rule on its own: a frame is drawn unless it would present what
// the window already shows.
TEST(FrameSkipRule, AFrameIsSkippedOnlyWhenItWouldPresentTheSamePicture)
{
    struct Case
    {
        const char* what;
        CFrameFacts facts; // presented before, forced, same record, partial redraw, device lost
        bool draws;
    };
    const Case cases[] = {
        {"the same picture again", {1, 0, 1, 0, 0}, false},
        {"nothing presented yet", {0, 0, 1, 0, 0}, true},
        {"a changed record", {1, 0, 0, 0, 0}, true},
        {"a forced frame", {1, 1, 1, 0, 0}, true},
        {"a scene that redraws dirty rectangles", {1, 0, 1, 1, 0}, true},
        {"a lost device, to be reset", {1, 0, 1, 0, 1}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameMustDraw(c.facts), c.draws) << c.what;
}

// The frame on the real device: a still scene draws once and then nothing;
// each change of what it shows, and each event that may spoil the window,
// draws exactly one frame.
class FrameSkipTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        AddTextFont();
        scene = NewScene();
        frames = new CSpriteArray(2);
        frames->SetAt(Picture(32, 32, 0xFF804020), 0);
        frames->SetAt(Picture(32, 32, 0xFF204080), 1);
        frames->count = 2;
        sprite = new CActorSprite(scene, CFix(100), CFix(100), CFix(50), Picture(40, 20), 0);
        // Slow enough that it shows its first frame all through the test.
        CAnimParams slow;
        slow.framesPerSecond = 0.01f;
        anim = new CActorAnim(scene, CFix(200), CFix(100), CFix(50), frames, &slow, 0, 0);
        std::snprintf(text, sizeof text, "%s", "Score");
        CLabelText caption = {text, 20, 0, 0, nullptr, 0, 0xFFFFFFFF, 1, 0};
        CLabelStyle style = {CLabelStyle::KindLabel, 0, 1, 0xFF206020, 0, 0};
        label = new CActorButton(&caption, &style, scene, CFix(300), CFix(200), CFix(40), nullptr, 0);
    }
    void TearDown() override
    {
        DeleteAllScenes();
        delete frames;
        DeviceTest::TearDown();
    }
    // Frames drawn over n frames of the whole scene stack.
    int DrawnOver(int n)
    {
        const unsigned long before = CFrameSkip::DrawnFrames();
        for (int i = 0; i < n; ++i)
        {
            counter += 4;
            TickAllActors();
            DrawAllScenes();
            TickAllScenes();
        }
        return static_cast<int>(CFrameSkip::DrawnFrames() - before);
    }

    CScene* scene = nullptr;
    CSpriteArray* frames = nullptr;
    CActorSprite* sprite = nullptr;
    CActorAnim* anim = nullptr;
    CActorButton* label = nullptr;
    char text[32] = {};
};

TEST_F(FrameSkipTest, EachChangeOrSpoilingEventDrawsExactlyOneFrame)
{
    ASSERT_EQ(DrawnOver(1), 1);
    EXPECT_EQ(DrawnOver(5), 0) << "a still scene";

    CScene* dialog = nullptr;
    struct Case
    {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a moved actor", [&] { sprite->MoveBy(CFix(3), CFix(0), CFix()); }},
        {"an actor moved back", [&] { sprite->MoveBy(CFix(-3), CFix(0), CFix()); }},
        {"a new frame of an animation", [&] { anim->SetFrame(1); }},
        {"a new picture", [&] { sprite->SetSprite(Picture(40, 20, 0xFF00FF00)); }},
        {"a label's new text", [&] { label->SetText("Bonus"); }},
        {"a label's colour", [&] { label->label.colour = 0xFFFF0000; }},
        {"a hidden actor", [&] { anim->Hide(); }},
        {"a picture's texels changed", [&] { sprite->GetImage()->texture->Fill32(0x80FFFFFF); }},
        {"a scene pushed", [&] { dialog = NewScene(); }},
        {"a scene popped", [&] { delete dialog; }},
        {"WM_PAINT", [&] { SendMessageA(device.Window().Handle(), WM_PAINT, 0, 0); }},
        {"activation", [&] { screen.OnActivate(WA_ACTIVE); }},
        {"a restored window", [&] { screen.OnSize(800, 600); }},
    };
    for (const Case& c : cases)
    {
        c.change();
        EXPECT_EQ(DrawnOver(3), 1) << c.what;
    }
}

TEST_F(FrameSkipTest, EveryStepOfAFadeIsDrawnAndTheFinishedFadeNoMore)
{
    CActorFade* fade = CActorFade::Get(scene, CFix3(CFix(0), CFix(0), CFix(10)));
    DrawnOver(1);
    fade->FadeIn(1);
    int steps = 0;
    int drawn = 0;
    for (int i = 0; i < 200 && !fade->fadeInDone; ++i)
    {
        const int before = fade->stepCount;
        drawn += DrawnOver(1);
        steps += fade->stepCount != before;
    }
    ASSERT_TRUE(fade->fadeInDone);
    // The frame that ends the fade draws the scene without it.
    EXPECT_GE(drawn, steps);
    EXPECT_LE(drawn, steps + 1);
    EXPECT_EQ(DrawnOver(5), 0);
}

// The real device, with the back buffer read just before each present.
class SnapshotDevice : public CFrameDevice
{
public:
    explicit SnapshotDevice(MGraphics* g) : graphics(g) {}
    int BeginFrame() override { return graphics->BeginFrame(); }
    int BeginSprites() override { return graphics->BeginSprites(); }
    int EndSprites() override { return graphics->EndSprites(); }
    int EndFrame() override
    {
        last = ReadBackBuffer(graphics->GetDevice());
        return graphics->EndFrame();
    }
    int GetBackBufferWidth() override { return graphics->GetBackBufferWidth(); }
    int GetBackBufferHeight() override { return graphics->GetBackBufferHeight(); }

    MGraphics* graphics;
    BackBufferPixels last;
};

// A frame replayed from its record shows what drawing the scene straight
// onto the device shows, pixel for pixel.
TEST_F(FrameSkipTest, AReplayedFrameLooksTheSameAsOneDrawnStraightOn)
{
    SnapshotDevice snapshot(device.Graphics());
    CFrameDevice::Install(&snapshot);
    sprite->flip = CActor::FlipHorizontal;
    CActorFade* fade = CActorFade::Get(scene, CFix3(CFix(0), CFix(0), CFix(10)));
    fade->FadeIn(1);
    for (int i = 0; i < 5; ++i)
        fade->Tick(4);
    label->SetText("Total");
    const bool drew = DrawnOver(1) == 1;
    CFrameDevice::Install(nullptr);
    ASSERT_TRUE(drew);
    const BackBufferPixels direct = Shot(scene);
    ASSERT_EQ(snapshot.last.pixels.size(), direct.pixels.size());
    int differ = 0;
    for (size_t i = 0; i < direct.pixels.size(); ++i)
        differ += snapshot.last.pixels[i] != direct.pixels[i];
    EXPECT_EQ(differ, 0);
}
} // namespace
