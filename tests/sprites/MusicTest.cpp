#include "AssetBuilder.h"
#include "ScreenFixture.h"

#include "CFileException.h"
#include "COptions.h"
#include "MMusicManager.h"
#include "MMusicSegment.h"
#include "MSoundManager.h"
#include "support/TestApplication.h"

#include <functional>
#include <memory>

using namespace spritetest;

namespace
{
// An application whose options the screen reads.
class OptionsApp : public TestApplication
{
public:
    OptionsApp() : TestApplication("KestrovaTest", "SpritesMusic") {}
    COptions* GetOptions() override { return &options; }
    COptions options;
};

std::vector<EntryWriter> MusicEntries()
{
    return {[](CFileIFF& f) {
        WriteChunk(f, ChunkIdMidi, SmallMidi());
        WriteChunk(f, ChunkIdMidi, SmallMidi());
        WriteChunk(f, ChunkIdRgba, SolidTga(2, 2, 0xFFFFFFFF));
    }};
}

class MusicTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        window = CreateWindowA("STATIC", "sprites music", WS_POPUP, 0, 0, 16, 16, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        screen.reset();
        delete MMusicManager::Get();
        MSoundManager::Destroy();
        DestroyWindow(window);
        ScreenTest::TearDown();
    }
    // DirectSound and DirectMusic on the window; false when DirectMusic
    // cannot play here.
    bool StartMusic()
    {
        EXPECT_EQ(MSoundManager::Get()->Initialize(window, DSSCL_PRIORITY, 2, 22050, 16), S_OK);
        MMusicManager::Get()->Initialize(window, MSoundManager::Get()->GetDirectSound(), 64, 8);
        return MMusicManager::Get()->IsReady() != 0;
    }

    HWND window = nullptr;
    OptionsApp app;
    std::unique_ptr<CScreen> screen = std::make_unique<CScreen>();
};

// Wine's DirectMusic makes and "plays" segments without a sound, so what is
// checked is the screen's own record of whether its music plays.
class MusicRouteTest : public MusicTest
{
protected:
    // A screen with a scene and loaded music, the Music option at `music`.
    ProbeScene* Prepare(int music)
    {
        EXPECT_TRUE(StartMusic());
        app.options.Music = music;
        ProbeScene* game = new ProbeScene(screen.get(), "game", &log);
        screen->scene = game;
        EXPECT_EQ(screen->LoadMusic(assets.OpenAt(0).get()), 0);
        EXPECT_NE(screen->music, nullptr);
        EXPECT_EQ(screen->musicStopped, 1);
        return game;
    }
    AssetFile assets{MusicEntries()};
};

TEST_F(MusicRouteTest, MusicNeverStartsWhileTheMusicOptionIsOff)
{
    struct Route
    {
        const char* name;
        std::function<void(CScreen&)> run;
    };
    const Route routes[] = {
        {"play", [](CScreen& s) { EXPECT_EQ(s.PlayMusic(1), 0); }},
        {"resume", [](CScreen& s) { s.ResumeMusic(); }},
        {"pause key", [](CScreen& s) { s.OnKeyDown(19); }},
        {"activation", [](CScreen& s) { s.OnActivate(WA_ACTIVE); }},
        {"restore", [](CScreen& s) { s.OnSize(794, 575); }},
    };
    for (const Route& route : routes)
        for (int music : {-1, 100})
        {
            Prepare(music);
            route.run(*screen);
            EXPECT_EQ(screen->musicStopped, music == -1 ? 1 : 0) << route.name << " with Music " << music;
            screen->Close();
            EXPECT_EQ(screen->music, nullptr);
            MSG quit;
            PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
        }
}

TEST_F(MusicRouteTest, MinimiseAndRestoreWithAUserPausedScene)
{
    ProbeScene* game = Prepare(100);
    ASSERT_EQ(screen->PlayMusic(1), 0);
    ASSERT_EQ(screen->musicStopped, 0);

    // Not paused by the user: minimising pauses, restoring resumes.
    screen->OnSize(0, 0);
    EXPECT_EQ(screen->musicStopped, 1);
    EXPECT_EQ(game->suspended, 1);
    screen->OnSize(794, 575);
    EXPECT_EQ(screen->musicStopped, 0);
    EXPECT_EQ(game->suspended, 0);

    // The Pause key stops the music with the scene; a minimise and restore
    // in between start neither.
    screen->OnKeyDown(19);
    EXPECT_EQ(screen->musicStopped, 1);
    screen->OnSize(0, 0);
    screen->OnSize(794, 575);
    EXPECT_EQ(screen->musicStopped, 1);
    EXPECT_EQ(game->suspended, 1);
    EXPECT_EQ(game->userPaused, 1);
    screen->OnActivate(WA_ACTIVE);
    EXPECT_EQ(screen->musicStopped, 1);

    screen->OnKeyDown(19);
    EXPECT_EQ(screen->musicStopped, 0);
    EXPECT_EQ(game->suspended, 0);
    screen->StopMusic();
    EXPECT_EQ(screen->musicStopped, 1);
    EXPECT_EQ(screen->PlayMusic(0), 0);
    EXPECT_EQ(screen->musicStopped, 0);
    screen->SetMusicVolume(0.5f);
}

TEST_F(MusicRouteTest, LoadingMusicDropsTheOldSegmentFirst)
{
    Prepare(100);
    ASSERT_EQ(screen->PlayMusic(1), 0);
    auto file = assets.OpenAt(0);
    ASSERT_EQ(screen->LoadMusic(file.get()), 0);
    EXPECT_EQ(screen->musicStopped, 1);
    ASSERT_EQ(screen->LoadMusic(file.get()), 0);
    ASSERT_NE(screen->music, nullptr);
    // The next chunk is an image: the error comes with the old music gone.
    try
    {
        screen->LoadMusic(file.get());
        ADD_FAILURE() << "an image chunk made music";
    }
    catch (const CFileException& e)
    {
        EXPECT_STREQ(e.file, "common/CScreen");
        EXPECT_EQ(e.line, 546);
    }
    EXPECT_EQ(screen->music, nullptr);
    EXPECT_EQ(screen->musicStopped, 1);
}

TEST_F(MusicTest, ManagerThatIsNotReadyLeavesNoMusic)
{
    ASSERT_EQ(MMusicManager::Get()->IsReady(), 0);
    AssetFile assets(MusicEntries());
    auto file = assets.OpenAt(0);
    EXPECT_EQ(screen->LoadMusic(file.get()), 62);
    EXPECT_EQ(screen->music, nullptr);
    // The chunk was left: the next one is read where it begins.
    EXPECT_EQ(screen->LoadMusic(file.get()), 62);
    EXPECT_EQ(screen->PlayMusic(1), 0);
    EXPECT_EQ(screen->musicStopped, 1);
    screen->ResumeMusic();
    screen->ToggleMusicPause();
    screen->PauseMusic();
    EXPECT_EQ(screen->musicStopped, 1);
}
} // namespace
