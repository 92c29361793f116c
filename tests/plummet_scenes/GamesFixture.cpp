#include "GamesFixture.h"

#include "Glissade/AOptionsGlissade.h"
#include "Glissade/ASceneHelpGlissade.h"
#include "Glissade/ASceneOptionsGlissade.h"
#include "Glissade/ASceneStatsGlissade.h"
#include "Plummet/AOptionsPlummet.h"
#include "Plummet/ASceneHelpPlummet.h"
#include "Plummet/ASceneOptionsPlummet.h"
#include "Plummet/ASceneStatsPlummet.h"

#include "AppTimer.h"
#include "CActor.h"
#include "CFileMM.h"
#include "CFilePath.h"
#include "CLabelStyle.h"
#include "CLabelText.h"
#include "CNumber.h"
#include "CScore.h"
#include "CStatsRegistryConfig.h"
#include "CStatus.h"
#include "MRegistry.h"
#include "support/SceneTest.h"

namespace plummetscenes
{
namespace
{
// The fields are filled by position, so a new GameCase field needs its value at the same place in
// both tables. The casts give each lambda the exact base-class return type, without which it would
// not convert to the function pointer.
const GameCase kPlummet = {
    "Plummet",
    [] { return static_cast<COptions*>(new AOptionsPlummet()); },
    [](CScreen* s, CGame* g) { return static_cast<CSceneStats*>(new ASceneStatsPlummet(s, g, CFix(), CFix())); },
    [](CScreen* s) { return static_cast<CSceneHelp*>(new ASceneHelpPlummet(s, CFix(), CFix())); },
    [](CScreen* s, CGame* g) {
        return static_cast<CSceneOptions*>(new ASceneOptionsPlummet(s, g, CFix(), CFix()));
    },
    &ASceneStatsPlummet::CountGameStarted,
    &ASceneStatsPlummet::RecordGameEnd,
    &ASceneStatsPlummet::IsFirstGame,
    1,
    397,
};

// The 0 for the difficulty radios makes the tests expect none in the options scene and skip the
// difficulty-change test.
const GameCase kGlissade = {
    "Glissade",
    [] { return static_cast<COptions*>(new AOptionsGlissade()); },
    [](CScreen* s, CGame* g) { return static_cast<CSceneStats*>(new ASceneStatsGlissade(s, g, CFix(), CFix())); },
    [](CScreen* s) { return static_cast<CSceneHelp*>(new ASceneHelpGlissade(s, CFix(), CFix())); },
    [](CScreen* s, CGame* g) {
        return static_cast<CSceneOptions*>(new ASceneOptionsGlissade(s, g, CFix(), CFix()));
    },
    &ASceneStatsGlissade::CountGameStarted,
    &ASceneStatsGlissade::RecordGameEnd,
    &ASceneStatsGlissade::IsFirstGame,
    0,
    351,
};
} // namespace

const GameCase& PlummetCase()
{
    return kPlummet;
}

const GameCase& GlissadeCase()
{
    return kGlissade;
}

StandInGame::StandInGame(CScreen* owner) : CGame(owner, CFix(), CFix(), 0, 1, 0, 1)
{
    kind = SceneKindGame;
    status = new CStatus(this);
    CLabelText digits = {nullptr, 8, 0, 0, nullptr, 0, 0xFFFFFF00, 1, 0};
    CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    status->score = new CScore(this, status, CFix3(CFix(385), CFix(69), CFix(100)), &digits, &plain, 5);
    status->bestScore = new CNumber(this, CFix3(CFix(506), CFix(69), CFix(100)), &digits, &plain, 5, nullptr);
    ready = 1;
}

// A failed ASSERT here skips the test body, but TearDown still runs; screen may then still be
// null, which delete accepts.
void GamesTest::SetUp()
{
    AppTimerUseManualClock(&counter, 256);
    ASSERT_EQ(0, device.CreateResult());
    app.options.reset(Game().makeOptions());
    app.options->SetInitials("ABC");
    screen = new AScreenKestrova();
    screen->assetFiles[0] = new CFileMM();
    ASSERT_EQ(0, screen->assetFiles[0]->Open(CFilePath(".\\", "kestrovaassets.mm"), 2));
    game = new StandInGame(screen);
    screen->scene = game;
}

// The manual clock reads counter, a member of this fixture, so the system clock must be back
// before the fixture is destroyed.
void GamesTest::TearDown()
{
    delete screen;
    DeleteAllScenes();
    AppTimerUseSystemClock();
}

void GamesTest::Frame(int ticks)
{
    counter += ticks;
    screen->OnIdle();
}

bool GamesTest::RunUntilBackInGame()
{
    for (int i = 0; i < 90 && CScene::GetTop() != game; ++i)
        Frame();
    // Compared once more because the last permitted frame may be the one that ends the scene.
    return CScene::GetTop() == game;
}

void GamesTest::Press(int key)
{
    SendKeyDown(key);
    SendKeyUp(key);
}

void GamesTest::Click(int x, int y)
{
    const CInputEvent down = MouseEvent(CInputEvent::LeftDown, x, y);
    const CInputEvent up = MouseEvent(CInputEvent::LeftUp, x, y);
    RouteMouseEvent(&down);
    RouteMouseEvent(&up);
}

void GamesTest::ClickMiddle(CActor* actor)
{
    const CRect& b = actor->GetBounds();
    Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
}

int GamesTest::Value(const char* name)
{
    // A test stores -1 as a Difficulty, so -2 still tells a missing value from a stored one.
    return CStatsRegistryConfig::Program().ReadDword(name, -2);
}

std::string GamesTest::Text(const char* name)
{
    char text[16];
    CStatsRegistryConfig::Program().ReadString(text, sizeof text, name, "-");
    return text;
}

void GamesTest::Write(const char* name, int value)
{
    // A failure leaves only this helper; the calling test runs on.
    ASSERT_EQ(ERROR_SUCCESS, MRegistry::Get(HKEY_LOCAL_MACHINE)->WriteDword(name, value, "Config"));
}

void GamesTest::WriteText(const char* name, const char* text)
{
    ASSERT_EQ(ERROR_SUCCESS, MRegistry::Get(HKEY_LOCAL_MACHINE)->WriteString(name, text, "Config"));
}
} // namespace plummetscenes
