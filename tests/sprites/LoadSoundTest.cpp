#include "AssetBuilder.h"
#include "ScreenFixture.h"

#include "CFileException.h"
#include "MSound.h"
#include "MSoundManager.h"

#include <memory>

using namespace spritetest;

namespace
{
class LoadSoundTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        window = CreateWindowA("STATIC", "sprites sound", WS_POPUP, 0, 0, 16, 16, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(MSoundManager::Get()->Initialize(window, DSSCL_PRIORITY, 2, 22050, 16), S_OK);
    }
    void TearDown() override
    {
        MSoundManager::Destroy();
        DestroyWindow(window);
        ScreenTest::TearDown();
    }
    HWND window = nullptr;
};

TEST_F(LoadSoundTest, WaveChunksBecomeSoundsOneAfterAnother)
{
    AssetFile assets({[](CFileIFF& f) {
        WriteChunk(f, ChunkIdWave, Wave16(2000));
        WriteChunk(f, ChunkIdWave, Wave16(301)); // odd size: the chunk is padded
        WriteChunk(f, ChunkIdWave, "not a RIFF WAVE at all");
        WriteChunk(f, ChunkIdRgba, SolidTga(2, 2, 0xFF0000FF));
    }});
    auto file = assets.OpenAt(0);
    BSound* first = nullptr;
    BSound* second = nullptr;
    BSound* third = nullptr;
    ASSERT_EQ(LoadSound(&first, file.get()), 0);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(LoadSound(&second, file.get()), 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Play(0), 0);
    EXPECT_EQ(second->SetVolume(0.8f), 0);
    EXPECT_EQ(second->GetVolume(), -666);

    // A 'wave' chunk that holds no WAVE gives 62 and no sound, and the next
    // chunk is still found where it should be.
    EXPECT_EQ(LoadSound(&third, file.get()), 62);
    EXPECT_EQ(third, nullptr);
    try
    {
        LoadSound(&third, file.get());
        ADD_FAILURE() << "an image chunk made a sound";
    }
    catch (const CFileException& e)
    {
        EXPECT_STREQ(e.file, "common/CScreen");
        EXPECT_EQ(e.line, 491);
    }
    delete first;
    delete second;
}

// A scene that holds a sound and frees it with its assets, noting whether
// the sound manager still had its DirectSound object then.
class SoundScene : public ProbeScene
{
public:
    using ProbeScene::ProbeScene;
    int FreeAssets() override
    {
        if (sound)
        {
            Note(MSoundManager::Get()->GetDirectSound() ? "sound freed with DirectSound" : "sound freed too late");
            delete sound;
            sound = nullptr;
        }
        return 0;
    }
    BSound* sound = nullptr;
};

// The application's shut-down order: the window closes on quit, the
// managers go, and only then the screen itself.
TEST_F(LoadSoundTest, SoundsAreFreedBeforeTheSoundManagerAtShutDown)
{
    AssetFile assets({[](CFileIFF& f) { WriteChunk(f, ChunkIdWave, Wave16(500)); }});
    auto file = assets.OpenAt(0);
    auto screen = std::make_unique<CScreen>();
    SoundScene* game = new SoundScene(screen.get(), "game", &log);
    screen->scene = game;
    ASSERT_EQ(LoadSound(&game->sound, file.get()), 0);

    screen->Close();
    MSoundManager::Destroy();
    screen.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"game sound freed with DirectSound", "game deleted"}));
}
} // namespace
