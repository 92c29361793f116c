// Quadrille's rules against tables of lines: cells and bonuses, sounds,
// totals and ladders, the lines of the grid and the line half's choices.
#include "Quadrille/QuadrilleRules.h"

#include <gtest/gtest.h>

#include <string>

using namespace QuadrilleRules;

namespace
{
struct CellCase
{
    const char* what;
    int id;
    int faces[5];
    // Colour of the die at the same index in faces, so reordering one array means reordering the
    // other.
    int colours[5];
    // Includes the bonus: three sixes give 2 * 18 = 36, and 39 when they share a colour.
    int value;
    // Only whether there is a bonus, not its size; the size shows in value.
    int bonus;
};

// The number cells pay twice the sum of their face, plus 3 once three of those dice share a
// colour. Four of a kind is 30 plus all five dice: 5+5+2+5+5 = 22 gives 52, and one colour adds 8.
// A straight is 20 plus its sum, 5 more when it lies in order either way and 10 more in one
// colour: 20 + 15 + 5 + 10 = 50. A full house is 10 plus its sum, with 5 for one colour. Two pair
// is the bare sum, with 4 when both pairs share a colour.
const CellCase kCells[] = {
    {"five sixes in one colour", CellSixes, {6, 6, 6, 6, 6}, {1, 1, 1, 1, 1}, 63, 1},
    {"three sixes of one colour", CellSixes, {6, 6, 6, 2, 3}, {2, 2, 2, 0, 0}, 39, 1},
    {"three sixes of two colours", CellSixes, {6, 6, 6, 2, 3}, {2, 2, 1, 0, 0}, 36, 0},
    {"no six, no bonus", CellSixes, {1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, 0, 0},
    {"one five", CellFives, {5, 1, 1, 1, 2}, {0, 0, 0, 0, 0}, 10, 0},
    {"four fours", CellFours, {4, 4, 4, 4, 1}, {0, 1, 2, 3, 0}, 32, 0},
    {"two threes", CellThrees, {3, 1, 3, 6, 6}, {0, 0, 0, 0, 0}, 12, 0},
    {"five twos, three of a colour", CellTwos, {2, 2, 2, 2, 2}, {3, 3, 3, 0, 1}, 23, 1},
    {"chance is the sum", CellChance, {6, 5, 4, 3, 1}, {0, 1, 2, 3, 0}, 19, 0},
    {"chance has no bonus", CellChance, {6, 6, 6, 6, 6}, {0, 0, 0, 0, 0}, 30, 0},
    {"five of a kind", CellFiveOfAKind, {3, 3, 3, 3, 3}, {0, 1, 0, 1, 0}, 65, 0},
    {"five of a kind in one colour", CellFiveOfAKind, {3, 3, 3, 3, 3}, {2, 2, 2, 2, 2}, 75, 1},
    {"four of a kind is no five", CellFiveOfAKind, {3, 3, 3, 3, 1}, {2, 2, 2, 2, 2}, 0, 0},
    {"one colour", CellOneColour, {1, 3, 4, 6, 6}, {1, 1, 1, 1, 1}, 60, 0},
    {"one colour and a straight", CellOneColour, {2, 4, 3, 6, 5}, {1, 1, 1, 1, 1}, 70, 1},
    {"one colour and five of a kind", CellOneColour, {4, 4, 4, 4, 4}, {0, 0, 0, 0, 0}, 70, 1},
    {"two colours", CellOneColour, {1, 3, 4, 6, 6}, {1, 1, 1, 1, 0}, 0, 0},
    {"four of a kind", CellFourOfAKind, {5, 5, 2, 5, 5}, {0, 1, 0, 0, 0}, 52, 0},
    {"four of a kind of one colour", CellFourOfAKind, {5, 5, 2, 5, 5}, {3, 3, 0, 3, 3}, 60, 1},
    {"five of a kind counts as four", CellFourOfAKind, {1, 1, 1, 1, 1}, {0, 1, 2, 3, 0}, 35, 0},
    {"three of a kind is not four", CellFourOfAKind, {5, 5, 2, 5, 1}, {0, 0, 0, 0, 0}, 0, 0},
    {"straight 1-5 in order, one colour", CellStraight, {1, 2, 3, 4, 5}, {2, 2, 2, 2, 2}, 50, 1},
    {"straight 2-6 down in order", CellStraight, {6, 5, 4, 3, 2}, {0, 1, 0, 1, 0}, 45, 1},
    {"straight 5-1 down in order", CellStraight, {5, 4, 3, 2, 1}, {0, 1, 0, 1, 0}, 40, 1},
    {"straight out of order", CellStraight, {3, 1, 2, 5, 4}, {0, 1, 0, 1, 0}, 35, 0},
    {"straight out of order, one colour", CellStraight, {3, 1, 2, 5, 4}, {1, 1, 1, 1, 1}, 45, 1},
    {"1-2-3-4-6 is no straight", CellStraight, {1, 2, 3, 4, 6}, {1, 1, 1, 1, 1}, 0, 0},
    {"full house", CellFullHouse, {2, 2, 5, 5, 5}, {0, 1, 2, 3, 0}, 29, 0},
    {"full house in one colour", CellFullHouse, {2, 2, 5, 5, 5}, {3, 3, 3, 3, 3}, 34, 1},
    {"five of a kind is a full house", CellFullHouse, {6, 6, 6, 6, 6}, {0, 1, 2, 3, 0}, 40, 0},
    {"two pair and a single is no full house", CellFullHouse, {2, 2, 5, 5, 1}, {0, 0, 0, 0, 0}, 0, 0},
    {"two pair", CellTwoPair, {2, 2, 5, 5, 1}, {0, 1, 2, 3, 0}, 15, 0},
    {"full house as two pair counts its sum", CellTwoPair, {2, 2, 5, 5, 5}, {0, 1, 2, 3, 0}, 19, 0},
    {"four of a kind as two pair", CellTwoPair, {4, 4, 4, 4, 1}, {0, 1, 2, 3, 0}, 17, 0},
    {"four of a pair face in one colour", CellTwoPair, {4, 4, 4, 4, 1}, {2, 2, 2, 2, 0}, 21, 1},
    {"both pairs share a colour", CellTwoPair, {3, 6, 3, 6, 1}, {1, 1, 1, 1, 0}, 23, 1},
    {"pairs in different colours", CellTwoPair, {3, 6, 3, 6, 1}, {1, 1, 2, 2, 0}, 19, 0},
    {"one pair is not two", CellTwoPair, {3, 3, 1, 2, 6}, {0, 0, 0, 0, 0}, 0, 0},
};

// The three scoring one-colour rows all have dice that sum to 20, so the step from 60 to 70 is the
// bonus alone.
TEST(QuadrilleCells, EachCellScoresItsRuleAndBonus)
{
    for (const CellCase& c : kCells)
    {
        const CellScore s = ScoreCell(c.id, c.faces, c.colours);
        EXPECT_EQ(c.value, s.value) << c.what;
        // The comparison turns any nonzero bonus into 1, so the table holds whether ScoreCell
        // returns a flag or an amount.
        EXPECT_EQ(c.bonus, s.bonus != 0) << c.what;
    }
}

TEST(QuadrilleCells, UnknownCellScoresNothing)
{
    // Five sixes in one colour score in several known cells, so a zero here comes from the id and
    // not from the dice.
    const int faces[5] = {6, 6, 6, 6, 6};
    const int colours[5] = {0, 0, 0, 0, 0};
    EXPECT_EQ(0, ScoreCell(96, faces, colours).value);
    EXPECT_EQ(0, ScoreCell(109, faces, colours).value);
}

struct SoundCase
{
    int id;
    int value;
    // Nonzero silences the scores of a single die and of nothing, as the rows with 12 and 0 show;
    // higher ones such as 20 in CellTwos still sound.
    int lastLine;
    int sound;
};

TEST(QuadrilleCells, ScoringSoundFollowsTheCellAndValue)
{
    // In a number cell the sound follows the count of matching dice, from 11 for five down to 15
    // for one. 63 in CellSixes holds a bonus of 3 and still counts as five dice, while 20 in
    // CellTwos gives the same 11. A zero gives 17 in number cells and combinations alike, and
    // CellChance keeps 16 even on the last line.
    const SoundCase cases[] = {
        {CellSixes, 63, 0, 11},  {CellSixes, 48, 0, 12},  {CellSixes, 36, 0, 13}, {CellSixes, 24, 0, 14},
        {CellSixes, 12, 0, 15},  {CellSixes, 0, 0, 17},   {CellSixes, 12, 1, NoSound},
        {CellSixes, 0, 1, NoSound}, {CellTwos, 20, 1, 11}, {CellTwos, 4, 0, 15},
        {CellChance, 19, 0, 16}, {CellChance, 19, 1, 16}, {CellFiveOfAKind, 65, 0, 5},
        {CellOneColour, 60, 0, 6}, {CellFourOfAKind, 52, 0, 7}, {CellStraight, 35, 0, 8},
        {CellFullHouse, 29, 0, 9}, {CellTwoPair, 15, 0, 10}, {CellTwoPair, 0, 0, 17},
        {CellTwoPair, 0, 1, NoSound},
    };
    for (const SoundCase& c : cases)
        EXPECT_EQ(c.sound, ScoringSound(c.id, c.value, c.lastLine))
            << "cell " << c.id << " value " << c.value << " last " << c.lastLine;
}

TEST(QuadrilleTotals, LaddersStartAboveTheirThresholds)
{
    // Each threshold belongs to the level below it: 80 is still level 0 and 81 is level 1. The
    // steps are 20 wide and end at level 5.
    const int left[][2] = {{80, 0}, {81, 1}, {100, 1}, {101, 2}, {121, 3}, {141, 4}, {160, 4}, {161, 5}};
    for (const auto& c : left)
        EXPECT_EQ(c[1], LeftLevel(c[0])) << c[0];
    // The same rule with steps of 50 from 100, so 300 is still level 4.
    const int right[][2] = {{100, 0}, {101, 1}, {151, 2}, {201, 3}, {251, 4}, {300, 4}, {301, 5}};
    for (const auto& c : right)
        EXPECT_EQ(c[1], RightLevel(c[0])) << c[0];
    EXPECT_EQ(10, LeftMultiplier(5));
    EXPECT_EQ(6, RightMultiplier(5));
    // A higher level has a smaller y; the four steps from level 1 to level 5 cover 555 - 463 = 92.
    EXPECT_EQ(555, LadderY(1));
    EXPECT_EQ(463, LadderY(5));
}

TEST(QuadrilleTotals, MultipliedSubtotalsMakeTheScore)
{
    // Entries 0 to 2 make the left subtotal, 60 + 50 + 15 = 125, and entries 6 and 11 the right
    // one, 125 + 85 = 210.
    int values[CellCount] = {60, 50, 15, 0, 0, 0, 125, 0, 0, 0, 0, 85};
    int filled[CellCount] = {1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    Totals t = ComputeTotals(values, filled);
    EXPECT_EQ(125, t.left);
    EXPECT_EQ(210, t.right);
    // 125 is past 120 and 210 is past 200, so both sides stand at level 3, yet their multipliers
    // differ: 6 on the left and 4 on the right.
    EXPECT_EQ(3, t.leftLevel);
    EXPECT_EQ(3, t.rightLevel);
    EXPECT_EQ(125 * 6 + 210 * 4, t.score);
    // The sum written out, 750 + 840, pins the result apart from the formula above.
    EXPECT_EQ(1590, t.score);
    EXPECT_FALSE(t.allFilled);

    // An unfilled cell's leftover value does not count.
    values[3] = 99;
    EXPECT_EQ(125, ComputeTotals(values, filled).left);

    for (int& f : filled)
        f = 1;
    EXPECT_TRUE(ComputeTotals(values, filled).allFilled);
}

TEST(QuadrilleTotals, LevelSoundsOnceAndAgainAfterFallingBack)
{
    // ReachLevel keeps its memory in this array, so the calls below depend on their order. It has
    // one entry more than there are levels because level 0 is passed in too.
    int reached[LevelCount + 1] = {};
    EXPECT_EQ(0, ReachLevel(reached, LeftLevel(80)));
    EXPECT_EQ(1, ReachLevel(reached, LeftLevel(81)));
    EXPECT_EQ(0, ReachLevel(reached, LeftLevel(90))) << "same level, no second sound";
    // An undo back to 80 forgets the level, so reaching 81 anew sounds again.
    EXPECT_EQ(0, ReachLevel(reached, LeftLevel(80)));
    EXPECT_EQ(1, ReachLevel(reached, LeftLevel(81)));
    // The jump from 1 to 3 marks level 3 but not the skipped level 2, which is why entering 2 next
    // still counts as a first time.
    EXPECT_EQ(1, ReachLevel(reached, 3));
    // Falling to level 2 keeps level 2's first time but forgets 3.
    EXPECT_EQ(1, ReachLevel(reached, 2));
    EXPECT_EQ(0, ReachLevel(reached, 2));
    EXPECT_EQ(1, ReachLevel(reached, 3));
}

// Writes a line's five cells as row and column digits in the order LineCell gives them, so one
// string comparison checks both the cells and their order.
std::string LineText(int line)
{
    std::string s;
    for (int i = 0; i < 5; ++i)
    {
        int r, c;
        LineCell(line, i, &r, &c);
        s += std::to_string(r) + std::to_string(c) + " ";
    }
    return s;
}

TEST(QuadrilleLines, LinesRunInTheirReadingOrder)
{
    EXPECT_EQ("40 31 22 13 04 ", LineText(0));
    EXPECT_EQ("00 10 20 30 40 ", LineText(1));
    EXPECT_EQ("04 14 24 34 44 ", LineText(5));
    EXPECT_EQ("00 11 22 33 44 ", LineText(6));
}

TEST(QuadrilleLines, NextLineTakesTheMostSwappedVisibleLine)
{
    struct Case
    {
        int visible[LineCount];
        int moves[LineCount];
        int line;
    };
    const Case cases[] = {
        {{1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0}, 0},
        {{0, 1, 1, 1, 1, 1, 1}, {0, 0, 2, 0, 2, 0, 0}, 2},
        {{1, 1, 1, 0, 1, 1, 1}, {0, 0, 0, 5, 0, 0, 1}, 6},
        {{0, 0, 0, 0, 0, 0, 1}, {-3, 0, 0, 0, 0, 0, -1}, 6},
        {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line, NextLine(c.visible, c.moves));
}

TEST(QuadrilleLines, SwapsCountForColumnAndDiagonals)
{
    // The counts are never cleared between the calls, so the expected values are running totals.
    int counts[LineCount] = {};
    CountLineMove(counts, 2, 2); // the centre lies on both diagonals
    EXPECT_EQ(1, counts[0]);
    EXPECT_EQ(1, counts[3]);
    EXPECT_EQ(1, counts[6]);
    CountLineMove(counts, 0, 4); // bottom right: the rising diagonal
    EXPECT_EQ(2, counts[0]);
    EXPECT_EQ(1, counts[5]);
    EXPECT_EQ(1, counts[6]);
    CountLineMove(counts, 1, 3); // (1, 3) lies on the rising diagonal too
    EXPECT_EQ(3, counts[0]);
    CountLineMove(counts, 1, 2);
    EXPECT_EQ(2, counts[3]);
    EXPECT_EQ(3, counts[0]);
    EXPECT_EQ(1, counts[6]);
}

TEST(QuadrilleLines, ScoredLinesFixTheirDiceAndLoneDice)
{
    int scored[LineCount] = {0, 1, 1, 0, 1, 0, 0}; // columns 0, 1 and 3
    // Left unset on purpose of the check: FixScoredLines has to write every entry, both 0 and 1.
    int movable[Rows][Cols];
    FixScoredLines(scored, movable);
    for (int r = 0; r < Rows; ++r)
    {
        EXPECT_EQ(0, movable[r][0]);
        EXPECT_EQ(0, movable[r][1]);
        EXPECT_EQ(1, movable[r][2]);
        EXPECT_EQ(0, movable[r][3]);
        EXPECT_EQ(1, movable[r][4]);
    }
    // The second call reuses movable, where column 3 is 0 from the first call. It must come back
    // as 1 in row 0, so earlier results may not carry over.
    scored[4] = 0;
    scored[3] = 1; // columns 0, 1, 2: columns 3 and 4 stay movable
    scored[6] = 1; // the diagonal takes (3,3) and (4,4): rows 3 and 4 keep one die each
    FixScoredLines(scored, movable);
    EXPECT_EQ(1, movable[0][3]);
    EXPECT_EQ(1, movable[0][4]);
    EXPECT_EQ(0, movable[3][4]) << "a lone movable die is fixed";
    EXPECT_EQ(0, movable[4][3]);
}

TEST(QuadrilleHints, HintsFollowRollsAndPhase)
{
    // Each row holds the argument, the picture and the picture's x; the first and last hints share
    // one x, the middle two another.
    const int rows[][3] = {{0, HintBeforeRoll, 271}, {1, HintOneRoll, 240}, {2, HintTwoRolls, 240},
                           {3, HintThreeRolls, 271}};
    for (const auto& r : rows)
    {
        EXPECT_EQ(r[1], RowHint(r[0]).picture);
        EXPECT_EQ(r[2], RowHint(r[0]).x);
    }
    EXPECT_EQ(HintLineHalf, LineHint(5, 1).picture);
    EXPECT_EQ(233, LineHint(5, 0).x);
    // For 7 the second argument picks between the two pictures.
    EXPECT_EQ(HintMoves, LineHint(7, 1).picture);
    EXPECT_EQ(HintNoMoves, LineHint(7, 0).picture);
    EXPECT_EQ(226, LineHint(11, 0).x);
}

TEST(QuadrilleEnd, EndMessageChoice)
{
    struct Case
    {
        const char* what;
        // In these rows a rank of 0 is the top place and -1 means no place.
        int first, score, best, rankAll, rankPlayer;
        int picture, kind, celebration;
    };
    // The checks have an order. A score strictly above best wins even in a first game; 500 against
    // 500 does not. Any other first game gives EndFirstGame whatever the ranks. Then the player's
    // rank 0 goes before a place among all players, and that place goes before a lower rank of the
    // player: ranks 4 and 1 give EndTopTenAll.
    const Case cases[] = {
        {"first game", 1, 300, 0, 0, 0, EndFirstGame, 0, CelebrateNone},
        {"first game below the best", 1, 300, 500, 3, 0, EndFirstGame, 0, CelebrateNone},
        {"first game equal to the best", 1, 500, 500, 1, 0, EndFirstGame, 0, CelebrateNone},
        {"first game beating the best", 1, 600, 500, 0, 0, EndBestOfAll, 1, CelebrateColours},
        {"best of all", 0, 900, 500, 0, 0, EndBestOfAll, 1, CelebrateColours},
        {"best of the player", 0, 400, 500, 2, 0, EndBestOfPlayer, 2, CelebrateColours},
        {"all-players top ten", 0, 400, 500, 4, 1, EndTopTenAll, 3, CelebrateRoll},
        {"player's top ten", 0, 100, 500, -1, 5, EndTopTenPlayer, 4, CelebrateRoll},
        {"no record", 0, 10, 500, -1, -1, EndNoRecord, 0, CelebrateNone},
    };
    for (const Case& c : cases)
    {
        const EndMessage m = ChooseEndMessage(c.first, c.score, c.best, c.rankAll, c.rankPlayer);
        EXPECT_EQ(c.picture, m.picture) << c.what;
        // EndFirstGame and EndNoRecord both have kind 0, so kind alone does not tell them apart;
        // the picture does.
        EXPECT_EQ(c.kind, m.kind) << c.what;
        EXPECT_EQ(c.celebration, m.celebration) << c.what;
    }
}
} // namespace
