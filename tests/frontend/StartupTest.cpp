// The start-up checks before the window: DirectX version, windowed mode,
// desktop size, the window mode of the run, and the options factory.
#include "FrontendFixture.h"

#include "frontend/AScreenKestrova.h"
#include "MApplication.h"

using namespace frontendtest;

namespace
{
class StartupTest : public FrontendTest
{
};

// No environment check runs here, so the size and the windowed state are those of a freshly
// constructed application.
TEST_F(StartupTest, ApplicationIsNamedFromItsResourceAndSizedForAWindow)
{
    ProbeApp app;
    EXPECT_STREQ("Kestrova", app.GetName());
    EXPECT_STREQ("Morvane", app.GetCompanyName());
    EXPECT_EQ(794, app.GetWidth());
    EXPECT_EQ(575, app.GetHeight());
    EXPECT_EQ(0, app.IsFullScreen());
}

// The lowest version that passes is 0x40008. The table covers both sides of that limit, plus 0,
// which is refused as well.
TEST_F(StartupTest, DirectXVersionBelowEightStopsWithTheErrorBox)
{
    struct Case
    {
        DWORD version;
        int goesOn;
    };
    for (const Case c : {Case{0, 0}, Case{0x40007, 0}, Case{0x40008, 1}, Case{0x40009, 1}})
    {
        SCOPED_TRACE(c.version);
        boxes().clear();
        // Each round constructs its own application, so the boxes, the run's window mode and the
        // stored value are put back first. Otherwise a round could see what the one before it
        // left.
        COptions::ResetRunWindowMode();
        WriteDword("Kestrova", "Fullscreen", 0);
        ProbeApp app;
        app.directXVersion = c.version;
        EXPECT_EQ(c.goesOn, app.CheckEnvironment());
        if (c.goesOn)
        {
            EXPECT_TRUE(boxes().empty());
            continue;
        }
        ASSERT_EQ(1u, boxes().size());
        EXPECT_EQ("Error", boxes()[0].title);
        EXPECT_EQ(std::string(kDirectXMissingText), boxes()[0].text);
        // A find result of 0 means the text begins with this sentence. Only the beginning and the
        // final full stop are spelled out here; the whole text is compared with the constant
        // above.
        EXPECT_EQ(0u, boxes()[0].text.find("DirectX 8.1 or higher is not installed on this machine.  Please install "
                                           "using the CD or download from "));
        EXPECT_EQ('.', boxes()[0].text.back());
        EXPECT_TRUE(boxes()[0].flags & MB_ICONHAND);
        EXPECT_EQ(nullptr, boxes()[0].owner);
    }
}

// The stored choice is windowed, but the environment cannot do it. The check still returns 1: it
// warns, stores 1 over the 0 in the registry, and the application reports full screen at 800 by
// 600 instead of 794 by 575.
TEST_F(StartupTest, WindowedImpossibleWarnsSavesFullscreenAndTheRunFollows)
{
    WriteDword("Kestrova", "Fullscreen", 0);
    ProbeApp app;
    app.canRunWindowed = 0;
    app.desktopBigEnough = 0; // not asked in full screen
    EXPECT_EQ(1, app.CheckEnvironment());

    ASSERT_EQ(1u, boxes().size());
    EXPECT_EQ("Warning", boxes()[0].title);
    EXPECT_EQ(std::string(kWindowedProblemText), boxes()[0].text);
    EXPECT_TRUE(boxes()[0].flags & MB_ICONEXCLAMATION);
    EXPECT_EQ(1, ReadDword("Kestrova", "Fullscreen"));
    EXPECT_EQ(1, app.IsFullScreen());
    EXPECT_EQ(800, app.GetWidth());
    EXPECT_EQ(600, app.GetHeight());
    // The counter in ProbeApp proves that the desktop query was skipped, not merely that its
    // answer was ignored.
    EXPECT_EQ(0, app.desktopAsked);

    // The scene origin and cursor follow the mode actually used.
    EXPECT_EQ(1, COptions::IsRunFullscreen());
    AScreenKestrova screen;
    CFix ox, oy;
    screen.GetSceneOriginX(&ox);
    screen.GetSceneOriginY(&oy);
    // In full screen the origin is 0, 0; a windowed run starts its scenes at x = 3 instead.
    EXPECT_EQ(0, ox.raw);
    EXPECT_EQ(0, oy.raw);
}

// The same small desktop is tried twice: windowed it ends the start with an error box, in full
// screen it is not even queried.
TEST_F(StartupTest, SmallDesktopStopsAWindowedRunOnly)
{
    WriteDword("Kestrova", "Fullscreen", 0);
    {
        // The inner block destroys the first application before the second is made, so only one at
        // a time is the application global.
        ProbeApp app;
        app.desktopBigEnough = 0;
        EXPECT_EQ(0, app.CheckEnvironment());
        ASSERT_EQ(1u, boxes().size());
        EXPECT_EQ("Error", boxes()[0].title);
        EXPECT_EQ("Your screen resolution must be set to 800 x 600 or higher.  Please adjust your settings.  The "
                  "Kestrova will exit.",
                  boxes()[0].text);
    }
    boxes().clear();
    // Without this the second application could still follow the windowed mode of the first,
    // whatever the registry now says.
    COptions::ResetRunWindowMode();
    WriteDword("Kestrova", "Fullscreen", 1);
    ProbeApp app;
    app.desktopBigEnough = 0;
    EXPECT_EQ(1, app.CheckEnvironment());
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(0, app.desktopAsked);
    EXPECT_EQ(1, app.IsFullScreen());
}

TEST_F(StartupTest, WindowedRunKeepsTheWindowSizeAndOrigin)
{
    WriteDword("Kestrova", "Fullscreen", 0);
    ProbeApp app;
    EXPECT_EQ(1, app.CheckEnvironment());
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(0, app.IsFullScreen());
    EXPECT_EQ(794, app.GetWidth());
    EXPECT_EQ(0, COptions::IsRunFullscreen());
    AScreenKestrova screen;
    CFix ox;
    screen.GetSceneOriginX(&ox);
    EXPECT_EQ(CFix(3).raw, ox.raw);
}

// SetUp has cleared the keys and nothing is written here, so the values checked come from loading
// with no key present.
TEST_F(StartupTest, NoConfigKeyStartsWithTheLoadDefaults)
{
    ProbeApp app;
    EXPECT_EQ(1, app.CheckEnvironment());
    ASSERT_NE(nullptr, g_pOptions);
    // A missing Fullscreen value reads as full screen.
    EXPECT_EQ(1, g_pOptions->Fullscreen);
    EXPECT_EQ(1, app.IsFullScreen());
    EXPECT_EQ(100, g_pOptions->Music);
}

// Adds nothing to its base; it exists so that dynamic_cast can tell which factory made the
// options.
class GameOptions : public COptions
{
};

COptions* MakeGameOptions()
{
    return new GameOptions();
}

// Options are created on the first request and then kept, so each change of screen, flag or title
// needs a ResetOptions before GetOptions can show its effect.
TEST_F(StartupTest, OptionsFactoryFollowsTheScreensGameOnceTheMenuExists)
{
    const AGameTable::Entry old = AGameTable::Replace(2, {"Nonesuch", &MakeGameOptions, nullptr, nullptr});
    ProbeApp app;
    // No screen yet: plain options.
    COptions* first = app.GetOptions();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(nullptr, dynamic_cast<GameOptions*>(first));
    EXPECT_EQ(first, app.GetOptions());

    AScreenKestrova* screen = new AScreenKestrova();
    app.SetMainWindow(screen);
    // Title 2 already has a factory here, so the plain options below show that the title alone is
    // not enough: the first-scene mark must be set too.
    screen->SetGameTitle(2);
    app.ResetOptions();
    // The screen has made no scene yet: still plain.
    EXPECT_EQ(nullptr, dynamic_cast<GameOptions*>(app.GetOptions()));

    screen->SetFirstSceneMade(1);
    struct Case
    {
        int game;
        bool subclass;
    };
    // After the first scene the title decides; a game without its own
    // options class (or none chosen) gets plain options.
    for (const Case c : {Case{2, true}, Case{3, false}, Case{0, false}})
    {
        SCOPED_TRACE(c.game);
        screen->SetGameTitle(c.game);
        app.ResetOptions();
        COptions* options = app.GetOptions();
        ASSERT_NE(nullptr, options);
        EXPECT_EQ(c.subclass, dynamic_cast<GameOptions*>(options) != nullptr);
    }
    AGameTable::Replace(2, old);
}
} // namespace
