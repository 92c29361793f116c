#include "AssetBuilder.h"

#include "BSound.h"
#include "CSceneAssets.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "MSoundManager.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

using namespace spritetest;

namespace
{
using A = CSceneAssets;

// Tables read from a real container: pictures on a real device, sounds
// through a DirectSound manager.
class SceneAssetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(device.CreateResult(), 0);
        window = CreateWindowA("STATIC", "scene assets", WS_POPUP, 0, 0, 16, 16, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(MSoundManager::Get()->Initialize(window, DSSCL_PRIORITY, 2, 22050, 16), S_OK);
    }
    void TearDown() override
    {
        assets.Free();
        MSoundManager::Destroy();
        DestroyWindow(window);
    }
    static int Width(const CSprite* picture) { return picture ? picture->width : -1; }

    TestDevice device;
    HWND window = nullptr;
    CSceneAssets assets;
};

// Entry 0: a 2-pixel picture, a sound, a 4-pixel picture, three frames;
// entry 1: a 6-pixel picture; entry 2: two sounds.
AssetFile MixedFile()
{
    return AssetFile({[](CFileIFF& f) {
                          WriteChunk(f, ChunkIdRgba, SolidTga(2, 2, 0xFF0000FF));
                          WriteChunk(f, ChunkIdWave, Wave16(200));
                          WriteChunk(f, ChunkIdRgba, SolidTga(4, 4, 0x00FF00FF));
                          PutAnim(f, {SolidTga(3, 3, 0xFFFFFFFF), SolidTga(3, 3, 0xFFFFFFFF),
                                      SolidTga(3, 3, 0xFFFFFFFF)});
                      },
                      [](CFileIFF& f) { WriteChunk(f, ChunkIdRgba, SolidTga(6, 6, 0x0000FFFF)); },
                      [](CFileIFF& f) {
                          WriteChunk(f, ChunkIdWave, Wave16(100));
                          WriteChunk(f, ChunkIdWave, Wave16(300));
                      }});
}
} // namespace

// Rows of one entry go on where the row before stopped, sounds among the
// pictures; a row of another entry starts at that entry's first chunk.
TEST_F(SceneAssetsTest, RowsAreReadInTableOrderAndSoundsKeepTheirPlace)
{
    AssetFile file = MixedFile();
    auto mm = file.OpenAt(0);
    const std::vector<A::Item> rows = {A::Texture(0), A::Wave(0).As(7),       A::Texture(0), A::Array(0),
                                       A::Texture(1), A::Wave(2).Times(2), A::Surface(0)};
    ASSERT_EQ(assets.Load(mm.get(), rows), A::LoadedAll);

    EXPECT_EQ(Width(assets.Picture(0)), 2);
    EXPECT_NE(assets.Sound(1), nullptr);
    EXPECT_EQ(Width(assets.Picture(2)), 4);
    ASSERT_NE(assets.Frames(3), nullptr);
    EXPECT_EQ(assets.Frames(3)->count, 3);
    EXPECT_EQ(Width(assets.Picture(4)), 6);
    EXPECT_NE(assets.Sound(5, 0), nullptr);
    EXPECT_NE(assets.Sound(5, 1), nullptr);
    EXPECT_NE(assets.Sound(5, 0), assets.Sound(5, 1));
    EXPECT_EQ(Width(assets.Picture(6)), 2) << "back to entry 0 starts at its first chunk";

    // Accessors of another kind, past a row or past the table give nothing.
    EXPECT_EQ(assets.Sound(0), nullptr);
    EXPECT_EQ(assets.Frames(1), nullptr);
    EXPECT_EQ(assets.Sound(5, 2), nullptr);
    EXPECT_EQ(assets.Picture(7), nullptr);
    EXPECT_EQ(assets.RowOf(7), 1);
    EXPECT_EQ(assets.RowOf(8), -1);

    // Volume and stopping reach every sound; freeing empties the table.
    assets.SetVolume(0.5f);
    assets.StopSounds();
    assets.Free();
    EXPECT_FALSE(assets.IsLoaded());
    EXPECT_EQ(assets.Sound(1), nullptr);
}

TEST_F(SceneAssetsTest, WithoutAFileNothingIsReadAndTheResultIs18)
{
    AssetFile file = MixedFile();
    auto mm = file.OpenAt(0);
    ASSERT_EQ(assets.Load(mm.get(), {A::Texture(0)}), 0);
    EXPECT_EQ(assets.Load(nullptr, {A::Texture(0), A::Wave(2)}), 18);
    EXPECT_FALSE(assets.IsLoaded()) << "what was read before is freed";
    EXPECT_EQ(assets.Picture(0), nullptr);
}

// A 'wave' chunk without a WAVE: 68, its slot empty; reading goes on after
// it unless the table stops at a bad sound.
TEST_F(SceneAssetsTest, ABadSoundGives68AndReadingGoesOnOrStops)
{
    AssetFile file({[](CFileIFF& f) {
        WriteChunk(f, ChunkIdWave, Wave16(200));
        WriteChunk(f, ChunkIdWave, "not a RIFF WAVE at all");
        WriteChunk(f, ChunkIdRgba, SolidTga(4, 4, 0x00FF00FF));
        WriteChunk(f, ChunkIdWave, Wave16(100));
    }});
    const std::vector<A::Item> rows = {A::Wave(0).Times(2), A::Texture(0), A::Wave(0)};
    struct Case
    {
        int stop;
        int pictureWidth;
        bool lastSound;
    };
    for (const Case c : {Case{0, 4, true}, Case{1, -1, false}})
    {
        SCOPED_TRACE(c.stop);
        auto mm = file.OpenAt(0);
        EXPECT_EQ(assets.Load(mm.get(), rows, c.stop), 68);
        EXPECT_NE(assets.Sound(0, 0), nullptr);
        EXPECT_EQ(assets.Sound(0, 1), nullptr);
        EXPECT_EQ(Width(assets.Picture(1)), c.pictureWidth);
        EXPECT_EQ(assets.Sound(2) != nullptr, c.lastSound);
    }
}

// A class that keeps its own pointers to a row's items (its dice's sounds,
// say) finds them set as they are read and cleared when the table is freed.
TEST_F(SceneAssetsTest, RowsKeptInOutsidePointersFollowTheTable)
{
    AssetFile file = MixedFile();
    CSprite* picture = nullptr;
    BSound* sound = nullptr;
    CSpriteArray* frames = nullptr;
    BSound* pair[2] = {};
    auto mm = file.OpenAt(0);
    ASSERT_EQ(assets.Load(mm.get(), {A::Texture(0).Into(&picture), A::Wave(0).Into(&sound), A::Texture(0),
                                     A::Array(0).Into(&frames), A::Wave(2).Times(2).Into(pair)}),
              0);
    EXPECT_EQ(picture, assets.Picture(0));
    EXPECT_EQ(Width(picture), 2);
    EXPECT_EQ(sound, assets.Sound(1));
    EXPECT_NE(sound, nullptr);
    EXPECT_EQ(frames, assets.Frames(3));
    EXPECT_EQ(pair[0], assets.Sound(4, 0));
    EXPECT_EQ(pair[1], assets.Sound(4, 1));
    EXPECT_NE(pair[1], nullptr);

    assets.Free();
    for (const void* kept : {static_cast<const void*>(picture), static_cast<const void*>(sound),
                             static_cast<const void*>(frames), static_cast<const void*>(pair[0]),
                             static_cast<const void*>(pair[1])})
        EXPECT_EQ(kept, nullptr);
}

// A sound marked so keeps its volume; an item marked so is not read after a
// sound that failed (a run of `a || b` loads), and reading goes on after it.
TEST_F(SceneAssetsTest, ASoundCanKeepItsVolumeAndABadSoundCanEndItsRow)
{
    AssetFile volumes = MixedFile();
    auto mm = volumes.OpenAt(0);
    ASSERT_EQ(assets.Load(mm.get(), {A::Wave(2), A::Wave(2).KeepsVolume()}), 0);
    ASSERT_NE(assets.Sound(0), nullptr);
    ASSERT_NE(assets.Sound(1), nullptr);
    const int before = assets.Sound(1)->GetVolume();
    assets.SetVolume(0.5f);
    EXPECT_NE(assets.Sound(0)->GetVolume(), before);
    EXPECT_EQ(assets.Sound(1)->GetVolume(), before);

    AssetFile file({[](CFileIFF& f) {
                        WriteChunk(f, ChunkIdWave, "not a RIFF WAVE at all");
                        WriteChunk(f, ChunkIdWave, Wave16(100));
                    },
                    [](CFileIFF& f) { WriteChunk(f, ChunkIdRgba, SolidTga(4, 4, 0x00FF00FF)); }});
    for (const bool skips : {false, true})
    {
        SCOPED_TRACE(skips);
        auto bad = file.OpenAt(0);
        const A::Item second = skips ? A::Wave(0).AfterGoodSound() : A::Wave(0);
        EXPECT_EQ(assets.Load(bad.get(), {A::Wave(0), second, A::Texture(1)}), 68);
        EXPECT_EQ(assets.Sound(0), nullptr);
        EXPECT_EQ(assets.Sound(1) != nullptr, !skips);
        EXPECT_EQ(Width(assets.Picture(2)), 4);
    }
}
