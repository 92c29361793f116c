#include "ScenesFixture.h"

#include "Crevasse/ASceneHelpCrevasse.h"
#include "Crevasse/ASceneOptionsCrevasse.h"
#include "Crevasse/ASceneStatsCrevasse.h"
#include "Nonesuch/ASceneHelpNonesuch.h"
#include "Nonesuch/ASceneOptionsNonesuch.h"
#include "Nonesuch/ASceneStatsNonesuch.h"
#include "AppTimer.h"
#include "CActor.h"
#include "CFileMM.h"
#include "CFilePath.h"
#include "CLabelStyle.h"
#include "CLabelText.h"
#include "CNumber.h"
#include "CStatus.h"
#include "MApplication.h"
#include "MFontManager.h"
#include "MRegistry.h"

namespace nonesuchscenes
{
namespace
{
const char* const kConfig = "Config";

MRegistry* Registry()
{
    return MRegistry::Get(HKEY_LOCAL_MACHINE);
}

// A constructor has no address to store, so these templates give GameCase plain functions, and
// returning the base pointer lets both games share one signature.
template <class Scene>
CSceneOptions* MakeOptions(CScreen* s, CGame* g, CFix x, CFix y)
{
    return new Scene(s, g, x, y);
}
template <class Scene>
CSceneHelp* MakeHelp(CScreen* s, CFix x, CFix y)
{
    return new Scene(s, x, y);
}
template <class Scene>
CSceneStats* MakeStats(CScreen* s, CGame* g, CFix x, CFix y)
{
    return new Scene(s, g, x, y);
}
} // namespace

const GameCase& NonesuchCase()
{
    // Values go by position and must keep the order of GameCase's fields. The lambda drops the won
    // flag because this game's RecordGameEnd takes no such argument.
    static const GameCase c = {
        "Nonesuch",
        MakeOptions<ASceneOptionsNonesuch>,
        MakeHelp<ASceneHelpNonesuch>,
        MakeStats<ASceneStatsNonesuch>,
        ASceneStatsNonesuch::CountGameStarted,
        [](int score, int) { ASceneStatsNonesuch::RecordGameEnd(score, nullptr, nullptr); },
        CStatsPolicy::Nonesuch,
        {280, 445},
        {410, 445},
        false,
        "GamesFinished",
    };
    return c;
}

const GameCase& CrevasseCase()
{
    static const GameCase c = {
        "Crevasse",
        MakeOptions<ASceneOptionsCrevasse>,
        MakeHelp<ASceneHelpCrevasse>,
        MakeStats<ASceneStatsCrevasse>,
        ASceneStatsCrevasse::CountGameStarted,
        [](int score, int won) { ASceneStatsCrevasse::RecordGameEnd(score, won, nullptr, nullptr); },
        CStatsPolicy::Crevasse,
        {275, 445},
        {405, 445},
        true,
        "GamesWon",
    };
    return c;
}

std::string GameName(const ::testing::TestParamInfo<const GameCase*>& info)
{
    // gtest accepts only letters, digits and underscores here, and the names within a suite must
    // differ.
    return info.param->name;
}

StandInGame::StandInGame(CScreen* owner, CFix ox, CFix oy) : CGame(owner, ox, oy, 0, 1, 0, 1)
{
    kind = SceneKindGame;
    status = new CStatus(this);
    CLabelText digits = {nullptr, 8, 0, 0, nullptr, 0, 0xFFFFFF00, 1, 0};
    CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    // The reset test reads this number to see that the best score on the game's panel follows the
    // stored one.
    status->bestScore = new CNumber(this, CFix3(CFix(506), CFix(69), CFix(100)), &digits, &plain, 5, nullptr);
    ready = 1;
}

void ConfigKey::WriteDword(const char* name, int value) const
{
    // A fatal assertion leaves only this function; the calling test goes on, marked as failed.
    ASSERT_EQ(ERROR_SUCCESS, Registry()->WriteDword(name, value, kConfig));
}

void ConfigKey::WriteString(const char* name, const char* text) const
{
    ASSERT_EQ(ERROR_SUCCESS, Registry()->WriteString(name, text, kConfig));
}

long ConfigKey::ReadDword(const char* name) const
{
    int value = 0;
    // The status decides what is returned, so a stored -2 looks the same as a missing value.
    return Registry()->ReadDword(&value, name, -2, kConfig) == ERROR_SUCCESS ? value : -2;
}

std::vector<std::string> ConfigKey::Names() const
{
    std::vector<std::string> names;
    HKEY key = nullptr;
    // A key that cannot be opened gives an empty list, not a test failure.
    if (MRegistry::OpenKey(g_pApplication->GetCurrentKey(), &key, kConfig) != ERROR_SUCCESS)
        return names;
    char name[64];
    DWORD length = sizeof name;
    for (DWORD i = 0; RegEnumValueA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS; ++i)
    {
        names.emplace_back(name, length);
        // RegEnumValueA replaced the buffer size with the name's length, so it is set back before
        // the next call.
        length = sizeof name;
    }
    RegCloseKey(key);
    return names;
}

void ScenesTest::SetUp()
{
    // Comparing addresses works because each case is a single static object. The casts give both
    // branches the one type the conditional needs.
    app.current = &Game() == &CrevasseCase() ? static_cast<COptions*>(&app.crevasse)
                                             : static_cast<COptions*>(&app.nonesuch);
    AppTimerUseManualClock(&counter, 256);
    // A fatal failure here skips the test body but not TearDown, where deleting a null screen does
    // nothing.
    ASSERT_EQ(device.CreateResult(), 0);
    MFontManager* fonts = MFontManager::Create(device.Device());
    ASSERT_NE(fonts, nullptr);
    ASSERT_EQ(fonts->AddFont("Arial", 16, 0), 0);
    screen = new AScreenKestrova();
    screen->assetFiles[0] = new CFileMM();
    ASSERT_EQ(screen->assetFiles[0]->Open(CFilePath("", "kestrovaassets.mm"), 1), 0)
        << "kestrovaassets.mm is missing beside the tests";
    game = new StandInGame(screen, CFix(OriginX), CFix(OriginY));
    screen->scene = game;
}

void ScenesTest::TearDown()
{
    delete screen;
    DeleteAllScenes();
    delete MFontManager::Get();
    // The manual clock was given the address of this fixture's counter, so it must be replaced
    // before the fixture is destroyed.
    AppTimerUseSystemClock();
}

void ScenesTest::RunFrames(int count, int ticks)
{
    for (int i = 0; i < count; ++i)
    {
        // The clock moves first, so OnIdle sees the new time; 30 frames at the default 4 ticks
        // make 120.
        counter += ticks;
        screen->OnIdle();
    }
}

void ScenesTest::Click(int sx, int sy)
{
    // The screen takes points relative to the origin: Click(280, 530) arrives as (277, 517).
    screen->OnLButtonDown(sx - OriginX, sy - OriginY);
    screen->OnLButtonUp(sx - OriginX, sy - OriginY);
}

void ScenesTest::ClickActor(const CActor* actor)
{
    const CRect& b = actor->GetBounds();
    // Bounds already lack the origin, so it is added here for Click to take off again.
    Click((b.left + b.right) / 2 + OriginX, (b.top + b.bottom) / 2 + OriginY);
}

void ScenesTest::Press(int key)
{
    screen->OnKeyDown(static_cast<WPARAM>(key));
    screen->OnKeyUp(static_cast<WPARAM>(key));
}

bool ScenesTest::RunUntilGameOnTop()
{
    // Gives up after 100 frames, so a scene that stays open fails the test instead of hanging it.
    for (int i = 0; i < 100 && CScene::GetTop() != game; ++i)
        RunFrames(1);
    // Being on top is not enough: the tests' Open suspended the game, and it must have been
    // resumed too.
    return CScene::GetTop() == game && game->suspended == 0;
}
} // namespace nonesuchscenes
