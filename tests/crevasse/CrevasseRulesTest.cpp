// Crevasse's rules without a device: the board's score, conflicts, full
// lines and end, the columns around the gap, the end message, the dice's
// identity and colour cycle, and a die's journey between reserve and board.
#include "Crevasse/CrevasseRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
using R = CrevasseRules;

// A board as it looks on screen: five rows from the top (height 4) down, five
// cells each, "cf" for colour c and face f, ".." for an empty cell or the gap.
using Rows = std::vector<std::string>;

// The first string is the top row, so row 0 fills height 4 and row 4 fills height 0. A cell takes
// two characters and a space, which puts column k at offset 3 * k. A string must therefore hold at
// least 14 characters.
R::Board FromRows(const Rows& rows)
{
    R::Board board = R::EmptyBoard();
    for (int row = 0; row < R::HeightCount; ++row)
        for (int k = 0; k < R::ColumnCount; ++k)
        {
            const std::string cell = rows[row].substr(3 * k, 2);
            if (cell != "..")
                board.cells[R::HeightCount - 1 - row][k] = {cell[0] - '0', cell[1] - '0'};
        }
    return board;
}

// A full board without a conflict: every pair once, no neighbours alike.
const Rows kFull = {
    "16 02 25 31 26",
    "23 34 13 04 15",
    "11 06 .. 22 36",
    "33 24 35 14 05",
    "01 12 03 21 32",
};
const Rows kEmpty = {".. .. .. .. ..", ".. .. .. .. ..", ".. .. .. .. ..", ".. .. .. .. ..", ".. .. .. .. .."};

Rows Row0(const std::string& bottom)
{
    return {".. .. .. .. ..", ".. .. .. .. ..", ".. .. .. .. ..", ".. .. .. .. ..", bottom};
}

// Works on its own copy of the rows, so kFull stays whole for the other cases.
Rows Without(Rows rows, int height, int column)
{
    rows[R::HeightCount - 1 - height].replace(3 * column, 2, "..");
    return rows;
}

// Turns a place into a pair, which the test macros can compare and print.
std::pair<int, int> At(R::Place p)
{
    return {p.height, p.column};
}

// ---- scores ----

struct ScoreCase
{
    const char* name;
    Rows rows;
    int dropCount;
    int score;
    int outcome;
    int fullRows;
    int fullCols;
};

TEST(CrevasseEvaluation, ScoresTheWholeBoard)
{
    const std::string blank = kEmpty[0];
    // The scores add up from 10 for any board without a conflict, 10 a die, 40 more for each die
    // on the eight squares around the gap, 40 for each pair of neighbours, diagonals included, and
    // 100 for each full line. The full board gives 10 + 240 + 320 + 64 * 40 + 10 * 100 = 4130.
    // Without a top corner die it loses 10, three pairs and two lines, which leaves 3800.
    const ScoreCase cases[] = {
        {"empty board", kEmpty, 1, 10, R::Playing, 0, 0},
        {"a corner die", Row0("01 .. .. .. .."), 2, 20, R::Playing, 0, 0},
        {"bottom centre: the gap is two above", Row0(".. .. 03 .. .."), 2, 20, R::Playing, 0, 0},
        {"height 1, column 1: beside the gap, inner square",
         {blank, blank, blank, ".. 24 .. .. ..", blank}, 2, 60, R::Playing, 0, 0},
        {"two good bottom neighbours", Row0("01 12 .. .. .."), 3, 70, R::Playing, 0, 0},
        {"columns 0 and 1 at height 1", {blank, blank, blank, "33 24 .. .. ..", blank}, 3, 110, R::Playing, 0, 0},
        {"across the gap is no neighbour", {blank, blank, ".. 11 .. 12 ..", blank, blank}, 3, 110, R::Playing, 0, 0},
        {"the full bottom row", Row0("01 12 03 21 32"), 6, 320, R::Playing, 1, 0},
        {"column 2 is full with four dice", {".. .. 25 .. ..", ".. .. 13 .. ..", blank, ".. .. 35 .. ..", ".. .. 03 .. .."},
         5, 10 + 4 * 10 + 2 * 40 + 2 * 20 + 2 * 20 + 100, R::Playing, 0, 1},
        {"23 dice, top left corner free", Without(kFull, 4, 0), 24, 3800, R::Playing, 4, 4},
        {"23 dice, top right corner free", Without(kFull, 4, 4), 24, 3800, R::Playing, 4, 4},
        {"the full board wins", kFull, 25, 4130, R::Won, 5, 5},
        {"25 drops with a die still travelling", Without(kFull, 4, 0), 25, 3800, R::Playing, 4, 4},
    };
    for (const ScoreCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const R::Evaluation e = R::EvaluateBoard(FromRows(c.rows), c.dropCount);
        EXPECT_EQ(e.score, c.score);
        // Winning takes both the 25 drops and all 24 dice: with a corner still empty, the last
        // case stays Playing.
        EXPECT_EQ(e.outcome, c.outcome);
        EXPECT_EQ(e.fullRows, c.fullRows);
        EXPECT_EQ(e.fullCols, c.fullCols);
        // Without a conflict both places are -1, -1.
        EXPECT_EQ(At(e.selected), std::make_pair(-1, -1));
        EXPECT_EQ(At(e.conflicting), std::make_pair(-1, -1));
    }
}

// TakeEvaluation adds 1000 to a won board, so 4130 becomes 5130. It returns 0 although rows and
// columns both rise from 4 to 5, so a win does not also ask for the full-line sound.
TEST(CrevasseEvaluation, AWonBoardShowsTheBonus)
{
    R::Tally tally = {4, 4, 3800};
    EXPECT_EQ(R::TakeEvaluation(tally, R::EvaluateBoard(FromRows(kFull), R::FullDropCount)), 0);
    EXPECT_EQ(tally.score, 5130);
}

TEST(CrevasseEvaluation, WhatStandsInTheGapIsIgnored)
{
    R::Board board = FromRows(Row0("01 .. .. .. .."));
    // Written straight into the cells, since a die does not normally land there. Neither the score
    // nor the count of dice may change because of it.
    board.cells[R::GapHeight][R::GapColumn] = {0, 1};
    const R::Evaluation e = R::EvaluateBoard(board, 2);
    EXPECT_EQ(e.score, 20);
    EXPECT_EQ(e.outcome, R::Playing);
    EXPECT_EQ(R::DiceOnBoard(board), 1);
}

// ---- conflicts ----

struct ConflictCase
{
    const char* name;
    Rows rows;
    std::pair<int, int> selected;
    std::pair<int, int> conflicting;
};

// Neighbours conflict when colour or face agrees, diagonals included. The scan goes up by height
// and then by column, and a later pair replaces an earlier one. In the last case 25 at (4, 2)
// matches the face of 35 below it, but 24 at (4, 3) then matches its colour and is the one
// reported.
TEST(CrevasseEvaluation, ANeighbourAlikeLosesOnTheLastPairFound)
{
    const std::string blank = kEmpty[0];
    const ConflictCase cases[] = {
        {"same colour", Row0("01 02 .. .. .."), {0, 1}, {0, 0}},
        {"same face", Row0("01 11 .. .. .."), {0, 1}, {0, 0}},
        {"diagonal", {blank, blank, blank, ".. 31 .. .. ..", "01 .. .. .. .."}, {1, 1}, {0, 0}},
        {"two pairs: the later one", {".. .. .. .. 26", ".. .. .. 36 ..", blank, blank, "01 02 .. .. .."},
         {4, 4}, {3, 3}},
        {"one die, two bad neighbours", {".. .. 25 24 ..", ".. 35 .. .. ..", blank, blank, blank}, {4, 3}, {4, 2}},
    };
    for (const ConflictCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The drop count is the same for all cases, as a conflict loses whatever it is.
        const R::Evaluation e = R::EvaluateBoard(FromRows(c.rows), 4);
        EXPECT_EQ(e.outcome, R::Lost);
        EXPECT_EQ(At(e.selected), c.selected);
        EXPECT_EQ(At(e.conflicting), c.conflicting);
    }
}

TEST(CrevasseEvaluation, AConflictKeepsTheScoreShown)
{
    R::Tally tally = {0, 0, 0};
    R::TakeEvaluation(tally, R::EvaluateBoard(FromRows(Row0("01 12 .. .. ..")), 3));
    ASSERT_EQ(tally.score, 70);
    // 12 and 13 share colour 1. The evaluation is lost, and the tally keeps the 70 from the board
    // before.
    const R::Evaluation lost = R::EvaluateBoard(FromRows(Row0("01 12 13 .. ..")), 4);
    ASSERT_EQ(lost.outcome, R::Lost);
    EXPECT_EQ(R::TakeEvaluation(tally, lost), 0);
    EXPECT_EQ(tally.score, 70);

    // Even the 24th die loses on a conflict.
    Rows rows = kFull;
    // Replaces the 16 in the top left corner by 02, next to the 02 already there. The board is
    // full, but the conflict outweighs the win.
    rows[0].replace(0, 2, "02");
    EXPECT_EQ(R::EvaluateBoard(FromRows(rows), R::FullDropCount).outcome, R::Lost);
}

// ---- full lines ----

TEST(CrevasseEvaluation, ANewFullLineSoundsOncePerCompletion)
{
    // Holds the counts of the last evaluation. TakeEvaluation returns 1 only when a new count is
    // higher, and it stores lower counts too, so a line that is broken and completed again sounds
    // again.
    R::Tally tally = {0, 0, 0};
    // Captures the tally by reference, so each call is compared with the one before.
    const auto take = [&](const std::string& bottom) {
        return R::TakeEvaluation(tally, R::EvaluateBoard(FromRows(Row0(bottom)), 6));
    };
    EXPECT_EQ(take("01 12 03 21 .."), 0);
    EXPECT_EQ(take("01 12 03 21 32"), 1);
    EXPECT_EQ(tally.fullRows, 1);
    EXPECT_EQ(tally.score, 320);
    // The same board again (an undo elsewhere, say) sounds nothing.
    EXPECT_EQ(take("01 12 03 21 32"), 0);
    // An undo that breaks the row lowers the count silently.
    EXPECT_EQ(take("01 12 03 21 .."), 0);
    EXPECT_EQ(tally.fullRows, 0);
    EXPECT_EQ(take("01 12 03 21 32"), 1);
}

TEST(CrevasseEvaluation, AColumnCompletingBesideAFullRowSounds)
{
    // The full row is already in the tally, so only the column can cause the sound. Rows and
    // columns are compared separately.
    R::Tally tally = {1, 0, 0};
    const Rows rows = {".. .. .. .. 26", ".. .. .. .. 15", ".. .. .. .. 36", ".. .. .. .. 05", "01 12 03 21 32"};
    EXPECT_EQ(R::TakeEvaluation(tally, R::EvaluateBoard(FromRows(rows), 10)), 1);
    EXPECT_EQ(tally.fullRows, 1);
    EXPECT_EQ(tally.fullCols, 1);
}

// ---- columns ----

TEST(CrevasseColumns, ColumnTwoJumpsTheGap)
{
    // Column 2 takes four dice and skips height 2, where the gap is. The others take five, and -1
    // marks a full column.
    const int expected[R::ColumnCount][6] = {
        {0, 1, 2, 3, 4, -1}, {0, 1, 2, 3, 4, -1}, {0, 1, 3, 4, -1, -1}, {0, 1, 2, 3, 4, -1}, {0, 1, 2, 3, 4, -1},
    };
    for (int k = 0; k < R::ColumnCount; ++k)
    {
        SCOPED_TRACE(k);
        int heights[R::ColumnCount] = {};
        // Six drops are one more than any column holds, so each column also shows its refusal.
        for (int drop = 0; drop < 6; ++drop)
        {
            const int h = R::ColumnDropHeight(heights, k);
            EXPECT_EQ(h, expected[k][drop]);
            if (h >= 0)
                heights[k] = h + 1;
        }
    }
}

TEST(CrevasseColumns, AnUndoneDieFreesItsHeight)
{
    // An entry of 2 points at the gap, so the next die goes to height 3.
    int heights[R::ColumnCount] = {0, 0, 2, 0, 0};
    const int h = R::ColumnDropHeight(heights, 2);
    ASSERT_EQ(h, 3);
    heights[2] = h + 1;
    // An undo simply subtracts one. After the die at height 3 the entry goes from 4 back to 3, and
    // a further step down to 2 still leads to 3, so the gap needs no special treatment.
    heights[2] -= 1;
    EXPECT_EQ(R::ColumnDropHeight(heights, 2), 3);
    heights[2] -= 1;
    EXPECT_EQ(R::ColumnDropHeight(heights, 2), 3);
}

TEST(CrevasseColumns, NoSuchColumnRefuses)
{
    const int heights[R::ColumnCount] = {};
    // Valid columns are 0 to 4, so these are the nearest values outside on either side.
    EXPECT_EQ(R::ColumnDropHeight(heights, -1), -1);
    EXPECT_EQ(R::ColumnDropHeight(heights, 5), -1);
}

// ---- end messages ----

struct EndCase
{
    const char* name;
    int first;
    int won;
    int score;
    int best;
    int message;
    int entry;
    int item;
    int celebrate;
};

// The order of the checks decides. A first game without a best score gets MsgFirstGame, even when
// won. Otherwise a win comes first, then a score above the best, then MsgFirstGame, and only then
// the score bands. Equalling the best is not a new best: 3540 against 3540 falls into the top
// band.
TEST(CrevasseEndMessage, PicksPictureSoundAndCelebration)
{
    // The bands begin at 3540, 3270, 2580 and 1000, and each limit is tested together with the
    // score just below it.
    const EndCase cases[] = {
        {"3540", 0, 0, 3540, 5130, R::MsgBand3540, 79, 1, 0},
        {"3539", 0, 0, 3539, 5130, R::MsgBand3270, 79, 2, 0},
        {"3270", 0, 0, 3270, 5130, R::MsgBand3270, 79, 2, 0},
        {"3269", 0, 0, 3269, 5130, R::MsgBand2580, 79, 3, 0},
        {"2580", 0, 0, 2580, 5130, R::MsgBand2580, 79, 3, 0},
        {"2579", 0, 0, 2579, 5130, R::MsgFrom1000, 38, 0, 0},
        {"1000", 0, 0, 1000, 5130, R::MsgFrom1000, 38, 0, 0},
        {"999", 0, 0, 999, 5130, R::MsgBelow1000, 79, 4, 0},
        {"first game, no best", 1, 0, 3000, 0, R::MsgFirstGame, 38, 0, 0},
        {"first game below the best", 1, 0, 3000, 3500, R::MsgFirstGame, 38, 0, 0},
        {"first game beating the best", 1, 0, 3000, 2000, R::MsgNewBest, 37, 0, 0},
        {"first game won, no best", 1, 1, 5130, 0, R::MsgFirstGame, 38, 0, 0},
        {"first game won over a best", 1, 1, 5130, 3000, R::MsgWon, 37, 0, 1},
        {"won again", 0, 1, 5130, 5130, R::MsgWon, 37, 0, 1},
        {"a loss beating the best", 0, 0, 3600, 3500, R::MsgNewBest, 37, 0, 0},
        {"a loss equal to the best", 0, 0, 3540, 3540, R::MsgBand3540, 79, 1, 0},
    };
    for (const EndCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const R::Ending e = R::EndMessage(c.first, c.won, c.score, c.best);
        EXPECT_EQ(e.message, c.message);
        EXPECT_EQ(e.soundEntry, c.entry);
        EXPECT_EQ(e.soundItem, c.item);
        EXPECT_EQ(e.celebrate, c.celebrate);
    }
}

// ---- dice ----

TEST(CrevasseDice, TheLetterGivesColourAndFace)
{
    // Letters count through the six faces of a colour before the next colour starts. R is number
    // 17 from A, so its colour is 17 / 6 = 2 and its face 17 % 6 + 1 = 6. Characters outside A to
    // X give the die of A.
    const struct
    {
        char letter;
        int colour;
        int face;
    } cases[] = {
        {'A', 0, 1}, {'F', 0, 6}, {'G', 1, 1}, {'L', 1, 6}, {'M', 2, 1},
        {'R', 2, 6}, {'S', 3, 1}, {'X', 3, 6}, {'Y', 0, 1}, {'@', 0, 1}, {'a', 0, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.letter);
        const R::Cell die = R::SetFromId(c.letter);
        EXPECT_EQ(die.colour, c.colour);
        EXPECT_EQ(die.face, c.face);
    }

    // A set drops duplicates, so 24 entries at the end mean that no two letters give the same die.
    std::set<std::pair<int, int>> pairs;
    for (int i = 0; i < R::DiceCount; ++i)
    {
        const R::Cell die = R::SetFromId(R::DieLetter(i));
        EXPECT_EQ(die.colour, i / 6);
        EXPECT_EQ(die.face, i % 6 + 1);
        pairs.insert({die.colour, die.face});
    }
    EXPECT_EQ(pairs.size(), 24u);
    // An index past the last die falls back to the first letter.
    EXPECT_EQ(R::DieLetter(24), 'A');
}

TEST(CrevasseDice, TheColourCycleVisitsEveryPair)
{
    for (int i = 0; i < R::DiceCount; ++i)
    {
        SCOPED_TRACE(i);
        const R::Cell start = R::SetFromId(R::DieLetter(i));
        R::Cell die = start;
        std::set<std::pair<int, int>> seen;
        // The die is recorded before it steps on, so the set includes the start, and after 24
        // steps the die must be back there.
        for (int step = 0; step < R::DiceCount; ++step)
        {
            seen.insert({die.colour, die.face});
            die = R::NextCycleColour(die);
        }
        EXPECT_EQ(seen.size(), 24u);
        EXPECT_EQ(die.colour, start.colour);
        EXPECT_EQ(die.face, start.face);
    }
    // The colour moves on and the face stays, as in the step from {1, 4} to {2, 4}. The last pair,
    // {3, 6}, wraps to {0, 1}.
    const R::Cell last = R::NextCycleColour({3, 6});
    EXPECT_EQ(last.colour, 0);
    EXPECT_EQ(last.face, 1);
    const R::Cell next = R::NextCycleColour({1, 4});
    EXPECT_EQ(next.colour, 2);
    EXPECT_EQ(next.face, 4);
}

TEST(CrevasseDice, CyclePeriods)
{
    // Draws outside 0 to 4 are clamped: -3 gives the period of 0, and 9 that of 4.
    const int draws[] = {0, 1, 2, 3, 4, -3, 9};
    const int periods[] = {25, 50, 76, 101, 127, 25, 127};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(R::CyclePeriod(draws[i]), periods[i]) << draws[i];
}

// ---- motion ----

// One frame as the die's actor runs it: the phase check, then the velocity
// step of dt ticks (256 a second).
int Frame(R::Motion& m, int dt)
{
    // The phase check comes before the move, so a velocity it changes already applies in this
    // frame. It must have stopped the die at a mark for the position to stay exact afterwards.
    const int step = R::StepMotion(m);
    const CFix t = CFix::FromRaw(dt);
    m.x += CFix::Mul(t, m.vx);
    m.y += CFix::Mul(t, m.vy);
    return step;
}

// The steps other than StepNone until the die stands still.
std::vector<int> Travel(R::Motion& m, int dt, std::vector<CFix>* aboveColumnX = nullptr)
{
    std::vector<int> steps;
    // The limit ends the loop for a die that never comes to rest, so a broken journey fails its
    // checks instead of hanging the test.
    for (int frame = 0; frame < 10000 && m.moving; ++frame)
    {
        const int step = Frame(m, dt);
        // Read after the frame's move, so the x is exact only if the sideways motion has ended by
        // then.
        if (step == R::StepAboveColumn && aboveColumnX)
            aboveColumnX->push_back(m.x);
        if (step != R::StepNone)
            steps.push_back(step);
    }
    return steps;
}

// Sends a die from each of the 24 places to each of the 5 columns and back again, 120 journeys for
// each of two frame lengths. With 4 and 7 ticks the steps differ in length, so the exact positions
// cannot depend on a step happening to fit the distance.
TEST(CrevasseMotion, EveryPlaceReachesEveryColumnExactly)
{
    const std::vector<int> drop = {R::StepTurned, R::StepAboveColumn, R::StepLanded};
    const std::vector<int> undo = {R::StepTurned, R::StepTurned, R::StepInReserve};
    for (int dt : {4, 7})
        for (int p = 0; p < R::DiceCount; ++p)
            for (int k = 0; k < R::ColumnCount; ++k)
            {
                SCOPED_TRACE(testing::Message() << "dt " << dt << " place " << p << " column " << k);
                const CFix px(R::ReserveX(p)), py(R::ReserveY(p));
                // Only spreads the journeys over all heights. Place 0 with column 2 even aims at
                // the gap, which StartDrop accepts: keeping dice out of it is up to
                // ColumnDropHeight.
                const int h = (p + k) % R::HeightCount;
                R::Motion m = R::ResetMotion(px, py);
                ASSERT_EQ(R::StartDrop(m, h, k), 1);

                // Along the lane toward the column, from whichever side.
                for (int frame = 0; frame < 1000 && m.phase == R::PhaseToLane; ++frame)
                    Frame(m, dt);
                EXPECT_EQ(m.y, CFix(R::LaneY));
                // A column to the left of the reserve place needs a negative x velocity.
                EXPECT_EQ(m.vx.raw < 0, R::ReserveX(p) > R::ColumnX(k));

                std::vector<CFix> turnX;
                std::vector<int> steps = Travel(m, dt, &turnX);
                // The first turn happened in the loop above, whose steps were not collected, so it
                // is put back in front.
                steps.insert(steps.begin(), R::StepTurned);
                EXPECT_EQ(steps, drop);
                ASSERT_EQ(turnX.size(), 1u);
                EXPECT_EQ(turnX[0], CFix(R::ColumnX(k)));
                EXPECT_EQ(m.x, CFix(R::ColumnX(k)));
                EXPECT_EQ(m.y, CFix(R::HeightY(h)));
                // The combined bits are 0 only if both velocities are 0.
                EXPECT_EQ(m.vx.raw | m.vy.raw, 0);
                EXPECT_EQ(m.onBoard, 1);
                EXPECT_EQ(m.inReserve, 0);
                EXPECT_EQ(m.targetHeight, h);
                EXPECT_EQ(m.targetCol, k);

                ASSERT_EQ(R::StartUndo(m), 1);
                // The target height is given up as soon as the undo starts, before the die has
                // moved.
                EXPECT_EQ(m.targetHeight, -1);
                EXPECT_EQ(Travel(m, dt), undo);
                // The die must return to the very place it left, without a rounding error left
                // over from the two journeys.
                EXPECT_EQ(m.x, px);
                EXPECT_EQ(m.y, py);
                EXPECT_EQ(m.onBoard, 0);
                EXPECT_EQ(m.inReserve, 1);
            }
}

TEST(CrevasseMotion, ALongFrameStillStopsOnTheMark)
{
    R::Motion m = R::ResetMotion(CFix(R::ReserveX(7)), CFix(R::ReserveY(7)));
    ASSERT_EQ(R::StartDrop(m, 0, 0), 1);
    std::vector<CFix> turnX;
    // 60 ticks are almost a quarter of a second, so one step can carry the die well past a mark,
    // and it has to be set back onto it.
    Travel(m, 60, &turnX);
    ASSERT_EQ(turnX.size(), 1u);
    EXPECT_EQ(turnX[0], CFix(R::ColumnX(0)));
    EXPECT_EQ(m.y, CFix(R::HeightY(0)));
}

// Compares the motion field by field. A field added to Motion has to be added here as well, or the
// refusal checks will not notice it changing.
bool Same(const R::Motion& a, const R::Motion& b)
{
    return a.phase == b.phase && a.x == b.x && a.y == b.y && a.vx == b.vx && a.vy == b.vy && a.moving == b.moving &&
           a.onBoard == b.onBoard && a.inReserve == b.inReserve && a.startX == b.startX && a.startY == b.startY &&
           a.targetHeight == b.targetHeight && a.targetCol == b.targetCol;
}

// StartDrop needs a resting die in the reserve and a valid target, and StartUndo needs one resting
// on the board. A refused call returns 0 and must leave the motion as it was.
TEST(CrevasseMotion, RefusedStartsChangeNothing)
{
    R::Motion m = R::ResetMotion(CFix(252), CFix(172));
    R::Motion before = m;
    EXPECT_EQ(R::StartUndo(m), 0) << "a die in the reserve";
    EXPECT_TRUE(Same(m, before));
    // Columns and heights both run from 0 to 4, so 5 is the first value out of range.
    EXPECT_EQ(R::StartDrop(m, 0, 5), 0) << "no such column";
    EXPECT_EQ(R::StartDrop(m, 5, 0), 0) << "no such height";
    EXPECT_TRUE(Same(m, before));

    ASSERT_EQ(R::StartDrop(m, 0, 1), 1);
    // 30 frames of 4 ticks are less than half a second, which leaves the die still under way.
    for (int i = 0; i < 30; ++i)
        Frame(m, 4);
    before = m;
    EXPECT_EQ(R::StartDrop(m, 1, 3), 0) << "a travelling die";
    EXPECT_EQ(R::StartUndo(m), 0) << "a travelling die";
    EXPECT_TRUE(Same(m, before));

    Travel(m, 4);
    ASSERT_EQ(m.onBoard, 1);
    before = m;
    EXPECT_EQ(R::StartDrop(m, 1, 3), 0) << "a die on the board";
    EXPECT_TRUE(Same(m, before));
    // At rest the phase check reports nothing, so it can go on being called each frame.
    EXPECT_EQ(R::StepMotion(m), R::StepNone) << "a die at rest";
}
} // namespace
