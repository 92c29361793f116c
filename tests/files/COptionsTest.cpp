/*
 * Checks how options move between a COptions object, the registry and the run's window mode, and
 * how best scores are named and stored. The fixture's application supplies a registry key of its
 * own and lets a test plant or read raw values beside the code under test. The window mode is
 * static and outlives any one object, so the fixture resets it before and after each test. The
 * last test runs without an application and expects the constructor's values to survive a load.
 */
#include "COptions.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "FilesTestApp.h"

namespace
{
class COptionsTest : public ::testing::Test
{
protected:
    void SetUp() override { COptions::ResetRunWindowMode(); }
    void TearDown() override { COptions::ResetRunWindowMode(); }

    FilesTestApp app;
};

// A game's options: counts the calls of its own load and save.
class CountingOptions : public COptions
{
public:
    void LoadGameOptions() override { ++loads; }
    void SaveGameOptions() override { ++saves; }
    int loads = 0;
    int saves = 0;
};

// The values that the base object reads and writes.
struct Common
{
    // Brace lists fill these by position: {1, 1, 100, 100, 1, 2, ""} means difficulty 1,
    // fullscreen 1 and hints 2. Reordering the fields would silently shift the expected values.
    int difficulty, players, music, sfx, fullscreen, showHints;
    const char* initials;
};

void ExpectCommon(const COptions& o, const Common& e)
{
    EXPECT_EQ(o.Difficulty, e.difficulty);
    EXPECT_EQ(o.Players, e.players);
    EXPECT_EQ(o.Music, e.music);
    EXPECT_EQ(o.SFX, e.sfx);
    EXPECT_EQ(o.Fullscreen, e.fullscreen);
    EXPECT_EQ(o.ShowHints, e.showHints);
    EXPECT_STREQ(o.Initials, e.initials);
}
} // namespace

TEST_F(COptionsTest, ObjectDefaultsDifferFromReadingDefaults)
{
    CountingOptions options;
    ExpectCommon(options, {2, 1, 100, 100, 0, 2, ""});
    EXPECT_EQ(options.File1LoadEnabled, 0);
    EXPECT_EQ(options.UseRingMode, 1);
    EXPECT_EQ(options.ShowColMarkers, 1);
    EXPECT_EQ(options.FrameDiceInPlace, 0);
    EXPECT_EQ(options.ShowRings, 1);
    EXPECT_EQ(options.DiceMoveMode, 0);
    EXPECT_EQ(options.NumDiceSuits, 2);

    // An empty registry gives the reading defaults.
    options.Players = 3;
    // Neither the player count above nor these initials are defaults, so the check after Load
    // proves that it overwrites them.
    std::strcpy(options.Initials, "XY");
    options.Load();
    ExpectCommon(options, {1, 1, 100, 100, 1, 2, ""});
    EXPECT_EQ(options.loads, 1);
}

TEST_F(COptionsTest, SaveAndLoadRoundTrip)
{
    // Each value differs from its reading default, so one that was not saved would show up after
    // the load.
    CountingOptions saved;
    saved.Difficulty = 0;
    saved.Players = 4;
    saved.Music = -1;
    saved.SFX = 35;
    saved.Fullscreen = 0;
    saved.ShowHints = 1;
    std::strcpy(saved.Initials, "ABC");
    saved.Save();
    EXPECT_EQ(saved.saves, 1);

    DWORD type = 0;
    // The stored text includes its terminator, so three letters make 4 bytes.
    EXPECT_EQ(app.GetValue("Initials", &type), std::string("ABC", 4));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    app.GetValue("Music", &type);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));

    COptions loaded;
    loaded.Load();
    ExpectCommon(loaded, {0, 4, -1, 35, 0, 1, "ABC"});
}

TEST_F(COptionsTest, OnlyTheFirstLoadFixesTheRunsWindowMode)
{
    EXPECT_EQ(COptions::IsWindowModeFixed(), 0);
    app.SetNumber("Fullscreen", 0);
    COptions first;
    first.Load();
    EXPECT_EQ(COptions::IsWindowModeFixed(), 1);
    EXPECT_EQ(COptions::IsRunFullscreen(), 0);

    // A later load still updates the object, but the run keeps the 0 that the first load fixed.
    app.SetNumber("Fullscreen", 1);
    first.Load();
    COptions second;
    second.Load();
    EXPECT_EQ(second.Fullscreen, 1);
    EXPECT_EQ(COptions::IsRunFullscreen(), 0);
}

TEST_F(COptionsTest, VolumesAreClampedAndNotSaved)
{
    struct Case
    {
        int in;
        int stored;
    } cases[] = {{-5, -1}, {-1, -1}, {0, 0}, {57, 57}, {100, 100}, {150, 100}};
    COptions options;
    for (const Case& c : cases)
    {
        EXPECT_EQ(options.SetMusic(c.in), c.stored) << c.in;
        EXPECT_EQ(options.Music, c.stored) << c.in;
        options.SetSfx(c.in);
        EXPECT_EQ(options.SFX, c.stored) << c.in;
    }
    // GetValue gives "" for a missing value, so the setters have written neither volume.
    EXPECT_EQ(app.GetValue("Music"), "");
    EXPECT_EQ(app.GetValue("SFX"), "");
}

TEST_F(COptionsTest, InitialsDefaultToQuestionMarksAndAreWrittenAtOnce)
{
    COptions options;
    EXPECT_STREQ(options.GetInitials(), "???");
    EXPECT_STREQ(options.Initials, "???");

    // Ten letters are cut to seven. The second object then reads the cut text from the registry,
    // though nobody called Save.
    options.SetInitials("ABCDEFGHIJ");
    EXPECT_STREQ(options.Initials, "ABCDEFG");
    COptions other;
    EXPECT_STREQ(other.GetInitials(), "ABCDEFG");

    // Stored initials too long for the object read as the default.
    app.SetString("Initials", "TOOLONGINITIALS");
    EXPECT_STREQ(other.GetInitials(), "???");
    other.Load();
    EXPECT_STREQ(other.Initials, "");
}

TEST_F(COptionsTest, BestScoreNamesFollowTheDifficulty)
{
    struct Case
    {
        int byDifficulty;
        int difficulty;
        const char* name;
    } cases[] = {
        {0, 0, "BestScore"},  {0, 2, "BestScore"},  {1, 0, "BestScoreA"},
        {1, 1, "BestScoreB"}, {1, 2, "BestScoreC"}, {1, 7, "BestScoreC"},
    };
    ASSERT_NE(GetAppOptions(), nullptr);
    for (const Case& c : cases)
    {
        // The difficulty comes from the application's options, not from an argument. With
        // byDifficulty 0 it has no effect, and 7 shares the C name with 2.
        GetAppOptions()->Difficulty = c.difficulty;
        char name[16];
        BestScoreValueName(name, c.byDifficulty);
        EXPECT_STREQ(name, c.name) << c.byDifficulty << " " << c.difficulty;
    }
}

TEST_F(COptionsTest, BestScoresAreKeptPerName)
{
    EXPECT_EQ(ReadBestScore(0), 0);
    EXPECT_EQ(ReadBestScoreA(), 0);
    GetAppOptions()->Difficulty = 1;
    WriteBestScore(1234, 1);
    EXPECT_EQ(ReadBestScoreB(), 1234);
    EXPECT_EQ(ReadBestScore(1), 1234);
    EXPECT_EQ(ReadBestScore(0), 0);
    WriteBestScore(77, 0);
    WriteBestScoreA(5000);
    EXPECT_EQ(ReadBestScore(0), 77);
    EXPECT_EQ(ReadBestScoreA(), 5000);
    EXPECT_EQ(ReadBestScoreB(), 1234);
    // The lower 9 replaces 1234: writing keeps no maximum, so comparing scores is left to the
    // caller.
    WriteBestScoreB(9);
    EXPECT_EQ(ReadBestScore(1), 9);
}

TEST(COptionsWithoutApplication, NothingIsReadOrWritten)
{
    ASSERT_EQ(GetApplication(), nullptr);
    EXPECT_EQ(GetAppOptions(), nullptr);
    // No fixture does the reset here, and earlier tests may have fixed the mode.
    COptions::ResetRunWindowMode();
    COptions options;
    options.Load();
    EXPECT_EQ(options.Difficulty, 2);
    EXPECT_EQ(options.Fullscreen, 0);
    EXPECT_EQ(COptions::IsWindowModeFixed(), 0);
    EXPECT_EQ(ReadBestScore(1), 0);
}
