// Plummet's rules against tables of columns: the deal and its indices,
// picking up and dropping runs, the layout of long columns, complete runs,
// margin slots and refills, the score with its awards, win and loss, Roll,
// hints and end messages, and whole games played through the rules alone.
#include "Plummet/PlummetRules.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace PlummetRules;

namespace
{
// A small generator of the test's own, so every run deals the same.
unsigned lcgState = 1;
// Returns a number from 0 to n - 1, and 0 for n = 0, where the remainder would divide by zero. The
// value comes from bits 16 and up because the low bits of such a generator repeat after short
// periods. The state is shared by the whole file, so a test that wants a fixed deal sets lcgState
// first.
int SeededRandom(unsigned n)
{
    lcgState = lcgState * 1103515245u + 12345u;
    return n == 0 ? 0 : static_cast<int>((lcgState >> 16) % n);
}
// Stands in for the random source and picks index 0 whatever the bag's size, so the deal shows the
// order in which the bag gives up its values.
int FirstOfBag(unsigned)
{
    return 0;
}

// Colours count from 0 and faces from 1, as DieValue takes them: colour 1 with face 6 becomes
// value 11.
struct Die
{
    int colour;
    int face;
};
using Column = std::vector<Die>;

// A dealt board whose columns hold the given dice, row 0 first. The dice get
// tray indices, so the houses stay as the deal left them (one die taken).
Board BoardWith(const std::vector<Column>& columns, int difficulty = 0)
{
    Board b;
    NewBoard(b, difficulty);
    // These two fields put the board in the state after the first Roll: the game counts as running
    // and the press that deals is already spent, so the next Roll lifts tray row 0.
    b.dealt = 1;
    b.rollPresses = 1;
    int next = b.setup.houseDiceCount;
    for (int c = 0; c < Columns; ++c)
    {
        // This stands before the skip below so that columns without a fixture have used their
        // first house die too. The next refill of column c is therefore die c + 6, for example 6
        // for column 0.
        b.houseTaken[c] = 1;
        if (c >= static_cast<int>(columns.size()))
            continue;
        for (size_t r = 0; r < columns[c].size(); ++r)
        {
            // The remainder keeps the index below MaxDice. A fixture big enough to wrap would get
            // the house indices from 0 again and overwrite their values, so the columns together
            // should stay smaller than the tray.
            const int die = next++ % MaxDice;
            b.value[die] = DieValue(columns[c][r].colour, columns[c][r].face);
            // The row is used as it comes, so a fixture column may hold at most Places dice. The
            // rows after its last die stay NoDie from NewBoard, which is what ends the column.
            b.grid[c][r] = die;
        }
    }
    return b;
}

// Faces of one colour, row 0 first.
Column Faces(int colour, std::vector<int> faces)
{
    Column c;
    for (int f : faces)
        c.push_back({colour, f});
    return c;
}

// The 6 lies at row 0 and the 1 at the end of the column. That is the order IsCompleteRun accepts;
// the same dice as 1..6 are no run.
Column FullRun(int colour)
{
    return Faces(colour, {6, 5, 4, 3, 2, 1});
}

// Gives faces alone, so a comparison with it does not notice a wrong colour or a swapped die
// index. Tests that care which die moved look it up with FindDie or in the grid.
std::vector<int> ColumnFaces(const Board& b, int c)
{
    std::vector<int> faces;
    for (int r = 0; r < CountColumnDice(b, c); ++r)
        faces.push_back(DieFace(b.value[b.grid[c][r]]));
    return faces;
}

// ---- the deal -------------------------------------------------------------

TEST(PlummetDeal, DifficultyPicksColoursCopiesTrayAndBonus)
{
    struct Case
    {
        int stored;
        int colours, copies, tray, rows, presses, bonus, runs, dice;
    };
    // The later columns follow from the first ones. For 0: 2 colours x 6 faces x 4 copies = 48
    // dice, less 24 in the houses leaves 24 in the tray, which is 4 rows of 6; one press deals and
    // 4 lift rows, so 5 presses; 48 / 6 = 8 runs. For 1: 3 x 6 x 3 = 54 dice, 30 in the tray, 5
    // rows, 6 presses and 9 runs.
    const Case cases[] = {
        {0, 2, 4, 24, 4, 5, 800, 8, 48},
        {1, 3, 3, 30, 5, 6, 1000, 9, 54},
        // Any other stored value plays as 1.
        {2, 3, 3, 30, 5, 6, 1000, 9, 54},
        {-1, 3, 3, 30, 5, 6, 1000, 9, 54},
        {0x7fffffff, 3, 3, 30, 5, 6, 1000, 9, 54},
    };
    for (const Case& c : cases)
    {
        const DealSetup s = DealFor(c.stored);
        EXPECT_EQ(c.colours, s.colours) << c.stored;
        EXPECT_EQ(c.copies, s.copiesPerValue) << c.stored;
        EXPECT_EQ(24, s.houseDiceCount) << c.stored;
        EXPECT_EQ(c.tray, s.trayDiceCount) << c.stored;
        EXPECT_EQ(c.rows, s.trayRows) << c.stored;
        EXPECT_EQ(c.presses, s.rollPresses) << c.stored;
        EXPECT_EQ(c.bonus, s.runBonus) << c.stored;
        EXPECT_EQ(c.runs, s.runs) << c.stored;
        EXPECT_EQ(c.dice, s.diceCount) << c.stored;
        EXPECT_EQ(c.stored == 0 ? 0 : 1, DifficultyFromStored(c.stored)) << c.stored;
    }
}

TEST(PlummetDeal, EveryColourFacePairIsDealtCopiesTimes)
{
    for (int difficulty : {0, 1})
        for (unsigned seed : {1u, 7u, 12345u})
        {
            // Seeding inside the loops makes each combination deal the same whatever ran before
            // it, so a failure can be repeated alone.
            lcgState = seed;
            Board b;
            NewBoard(b, difficulty);
            DealValues(b, SeededRandom);
            // 18 places hold the 3 colours x 6 faces of difficulty 1; difficulty 0 uses the first
            // 12.
            int count[18] = {};
            for (int die = 0; die < b.setup.diceCount; ++die)
            {
                const int v = b.value[die];
                // The range checks are ASSERTs because v indexes count just below: a value out of
                // range has to stop the test before it writes outside the array.
                ASSERT_GE(v, 0);
                ASSERT_LT(v, b.setup.colours * 6) << "difficulty " << difficulty;
                ++count[v];
            }
            for (int v = 0; v < b.setup.colours * 6; ++v)
                EXPECT_EQ(b.setup.copiesPerValue, count[v])
                    << "colour " << DieColour(v) << " face " << DieFace(v) << " difficulty " << difficulty;
        }
}

TEST(PlummetDeal, DiceDrawFromTheBagInIndexOrder)
{
    // Always taking the bag's first value deals 0, 1, .., 11, 0, 1, .. in die order.
    Board b;
    NewBoard(b, 0);
    DealValues(b, FirstOfBag);
    // The values left in the bag have to keep their order when one is taken. Filling the gap with
    // the bag's last value would give die 1 the value 11 instead of 1.
    for (int die = 0; die < 48; ++die)
        EXPECT_EQ(die % 12, b.value[die]) << die;
}

TEST(PlummetDeal, ValuesMeanColourAndFace)
{
    // Each row is value, colour, face, at both ends of each colour's six values. Value 11 is
    // colour 11 / 6 = 1 and face 11 % 6 + 1 = 6, and DieValue has to lead back to 11.
    const int cases[][3] = {{0, 0, 1}, {5, 0, 6}, {6, 1, 1}, {11, 1, 6}, {12, 2, 1}, {17, 2, 6}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c[1], DieColour(c[0])) << c[0];
        EXPECT_EQ(c[2], DieFace(c[0])) << c[0];
        EXPECT_EQ(c[0], DieValue(c[1], c[2])) << c[0];
    }
}

TEST(PlummetDeal, HouseAndTrayIndices)
{
    // Difficulty 1 has the longer tray, so its five rows reach the highest die index there is in a
    // deal.
    const DealSetup s = DealFor(1);
    for (int c = 0; c < Columns; ++c)
    {
        for (int t = 0; t < DicePerHouse; ++t)
        {
            // t is the order in which a house gives its dice: t = 0 goes out with the deal, 1 to 3
            // are the refills. Die 8 is column 2 with t = 1.
            EXPECT_EQ(c + 6 * t, HouseDie(c, t));
            EXPECT_TRUE(IsHouseDie(s, HouseDie(c, t)));
            EXPECT_EQ(c, StartColumn(s, HouseDie(c, t)));
        }
        for (int r = 0; r < s.trayRows; ++r)
        {
            // Tray dice are numbered after the 24 house dice, row by row. Row 4, column 5 gives 24
            // + 24 + 5 = 53, the last of the 54 dice.
            EXPECT_EQ(24 + 6 * r + c, TrayDie(s, r, c));
            EXPECT_FALSE(IsHouseDie(s, TrayDie(s, r, c)));
            EXPECT_EQ(c, StartColumn(s, TrayDie(s, r, c)));
        }
        EXPECT_EQ(194 + 82 * c, ColumnX(c));
    }
    EXPECT_EQ(53, TrayDie(s, 4, 5));
}

TEST(PlummetDeal, NewBoardStartsAt400WithFullHousesAndTray)
{
    for (int difficulty : {0, 1})
    {
        Board b;
        NewBoard(b, difficulty);
        EXPECT_EQ(400, b.score);
        // RollsLeft counts the tray rows still to come, not the presses: difficulty 0 allows 5
        // presses, but the first one deals from the houses and uses up no row.
        EXPECT_EQ(difficulty == 0 ? 4 : 5, RollsLeft(b));
        // The depth formula in FlyRun subtracts this offset, which grows with each run flown, so
        // its starting value fixes the depth of the first run.
        EXPECT_EQ(2, b.runDepthOffset);
        EXPECT_FALSE(b.dealt);
        for (int c = 0; c < Columns; ++c)
        {
            EXPECT_EQ(0, CountColumnDice(b, c));
            EXPECT_EQ(4, HouseLeft(b, c));
        }
    }
}

// ---- picking up -------------------------------------------------------------

TEST(PlummetPickUp, ARunIsOneColourWithFacesFallingByOne)
{
    // row is where the run would start. A pick-up takes that die and everything after it, so the
    // dice from row to the end must form a run while those above it are free.
    struct Case
    {
        const char* what;
        Column column;
        int row;
        int canPickUp;
    };
    const Case cases[] = {
        {"the single end die", Faces(0, {2, 6, 3}), 2, 1},
        {"a lone die", Faces(1, {4}), 0, 1},
        {"5-4-3 of one colour", Faces(0, {1, 5, 4, 3}), 1, 1},
        {"the whole column 6..1", FullRun(1), 0, 1},
        {"a face skipped", Faces(0, {5, 3}), 0, 0},
        {"the same face twice", Faces(0, {5, 4, 4}), 0, 0},
        {"faces rising", Faces(0, {3, 4}), 0, 0},
        {"another colour in the run", {{0, 5}, {1, 4}, {0, 3}}, 0, 0},
        {"a colour changing at the end", {{0, 5}, {0, 4}, {1, 3}}, 0, 0},
        {"the rest of the column may be anything", {{1, 2}, {0, 1}, {0, 6}, {0, 5}}, 2, 1},
        {"below the end", Faces(0, {5}), 1, 0},
        {"above the top", Faces(0, {5}), -1, 0},
    };
    for (const Case& c : cases)
    {
        const Board b = BoardWith({c.column});
        EXPECT_EQ(c.canPickUp, CanPickUp(b, 0, c.row)) << c.what;
    }
    // An empty column offers nothing even at row 0, and column 6 lies just past the last valid
    // column, 5; both are refused without a run.
    const Board empty = BoardWith({});
    EXPECT_FALSE(CanPickUp(empty, 0, 0));
    EXPECT_FALSE(CanPickUp(empty, 6, 0));
}

TEST(PlummetPickUp, OnlyADieAtRestTakesAPress)
{
    // The arguments are at rest, tumbling and rising. The first must be set and the other two
    // clear; each refusal below changes just one of them.
    EXPECT_TRUE(DieTakesPress(1, 0, 0));
    EXPECT_FALSE(DieTakesPress(0, 0, 0)) << "flying";
    EXPECT_FALSE(DieTakesPress(1, 1, 0)) << "tumbling";
    EXPECT_FALSE(DieTakesPress(1, 0, 1)) << "a tray die rising";
}

// ---- target column and drops ------------------------------------------------

TEST(PlummetDrop, TargetColumnWithin40PixelsOfACentre)
{
    // Centres lie at 194 + 82c and a column reaches 40 pixels to either side, both ends included.
    // Column 0 takes 154 to 234 and column 1 starts at 236, so x = 235 between them belongs to
    // neither. The wrapped pointer 65536 + 358 counts as 358 = 194 + 2 x 82, column 2.
    const int cases[][2] = {
        {194, 0}, {154, 0}, {234, 0}, {153, NoColumn}, {235, NoColumn}, // 41 px from both 194 and 276
        {236, 1}, {276, 1}, {317, NoColumn}, {604, 5}, {644, 5}, {645, NoColumn},
        {0, NoColumn}, {-1, NoColumn}, // 65535 as a 16-bit value
        {65536 + 358, 2},              // the pointer's x wraps to 16 bits
    };
    for (const auto& c : cases)
        EXPECT_EQ(c[1], TargetColumn(c[0])) << "x " << c[0];
}

TEST(PlummetDrop, LegalDropsAndWhatARefusedOneSounds)
{
    struct Case
    {
        const char* what;
        std::vector<Column> columns;
        int row;    // of the run in column 0
        int target; // NoColumn: over no column
        int tumbling;
        DropVerdict verdict;
    };
    // 24 dice of one face are no run, which does not matter here: a drop looks only at the
    // target's end die and at the room left. A 2 fits on the 3, so only the 25-place limit decides
    // the last two cases.
    const Column twentyFour(24, Die{1, 3});
    // Two refusals carry the error verdict: a release over no column and a run that would overfill
    // the target. A face that does not fit, the run's own column and a tumbling end die give the
    // plain return.
    const Case cases[] = {
        {"a face one higher", {Faces(0, {4}), Faces(0, {5})}, 0, 1, 0, DropMoves},
        {"a fitting face of another colour", {Faces(0, {4, 3}), Faces(1, {5})}, 0, 1, 0, DropMoves},
        {"an empty column", {Faces(0, {4, 3})}, 0, 3, 0, DropMoves},
        {"its own column", {Faces(0, {6, 4})}, 1, 0, 0, DropReturns},
        {"over no column", {Faces(0, {4}), Faces(0, {5})}, 0, NoColumn, 0, DropReturnsWithError},
        {"a face two higher", {Faces(0, {4}), Faces(0, {6})}, 0, 1, 0, DropReturns},
        {"the same face", {Faces(0, {4}), Faces(0, {4})}, 0, 1, 0, DropReturns},
        {"a face one lower", {Faces(0, {4}), Faces(0, {3})}, 0, 1, 0, DropReturns},
        {"a tumbling end die", {Faces(0, {4}), Faces(0, {5})}, 0, 1, 1, DropReturns},
        {"a tumbling die does not matter on an empty column", {Faces(0, {4})}, 0, 2, 1, DropMoves},
        {"the run's first die is what must fit", {Faces(0, {5, 4, 3}), Faces(1, {5})}, 1, 1, 0, DropMoves},
        // A column has 25 places: a drop that would need a 26th is refused.
        {"the 25th place", {Faces(0, {2}), twentyFour}, 0, 1, 0, DropMoves},
        {"a 26th place", {Faces(0, {2, 1}), twentyFour}, 0, 1, 0, DropReturnsWithError},
    };
    for (const Case& c : cases)
    {
        const Board b = BoardWith(c.columns);
        EXPECT_EQ(c.verdict, JudgeDrop(b, 0, c.row, c.target, c.tumbling)) << c.what;
        // CanDropOnTarget has to agree with the verdict for the same arguments: true for DropMoves
        // and false for both kinds of return.
        EXPECT_EQ(c.verdict == DropMoves, CanDropOnTarget(b, 0, c.row, c.target, c.tumbling)) << c.what;
    }
}

TEST(PlummetDrop, MoveRunToTargetAppendsTheRunInOrder)
{
    Board b = BoardWith({Faces(0, {6, 5, 4, 3}), Faces(1, {5})});
    // The die indices are read before the move, since afterwards these places are empty. Following
    // them shows that the same dice arrive, not just equal faces.
    const int four = b.grid[0][2], three = b.grid[0][3];
    EXPECT_EQ(2, MoveRunToTarget(b, 0, 2, 1));
    EXPECT_EQ((std::vector<int>{6, 5}), ColumnFaces(b, 0));
    EXPECT_EQ((std::vector<int>{5, 4, 3}), ColumnFaces(b, 1));
    int column = -1, row = -1;
    ASSERT_TRUE(FindDie(b, three, &column, &row));
    EXPECT_EQ(1, column);
    EXPECT_EQ(2, row);
    ASSERT_TRUE(FindDie(b, four, &column, &row));
    EXPECT_EQ(1, row);
    // The places left behind must be cleared to NoDie, or the source would still count the moved
    // dice.
    EXPECT_EQ(NoDie, DieAt(b, 0, 2));
    // The return value is the number of dice moved, so 0 tells the caller that nothing happened.
    // Column 0 holds two dice by now, so row 5 is beyond its end.
    EXPECT_EQ(0, MoveRunToTarget(b, 0, 1, 0)) << "onto its own column";
    EXPECT_EQ(0, MoveRunToTarget(b, 0, 5, 2)) << "no die there";
}

TEST(PlummetDrop, ADraggedDieLeavesThePlayArea)
{
    // Each row is x, y and whether the die has left. The edges belong to the area: x from 156 to
    // 644 and y from 160 to 560 stay inside, one pixel further is out.
    const int cases[][3] = {{156, 160, 0}, {644, 560, 0}, {155, 300, 1}, {645, 300, 1},
                            {400, 159, 1}, {400, 561, 1}, {400, 300, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c[2], LeavesPlayArea(c[0], c[1])) << c[0] << "," << c[1];
}

// ---- layout -------------------------------------------------------------------

TEST(PlummetLayout, LongColumnsTurnTheirFirstDiceIntoStrips)
{
    struct Case
    {
        int count;
        std::vector<int> ys;
        int compactRows;
    };
    // Each die past seven turns two more rows into strips, up to the whole column: 8 dice give 2,
    // 9 give 4, 13 give 12 and 14 give 14. Strips start at 206 and lie 16 apart, the first full
    // die comes 32 below the last strip, and full dice lie 40 apart. With 9 dice the strips end at
    // 254 and the full dice follow at 286, 326 and on to 446, so the column ends no lower than
    // seven full dice do at 454.
    const Case cases[] = {
        {1, {214}, 0},
        {7, {214, 254, 294, 334, 374, 414, 454}, 0},
        {8, {206, 222, 254, 294, 334, 374, 414, 454}, 2},
        {9, {206, 222, 238, 254, 286, 326, 366, 406, 446}, 4},
        {13, {206, 222, 238, 254, 270, 286, 302, 318, 334, 350, 366, 382, 414}, 12},
        {14, {206, 222, 238, 254, 270, 286, 302, 318, 334, 350, 366, 382, 398, 414}, 14},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.compactRows, CompactRows(c.count)) << c.count;
        for (int r = 0; r < c.count; ++r)
        {
            const Place p = LayoutPlace(c.count, r);
            EXPECT_EQ(c.ys[r], p.y) << c.count << " dice, row " << r;
            EXPECT_EQ(r < c.compactRows, p.compact != 0) << c.count << " dice, row " << r;
        }
    }
    for (int n = 14; n <= Places; ++n)
        EXPECT_EQ(n, CompactRows(n)) << "all compact from 14 on";
}

TEST(PlummetLayout, ADraggedRunKeepsTheGapsOfTheLayout)
{
    // A run dropped at once with the drag gaps stands where the layout puts it.
    for (int n = 1; n <= Places; ++n)
        for (int r = 1; r < n; ++r)
        {
            // The gap depends only on whether the two neighbours are strips. In a column of 8, row
            // 2 is the first full die under a strip: 254 - 222 = 32, and the drag must use the
            // same 32 or the run would jump when it is dropped.
            const Place above = LayoutPlace(n, r - 1), here = LayoutPlace(n, r);
            EXPECT_EQ(FollowGap(above.compact, here.compact), here.y - above.y) << n << " dice, row " << r;
        }
}

TEST(PlummetLayout, ColumnsBeyondSevenDiceAreReLaidCompact)
{
    // The switch between 7 and 8 has to fall where CompactRows first gives more than 0; otherwise
    // a column would be laid out without the strips it needs.
    EXPECT_EQ(LayoutNormal, LayoutFor(1));
    EXPECT_EQ(LayoutNormal, LayoutFor(7));
    EXPECT_EQ(LayoutCompact, LayoutFor(8));
    EXPECT_EQ(LayoutCompact, LayoutFor(25));
}

// ---- complete runs, margin slots, refills ------------------------------------------

TEST(PlummetRuns, CompleteRunsAreOneColour6To1AtTheEnd)
{
    struct Case
    {
        const char* what;
        Column column;
        int complete;
    };
    // Two dice of a third colour lie above the run, so the check must look at the last six dice
    // and not at the column from row 0.
    Column longer = Faces(2, {3, 1});
    for (Die d : FullRun(0))
        longer.push_back(d);
    const Case cases[] = {
        {"6..1 of one colour", FullRun(0), 1},
        {"6..1 below other dice", longer, 1},
        {"a mixed-colour 6..1 is none", {{0, 6}, {0, 5}, {1, 4}, {0, 3}, {0, 2}, {0, 1}}, 0},
        {"the end die of another colour", {{0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {1, 1}}, 0},
        {"five dice", Faces(0, {5, 4, 3, 2, 1}), 0},
        {"1..6", Faces(0, {1, 2, 3, 4, 5, 6}), 0},
        {"6..1 not at the end", Faces(0, {6, 5, 4, 3, 2, 1, 6}), 0},
        {"empty", {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.complete, IsCompleteRun(BoardWith({c.column}), 0)) << c.what;
}

TEST(PlummetRuns, MarginSlotsStackInTwoColumns)
{
    // Even slots stand at x 37 and odd ones at 102, and each pair lies 60 lower: slot 7 is at 280
    // + 3 x 60 = 460. Slots 0 to 8 are enough for the nine runs of difficulty 1.
    const int cases[][3] = {{0, 37, 280}, {1, 102, 280}, {2, 37, 340}, {3, 102, 340}, {7, 102, 460}, {8, 37, 520}};
    for (const auto& c : cases)
    {
        const Point p = MarginSlot(c[0]);
        EXPECT_EQ(c[1], p.x) << c[0];
        EXPECT_EQ(c[2], p.y) << c[0];
    }
}

TEST(PlummetRuns, FlyRunTakesTheRunFaceOneFirstInFront)
{
    Board b = BoardWith({Faces(1, {2, 6, 5, 4, 3, 2, 1}), FullRun(0)});
    // Read before FlyRun, which takes these dice out of the grid. The run starts at row 1 under a
    // spare 2, so its 6 is at row 1 and its 1 at row 6.
    const int faceOne = b.grid[0][6], faceSix = b.grid[0][1];
    const Flight f = FlyRun(b, 0);
    ASSERT_EQ(0, f.slot);
    EXPECT_EQ(37, f.target.x);
    EXPECT_EQ(280, f.target.y);
    EXPECT_EQ(faceOne, f.dice[0]);
    EXPECT_EQ(faceSix, f.dice[5]);
    // 300 + row - 7 - 2: the face-1 die at row 6 lies furthest back.
    const int depths[] = {297, 296, 295, 294, 293, 292};
    for (int i = 0; i < RunLength; ++i)
        EXPECT_EQ(depths[i], f.depth[i]) << i;
    EXPECT_EQ((std::vector<int>{2}), ColumnFaces(b, 0));
    EXPECT_EQ(1, b.runsFlown);
    // The offset grows by 8 for each run while a run spans only 6 depths, so runs cannot share a
    // depth: the first uses 292 to 297, the second 284 to 289.
    EXPECT_EQ(10, b.runDepthOffset);

    const Flight second = FlyRun(b, 1);
    EXPECT_EQ(1, second.slot);
    EXPECT_EQ(102, second.target.x);
    EXPECT_EQ(300 + 5 - 6 - 10, second.depth[0]) << "a later run lies in front";
    // Slot -1 means that no run flew. The counter must stay as it was, because the awards are
    // measured against the number of runs flown.
    EXPECT_EQ(-1, FlyRun(b, 1).slot) << "nothing left to fly";
    EXPECT_EQ(2, b.runsFlown);
}

TEST(PlummetRuns, AnEmptyColumnRefillsFromItsHouseWhileItHoldsDice)
{
    Board b = BoardWith({{}, Faces(0, {3})});
    const int expected[] = {6, 12, 18}; // c + 6t with t = 1, 2, 3
    for (int die : expected)
    {
        EXPECT_EQ(die, RefillFromHouse(b, 0));
        EXPECT_EQ(die, DieAt(b, 0, 0));
        // A refused refill must not use up a house die. If it did, the next pass would get 18
        // where 12 is expected.
        EXPECT_EQ(NoDie, RefillFromHouse(b, 0)) << "only into an empty column";
        // Emptied by hand, as a move or a flight would leave it, so that the house can give its
        // next die.
        b.grid[0][0] = NoDie;
    }
    EXPECT_EQ(0, HouseLeft(b, 0));
    EXPECT_EQ(NoDie, RefillFromHouse(b, 0)) << "the house is empty";
    EXPECT_EQ(NoDie, RefillFromHouse(b, 1)) << "column 1 holds a die";
    EXPECT_EQ(3, HouseLeft(b, 1));
    EXPECT_EQ(NoDie, RefillFromHouse(b, 6));
}

TEST(PlummetRuns, RisenTrayDiceLandAtTheEndOfTheirColumn)
{
    Board b;
    NewBoard(b, 1);
    // An empty column has no end die to land below, so the landing height is FirstY and the height
    // passed in does not count.
    EXPECT_EQ(FirstY, LandingY(b, 2, 0));
    DealFirstRow(b);
    EXPECT_EQ(254, LandingY(b, 2, 214));
    EXPECT_EQ(222 + 40, LandingY(b, 2, 222)) << "40 below a compact end die too";
    EXPECT_EQ(1, PlaceLandedDie(b, TrayDie(b.setup, 0, 2)));
    // A die lands on the next free row of its column whatever tray row it came from: the one from
    // tray row 3 takes row 2 here, right after the one from row 0.
    EXPECT_EQ(2, PlaceLandedDie(b, TrayDie(b.setup, 3, 2)));
    EXPECT_EQ(TrayDie(b.setup, 3, 2), EndDie(b, 2));
    EXPECT_EQ(1, CountColumnDice(b, 3));
    // Column 4 already has its dealt die at row 0, so this fills places 1 to 24. Die 0 is repeated
    // because only whether a place is taken matters.
    for (int r = 1; r < Places; ++r)
        b.grid[4][r] = 0;
    EXPECT_EQ(-1, PlaceLandedDie(b, TrayDie(b.setup, 0, 4))) << "no 26th place";
    EXPECT_EQ(-1, PlaceLandedDie(b, MaxDice));
}

// ---- score, awards, win and loss -------------------------------------------------------

TEST(PlummetScore, EachMoveCosts10AndReachingZeroLoses)
{
    struct Case
    {
        int before;
        int after;
        int lost;
    };
    // The score stops at 0 instead of going negative: 5 - 10 gives 0, and arriving at 0 is what
    // loses the game.
    const Case cases[] = {{400, 390, 0}, {20, 10, 0}, {10, 0, 1}, {5, 0, 1}};
    for (const Case& c : cases)
    {
        Board b = BoardWith({Faces(0, {6, 3}), Faces(1, {4})});
        b.score = c.before;
        const MoveResult m = ApplyMove(b, 0, 1, 1);
        EXPECT_EQ(1, m.moved) << c.before;
        EXPECT_EQ(c.after, b.score) << c.before;
        EXPECT_EQ(c.lost, m.lost) << c.before;
        EXPECT_EQ(c.lost ? GameLost : GameRunning, b.over) << c.before;
    }
}

TEST(PlummetScore, AMoveReLaysBothColumnsAndRefillsAnEmptySource)
{
    struct Case
    {
        const char* what;
        std::vector<Column> columns;
        int row;
        Layout target, source;
        int refill;
    };
    // The end dice are chosen so that the moved die fits: the 3 goes on nine's 4, the 4 on eight's
    // 5. One more die makes them 10 and 9 long, both past seven and so compact.
    const Column nine = Faces(1, {2, 3, 4, 5, 6, 1, 2, 3, 4});
    const Column eight = Faces(0, {1, 1, 1, 1, 1, 1, 1, 5});
    const Case cases[] = {
        {"short columns", {Faces(0, {6, 3}), Faces(1, {4})}, 1, LayoutNormal, LayoutNormal, NoDie},
        {"the target grows past seven", {Faces(0, {6, 4}), eight}, 1, LayoutCompact, LayoutNormal, NoDie},
        // The source keeps its strips: it is laid out compact like the target.
        {"a source of nine dice left", {Faces(0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 3}), Faces(1, {4})}, 9,
         LayoutNormal, LayoutCompact, NoDie},
        {"a whole column moved", {Faces(0, {3}), nine}, 0, LayoutCompact, LayoutNone, 6},
    };
    for (const Case& c : cases)
    {
        Board b = BoardWith(c.columns);
        const MoveResult m = ApplyMove(b, 0, c.row, 1);
        EXPECT_EQ(c.target, m.targetLayout) << c.what;
        EXPECT_EQ(c.source, m.sourceLayout) << c.what;
        EXPECT_EQ(c.refill, m.refill) << c.what;
        // None of these moves completes a run, so no flight may start; a flight would also change
        // the target's layout.
        EXPECT_EQ(-1, m.flight.slot) << c.what;
    }
}

TEST(PlummetScore, ACompletingDropFliesAtOnceAndTheAwardFollows)
{
    for (int difficulty : {0, 1})
    {
        Board b = BoardWith({Faces(0, {2, 1}), Faces(0, {6, 5, 4, 3})}, difficulty);
        const MoveResult m = ApplyMove(b, 0, 0, 1);
        ASSERT_EQ(0, m.flight.slot);
        // The six dice have left the target by the time the layout is chosen, so there is nothing
        // to lay out. The source's refill is reported by the move itself, the target's only by
        // AfterRunRemoved.
        EXPECT_EQ(LayoutNone, m.targetLayout);
        EXPECT_EQ(6, m.refill) << "the source was emptied";
        EXPECT_EQ(390, b.score);
        // The second half of a completing move: it pays the bonus, then refills or re-lays the
        // column the run left. The move's own cost was taken before it, so difficulty 0 ends at
        // 400 - 10 + 800 = 1190.
        const AfterRun a = AfterRunRemoved(b, 1);
        EXPECT_EQ(difficulty == 0 ? 800 : 1000, a.award.bonus);
        EXPECT_EQ(7, a.refill) << "the run's column is empty: house 1 refills it";
        EXPECT_EQ(390 + a.award.bonus, b.score);
        EXPECT_FALSE(a.award.won);
        EXPECT_EQ(0, AwardRunBonus(b).bonus) << "one award per flown run";
    }
}

TEST(PlummetScore, AfterARunTheColumnIsReLaidForWhatItKeeps)
{
    Column column = Faces(1, {3, 3, 3});
    for (Die d : FullRun(0))
        column.push_back(d);
    Board b = BoardWith({column});
    // The run has to fly first: an award is paid only for a run that was flown and not yet
    // awarded.
    FlyRun(b, 0);
    const AfterRun a = AfterRunRemoved(b, 0);
    EXPECT_EQ(LayoutNormal, a.layout);
    EXPECT_EQ(NoDie, a.refill);
}

TEST(PlummetScore, TheGameIsWonAtTheAwardOfTheLastRun)
{
    struct Case
    {
        int difficulty;
        int runs;
        int bonus;
    };
    for (const Case c : {Case{0, 8, 800}, Case{1, 9, 1000}})
    {
        Board b = BoardWith({}, c.difficulty);
        b.score = 300;
        for (int run = 1; run <= c.runs; ++run)
        {
            for (int r = 0; r < RunLength; ++r)
            {
                // The same six dice serve for each round, since FlyRun empties the column and a
                // run is judged by the values in the grid. Each round flies and awards one run, so
                // both counters rise together.
                b.grid[0][r] = r;
                b.value[r] = DieValue(0, 6 - r);
            }
            ASSERT_EQ(run - 1, FlyRun(b, 0).slot);
            const Award a = AwardRunBonus(b);
            EXPECT_EQ(c.bonus, a.bonus) << run;
            EXPECT_EQ(run == c.runs, a.won) << "run " << run;
        }
        EXPECT_EQ(GameWon, b.over);
        // The winning award adds its bonus as well: 300 + 8 x 800 = 6700 and 300 + 9 x 1000 =
        // 9300.
        EXPECT_EQ(300 + c.runs * c.bonus, b.score) << "every bonus counted";
        EXPECT_FALSE(IsGameRunning(b));
    }
}

// Mended: a run counts toward the win when it is awarded, not when it starts
// to fly, so two last runs flying within 0.5 s win once, with both bonuses.
TEST(PlummetFaults, TheLastTwoRunsFlyingTogetherWinOnceWithBothBonuses)
{
    Board b = BoardWith({FullRun(0), FullRun(1)}, 0);
    // Six of the eight runs count as flown and awarded, so the two flights below bring the flown
    // count to 8 while the awarded count is still 6.
    b.runsFlown = b.runsAwarded = 6;
    b.score = 5000;
    ASSERT_EQ(6, FlyRun(b, 0).slot);
    ASSERT_EQ(7, FlyRun(b, 1).slot);
    const Award first = AwardRunBonus(b);
    EXPECT_EQ(800, first.bonus);
    EXPECT_FALSE(first.won) << "the eighth run is still flying";
    EXPECT_EQ(GameRunning, b.over);
    const Award last = AwardRunBonus(b);
    EXPECT_EQ(800, last.bonus);
    EXPECT_TRUE(last.won);
    EXPECT_EQ(6600, b.score);
    // Both flown runs are paid by now and the game is over, so a further call must change nothing
    // and must not report the win again.
    const Award again = AwardRunBonus(b);
    EXPECT_EQ(0, again.bonus);
    EXPECT_FALSE(again.won) << "the game is won once";
}

// Mended: a run-completing move at 10 does not lose while its bonus is to
// come, and no award acts on a game that is over.
TEST(PlummetFaults, ARunCompletingMoveAtTenIsNotLost)
{
    for (int last : {0, 1})
    {
        Board b = BoardWith({Faces(1, {1}), Faces(1, {6, 5, 4, 3, 2})}, 1);
        b.score = 10;
        // With eight of nine runs already awarded, the run below is the last one, so its bonus
        // both saves the game and wins it.
        if (last)
            b.runsFlown = b.runsAwarded = 8;
        // The move takes the score to 0 with one run flown but not yet awarded. That pending award
        // holds off the loss, in the move's result and in LosesNow alike.
        const MoveResult m = ApplyMove(b, 0, 0, 1);
        EXPECT_EQ(0, b.score);
        EXPECT_FALSE(m.lost) << "last " << last;
        EXPECT_EQ(GameRunning, b.over);
        EXPECT_FALSE(LosesNow(b));
        const AfterRun a = AfterRunRemoved(b, 1);
        EXPECT_EQ(1000, a.award.bonus);
        EXPECT_EQ(1000, b.score);
        EXPECT_EQ(last, a.award.won);
        EXPECT_EQ(last ? GameWon : GameRunning, b.over);
    }

    Board over = BoardWith({FullRun(0)});
    // The run flies before the game is ended, so an award really is outstanding. Without it, a
    // bonus of 0 would prove nothing about the lost game.
    FlyRun(over, 0);
    EndLost(over);
    const int score = over.score;
    EXPECT_EQ(0, AwardRunBonus(over).bonus) << "a lost game takes no award";
    EXPECT_EQ(score, over.score);
    EXPECT_EQ(GameLost, over.over);
}

// Mended: a source column keeping more than 7 dice is re-laid compact.
TEST(PlummetFaults, ASourceColumnOfMoreThanSevenDiceKeepsItsStrips)
{
    // Eleven dice, of which only the 2 at row 10 moves onto the 3. The ten left behind are still
    // more than seven.
    Board b = BoardWith({Faces(0, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 2}), Faces(1, {3})});
    const MoveResult m = ApplyMove(b, 0, 10, 1);
    ASSERT_EQ(1, m.moved);
    EXPECT_EQ(10, CountColumnDice(b, 0));
    EXPECT_EQ(LayoutCompact, m.sourceLayout);
}

// Mended: the reset counts a game as running once it was dealt, until over.
TEST(PlummetFaults, AGameRunsFromItsDealUntilItIsOver)
{
    Board b;
    NewBoard(b, 0);
    EXPECT_FALSE(IsGameRunning(b)) << "between New and the deal";
    Roll(b);
    EXPECT_TRUE(IsGameRunning(b));
    EndLost(b);
    EXPECT_FALSE(IsGameRunning(b));
}

TEST(PlummetScore, AbandoningRecordsUnlessOverOrAt400)
{
    // 400 is the starting score, so a game standing there counts as not played. 390 is one move
    // later, and 1190 is one move and one bonus of 800.
    Board b = BoardWith({});
    EXPECT_FALSE(RecordsWhenAbandoned(b)) << "exactly 400";
    b.score = 390;
    EXPECT_TRUE(RecordsWhenAbandoned(b));
    b.score = 1190;
    EXPECT_TRUE(RecordsWhenAbandoned(b));
    EndLost(b);
    EXPECT_FALSE(RecordsWhenAbandoned(b)) << "already recorded as over";
}

// ---- Roll ----------------------------------------------------------------------

TEST(PlummetRoll, TheDealThenEveryTrayRowOnce)
{
    for (int difficulty : {0, 1})
    {
        Board b;
        NewBoard(b, difficulty);
        int presses = 0;
        while (RollEnabled(b, 0, 0))
        {
            const RollResult r = Roll(b);
            ++presses;
            for (int c = 0; c < Columns; ++c)
            {
                if (presses == 1)
                {
                    EXPECT_EQ(RollDeal, r.kind);
                    // The deal takes the dice with t = 0 from the houses, whose index equals their
                    // column.
                    EXPECT_EQ(c, r.dice[c]);
                    EXPECT_EQ(c, DieAt(b, c, 0)) << "the deal takes row 0 at once";
                    EXPECT_EQ(3, HouseLeft(b, c));
                }
                else
                {
                    EXPECT_EQ(RollTrayRow, r.kind);
                    EXPECT_EQ(presses - 2, r.row);
                    EXPECT_EQ(TrayDie(b.setup, presses - 2, c), r.dice[c]);
                    // Unlike the deal, a tray row is not in the grid when Roll returns: each die
                    // joins its column only when it is placed. The first tray row comes with press
                    // 2 and lands at row 1.
                    const int row = PlaceLandedDie(b, r.dice[c]);
                    EXPECT_EQ(presses - 1, row);
                }
            }
            // Ends the test if RollEnabled never turns false, instead of looping for ever.
            ASSERT_LT(presses, 10);
        }
        EXPECT_EQ(difficulty == 0 ? 5 : 6, presses);
        EXPECT_EQ(0, RollsLeft(b));
        EXPECT_EQ(difficulty == 0 ? 5 : 6, CountColumnDice(b, 0));
    }
}

TEST(PlummetRoll, RollWaitsForDiceAndRefusesWhileARunIsHeld)
{
    Board b;
    NewBoard(b, 0);
    // The four flags are a tumbling die, a rising tray die, a held run and the intro. Each one
    // alone is enough to refuse the Roll.
    EXPECT_TRUE(CanRoll(b, 0, 0, 0, 0));
    EXPECT_FALSE(CanRoll(b, 1, 0, 0, 0)) << "a die tumbles";
    EXPECT_FALSE(CanRoll(b, 0, 1, 0, 0)) << "a tray die rises";
    EXPECT_FALSE(CanRoll(b, 0, 0, 1, 0)) << "a run is picked up";
    EXPECT_FALSE(CanRoll(b, 0, 0, 0, 1)) << "the intro";
    EndLost(b);
    EXPECT_FALSE(CanRoll(b, 0, 0, 0, 0)) << "game over";

    // No row can rise onto a full column.
    Board full = BoardWith({Column(24, Die{0, 3})});
    EXPECT_TRUE(RollEnabled(full, 0, 0));
    // Row 24 is the 25th and last place. One full column blocks the Roll although the other five
    // are empty, because a tray row brings a die to each column.
    full.grid[0][24] = 0;
    EXPECT_FALSE(RollEnabled(full, 0, 0));
}

// ---- hints and end messages ---------------------------------------------------------------

TEST(PlummetMessages, HintsFollowTheRollPresses)
{
    struct Case
    {
        int difficulty, presses, shown;
        int message, x, changed;
    };
    // The message depends on the presses made: none asks for the deal, the last one allowed gives
    // HintLastRoll, those between give HintRowsRemain. Five presses are the last for difficulty 0
    // but not for 1, which has six. changed is set only when the message differs from the one
    // shown.
    const Case cases[] = {
        {0, 0, HintFirst, HintRollToDeal, 271, 1},
        {0, 0, HintRollToDeal, HintRollToDeal, 271, 0},
        {0, 1, HintRollToDeal, HintRowsRemain, 230, 1},
        {0, 1, HintRowsRemain, HintRowsRemain, 230, 0},
        {0, 2, HintRowsRemain, HintRowsRemain, 230, 0},
        {0, 4, HintRowsRemain, HintRowsRemain, 230, 0},
        {0, 5, HintRowsRemain, HintLastRoll, 230, 1},
        {1, 5, HintRowsRemain, HintRowsRemain, 230, 0},
        {1, 6, HintRowsRemain, HintLastRoll, 230, 1},
        {1, 6, HintLastRoll, HintLastRoll, 230, 0},
    };
    for (const Case& c : cases)
    {
        Board b;
        NewBoard(b, c.difficulty);
        b.rollPresses = c.presses;
        const Hint h = UpdateHint(b, c.shown);
        EXPECT_EQ(c.message, h.message) << c.difficulty << "/" << c.presses;
        EXPECT_EQ(c.x, h.x) << c.difficulty << "/" << c.presses;
        EXPECT_EQ(c.changed, h.changed) << c.difficulty << "/" << c.presses;
    }
    Board over;
    NewBoard(over, 0);
    EndLost(over);
    // A finished game has no hint, even if one was still showing.
    EXPECT_EQ(NoMessage, UpdateHint(over, HintRowsRemain).message);
}

TEST(PlummetMessages, PicturesOfHintsAndEndMessages)
{
    struct Case
    {
        int message, entry, item, x;
    };
    const Case cases[] = {
        {HintFirst, 22, 2, 271},      {HintRollToDeal, 22, 3, 271},  {HintRowsRemain, 55, 1, 230},
        {HintLastRoll, 55, 2, 230},   {EndBestOfPlayer, 55, 3, 273}, {EndTopTenAll, 55, 4, 273},
        {EndTopTenPlayer, 55, 5, 273}, {EndBestOfAll, 55, 6, 273},    {EndNoRecord, 55, 7, 273},
        {EndFirstGame, 55, 8, 273},
    };
    for (const Case& c : cases)
    {
        const MessagePicture p = PictureOf(c.message);
        EXPECT_EQ(c.entry, p.entry) << c.message;
        EXPECT_EQ(c.item, p.item) << c.message;
        EXPECT_EQ(c.x, p.x) << c.message;
        EXPECT_EQ(91, p.y) << c.message;
    }
    EXPECT_EQ(0, PictureOf(NoMessage).entry);
}

TEST(PlummetMessages, EndMessageChoice)
{
    struct Case
    {
        const char* what;
        int first, score, best, rankAll, rankPlayer;
        int message, kind, celebration, all, player, topTen;
    };
    // The order of the checks matters. A score strictly above an existing best wins even in a
    // first game; a best of 0 means there is none yet. A first game comes next, then rank 0 of the
    // player, then the all-players list, then the player's own. Ranks count from 0 and -1 is no
    // place, so the player's best with rank 2 overall is still reported as the player's best.
    const Case cases[] = {
        {"first game, no best yet", 1, 300, 0, 0, 0, EndFirstGame, 0, CelebrateNone, 0, 0, 0},
        {"first game below the best", 1, 300, 500, 3, 0, EndFirstGame, 0, CelebrateNone, 0, 0, 0},
        {"first game equal to the best", 1, 500, 500, 1, 0, EndFirstGame, 0, CelebrateNone, 0, 0, 0},
        // The best compared is the difficulty's own, the one the panel shows.
        {"first game beating the difficulty's best", 1, 6600, 5000, 0, 0, EndBestOfAll, 1, CelebrateColours, 1, 0,
         0},
        {"best of all", 0, 9000, 5000, 0, 0, EndBestOfAll, 1, CelebrateColours, 1, 0, 0},
        {"best of the player", 0, 4000, 5000, 2, 0, EndBestOfPlayer, 2, CelebrateColours, 0, 1, 0},
        {"all-players top ten", 0, 400, 5000, 4, 1, EndTopTenAll, 3, CelebrateTumble, 0, 0, 1},
        {"player's top ten", 0, 100, 5000, -1, 5, EndTopTenPlayer, 4, CelebrateTumble, 0, 0, 1},
        {"no record", 0, 0, 5000, -1, -1, EndNoRecord, 0, CelebrateNone, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        const EndMessage m = ChooseEndMessage(c.first, c.score, c.best, c.rankAll, c.rankPlayer);
        EXPECT_EQ(c.message, m.message) << c.what;
        EXPECT_EQ(c.kind, m.kind) << c.what;
        EXPECT_EQ(c.celebration, m.celebration) << c.what;
        EXPECT_EQ(c.all, m.recordAll) << c.what;
        EXPECT_EQ(c.player, m.recordPlayer) << c.what;
        EXPECT_EQ(c.topTen, m.recordTopTen) << c.what;
    }
}

// ---- whole games through the rules -----------------------------------------------------

// Difficulty 1 with a prepared deal: each column gets a 6 from its house and
// 5..1 of the same colour from the five tray rows; the houses then drop
// 6, 5, 4, 3, 2, 1 across the columns, one colour per level.
void PrepareWinnableDeal(Board& b)
{
    for (int c = 0; c < Columns; ++c)
    {
        // Three colours over six columns give two full sets of each colour. The house dice with t
        // = 1 to 3 add one more set each, colour t - 1, which makes the 3 copies of each value
        // that difficulty 1 deals.
        b.value[HouseDie(c, 0)] = DieValue(c % 3, 6);
        for (int r = 0; r < 5; ++r)
            b.value[TrayDie(b.setup, r, c)] = DieValue(c % 3, 5 - r);
        // Column 0 gets the 6 of each level and column 5 the 1, so moving columns 1 to 5 onto
        // column 0 in that order builds a run.
        for (int t = 1; t < DicePerHouse; ++t)
            b.value[HouseDie(c, t)] = DieValue(t - 1, 6 - c);
    }
}

TEST(PlummetGame, APreparedDealPlayedToAWin)
{
    Board b;
    NewBoard(b, 1);
    PrepareWinnableDeal(b);
    int count[18] = {};
    for (int die = 0; die < b.setup.diceCount; ++die)
        ++count[b.value[die]];
    for (int v = 0; v < 18; ++v)
        ASSERT_EQ(3, count[v]) << "the prepared deal is one the bag can deal";

    int awards = 0, wins = 0;
    auto award = [&](int column) {
        const AfterRun a = AfterRunRemoved(b, column);
        awards += a.award.bonus != 0;
        wins += a.award.won;
    };
    while (RollEnabled(b, 0, 0))
    {
        const RollResult r = Roll(b);
        // The deal has already put its dice into row 0; only tray rows still have to be placed, or
        // the first dice would enter the grid twice.
        if (r.kind == RollTrayRow)
            for (int c = 0; c < Columns; ++c)
                PlaceLandedDie(b, r.dice[c]);
    }
    // Each column checks itself 0.4 s after its last die landed.
    for (int c = 0; c < Columns; ++c)
    {
        ASSERT_TRUE(IsCompleteRun(b, c)) << c;
        FlyRun(b, c);
    }
    // All six runs have flown before the first award, so the awards catch up one by one and leave
    // one die of level 1 in each column.
    for (int c = 0; c < Columns; ++c)
        award(c); // each empty column takes its next house die
    EXPECT_EQ(6, awards);
    for (int level = 1; level < DicePerHouse; ++level)
    {
        for (int c = 1; c < Columns; ++c)
        {
            ASSERT_EQ(DropMoves, JudgeDrop(b, c, 0, 0, 0)) << "level " << level << " column " << c;
            // Each move empties its source, which at once takes the die of the next level from its
            // house. Column 0 gets its next 6 only from award(0), so that call has to follow the
            // fifth move.
            const MoveResult m = ApplyMove(b, c, 0, 0);
            EXPECT_EQ(c < 5 ? -1 : 6 + level - 1, m.flight.slot);
        }
        award(0);
    }
    EXPECT_EQ(9, awards);
    EXPECT_EQ(1, wins);
    EXPECT_EQ(GameWon, b.over);
    // Three levels of five moves cost 150 and nine runs bring 9000: 400 - 150 + 9000 = 9250.
    EXPECT_EQ(400 - 15 * 10 + 9 * 1000, b.score);
    for (int c = 0; c < Columns; ++c)
    {
        EXPECT_EQ(0, CountColumnDice(b, c));
        EXPECT_EQ(0, HouseLeft(b, c));
    }
}

TEST(PlummetGame, ShuttlingADieLosesAtTheFortiethMove)
{
    Board b = BoardWith({Faces(0, {4})});
    // The houses are emptied so that the column left behind stays empty. Otherwise a house die
    // would drop into it and the way back would depend on that die's face.
    for (int c = 0; c < Columns; ++c)
        b.houseTaken[c] = DicePerHouse;
    int moves = 0, from = 0;
    while (b.over == GameRunning)
    {
        // The die goes back and forth between columns 0 and 1; the other one is empty each time,
        // and an empty column takes any die. 400 points at 10 a move last for exactly 40 moves.
        const int to = 1 - from;
        ASSERT_EQ(DropMoves, JudgeDrop(b, from, 0, to, 0));
        const MoveResult m = ApplyMove(b, from, 0, to);
        EXPECT_EQ(NoDie, m.refill) << "the houses are empty";
        ++moves;
        EXPECT_EQ(moves == 40, m.lost) << moves;
        from = to;
        // Stops the loop if the loss does not come at move 40.
        ASSERT_LE(moves, 40);
    }
    EXPECT_EQ(GameLost, b.over);
    EXPECT_EQ(0, b.score);
    // Tray rows are still left after a single press, so it is the lost game that disables Roll
    // here.
    EXPECT_FALSE(RollEnabled(b, 0, 0));
}
} // namespace
