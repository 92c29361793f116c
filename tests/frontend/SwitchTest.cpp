// The screen's scene switch: what each kind of ended scene and each result
// leads to, with small scenes that log what is done to them.
#include "FrontendFixture.h"

#include "frontend/ASceneMain.h"
#include "frontend/AScreenKestrova.h"
#include "CScene.h"
#include "MApplication.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace frontendtest;

namespace
{
// One log for all scenes of a test, in call order, with entries such as "menu tick". SetUp empties
// it, and tests clear it again just before the step they examine.
std::vector<std::string> events;

// Stands in for a real scene of any kind and writes each call to the log. The load, enter and free
// steps do no work and return 0, so no asset is needed and the log shows just the order in which
// the screen drives its scenes.
class LogScene : public CScene
{
public:
    LogScene(CScreen* owner, const std::string& sceneName, int sceneKind)
        : CScene(owner, CFix(), CFix(), 0, 1, 0, 1), name(sceneName)
    {
        kind = sceneKind;
    }
    ~LogScene() override { Note("deleted"); }

    int LoadAssets() override
    {
        Note("load");
        return 0;
    }
    int Enter() override
    {
        Note("enter");
        return 0;
    }
    int FreeAssets() override
    {
        Note("free");
        return 0;
    }
    void Tick() override
    {
        CScene::Tick();
        Note("tick");
    }
    void Resume() override
    {
        // Logged before the base class runs, while a tick is logged after it.
        Note("resume");
        CScene::Resume();
    }
    void OnChildClosed(CScene* child, int result) override
    {
        // The pointer is kept for comparison only: the screen deletes a closed dialog during the
        // same idle call, so it must not be dereferenced afterwards.
        closedChild = child;
        Note("child closed " + std::to_string(result));
    }

    void Note(const std::string& what) { events.push_back(name + " " + what); }

    std::string name;
    CScene* closedChild = nullptr;
};

int Count(const std::string& event)
{
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// Position of the first matching entry, or -1 when the event never happened; a test that compares
// positions has to rule out -1 for the entry it expects later.
int IndexOf(const std::string& event)
{
    auto it = std::find(events.begin(), events.end(), event);
    return it == events.end() ? -1 : static_cast<int>(it - events.begin());
}

// What the test games saw when they were made.
struct Made
{
    // -1 means that no game has been made, since the maker is handed 0 or 1.
    int ringMode = -1;
    COptions* options = nullptr;
    std::string key;
};
Made made;

class GameOptions : public COptions
{
public:
    // Replaces reading the game's own values: whatever a test puts in loadedRingMode appears as if
    // it had been stored. Music and the other common values are still loaded by the base class.
    void LoadGameOptions() override { UseRingMode = loadedRingMode; }
    static int loadedRingMode;
};
int GameOptions::loadedRingMode = 1;

COptions* MakeGameOptions()
{
    return new GameOptions();
}

// Takes note of the global options at the moment of creation, which lets a test prove that they
// were in place before the game was built. The scene's name tells the variants apart in the log:
// "ring" for a nonzero mode, "chain" for 0.
CScene* MakeGame(CScreen* screen, CFix, CFix, int useRingMode)
{
    made.ringMode = useRingMode;
    made.options = g_pOptions;
    return new LogScene(screen, useRingMode ? "ring" : "chain", SceneKindGame);
}

int leftGames = 0;
void LeaveGame()
{
    ++leftGames;
}

// The program's application and screen, the screen with a hidden window of
// its own and a menu stand-in as its current scene.
class SwitchTest : public FrontendTest
{
protected:
    void SetUp() override
    {
        FrontendTest::SetUp();
        events.clear();
        made = Made();
        leftGames = 0;
        GameOptions::loadedRingMode = 1;
        // All six games get the test's makers but keep their titles, which the window caption
        // checks rely on. Game 3 has no scene maker and so plays the part of a game that cannot be
        // started.
        for (int game = 1; game <= 6; ++game)
            saved[game - 1] = AGameTable::Replace(
                game, {AGameTable::GetTitle(game), &MakeGameOptions, game == 3 ? nullptr : &MakeGame, &LeaveGame});
        // With the intro marked as played, a real main menu made by a switch starts with no intro
        // delay.
        ASceneMain::SetIntroPlayed(1);
        app = new ProbeApp();
        screen = new AScreenKestrova();
        app->SetMainWindow(screen);
        // The number makes the window name unique for each test in the process; the name is also
        // the caption until a switch changes it.
        static int serial = 0;
        windowName = "KestrovaSwitch" + std::to_string(++serial);
        ASSERT_EQ(0, screen->Create(GetModuleHandleA(nullptr), windowName.c_str(), 794, 575, 0x1B));
        screen->SetFirstSceneMade(1);
        app->OpenAppKey();
        menu = new LogScene(screen, "menu", SceneKindMainMenu);
        screen->scene = menu;
    }
    void TearDown() override
    {
        // The handle and the class name are fetched first because deleting the application also
        // deletes the screen that supplies them. The window then has to go before its class, as
        // Windows does not unregister a class that still has windows.
        HWND window = screen->GetHandle();
        const std::string className = screen->GetWindowClassName();
        delete app; // deletes the screen and whatever scenes are left
        DestroyWindow(window);
        UnregisterClassA(className.c_str(), GetModuleHandleA(nullptr));
        // Deletes scenes the screen did not own, such as one left on the stack by a test. The loop
        // ends because a deleted scene no longer is the top one.
        while (CScene* top = CScene::GetTop())
            delete top;
        for (int game = 1; game <= 6; ++game)
            AGameTable::Replace(game, saved[game - 1]);
        ASceneMain::SetIntroPlayed(0);
        FrontendTest::TearDown();
    }

    std::string WindowTitle()
    {
        char text[128] = {};
        GetWindowTextA(screen->GetHandle(), text, sizeof text);
        return text;
    }
    // 1 when the quit message waits (and takes it).
    static int QuitPosted()
    {
        MSG message;
        int found = 0;
        // Empties the whole queue rather than stopping at the first match, so a quit message from
        // one round cannot be counted in the next.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
            if (message.message == WM_QUIT)
                found = 1;
        return found;
    }

    ProbeApp* app = nullptr;
    AScreenKestrova* screen = nullptr;
    LogScene* menu = nullptr;
    std::string windowName;
    AGameTable::Entry saved[6];
};

TEST_F(SwitchTest, MenuEndBuildsTheChosenGameUnderItsOwnKey)
{
    WriteDword("Quadrille", "Music", 33);
    screen->SetGameTitle(1);
    // EndScene only records the request; the switch itself happens in OnIdle. Clearing the log
    // between the two leaves just what the switch did.
    screen->EndScene(menu, SceneResultDone, 1);
    events.clear();
    EXPECT_EQ(0, screen->OnIdle());

    EXPECT_EQ("Quadrille", WindowTitle());
    // The game's options class, loaded from the game's key before the game was made.
    ASSERT_NE(nullptr, made.options);
    EXPECT_NE(nullptr, dynamic_cast<GameOptions*>(made.options));
    EXPECT_EQ(33, made.options->Music);
    ASSERT_NE(nullptr, screen->scene);
    EXPECT_EQ(SceneKindGame, screen->scene->kind);
    EXPECT_EQ(0, screen->endPending);
    const std::vector<std::string> expected = {"ring load", "ring enter", "menu free", "menu deleted"};
    EXPECT_EQ(expected, events) << "no frame runs, the menu goes after the game has loaded";
    EXPECT_EQ(screen->scene, CScene::GetTop());
    EXPECT_EQ(screen->scene, CScene::GetBottom());
}

TEST_F(SwitchTest, SnarlTileBuildsTheVariantItsKeyNames)
{
    for (const int ring : {0, 1})
    {
        SCOPED_TRACE(ring);
        GameOptions::loadedRingMode = ring;
        screen->SetGameTitle(6);
        screen->EndScene(nullptr, SceneResultDone, 1);
        screen->OnIdle();
        EXPECT_EQ(ring, made.ringMode);
        EXPECT_EQ("Snarl", WindowTitle());
        // Back to a menu for the next round.
        screen->EndScene(nullptr, SceneResultDone, 1);
        screen->OnIdle();
        EXPECT_EQ("Kestrova", WindowTitle());
    }
}

// Game 3 has no scene maker, so the switch is dropped: the request is cleared, the menu lives on
// and the caption is still the name the window was created with.
TEST_F(SwitchTest, TileOfAnUnbuiltGameLeavesTheMenuAsItWas)
{
    screen->SetGameTitle(3);
    screen->EndScene(menu, SceneResultDone, 1);
    events.clear();
    screen->OnIdle();
    EXPECT_EQ(menu, screen->scene);
    EXPECT_EQ(0, screen->endPending);
    EXPECT_EQ(0, Count("menu deleted"));
    EXPECT_EQ(windowName, WindowTitle());
}

TEST_F(SwitchTest, GameEndMakesAFreshMenuUnderTheProductKey)
{
    screen->SetGameTitle(2);
    screen->EndScene(nullptr, SceneResultDone, 1);
    screen->OnIdle();
    CScene* game = screen->scene;
    // Written only after the game has started, so reading 44 at the end proves that the switch
    // loaded the options anew from the product's key.
    WriteDword("Kestrova", "Music", 44);
    events.clear();

    screen->EndScene(game, SceneResultDone, 1);
    EXPECT_EQ(0, screen->OnIdle());
    EXPECT_EQ("Kestrova", WindowTitle());
    ASSERT_NE(nullptr, screen->scene);
    EXPECT_NE(nullptr, dynamic_cast<ASceneMain*>(screen->scene));
    // The game is called "ring" because SetUp leaves loadedRingMode at 1.
    EXPECT_EQ(1, Count("ring deleted"));
    EXPECT_EQ(1, leftGames);
    // The menu's options are the finished game's class, read from the product's key.
    COptions* options = app->GetOptions();
    EXPECT_NE(nullptr, dynamic_cast<GameOptions*>(options));
    EXPECT_EQ(44, options->Music);
    EXPECT_EQ(0, dynamic_cast<ASceneMain*>(screen->scene)->introDelay);
}

// The dialog's result is passed to the scene below, and the last argument of EndScene decides
// whether that scene is resumed as well: one "menu resume" entry for 1, none for 0. The dialog is
// deleted in both cases.
TEST_F(SwitchTest, DialogAnswerReachesTheSceneBelow)
{
    for (const int resume : {1, 0})
    {
        SCOPED_TRACE(resume);
        events.clear();
        LogScene* dialog = new LogScene(screen, "dialog", SceneKindDialog);
        screen->EndScene(dialog, 1, resume);
        EXPECT_EQ(0, screen->OnIdle());
        EXPECT_EQ(dialog, menu->closedChild);
        EXPECT_EQ(1, Count("menu child closed 1"));
        EXPECT_EQ(1, Count("dialog deleted"));
        EXPECT_EQ(resume, Count("menu resume"));
        EXPECT_EQ(0, Count("menu tick"));
        EXPECT_EQ(menu, CScene::GetTop());
    }
}

TEST_F(SwitchTest, ChildScenesEndIntoTheSceneBelow)
{
    struct Case
    {
        int kind;
        int overlayAfter;
    };
    // Only the help scene clears the menu's help-open mark.
    for (const Case c : {Case{SceneKindHelp, 0}, Case{SceneKindOptions, 1}, Case{SceneKindStatistics, 1}})
    {
        SCOPED_TRACE(c.kind);
        events.clear();
        // Both marks are set again in every round, so a 0 afterwards must come from this switch
        // and not from an earlier one.
        menu->overlay1Shown = 1;
        menu->suspended = 1;
        LogScene* child = new LogScene(screen, "child", c.kind);
        screen->EndScene(child, SceneResultDone, 1);
        EXPECT_EQ(0, screen->OnIdle());
        EXPECT_EQ(1, Count("child deleted"));
        EXPECT_EQ(c.overlayAfter, menu->overlay1Shown);
        EXPECT_EQ(0, menu->suspended);
        EXPECT_EQ(0, Count("menu tick"));
        EXPECT_EQ(menu, screen->scene);
        EXPECT_EQ(menu, CScene::GetTop());
    }
}

TEST_F(SwitchTest, OptionsAskingForARebuildReplaceGameSixAfterTheNewOneLoaded)
{
    screen->SetGameTitle(6);
    screen->EndScene(nullptr, SceneResultDone, 1);
    screen->OnIdle();
    ASSERT_EQ(1, made.ringMode);
    // Both the value a fresh load would give and the one in the live options are set to 0, so the
    // rebuilt game is the "chain" variant whichever of them the switch uses.
    GameOptions::loadedRingMode = 0;
    app->GetOptions()->UseRingMode = 0; // what the options scene saved
    LogScene* options = new LogScene(screen, "options", SceneKindOptions);
    events.clear();

    screen->EndScene(options, SceneResultRebuild, 1);
    EXPECT_EQ(0, screen->OnIdle());
    EXPECT_EQ(0, made.ringMode);
    EXPECT_EQ(1, Count("options deleted"));
    // The old game must really be gone before positions are compared. The order then shows that
    // the new game has loaded and entered while the old one still existed.
    ASSERT_GE(IndexOf("ring deleted"), 0);
    EXPECT_LT(IndexOf("chain enter"), IndexOf("ring deleted"));
    EXPECT_EQ("Snarl", WindowTitle());
    EXPECT_EQ(screen->scene, CScene::GetTop());
    EXPECT_EQ(SceneKindGame, screen->scene->kind);
}

TEST_F(SwitchTest, QuitFromAnyDepthEndsEverySceneTopFirst)
{
    // The value only chooses which scene asks to quit: null ends the current scene, anything else
    // the dialog on top. Both rounds must give the same log.
    for (CScene* ender : {static_cast<CScene*>(nullptr), static_cast<CScene*>(menu)})
    {
        SCOPED_TRACE(ender ? "dialog" : "menu");
        // The first round has deleted every scene, the menu included, so the second needs a new
        // one as the bottom of the stack.
        if (!screen->scene)
        {
            menu = new LogScene(screen, "menu", SceneKindMainMenu);
            screen->scene = menu;
        }
        LogScene* help = new LogScene(screen, "help", SceneKindHelp);
        LogScene* dialog = new LogScene(screen, "dialog", SceneKindDialog);
        events.clear();
        screen->EndScene(ender ? static_cast<CScene*>(dialog) : nullptr, SceneResultQuit, 1);
        screen->OnIdle();
        // Each scene is freed and deleted before the one beneath it is touched, so no scene
        // outlives the one it lies on.
        const std::vector<std::string> expected = {"dialog free", "dialog deleted", "help free",
                                                   "help deleted", "menu free",    "menu deleted"};
        EXPECT_EQ(expected, events);
        EXPECT_EQ(nullptr, CScene::GetTop());
        EXPECT_EQ(nullptr, screen->scene);
        EXPECT_EQ(1, QuitPosted());
        (void)help;
    }
}

TEST_F(SwitchTest, CloseBoxOfAnInactiveWindowQuitsAtOnce)
{
    screen->OnClose();
    EXPECT_EQ(1, screen->endPending) << "an active window quits at its next idle call";
    EXPECT_EQ(menu, screen->scene);
    // Withdraws the request of the active window, so the result below comes only from the second
    // close.
    screen->endPending = 0;

    // An inactive window does not wait for an idle call: OnClose itself removes the help scene and
    // the menu and posts the quit message.
    screen->SetActive(0);
    LogScene* help = new LogScene(screen, "help", SceneKindHelp);
    (void)help;
    screen->OnClose();
    EXPECT_EQ(nullptr, screen->scene);
    EXPECT_EQ(nullptr, CScene::GetTop());
    EXPECT_EQ(1, QuitPosted());
}

// Such a scene has no switch of its own. The current scene is loaded and entered again, the ended
// one is not deleted, and this is the case here where the menu gets a tick in the same idle call.
TEST_F(SwitchTest, SceneOfAnotherKindLoadsTheCurrentSceneAgainAndAFrameRuns)
{
    LogScene* other = new LogScene(screen, "other", SceneKindNone);
    screen->EndScene(other, 5, 1);
    events.clear();
    screen->OnIdle();
    EXPECT_EQ(1, Count("menu load"));
    EXPECT_EQ(1, Count("menu enter"));
    EXPECT_EQ(0, Count("other deleted"));
    EXPECT_EQ(1, Count("menu tick"));
    EXPECT_EQ(0, screen->endPending);
}
} // namespace

namespace
{
TEST_F(SwitchTest, MusicAndEffectsAreOffOnlyWhenTheOptionsSaySo)
{
    struct Case
    {
        int music;
        int sfx;
    };
    // Only -1 means off. The 0 in the second and third rows is the lowest volume and must still
    // count as on.
    for (const Case c : {Case{50, 100}, Case{-1, 0}, Case{0, -1}})
    {
        SCOPED_TRACE(c.music);
        COptions* options = app->GetOptions();
        options->Music = c.music;
        options->SFX = c.sfx;
        // The screen's music operations ask this before they play.
        EXPECT_EQ(c.music == -1, screen->IsMusicOff() != 0);
        EXPECT_EQ(c.sfx == -1, screen->IsSfxOff() != 0);
    }
}
} // namespace
