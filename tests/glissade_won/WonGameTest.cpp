// A whole game of Glissade won in-process by mouse drags: 24 triples lined
// up (the test matches the kinds of three dice it can bring into a line),
// removed, refilled from the reserve and then with blockers, to the end
// message; the statistics the win writes, each once. It runs on its own: a
// loaded machine needs minutes for its frames.
#include "glissade_game/GlissadeFixture.h"

#include "CActorSprite.h"
#include "CNumber.h"
#include "CScore.h"

using namespace glissadetest;
using namespace GlissadeRules;

namespace
{
class GlissadeWin : public GlissadeGame
{
protected:
    long Stat(const char* name) { return ReadDword(name); }
};

TEST_F(GlissadeWin, AWonGameTakesTwentyFourTriplesAndWritesEachStatisticOnce)
{
    Begin("ABC");
    GoAndDeal();
    AGameGlissade* game = Game();
    int triples = 0;
    while (!game->gameOver && triples < 30)
    {
        const int before = TriplesTaken();
        ASSERT_TRUE(TakeTriple()) << "no triple could be lined up after " << before;
        ASSERT_EQ(before + 1, TriplesTaken());
        ++triples;
        if (TriplesTaken() == 16)
        {
            WaitUntilIdle();
            EXPECT_EQ(0, Status()->GetTriplesLeft());
        }
        if (TriplesTaken() == 17)
        {
            WaitUntilIdle();
            // The blocker takes the middle cell of the triple, its outer cells stay empty.
            int blockers = 0;
            for (int r = 0; r < Rows; ++r)
                for (int c = 0; c < Cols; ++c)
                    blockers += IsBlocker(game->GetBoard().cells.at[r][c]);
            EXPECT_EQ(1, blockers);
        }
    }
    ASSERT_TRUE(game->gameOver);
    EXPECT_EQ(24, TriplesTaken());
    EXPECT_TRUE(Status()->HasWon());
    const int score = Score();
    EXPECT_GE(score, 1000 + 24 * 100);
    EXPECT_FALSE(Status()->pasGameOver->IsHidden());
    EXPECT_FALSE(game->pasMsgTop->IsHidden());
    // The player's first finished game, with no stored best to beat: no
    // record message and no celebration.
    EXPECT_EQ(0, game->endMessageKind);
    EXPECT_EQ(0, game->pDice[0]->bColourCycle);

    EXPECT_EQ(1, Stat("ABCGamesStartedA"));
    EXPECT_EQ(1, Stat("GamesStartedAllA"));
    EXPECT_EQ(1, Stat("ABCGamesFinishedA"));
    EXPECT_EQ(1, Stat("GamesFinishedAllA"));
    EXPECT_EQ(1, Stat("ABCGamesWonA"));
    EXPECT_EQ(1, Stat("GamesWonAllA"));
    EXPECT_EQ(score, Stat("ABCTS1A"));
    EXPECT_EQ(score, Stat("TS1AllA"));
    EXPECT_EQ(score, Stat("LS1AllA"));
    EXPECT_EQ(score, Stat("BestScoreA"));
    EXPECT_EQ(-2, Stat("GamesStartedAllB"));
    EXPECT_EQ(-2, Stat("BestScore"));
    EXPECT_EQ(score, Status()->bestScore->GetValue());

    // Nothing more is counted once the game is over.
    for (int i = 0; i < 200; ++i)
        Frame();
    EXPECT_EQ(score, Score());
    EXPECT_EQ(1, Stat("GamesFinishedAllA"));
    EXPECT_EQ(-2, Stat("TS2AllA"));
}
} // namespace
