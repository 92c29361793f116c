// The main menu and the front end's options scene without a device or an
// asset file: their keys, the intro, the tiles, and the options they store.
#include "FrontendFixture.h"

#include "frontend/ASceneHelpKestrova.h"
#include "frontend/ASceneMain.h"
#include "frontend/ASceneOptionsKestrova.h"
#include "frontend/AScreenKestrova.h"
#include "AppTimer.h"
#include "CActorAnim.h"
#include "CActorButton.h"
#include "CActorSlider.h"
#include "CScene.h"

using namespace frontendtest;

namespace
{
CScene* MakeNothing(CScreen*, CFix, CFix, int)
{
    return nullptr;
}

// A menu on a screen without files: every image and sound failed to load.
class MenuTest : public FrontendTest
{
protected:
    void SetUp() override
    {
        FrontendTest::SetUp();
        AppTimerUseManualClock(&counter, 256);
        savedGame = AGameTable::Replace(1, {"Quadrille", nullptr, &MakeNothing, nullptr});
        app.SetMainWindow(screen);
        screen->SetFirstSceneMade(1);
        app.OpenAppKey();
    }
    void TearDown() override
    {
        while (CScene* top = CScene::GetTop())
            delete top;
        screen->scene = nullptr;
        AGameTable::Replace(1, savedGame);
        ASceneMain::SetIntroPlayed(0);
        AppTimerUseSystemClock();
        FrontendTest::TearDown();
    }

    ASceneMain* MakeMenu()
    {
        ASceneMain* menu = new ASceneMain(screen, CFix(3), CFix(13), 0, 1);
        screen->scene = menu;
        EXPECT_EQ(68, menu->LoadAssets()) << "no sound could be read";
        menu->Enter();
        return menu;
    }
    void Advance(int ticks) { counter += ticks; }
    // One key press and release through the routing.
    static void Press(int key)
    {
        SendKeyDown(key);
        SendKeyUp(key);
    }

    long long counter = 1000;
    ProbeApp app;
    AScreenKestrova* screen = new AScreenKestrova();
    AGameTable::Entry savedGame;
};

TEST_F(MenuTest, FirstMenuPlaysTheIntroAndIgnoresKeysUntilItEnds)
{
    ASceneMain::SetIntroPlayed(0);
    ASceneMain* menu = MakeMenu();
    EXPECT_EQ(ASceneMain::IntroTicks, menu->introDelay);
    menu->Tick(); // the fade-in is over: the title shows (its sound did not load)
    EXPECT_FALSE(menu->pasTitle->IsHidden());
    EXPECT_EQ(1, ASceneMain::HasIntroPlayed());

    for (int key : {65, 27, 79, 112})
        Press(key);
    EXPECT_EQ(0, screen->GetGameTitle());
    EXPECT_EQ(0, screen->endPending);
    EXPECT_EQ(0, menu->helpRequested + menu->optionsRequested);

    for (int i = 0; i < 26; ++i)
    {
        Advance(25);
        menu->Tick();
    }
    EXPECT_LE(menu->introDelay, 0);
    EXPECT_TRUE(menu->pasTitle->IsHidden());

    // A later menu of the run has no intro.
    delete menu;
    ASceneMain* later = MakeMenu();
    EXPECT_EQ(0, later->introDelay);
    later->Tick();
    EXPECT_TRUE(later->pasTitle->IsHidden());
}

TEST_F(MenuTest, TileKeysStartOnlyGamesThatExist)
{
    ASceneMain::SetIntroPlayed(1);
    ASceneMain* menu = MakeMenu();
    // A game without a scene (game 2 stands in for one): nothing happens.
    const AGameTable::Entry game2 = AGameTable::Replace(2, AGameTable::Entry{"Nonesuch", nullptr, nullptr, nullptr});
    EXPECT_EQ(1, menu->OnKeyDown('B'));
    EXPECT_EQ(0, screen->GetGameTitle());
    EXPECT_TRUE(menu->paaSelect->IsHidden());
    EXPECT_EQ(0, menu->IsFadeOutDone());
    AGameTable::Replace(2, game2);

    // Game 1: the title is set, the selection shows on its tile, and the
    // menu ends itself once the fade-out is over (no selection sound loaded).
    EXPECT_EQ(0, menu->OnKeyDown('A'));
    EXPECT_EQ(1, screen->GetGameTitle());
    EXPECT_FALSE(menu->paaSelect->IsHidden());
    EXPECT_EQ(CFix(76).raw, menu->paaSelect->GetX().raw);
    EXPECT_EQ(CFix(126).raw, menu->paaSelect->GetY().raw);
    // A second tile during the fade-out is ignored.
    EXPECT_EQ(1, menu->OnKeyDown('F'));
    EXPECT_EQ(1, screen->GetGameTitle());
    menu->Tick();
    EXPECT_EQ(1, screen->endPending);
    EXPECT_EQ(menu, screen->pendingScene);
    EXPECT_EQ(SceneResultDone, screen->pendingResult);
}

TEST_F(MenuTest, EscQuitsAndHelpAndOptionsOpenAfterTheFadeOut)
{
    ASceneMain::SetIntroPlayed(1);
    ASceneMain* menu = MakeMenu();
    SendKeyDown(27);
    EXPECT_EQ(CActorButton::StatePressed, menu->pButtonExit->GetState());
    SendKeyUp(27);
    EXPECT_EQ(1, screen->endPending);
    EXPECT_EQ(SceneResultQuit, screen->pendingResult);
    screen->endPending = 0;

    Press(112);
    EXPECT_EQ(1, menu->helpRequested);
    menu->Tick();
    ASSERT_NE(nullptr, dynamic_cast<ASceneHelpKestrova*>(CScene::GetTop()));
    EXPECT_EQ(1, menu->overlay1Shown);
    EXPECT_EQ(0, screen->endPending) << "the menu does not end under its help scene";
}

// The options scene over the menu, driven by keys and the slider.
class OptionsSceneTest : public MenuTest
{
protected:
    ASceneOptionsKestrova* Open()
    {
        ASceneOptionsKestrova* options = new ASceneOptionsKestrova(screen, CFix(3), CFix(13));
        options->LoadAssets();
        options->Enter();
        return options;
    }
};

TEST_F(OptionsSceneTest, SliderMapsMusicBothWaysAndRounds)
{
    struct Case
    {
        int music;
        int value;
    };
    for (const Case c : {Case{0, 300}, Case{57, 414}, Case{100, 500}, Case{1, 302}})
    {
        SCOPED_TRACE(c.music);
        EXPECT_EQ(c.value, ASceneOptionsKestrova::SliderFromMusic(c.music));
        EXPECT_EQ(c.music, ASceneOptionsKestrova::MusicFromSlider(c.value));
    }
}

TEST_F(OptionsSceneTest, OkStoresWhatTheSceneShows)
{
    struct Case
    {
        int storedMusic;
        int dragTo; // 0: slider untouched
        int fullscreenKey;
        long music;
        long fullscreen;
    };
    const Case cases[] = {
        {-1, 0, 0, -1, 0},    // music off stays off
        {57, 0, 0, 57, 0},    // an untouched slider keeps odd values exactly
        {80, 300, 120, 0, 1}, // far left, full-screen radio
        {20, 500, 121, 100, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.storedMusic);
        WriteDword("Kestrova", "Music", static_cast<DWORD>(c.storedMusic));
        WriteDword("Kestrova", "Fullscreen", 0);
        app.ResetOptions();
        app.GetOptions()->Load();
        ASceneOptionsKestrova* options = Open();
        if (c.dragTo)
            options->pSliderMusic->SetValue(c.dragTo);
        if (c.fullscreenKey)
            options->OnKeyDown(c.fullscreenKey);
        Press(13);
        EXPECT_EQ(c.music, ReadDword("Kestrova", "Music"));
        EXPECT_EQ(c.fullscreen, ReadDword("Kestrova", "Fullscreen"));
        delete options;
    }
}

TEST_F(OptionsSceneTest, CancelStoresNothingAndRadiosShowTheStoredMode)
{
    WriteDword("Kestrova", "Fullscreen", 1);
    app.ResetOptions();
    app.GetOptions()->Load();
    ASceneOptionsKestrova* options = Open();
    EXPECT_EQ(CActorButton::StatePressed, options->pButtonFullscreen->GetState());
    EXPECT_EQ(CActorButton::StateUp, options->pButtonWindowed->GetState());
    options->OnKeyDown(121);
    EXPECT_EQ(CActorButton::StatePressed, options->pButtonWindowed->GetState());
    EXPECT_EQ(CActorButton::StateUp, options->pButtonFullscreen->GetState());
    options->pSliderMusic->SetValue(300);
    Press(27);
    EXPECT_EQ(1, ReadDword("Kestrova", "Fullscreen"));
    EXPECT_EQ(-2, ReadDword("Kestrova", "Music"));
    options->Tick();
    EXPECT_EQ(1, screen->endPending);
    EXPECT_EQ(options, screen->pendingScene);
}
} // namespace
