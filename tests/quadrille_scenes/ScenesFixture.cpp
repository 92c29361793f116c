#include "ScenesFixture.h"

#include "AppTimer.h"
#include "CFileMM.h"
#include "CFilePath.h"
#include "MApplication.h"
#include "MFontManager.h"
#include "MRegistry.h"

namespace quadrillescenes
{
namespace
{
const char* const kConfig = "Config";

MRegistry* Registry()
{
    return MRegistry::Get(HKEY_LOCAL_MACHINE);
}
} // namespace

void ConfigKey::WriteDword(const char* name, int value) const
{
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(ERROR_SUCCESS, Registry()->WriteDword(name, value, kConfig));
}

void ConfigKey::WriteString(const char* name, const char* text) const
{
    ASSERT_EQ(ERROR_SUCCESS, Registry()->WriteString(name, text, kConfig));
}

long ConfigKey::ReadDword(const char* name) const
{
    // A stored -2 cannot be told from a missing value, so tests use other numbers, such as -1, for
    // odd stored values.
    int value = 0;
    return Registry()->ReadDword(&value, name, -2, kConfig) == ERROR_SUCCESS ? value : -2;
}

std::string ConfigKey::ReadString(const char* name) const
{
    char text[64] = {};
    return Registry()->ReadString(text, name, "<none>", kConfig, sizeof text) == ERROR_SUCCESS ? text : "<none>";
}

std::vector<std::string> ConfigKey::Names() const
{
    std::vector<std::string> names;
    // A key that cannot be opened gives an empty list, not a failure.
    HKEY key = nullptr;
    if (MRegistry::OpenKey(g_pApplication->GetCurrentKey(), &key, kConfig) != ERROR_SUCCESS)
        return names;
    char name[64];
    DWORD length = sizeof name;
    for (DWORD i = 0; RegEnumValueA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS; ++i)
    {
        names.emplace_back(name, length);
        // RegEnumValueA replaces the buffer size with the length of the name it found. Without
        // this reset, a longer name after a short one would not fit and the loop would end early.
        length = sizeof name;
    }
    RegCloseKey(key);
    return names;
}

// The fonts need the device, and the game goes in last, on a screen that has its asset file. If an
// ASSERT fails here, the test body is skipped but TearDown still runs, possibly with game still
// null.
void ScenesTest::SetUp()
{
    AppTimerUseManualClock(&counter, 256);
    ASSERT_EQ(device.CreateResult(), 0);
    MFontManager* fonts = MFontManager::Create(device.Device());
    ASSERT_NE(fonts, nullptr);
    ASSERT_EQ(fonts->AddFont("Arial", 16, 0), 0);
    screen.assetFiles[0] = new CFileMM();
    ASSERT_EQ(screen.assetFiles[0]->Open(CFilePath("", "kestrovaassets.mm"), 1), 0)
        << "kestrovaassets.mm is missing beside the tests";
    game = new StandInGame(&screen, CFix(OriginX), CFix(OriginY));
    screen.scene = game;
}

void ScenesTest::TearDown()
{
    DeleteAllScenes();
    screen.scene = nullptr;
    screen.Release();
    delete MFontManager::Get();
    // The timer was given the address of counter, a member of this fixture, so it must let go
    // before the fixture is destroyed.
    AppTimerUseSystemClock();
}

void ScenesTest::RunFrames(int count, int ticks)
{
    for (int i = 0; i < count; ++i)
    {
        // The clock moves before the frame, so the first frame already sees time pass.
        counter += ticks;
        RunFrame();
    }
}

void ScenesTest::Click(int sx, int sy, bool right)
{
    const int x = sx - OriginX;
    const int y = sy - OriginY;
    if (right)
    {
        screen.OnRButtonDown(x, y);
        screen.OnRButtonUp(x, y);
        return;
    }
    screen.OnLButtonDown(x, y);
    screen.OnLButtonUp(x, y);
}

void ScenesTest::Drag(int fromX, int fromY, int toX, int toY)
{
    screen.OnLButtonDown(fromX - OriginX, fromY - OriginY);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i)
    {
        // Multiplying before dividing makes the last move land exactly on the target: from 380 to
        // 250 the first step is 364 and the eighth 250.
        const int x = fromX + (toX - fromX) * i / steps;
        const int y = fromY + (toY - fromY) * i / steps;
        screen.OnMouseMove(x - OriginX, y - OriginY);
    }
    screen.OnLButtonUp(toX - OriginX, toY - OriginY);
}

void ScenesTest::Press(int key)
{
    screen.OnKeyDown(static_cast<WPARAM>(key));
    screen.OnKeyUp(static_cast<WPARAM>(key));
}

bool ScenesTest::RunUntilEnded(CScene* scene)
{
    // If an end is already pending on entry, no frame runs.
    for (int i = 0; i < 60 && !screen.endPending; ++i)
        RunFrames(1);
    return screen.endPending && screen.pendingScene == scene;
}
} // namespace quadrillescenes
