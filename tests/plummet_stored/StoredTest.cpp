// Plummet started in-process from the menu over bad stored options: the
// game plays with the defaults and never crashes.
#include "plummet_game/PlummetFixture.h"

#include "CNumber.h"
#include "COptions.h"

#include <string>

using namespace plummettest;

namespace
{
// Bad stored options give the defaults: any Difficulty but 0 plays three
// colours under "B", a value of the wrong type reads as 0.
struct StoredDifficulty
{
    const char* what;
    int isText;
    DWORD value;
    int colours;
    const char* started;
    int shownBest;
};

class PlummetStoredDifficulty : public PlummetGame, public ::testing::WithParamInterface<StoredDifficulty>
{
};

TEST_P(PlummetStoredDifficulty, DealsAndLettersAsZeroOrOne)
{
    const StoredDifficulty& c = GetParam();
    if (c.isText)
        WriteString("Difficulty", "2");
    else
        WriteDword("Difficulty", c.value);
    WriteDword("BestScoreA", 111);
    WriteDword("BestScoreB", 222);
    WriteDword("BestScoreC", 333);
    WriteDword("DiceMoveMode", 7);
    WriteDword("NumDiceSuits", 0xFFFFFFFFu);
    WriteDword("GamesStartedAllB", 0xFFFFFFF0u);
    WriteDword("GamesStartedAllA", 0x7FFFFFFFu);
    Begin("ABC");
    AGamePlummet* game = Game();
    EXPECT_EQ(c.colours, game->board.setup.colours) << c.what;
    EXPECT_EQ(c.shownBest, Panel()->bestScore->GetValue()) << c.what;
    EXPECT_EQ(0, GetAppOptions()->DiceMoveMode) << c.what;
    EXPECT_EQ(2, GetAppOptions()->NumDiceSuits) << c.what;
    RollAndRest();
    EXPECT_EQ(1, Stat((std::string("ABC") + c.started).c_str())) << c.what;
    // Right clicks are off: a right click on a die does nothing.
    ADicePlummet* die = game->DieAt(0, 0);
    RightClick(DieX(die->index), DieY(die->index));
    EXPECT_EQ(nullptr, CScene::GetCaptureActor());
    EXPECT_EQ(nullptr, game->pickedDie);
}

INSTANTIATE_TEST_SUITE_P(Values, PlummetStoredDifficulty,
                         ::testing::Values(StoredDifficulty{"0", 0, 0, 2, "GamesStartedA", 111},
                                           StoredDifficulty{"1", 0, 1, 3, "GamesStartedB", 222},
                                           StoredDifficulty{"2", 0, 2, 3, "GamesStartedB", 222},
                                           StoredDifficulty{"-1", 0, 0xFFFFFFFFu, 3, "GamesStartedB", 222},
                                           StoredDifficulty{"text", 1, 0, 2, "GamesStartedA", 111}));
} // namespace
