// Crevasse in-process, the commands that must not act: during a fade-out,
// a player reset before the first Go, and values another program left in
// the registry.
#include "crevasse_game/CrevasseFixture.h"

#include "CEditBox.h"
#include "COptions.h"
#include "CScene.h"
#include "CSceneDialog.h"

#include <cstring>
#include <vector>

using namespace crevassetest;
using Rules = CrevasseRules;

namespace
{
// What starts a fade-out: a child scene's key, or Esc answered with Y.
struct FadeCase
{
    // Becomes the last part of the test's name, which googletest wants unique and made of letters
    // and digits.
    const char* name;
    int key;
};

class CrevasseFade : public CrevassePlay, public ::testing::WithParamInterface<FadeCase>
{
};

TEST_P(CrevasseFade, NoDialogNorMoveWhileTheSceneFadesOut)
{
    Begin(1108);
    AGameCrevasse* game = Game();
    if (GetParam().key == VK_ESCAPE)
    {
        Key(VK_ESCAPE);
        ASSERT_NE(nullptr, game->pSceneQuitConfirm);
        Key('Y');
    }
    else
    {
        Key(GetParam().key);
    }
    ASSERT_TRUE(game->IsLeaving());
    const int drops = game->iDropCount;
    ADiceCrevasse* die = nullptr;
    for (ADiceCrevasse* d : game->pDice)
        if (d->bInReserve)
            die = d;
    ClickDie(die);
    for (int key : {VK_ESCAPE, VK_F9, VK_F8, VK_RETURN, VK_F6, int('O'), int('P')})
    {
        Key(key);
        EXPECT_EQ(nullptr, game->pSceneQuitConfirm) << key;
        EXPECT_EQ(nullptr, game->pSceneResetConfirm) << key;
    }
    EXPECT_EQ(drops, game->iDropCount);
    EXPECT_FALSE(die->bMoving);
    // The fade ends in the scene it was for. A quit deletes the game, and
    // the menu made next may take its address: the wait asks what is on
    // top, never whether it is still the old pointer.
    ASSERT_TRUE(RunUntil(
        [&] {
            CScene* top = CScene::GetTop();
            return top && !dynamic_cast<AGameCrevasse*>(top);
        },
        300));
    if (GetParam().key == VK_ESCAPE)
    {
        EXPECT_EQ(nullptr, Game()) << "back to the menu";
        EXPECT_EQ(SceneKindMainMenu, CScene::GetTop()->kind);
    }
    else
    {
        EXPECT_EQ(nullptr, dynamic_cast<CSceneDialog*>(CScene::GetTop()));
        EXPECT_NE(nullptr, CScene::GetTop());
    }
}

INSTANTIATE_TEST_SUITE_P(Fades, CrevasseFade,
                         ::testing::Values(FadeCase{"Quit", VK_ESCAPE}, FadeCase{"Options", 111},
                                           FadeCase{"Stats", VK_F7}, FadeCase{"Help", VK_F1}),
                         [](const ::testing::TestParamInfo<FadeCase>& info) { return info.param.name; });

TEST_F(CrevassePlay, AResetBeforeTheFirstGoKeepsThatGameCountedUnderTheTypedInitials)
{
    // Earlier games of the player and of others.
    WriteDword("ABCGamesStarted", 5);
    // The totals hold ABC's games and those of others: 9 - 5 = 4 started, 7 - 4 = 3 finished and 3
    // - 1 = 2 won by others must outlive the reset.
    WriteDword("ABCGamesFinished", 4);
    WriteDword("ABCGamesWon", 1);
    WriteDword("GamesStartedAll", 9);
    WriteDword("GamesFinishedAll", 7);
    WriteDword("GamesWonAll", 3);
    SeedRandom(4104);
    StartProgram();
    WaitForIntro();
    // Eight backspaces empty the box, which holds at most seven characters. TypeInitialsAndGo
    // would press Go as well, and here the game must stay unbegun.
    for (int i = 0; i < 8; ++i)
        Key(VK_BACK);
    for (char c : {'A', 'B', 'C'})
        Key(c);
    AGameCrevasse* game = Game();
    // The statistics save the typed initials, and the game's start goes
    // with them.
    Key(VK_F7);
    EXPECT_EQ(0, Stat("???GamesStarted"));
    EXPECT_EQ(6, Stat("ABCGamesStarted"));
    EXPECT_EQ(10, Stat("GamesStartedAll"));
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() != game; }, 300));
    Key('R');
    Key('Y');
    // The game not yet begun by Go still runs: it stays counted.
    EXPECT_EQ(1, Stat("ABCGamesStarted"));
    // Six of the ten starts were the player's. The reset takes them out and the running game goes
    // back in, which gives 5.
    EXPECT_EQ(10 - 6 + 1, Stat("GamesStartedAll"));
    // -2 reads back when there is no won count at all, as after a first game that was lost.
    EXPECT_EQ(-2, Stat("ABCGamesWon"));
    EXPECT_EQ(2, Stat("GamesWonAll"));
    EXPECT_EQ(3, Stat("GamesFinishedAll"));
    Key(VK_RETURN);
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() == game && !game->suspended && game->IsFadeInDone(); }, 300));

    // Go saves the same initials: nothing moves again.
    Key(VK_RETURN);
    ASSERT_EQ(1, game->bFirstMoveDone);
    EXPECT_EQ(1, Stat("ABCGamesStarted"));
    WaitForRest();
    ADiceCrevasse* fatal = SameColourAs(OpeningPair());
    const int column = OpeningColumn();
    ClickDie(fatal);
    // Picks a neighbour that exists: column 0 gives 1, column 4 gives 3. A die of the opening's
    // colour clashes there and ends the game.
    ClickColumn(column == 0 ? 1 : column - 1);
    ASSERT_TRUE(RunUntil([&] { return game->gameOver != 0; }, 1200));
    EXPECT_EQ(1, Stat("ABCGamesFinished"));
    EXPECT_EQ(1, Stat("ABCGamesStarted")) << "finished never above started";
    EXPECT_EQ(4, Stat("GamesFinishedAll"));
}

// Values of the wrong type or out of range, as another program might leave them.
struct BadValue
{
    const char* name;
    // A text, or a number when text is null.
    const char* text;
    DWORD number;
};

struct BadInput
{
    const char* name;
    std::vector<BadValue> values;
};

class CrevasseBadInput : public CrevassePlay, public ::testing::WithParamInterface<BadInput>
{
};

TEST_P(CrevasseBadInput, GivesDefaultsAndTheGamePlays)
{
    for (const BadValue& value : GetParam().values)
    {
        if (value.text)
            WriteString(value.name, value.text);
        else
            WriteDword(value.name, value.number);
    }
    SeedRandom(4102);
    StartProgram();
    AGameCrevasse* game = Game();
    ASSERT_NE(nullptr, game);
    const COptions* options = GetAppOptions();
    // Holds in every case: the text "1" must not pass for the number 1, nor 7 for a mode.
    EXPECT_EQ(0, options->DiceMoveMode);
    WaitForIntro();
    EXPECT_LE(std::strlen(game->pInitials->GetText()), 7u);
    // Go without typing, so the game has to take the initials just as they were loaded.
    Key(VK_RETURN);
    WaitForRest();
    EXPECT_EQ(1, Rules::DiceOnBoard(Panel()->ReadBoard()));
    ADiceCrevasse* fatal = SameColourAs(OpeningPair());
    const int column = OpeningColumn();
    ClickDie(fatal);
    Key('L' + (column == 4 ? 3 : column + 1));
    ASSERT_TRUE(RunUntil([&] { return game->gameOver != 0; }, 1200));
    EXPECT_GE(Stat("GamesFinishedAll"), 1);
    // 20 is the score of the opening die alone, as the fatal die adds nothing. It must come first
    // even where LS1All held 3000.
    EXPECT_EQ(20, Stat("LS1All"));
    // The statistics page reads them too.
    Key(VK_F7);
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() != game; }, 300));
    Frame();
    Key(VK_RETURN);
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() == game; }, 300));
}

// The cast stores -5 as the unsigned 4294967291. The two volume cases swap their values, so SFX
// and Music both meet the low and the high one.
INSTANTIATE_TEST_SUITE_P(
    Values, CrevasseBadInput,
    ::testing::Values(BadInput{"DiceMoveModeText", {{"DiceMoveMode", "1", 0}}},
                      BadInput{"DiceMoveModeSeven", {{"DiceMoveMode", nullptr, 7}}},
                      BadInput{"VolumesOutOfRange", {{"SFX", nullptr, static_cast<DWORD>(-5)}, {"Music", nullptr, 500}}},
                      BadInput{"VolumesHigh", {{"SFX", nullptr, 500}, {"Music", nullptr, static_cast<DWORD>(-5)}}},
                      BadInput{"LongInitials", {{"Initials", "ABCDEFGHIJKLMNOPQRST", 0}}},
                      BadInput{"StatisticsOfTheWrongType",
                               {{"GamesStartedAll", "many", 0},
                                {"GamesFinishedAll", "x", 0},
                                {"AverageScoreAll", "y", 0},
                                {"TS1All", "4000", 0},
                                {"TSI1All", nullptr, 7},
                                {"LSI1All", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 0},
                                {"LS1All", nullptr, 3000},
                                {"BestScore", "5130", 0}}}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return info.param.name; });
} // namespace

