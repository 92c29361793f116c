/*
 * Tests the full-screen fade that the scene stack shares: its timing, its colour and what it
 * leaves on the screen. A scene's FadeOut or FadeIn starts it, and Tick moves it on by changing
 * the alpha of a texture, which the tests read back through Texel. A fade has 26 steps of four
 * ticks, with at most one step per frame. A randomly chosen colour is remembered statically for
 * the next fade-in, so SetUp resets it before each test.
 */
#include "DeviceFixture.h"

#include "CActorFade.h"
#include "MGraphics.h"

namespace
{
using controlstest::DeviceTest;

class FadeTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        // Texel reads a whole 32-bit D3DCOLOR, which fits only the texture format used at this
        // depth.
        ASSERT_EQ(device.Graphics()->GetBitsPerPixel(), 32);
        CActorFade::SetRememberedColour(0xFF000000);
        scene = NewScene();
        fade = CActorFade::Get(scene, CFix3(CFix(0), CFix(0), CFix(10)));
    }
    // The texel the fade draws with, as ARGB.
    D3DCOLOR Texel()
    {
        int pitch = 0;
        void* texels = fade->texture->Lock(nullptr, &pitch, 0);
        const D3DCOLOR texel = texels ? *static_cast<D3DCOLOR*>(texels) : 0;
        // The texture is unlocked before returning, as the fade has to write to it again on its
        // next step.
        fade->texture->UnLock(0);
        return texel;
    }
    // Alphas after each frame of dt ticks until the fade ends (at most 100).
    std::vector<int> Alphas(int dt)
    {
        // Records an alpha only when stepCount moved, so ticks that just gather time add nothing.
        // The cap of 100 frames ends the loop if a fade never finishes.
        std::vector<int> seen;
        for (int i = 0; i < 100 && (fade->fadingIn || fade->fadingOut); ++i)
        {
            const int before = fade->stepCount;
            fade->Tick(dt);
            if (fade->stepCount != before)
                seen.push_back(static_cast<int>(Texel() >> 24));
        }
        return seen;
    }
    // The 26 alphas of a whole fade: Ramp(0, 10) runs from 0 to 250, and Ramp(255, -10) from 255
    // down to 5.
    static std::vector<int> Ramp(int from, int step)
    {
        std::vector<int> r;
        for (int i = 0; i < 26; ++i)
            r.push_back(from + step * i);
        return r;
    }

    CScene* scene = nullptr;
    CActorFade* fade = nullptr;
};

TEST_F(FadeTest, IsTheSceneStacksOneFadeAndStartsOpaqueBlack)
{
    // Asking from another scene returns the same fade, and the new position is no reason to make a
    // second one.
    EXPECT_EQ(CActorFade::Get(NewScene(), CFix3()), fade);
    EXPECT_TRUE(fade->IsSupported());
    EXPECT_EQ(fade->stepTicks, 4);
    EXPECT_EQ(fade->steps, 26);
    EXPECT_EQ(fade->GetBounds().right, width);
    EXPECT_EQ(Texel(), 0xFF000000u);
    scene->FadeIn();
    EXPECT_EQ(fade->colour, 0xFF000000u);
    // The first step of a fade-in draws the full alpha, 255; the lowering starts with the second.
    fade->Tick(4);
    EXPECT_EQ(Texel(), 0xFF000000u);
}

TEST_F(FadeTest, FadeOutRaisesAndFadeInLowersTheAlphaOneStepEveryFourTicks)
{
    scene->FadeOut(0, 0x00336699);
    EXPECT_TRUE(scene->IsFadingOut());
    fade->Tick(3);
    EXPECT_EQ(fade->stepCount, 0);
    fade->Tick(1);
    EXPECT_EQ(fade->stepCount, 1);
    EXPECT_EQ(Texel(), 0x00336699u);
    std::vector<int> rest = Ramp(0, 10);
    // The first step, alpha 0, was made by hand above, so 25 remain and the last is 250, or 0xFA.
    rest.erase(rest.begin());
    EXPECT_EQ(Alphas(4), rest);
    EXPECT_TRUE(scene->IsFadeOutDone());
    EXPECT_FALSE(scene->IsFadingOut());
    EXPECT_EQ(Texel(), 0xFA336699u);

    scene->FadeIn();
    EXPECT_FALSE(scene->IsFadeInDone());
    EXPECT_EQ(Alphas(4), Ramp(255, -10));
    EXPECT_TRUE(scene->IsFadeInDone());
}

TEST_F(FadeTest, LongFramesMakeOneStepAndShortOnesCountTwoTicks)
{
    scene->FadeOut(0, 0);
    int frames = 0;
    while (fade->fadingOut && frames < 100)
    {
        // Forty ticks would pay for ten steps, but a frame makes only one, so a slow frame cannot
        // skip part of the fade.
        fade->Tick(40);
        ++frames;
    }
    EXPECT_EQ(frames, 26);

    scene->FadeIn();
    // One tick counts as two, so the second such frame reaches the four a step needs.
    fade->Tick(1);
    EXPECT_EQ(fade->stepCount, 0);
    fade->Tick(1);
    EXPECT_EQ(fade->stepCount, 1);
    // Steps carry their remainder: 6 ticks, then 2 more make the second.
    fade->Tick(6);
    EXPECT_EQ(fade->stepCount, 2);
    fade->Tick(2);
    EXPECT_EQ(fade->stepCount, 3);
}

TEST_F(FadeTest, FadeInAfterARandomFadeOutStartsFromThatColour)
{
    scene->FadeOut(1, 0);
    // The colour is picked at random, so the test reads it back instead of expecting a value.
    const unsigned int faded = fade->colour;
    EXPECT_EQ(CActorFade::GetRememberedColour(), faded);
    while (fade->fadingOut)
        fade->Tick(4);
    // A fade-out to a given colour is not remembered.
    scene->FadeIn();
    // The remembered colour has no alpha of its own, so the fade-in adds full opacity.
    EXPECT_EQ(fade->colour, 0xFF000000u | faded);
    fade->Tick(4);
    EXPECT_EQ(Texel(), 0xFF000000u | faded);
    scene->FadeOut(0, 0x00123456);
    EXPECT_EQ(CActorFade::GetRememberedColour(), faded);
    scene->FadeIn();
    EXPECT_EQ(fade->colour, 0xFF000000u | faded);
}

TEST_F(FadeTest, CoversTheScreenFromTheFadeOutUntilTheNextFadeInEnds)
{
    const auto Centre = [&]() {
        const BackBufferPixels shot = Shot(scene);
        return shot.pixels.empty() ? 0u : shot.At(width / 2, height / 2);
    };
    const D3DCOLOR clear = Centre();
    EXPECT_EQ(clear, 0xFF0000FFu); // the frame's own clear colour: nothing drawn
    scene->FadeOut(0, 0x00FF0000);
    while (fade->fadingOut)
        fade->Tick(4);
    D3DCOLOR covered = Centre();
    // The fade-out ends at alpha 250 of 255, not fully opaque. Red over the blue clear colour
    // gives about 0xFA red and 5 blue, hence the margins.
    EXPECT_GE((covered >> 16) & 0xFF, 0xF0u) << std::hex << covered;
    EXPECT_LE(covered & 0xFF, 0x10u) << std::hex << covered;
    scene->FadeIn();
    while (fade->fadingIn)
        fade->Tick(4);
    EXPECT_EQ(Centre(), clear);
}

TEST_F(FadeTest, AFormatTheDisplayCannotShowIsDoneAtOnceAndNeverDrawn)
{
    // The format has to match the display's depth and carry more than one bit of alpha: X8R8G8B8
    // has none and A1R5G5B5 has one.
    const struct
    {
        D3DFORMAT format;
        int bits;
        int supported;
    } cases[] = {{D3DFMT_A8R8G8B8, 32, 1}, {D3DFMT_A4R4G4B4, 16, 1}, {D3DFMT_A8R8G8B8, 16, 0},
                 {D3DFMT_A4R4G4B4, 32, 0},  {D3DFMT_X8R8G8B8, 32, 0}, {D3DFMT_A1R5G5B5, 16, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CActorFade::IsSupportedFormat(c.format, c.bits), c.supported) << c.format << " " << c.bits;

    // Without a texture of its own the fade cannot show either.
    delete fade->texture;
    // Cleared so that the fade does not use or free the deleted texture.
    fade->texture = nullptr;
    EXPECT_FALSE(fade->IsSupported());
    scene->FadeOut(1, 0);
    // Done without a single Tick, so code waiting for the end of the fade does not hang.
    EXPECT_TRUE(scene->IsFadeOutDone());
    EXPECT_FALSE(scene->IsFadingOut());
    const BackBufferPixels shot = Shot(scene);
    ASSERT_FALSE(shot.pixels.empty());
    EXPECT_EQ(shot.At(width / 2, height / 2), 0xFF0000FFu);
    scene->FadeIn();
    EXPECT_TRUE(scene->IsFadeInDone());
}

TEST_F(FadeTest, GoesWithItsSceneAndIsMadeAgainOnTheNextRequest)
{
    // Deletes the fade along with the scene, so neither `scene` nor `fade` may be used after this.
    delete scene;
    EXPECT_EQ(CActorFade::Existing(), nullptr);
    CScene* next = NewScene();
    // FadeIn itself makes the new fade, and it belongs to the scene that asked.
    next->FadeIn();
    ASSERT_NE(CActorFade::Existing(), nullptr);
    EXPECT_EQ(CActorFade::Existing()->GetScene(), next);
}
} // namespace
