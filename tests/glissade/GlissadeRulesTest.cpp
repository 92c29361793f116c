// Glissade's rules against boards written as text: the deal, the directions
// and shifts of runs, the nearest cell, the cost of a drag, the triple
// search, the refills, the points and the end message.
#include "BoardText.h"

#include "common/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace GlissadeRules;

namespace
{
// The program's generator draws from the C library's; once its first draw
// has seeded it from the clock, srand makes the draws that follow repeatable.
void SeedProgramRandom(unsigned seed)
{
    // The draw has to come first: left to happen inside the deal, it would seed from the clock and
    // undo the seed given here.
    Random(1);
    std::srand(seed);
}

// Builds a freshly dealt board for one seed. The cells are cleared before the dice are placed, and
// the kinds are dealt last, so the positions and the kinds can be tested apart from each other.
Board DealtBoard(unsigned seed)
{
    SeedProgramRandom(seed);
    Board b;
    ClearBoard(b);
    PlaceDiceOnBoard(b);
    DealKinds(b);
    return b;
}

// ---- the deal ---------------------------------------------------------------

TEST(GlissadeDeal, DiceLieOnTheCellsWithOddRowPlusColumn)
{
    const Board b = DealtBoard(17);
    int next = 0;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
        {
            SCOPED_TRACE(testing::Message() << "cell " << r << "," << c);
            // Rows 0, 2, 4 and 6 have three such cells and rows 1, 3 and 5 have four, 12 + 12 = 24
            // in total. The running number shows that the dice are placed left to right and then
            // downward, die 0 on cell 0,1.
            if ((r + c) % 2)
                EXPECT_EQ(next++, b.cells.at[r][c]) << "dealt in reading order";
            else
                EXPECT_EQ(NoPiece, b.cells.at[r][c]);
        }
    EXPECT_EQ(BoardDiceCount, next);
    EXPECT_TRUE(CellsAgree(b));
    // The reserve dice and the blockers follow the dealt dice in the piece array. Row -1 marks a
    // piece that is in no cell, which the shifts and refills rely on.
    for (int i = BoardDiceCount; i < PieceCount; ++i)
        EXPECT_EQ(-1, b.pieces[i].row) << "piece " << i << " waits off the board";
}

TEST(GlissadeDeal, EachKindThreeTimesAndNoTripleOnTheDealtBoard)
{
    for (unsigned seed : {1u, 2u, 99u, 12345u})
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const Board b = DealtBoard(seed);
        int perKind[KindCount] = {};
        // Runs over the reserve dice as well as those on the board, since three copies of a kind
        // come out only when both are counted together.
        for (int i = 0; i < DiceCount; ++i)
        {
            const Piece& p = b.pieces[i];
            ASSERT_GE(p.kind, 0);
            ASSERT_LT(p.kind, KindCount);
            ++perKind[p.kind];
            // A kind packs suit and face into one number: kind 13 gives suit 13 / 6 = 2 and face
            // 13 % 6 + 1 = 2.
            EXPECT_EQ(p.kind / 6, p.suit);
            EXPECT_EQ(p.kind % 6 + 1, p.face);
            EXPECT_EQ(p.face, p.shownFace);
        }
        for (int k = 0; k < KindCount; ++k)
            EXPECT_EQ(CopiesPerKind, perKind[k]) << "kind " << k;
        // A step along a row or column changes row plus column by one, so the neighbours of a
        // dealt die lie on even cells, which are empty. The dealt kinds therefore cannot form a
        // triple at the start.
        EXPECT_FALSE(CheckTriples(b).found) << "no two dealt dice touch";
    }
}

TEST(GlissadeDeal, TheSameSeedDealsTheSameKinds)
{
    const Board a = DealtBoard(4242), b = DealtBoard(4242), c = DealtBoard(4243);
    // The two flags start at opposite ends: same is and-ed, so one unequal die clears it, while
    // differs is or-ed, so one unequal die is enough to set it. Neighbouring seeds may still agree
    // on many dice.
    int same = 1, differs = 0;
    for (int i = 0; i < DiceCount; ++i)
    {
        same &= a.pieces[i].kind == b.pieces[i].kind;
        differs |= a.pieces[i].kind != c.pieces[i].kind;
    }
    EXPECT_TRUE(same);
    EXPECT_TRUE(differs);
}

TEST(GlissadeDeal, ColumnsSlideInOneAfterAnother)
{
    // Each column's leading die starts the next; the several-dice roll plays
    // three times and the last column settles the board.
    int col = 0, columns = 1, rolls = 0;
    // The count starts at 1 for column 0, which is under way before the loop. The loop stops on
    // the last column without asking for its follower, because that answer is -1 and no usable
    // column.
    while (!IsLastDealColumn(col))
    {
        rolls += RollSoundAfterColumn(col);
        col = NextDealColumn(col);
        ++columns;
    }
    EXPECT_EQ(Cols, columns);
    EXPECT_EQ(3, rolls);
    EXPECT_EQ(-1, NextDealColumn(6));

    Piece top = {}, third = {};
    top.row = 1;
    third.row = 3;
    // Both pieces have column 0 from the zero initialisation. That column's dice lie in the odd
    // rows 1, 3 and 5, so its topmost die is in row 1, not row 0.
    EXPECT_TRUE(LeadsColumn(top));
    EXPECT_FALSE(LeadsColumn(third));
    // The limit is the height of row 6, 219 + 6 * 46 = 495: a die one pixel above it has passed,
    // one level with it has not.
    EXPECT_TRUE(DealPassed(494));
    EXPECT_FALSE(DealPassed(495));
    // One pixel to the right of the cell already counts as having arrived, two pixels do not.
    EXPECT_TRUE(DealReached(CellX(2) + 1, 2));
    EXPECT_FALSE(DealReached(CellX(2) + 2, 2));
    EXPECT_EQ(265, OffBoardY(0));
    // The waiting heights of the dealt dice reach 265 + 184 = 449 for die 23. From index 24, the
    // first die of the reserve, the height is the fixed ReserveY, and the blockers share it.
    EXPECT_EQ(265 + 46 * 4, OffBoardY(23));
    EXPECT_EQ(ReserveY, OffBoardY(24));
    EXPECT_EQ(ReserveY, OffBoardY(FirstBlocker));
}

// ---- the nearest cell and the drag ------------------------------------------

TEST(GlissadeDrag, NearestColumnAndRow)
{
    // Columns start at x 262 with a pitch of 46, so the answer changes 23 pixels past a cell: 262
    // + 23 = 285 is already column 1, and 308 + 23 = 331 is column 2. Positions beyond the ends
    // are clamped to columns 0 and 6, so the result can be used as an index.
    const int columns[][2] = {{-40, 0}, {0, 0}, {262, 0}, {284, 0}, {285, 1}, {330, 1}, {331, 2},
                              {538, 6}, {561, 6}, {600, 6}, {5000, 6}};
    for (const auto& c : columns)
        EXPECT_EQ(c[1], NearestColumn(c[0])) << "x " << c[0];
    // The same rule from y 219: 219 + 23 = 242 is row 1 and 265 + 23 = 288 is row 2, again clamped
    // to 0 and 6.
    const int rows[][2] = {{-40, 0}, {219, 0}, {241, 0}, {242, 1}, {287, 1}, {288, 2}, {495, 6}, {5000, 6}};
    for (const auto& r : rows)
        EXPECT_EQ(r[1], NearestRow(r[0])) << "y " << r[0];
}

// A press turns into a row or column drag once the pointer is more than eight pixels away along an
// axis and the board is open in that direction. Until both hold, the drag stays undecided.
TEST(GlissadeDrag, ModeIsChosenEightPixelsFromTheAnchor)
{
    // Moves lists up, right, down, left, in that order; the initialisers below depend on it.
    const Moves all = {1, 1, 1, 1}, upOnly = {1, 0, 0, 0}, rightOnly = {0, 1, 0, 0};
    struct Case
    {
        const char* what;
        Moves moves;
        int dx, dy;
        int mode;
    };
    // The row is tried first, so 20 right and 30 down is a row drag though the vertical pull is
    // larger. With only up open, 30 right is ignored and the 9 pixels up decide.
    const Case cases[] = {
        {"8 px is not enough", all, 8, 8, DragUndecided},
        {"9 px right", all, 9, 0, DragRow},
        {"9 px left", all, -9, 0, DragRow},
        {"a row wins over a column", all, 20, 30, DragRow},
        {"9 px down", all, 0, 9, DragColumn},
        {"up when only up is open", upOnly, 30, -9, DragColumn},
        {"down is closed", upOnly, 0, 30, DragUndecided},
        {"left is closed", rightOnly, -30, 0, DragUndecided},
    };
    // The offsets are added to an anchor at 400,300, so the table can be read as distances pulled.
    for (const Case& c : cases)
        EXPECT_EQ(c.mode, ChooseDragMode(c.moves, 400 + c.dx, 300 + c.dy, 400, 300)) << c.what;
}

// A drag is ended by force for two separate reasons: the pointer jumped more than 40 pixels along
// the drag's axis since the last position, or it left the strip of the seven cells.
TEST(GlissadeDrag, JumpsAndLeavingTheStripForceARelease)
{
    struct Case
    {
        int mode, x, y, lastX, lastY;
        int forced;
    };
    // The strip reaches half a pitch past the outer cells: x from 262 - 23 = 239 to 538 + 23 =
    // 561, y from 219 - 23 = 196 to 495 + 23 = 518. The cases at 238, 562, 195 and 519 move 19
    // pixels or fewer, so the strip alone forces them. Wild values on the other axis show that it
    // is not read.
    const Case cases[] = {
        {DragRow, 340, 300, 300, 300, 0},       {DragRow, 341, 300, 300, 300, 1},
        {DragRow, 259, 300, 300, 300, 1},       {DragRow, 239, 300, 250, 900, 0},
        {DragRow, 238, 300, 250, 300, 1},       {DragRow, 561, 300, 550, 300, 0},
        {DragRow, 562, 300, 550, 300, 1},       {DragColumn, 900, 196, 300, 200, 0},
        {DragColumn, 300, 195, 300, 200, 1},    {DragColumn, 300, 518, 300, 500, 0},
        {DragColumn, 300, 519, 300, 500, 1},    {DragColumn, 300, 341, 300, 300, 1},
        {DragUndecided, 900, 900, 300, 300, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.forced, IsForcedRelease(c.mode, c.x, c.y, c.lastX, c.lastY))
            << "mode " << c.mode << " at " << c.x << "," << c.y;
}

TEST(GlissadeDrag, AShiftFollowsMoreThanAPitchFromTheCell)
{
    Piece p = {};
    p.row = 2;
    p.col = 3;
    // A full pitch of 46 pixels is still accepted and the 47th asks for a shift, in both
    // directions. The coordinate that the mode does not read is passed as 0.
    EXPECT_FALSE(NeedsModeShift(DragRow, p, CellX(3) + 46, 0));
    EXPECT_TRUE(NeedsModeShift(DragRow, p, CellX(3) + 47, 0));
    EXPECT_TRUE(NeedsModeShift(DragRow, p, CellX(3) - 47, 0));
    EXPECT_FALSE(NeedsModeShift(DragRow, p, CellX(3), CellY(2) + 90)) << "a row drag reads x only";
    EXPECT_TRUE(NeedsModeShift(DragColumn, p, 0, CellY(2) - 47));
    EXPECT_FALSE(NeedsModeShift(DragUndecided, p, 0, 0));
}

// ---- directions and shifts ---------------------------------------------------

// A line case is run along row 3 and again down column 3: right is down.
struct MovesCase
{
    const char* what;
    const char* line;
    int back;    // left or up
    int forward; // right or down
};

// A direction is open when the walk from the pressed die, over the dice next to it, meets an empty
// cell before a blocker, a locked die or the edge. The pushed dice need that cell to move into.
TEST(GlissadeMoves, FindMovesWalksToAnEmptyCellBeyondTheRun)
{
    // For example, in "1 2* 3 . . . ." the walk back passes die 1 and runs off the edge, so back
    // is closed, while the walk forward passes die 3 and finds an empty cell.
    const MovesCase cases[] = {
        {"open both ways", ". . 1* . . . .", 1, 1},
        {"an edge and a blocker", "1* # . . . . .", 0, 0},
        {"a locked die at each end", "2L 1* 3L . . . .", 0, 0},
        {"the far edge", ". . . . . 2 1*", 1, 0},
        {"open beyond the dice ahead", "1 2* 3 . . . .", 0, 1},
        {"a blocker behind the dice ahead", ". 1* 2 # . . .", 1, 0},
        {"a locked die behind the dice behind", "3L 2 1* . . . .", 0, 1},
        {"arriving and spinning dice are walked over", ". 1* 2A 3S . . .", 1, 1},
        {"a blocker past an empty cell is no matter", ". 1* . # . . .", 1, 1},
    };
    for (int horizontal = 1; horizontal >= 0; --horizontal)
        for (const MovesCase& c : cases)
        {
            SCOPED_TRACE(testing::Message() << c.what << (horizontal ? " (row)" : " (column)"));
            const TextBoard t = LineBoard(c.line, horizontal);
            const Piece& p = t.board.pieces[t.pressed];
            // The die is reported exactly on its own cell. An offset would open the way back to
            // the cell and hide what the walk itself found.
            const Moves m = FindMoves(t.board, t.pressed, CellX(p.col), CellY(p.row));
            EXPECT_EQ(c.back, horizontal ? m.canMoveLeft : m.canMoveUp);
            EXPECT_EQ(c.forward, horizontal ? m.canMoveRight : m.canMoveDown);
        }
}

// Covers the four ways of being closed in at once: up ends at a blocker behind a die, left at a
// blocker behind two dice, right at a locked neighbour, down at a locked die behind another.
TEST(GlissadeMoves, ABoxedInDieCannotBeDragged)
{
    const TextBoard t = BoardFromText(". . . . . . . "
                                      ". . . # . . . "
                                      ". . . 2 . . . "
                                      "# 3 4 1* 5L . . "
                                      ". . . 6 . . . "
                                      ". . . 2L . . . "
                                      ". . . . . . . ");
    const Moves m = FindMoves(t.board, t.pressed, CellX(3), CellY(3));
    EXPECT_FALSE(AnyMove(m));
}

TEST(GlissadeMoves, ADieAwayFromItsCellMayGoBack)
{
    // Closed on every side, yet a die pulled off its cell may return to it.
    const TextBoard t = LineBoard("# 1* # . . . .", 1);
    struct Case
    {
        int dx, dy;
        Moves moves;
    };
    // The direction opened is opposite to the offset: 5 pixels right of the cell opens left, 5
    // pixels below it opens up.
    const Case cases[] = {
        {0, 0, {0, 0, 0, 0}},  {5, 0, {0, 0, 0, 1}},  {-5, 0, {0, 1, 0, 0}},
        {0, 5, {1, 0, 0, 0}},  {0, -5, {0, 0, 1, 0}},
    };
    // The column through the die is open: look at the row's directions and
    // at the vertical preselection on a column that is closed.
    for (const Case& c : cases)
    {
        // The cases with a vertical offset run here too and expect left and right to stay closed,
        // so an offset on one axis must not open the other.
        const Moves m = FindMoves(t.board, t.pressed, CellX(1) + c.dx, CellY(3) + c.dy);
        EXPECT_EQ(c.moves.canMoveLeft, m.canMoveLeft) << c.dx << "," << c.dy;
        EXPECT_EQ(c.moves.canMoveRight, m.canMoveRight) << c.dx << "," << c.dy;
    }
    const TextBoard v = LineBoard("# 1* # . . . .", 0);
    for (const Case& c : cases)
    {
        const Moves m = FindMoves(v.board, v.pressed, CellX(3) + c.dx, CellY(1) + c.dy);
        EXPECT_EQ(c.moves.canMoveUp, m.canMoveUp) << c.dx << "," << c.dy;
        EXPECT_EQ(c.moves.canMoveDown, m.canMoveDown) << c.dx << "," << c.dy;
    }
}

struct ShiftCase
{
    const char* what;
    const char* line;
    // The sign gives the direction, negative for left or up.
    int delta;
    const char* after; // null: refused, nothing moves
};

// A shift moves the run, the unbroken string of unlocked dice around the pressed one, by one cell
// or not at all. In "1 . 2* 3 . . ." with -1 the run is 2 and 3; it closes the gap and gives "1 2
// 3 . . . .", with die 1 untouched. The results carry no star because LineText does not write it.
const ShiftCase kShifts[] = {
    {"a lone die", ". . 1* . . . .", 1, ". . . 1 . . ."},
    {"the dice ahead move with it", "1* 2 3 . . . .", 1, ". 1 2 3 . . ."},
    {"the dice behind move with it", "1 2 3* . . . .", 1, ". 1 2 3 . . ."},
    {"the whole run goes left", ". 1 2* 3 . . .", -1, "1 2 3 . . . ."},
    {"a run of six fills the line", "1 2 3 4 5 6* .", 1, ". 1 2 3 4 5 6"},
    {"only the sign of delta counts", "1* . . . . . .", 3, ". 1 . . . . ."},
    {"delta 0 succeeds unchanged", "1* # . . . . .", 0, "1 # . . . . ."},
    {"a run stops at a gap", "1 . 2* 3 . . .", -1, "1 2 3 . . . ."},
    {"a locked die stays behind", ". 2L 1* . . . .", 1, ". 2L . 1 . . ."},
    {"a locked die splits the run", ". 1* 2L 3 . . .", -1, "1 . 2L 3 . . ."},
    {"away from a blocker", "# 1* 2 . . . .", 1, "# . 1 2 . . ."},
    {"the far edge", ". . . . 1 2 3*", 1, nullptr},
    {"the near edge", "1* 2 . . . . .", -1, nullptr},
    // Released over half a cell toward a closed side: nothing may move.
    {"toward a blocker", "1* # . . . . .", 1, nullptr},
    {"toward a locked die", "1* 2L . . . . .", 1, nullptr},
    {"dice past the blocker stay", "1* # 2 . . . .", 1, nullptr},
    {"dice past the locked die stay", ". 1* 2L 3 . . .", 1, nullptr},
    {"toward a blocker on the left", "# 1 2* . . . .", -1, nullptr},
    {"a blocker in the way of the run", ". 1 2* # 3 . .", 1, nullptr},
};

TEST(GlissadeShift, ShiftRowAndShiftColumnMoveTheRunOfThePressedDie)
{
    for (int horizontal = 1; horizontal >= 0; --horizontal)
        for (const ShiftCase& c : kShifts)
        {
            SCOPED_TRACE(testing::Message() << c.what << (horizontal ? " (row)" : " (column)"));
            TextBoard t = LineBoard(c.line, horizontal);
            // Taken before the shift, since a refused shift must leave exactly this text behind.
            const std::string before = LineText(t.board, horizontal);
            const int done = horizontal ? ShiftRow(t.board, t.pressed, c.delta)
                                        : ShiftColumn(t.board, t.pressed, c.delta);
            EXPECT_EQ(c.after != nullptr, done != 0);
            EXPECT_EQ(c.after ? std::string(c.after) : before, LineText(t.board, horizontal));
            // A shift has to update the cell table and the row and column stored in the pieces
            // together; the text alone might not show that the two have drifted apart.
            EXPECT_TRUE(CellsAgree(t.board));
        }
}

TEST(GlissadeShift, ADieThatCannotMoveDoesNotShift)
{
    TextBoard t = LineBoard(". 1L . . . . .", 1);
    // Die 0 is the locked one and the line holds no other die, so 5 is a valid index whose piece
    // is off the board.
    EXPECT_FALSE(ShiftRow(t.board, 0, 1));
    EXPECT_FALSE(ShiftRow(t.board, FirstBlocker, 1)) << "a blocker not on the board";
    EXPECT_FALSE(ShiftRow(t.board, 5, 1)) << "a die not on the board";
    EXPECT_EQ(". 1L . . . . .", LineText(t.board, 1));
}

// The mode shift turns a pixel position into a direction by comparing the nearest cell with the
// die's stored one, then shifts by one cell.
TEST(GlissadeShift, TheModeShiftGoesTowardTheNearestCell)
{
    TextBoard t = LineBoard(". 1* 2 . . . .", 1);
    // Column 1 lies at x 308: 308 + 22 = 330 is still nearest to it, while 331 belongs to column
    // 2.
    EXPECT_FALSE(RowModeShift(t.board, t.pressed, CellX(1) + 22)) << "still nearest its own column";
    EXPECT_TRUE(RowModeShift(t.board, t.pressed, CellX(1) + 23));
    EXPECT_EQ(". . 1 2 . . .", LineText(t.board, 1));
    EXPECT_EQ(2, t.board.pieces[t.pressed].col);
    // Two cells away after a fast frame: one shift, and the die's own cell
    // says where it is.
    EXPECT_TRUE(RowModeShift(t.board, t.pressed, CellX(4) + 10));
    EXPECT_EQ(". . . 1 2 . .", LineText(t.board, 1));
    EXPECT_EQ(3, t.board.pieces[t.pressed].col);

    TextBoard v = LineBoard(". . 1* . . . .", 0);
    EXPECT_TRUE(ColumnModeShift(v.board, v.pressed, CellY(2) - 30));
    EXPECT_EQ(". 1 . . . . .", LineText(v.board, 0));
}

TEST(GlissadeShift, ASwingPastTheCellTowardABlockerIsRefused)
{
    // Pulled right, the die may come back, and one frame can carry it past
    // its cell over the blocker's side; released there, nothing moves and
    // the blocker keeps its cell.
    TextBoard t = LineBoard(". # 1* . . . .", 1);
    // A copy of the cells as they were at the press; the cost at the end is measured against it.
    const Cells atPress = t.board.cells;
    Moves m = FindMoves(t.board, t.pressed, CellX(2) + 10, CellY(3));
    EXPECT_TRUE(m.canMoveLeft);
    // Permission to follow the pointer and permission to change cells are separate checks. From 10
    // pixels right, a pull of -40 ends 30 pixels left of the cell, nearest the blocker's column,
    // and it is the shift that refuses.
    EXPECT_TRUE(RunMayMove(m, 1, -40, CellX(2) + 10));
    EXPECT_FALSE(RowModeShift(t.board, t.pressed, CellX(2) - 30));
    EXPECT_EQ(". # 1 . . . .", LineText(t.board, 1));
    EXPECT_EQ(0, MoveCost(atPress, t.board.cells));
}

TEST(GlissadeShift, TheRunOfThePressedDie)
{
    const TextBoard t = LineBoard("1 # 2 3* . 4L 5", 1);
    // Dice are numbered 0 to 4 from the left, so the pressed 3 is die 2. The blocker in column 1
    // and the gap in column 4 bound its run to columns 2 and 3.
    const DiceRun run = FindRun(t.board, t.pressed, 1);
    EXPECT_EQ(2, run.first);
    EXPECT_EQ(3, run.last);
    // Die 3 is the 4L. An empty run is reported with first greater than last, so a loop from first
    // to last does nothing.
    const DiceRun none = FindRun(t.board, 3, 1);
    EXPECT_GT(none.first, none.last) << "a locked die has no run";
}

TEST(GlissadeShift, ARunFollowsThePointerUpToTheEdgeCells)
{
    const Moves all = {1, 1, 1, 1}, none = {0, 0, 0, 0};
    struct Case
    {
        Moves moves;
        int horizontal, delta, lead;
        int follows;
    };
    // The lead is the position of the run's foremost die and must still be short of the outermost
    // cell: above 262 going left, below 538 going right, above 219 going up, below 495 going down.
    // A zero delta or a closed direction does not follow, wherever the lead is.
    const Case cases[] = {
        {all, 1, -5, 263, 1}, {all, 1, -5, 262, 0}, {all, 1, 5, 537, 1},  {all, 1, 5, 538, 0},
        {all, 0, -5, 220, 1}, {all, 0, -5, 219, 0}, {all, 0, 5, 494, 1},  {all, 0, 5, 495, 0},
        {all, 1, 0, 400, 0},  {none, 1, 5, 400, 0}, {none, 0, -5, 400, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.follows, RunMayMove(c.moves, c.horizontal, c.delta, c.lead))
            << "horizontal " << c.horizontal << " delta " << c.delta << " lead " << c.lead;
}

// ---- cost and loss ------------------------------------------------------------

TEST(GlissadeCost, ADragCostsTenWhenTheBoardMoved)
{
    struct Case
    {
        const char* what;
        const char* line;
        int shifts[4]; // 0 ends the list
        int cost;
    };
    // In "1* . 2" the shift right brings die 1 next to die 2, so the two form one run and the
    // shift back takes both: the line ends as "1 2 .". The pressed die is home but die 2 is not,
    // and the drag is charged.
    const Case cases[] = {
        {"no shift", ". 1* . . . . .", {0}, 0},
        {"three cells cost 10 once", ". 1* . . . . .", {1, 1, 1, 0}, ShiftCost},
        {"back to the start", ". 1* 2 . . . .", {1, -1, 0}, 0},
        {"back, but the run took a die along", "1* . 2 . . . .", {1, -1, 0}, ShiftCost},
        {"refused toward a blocker", "1* # . . . . .", {1, 0}, 0},
    };
    for (const Case& c : cases)
    {
        TextBoard t = LineBoard(c.line, 1);
        const Cells atPress = t.board.cells;
        for (int i = 0; c.shifts[i]; ++i)
            ShiftRow(t.board, t.pressed, c.shifts[i]);
        EXPECT_EQ(c.cost, MoveCost(atPress, t.board.cells)) << c.what;
    }
}

TEST(GlissadeCost, AShiftingDragAtTenPointsLoses)
{
    // The first argument is the score after the cost has been taken off, the second whether the
    // release formed a triple. A score of exactly 0 is a loss.
    EXPECT_FALSE(IsLost(StartScore - ShiftCost, 0));
    EXPECT_TRUE(IsLost(10 - ShiftCost, 0));
    EXPECT_TRUE(IsLost(-10, 0));
    EXPECT_FALSE(IsLost(10, 0));
    // The release formed a triple: its points come before any loss.
    EXPECT_FALSE(IsLost(10 - ShiftCost, 1));
}

// ---- triples -------------------------------------------------------------------

struct TripleCase
{
    const char* what;
    const char* board;
    // Row and column name the topmost or leftmost die of the triple. They and the two flags after
    // them are compared only when a triple is expected.
    int found, row, col, horizontal, sameSuit;
};

// Three equal faces in a line make a triple, and the suits decide sameSuit alone. When several
// exist, rows are searched before columns: the triple in row 6 is reported before the column that
// starts in row 0. Among columns the left one wins, so column 1 from row 1 comes before column 5
// from row 0. Tokens without a letter share suit r, hence sameSuit 1 for them.
const TripleCase kTriples[] = {
    {"none",
     ". . . . . . . "
     "1 2 3 4 5 6 1 "
     ". . . . . . . "
     "4 . 4 . 4 . 4 "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . ",
     0, 0, 0, 0, 0},
    {"faces, not suits",
     ". . . . . . . "
     ". . r4 b4 g4 . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . ",
     1, 1, 2, 1, 0},
    {"one suit",
     ". . . . . . . "
     ". . . . . . . "
     ". . y2 y2 y2 . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . ",
     1, 2, 2, 1, 1},
    {"two suits of three",
     ". . . . . . . "
     ". . . . . . . "
     ". . y2 y2 b2 . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . ",
     1, 2, 2, 1, 0},
    {"the middle one differs",
     ". . . . . . . "
     ". . . . . . . "
     ". . b2 y2 b2 . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . ",
     1, 2, 2, 1, 0},
    {"a row before a column above it",
     "5 . . . . . . "
     "5 . . . . . . "
     "5 . . . . . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . 3 3 3 . . ",
     1, 6, 2, 1, 1},
    {"rows top to bottom",
     ". . . . . . . "
     ". . . . . . . "
     ". . . 1 1 1 . "
     ". . . . . . . "
     "4 4 4 . . . . "
     ". . . . . . . "
     ". . . . . . . ",
     1, 2, 3, 1, 1},
    {"from the left in a row",
     ". . . . . . . "
     ". . . . . . . "
     "6 6 6 6 6 6 6 "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . ",
     1, 2, 0, 1, 1},
    {"columns left to right, each from the top",
     ". . . . . 2 . "
     ". 3 . . . 2 . "
     ". 3 . . . 2 . "
     ". 3 . . . . . "
     ". 3 . . . . . "
     ". . . . . . . "
     ". . . . . . . ",
     1, 1, 1, 0, 1},
    {"a locked die counts",
     ". . . . . . . "
     ". . . . . . . "
     ". . 4 4L 4 . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . ",
     1, 2, 2, 1, 1},
    {"a blocker never joins",
     ". . . . . . . "
     ". . . . . . . "
     ". . 1 # 1 1 . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . ",
     0, 0, 0, 0, 0},
    {"an arriving die does not count",
     ". . . . . . . "
     ". . . . . . . "
     ". . 4 4A 4 . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . ",
     0, 0, 0, 0, 0},
    {"a leaving die does not count",
     ". . . . . . . "
     ". . . . . . . "
     ". . 4 4 4V . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . ",
     0, 0, 0, 0, 0},
    {"a spinning die does not count",
     ". . . . . . . "
     ". . . . . . . "
     ". . 4S 4 4 . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . ",
     0, 0, 0, 0, 0},
    {"a gap breaks a row",
     ". . . . . . . "
     ". . . . . . . "
     ". . 4 4 . 4 . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . "
     ". . . . . . . ",
     0, 0, 0, 0, 0},
};

TEST(GlissadeTriples, CheckTriplesFindsTheFirstTripleInOrder)
{
    for (const TripleCase& c : kTriples)
    {
        SCOPED_TRACE(c.what);
        const TextBoard t = BoardFromText(c.board);
        const Triple found = CheckTriples(t.board);
        EXPECT_EQ(c.found, found.found);
        // Without a triple the position has no meaning; a wrong verdict has already failed above.
        if (!c.found || !found.found)
            continue;
        EXPECT_EQ(c.row, found.row);
        EXPECT_EQ(c.col, found.col);
        EXPECT_EQ(c.horizontal, found.horizontal);
        EXPECT_EQ(c.sameSuit, found.sameSuit);
    }
}

TEST(GlissadeTriples, TheSearchReadsTheFaceShown)
{
    TextBoard t = LineBoard(". 4 4 5 . . .", 1);
    EXPECT_FALSE(CheckTriples(t.board).found);
    // Die 2 is the 5. Giving it a shown face of 4 completes the triple from column 1, and changing
    // die 0's shown face breaks it again, with the dealt faces untouched in both steps.
    t.board.pieces[2].shownFace = 4; // a die showing another face than it was given
    const Triple found = CheckTriples(t.board);
    EXPECT_TRUE(found.found);
    EXPECT_EQ(1, found.col);
    t.board.pieces[0].shownFace = 2;
    EXPECT_FALSE(CheckTriples(t.board).found);
}

TEST(GlissadeTriples, MarkedDiceRestNoLonger)
{
    TextBoard t = LineBoard("1 3 3 3 2 . .", 1);
    const Triple found = CheckTriples(t.board);
    MarkTriple(t.board, found);
    const int resting[] = {1, 0, 0, 0, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(resting[i], t.board.pieces[i].bResting) << "die " << i;
    // Clearing bResting does not take a die out of the search. Whoever marks a triple must remove
    // it before searching again, or the same one is reported twice.
    EXPECT_EQ(found.col, CheckTriples(t.board).col) << "found again until it is removed";
}

// ---- removal and refills ---------------------------------------------------

TEST(GlissadeRefill, TheReserveThenTheBlockersRefillTwentyFourTriples)
{
    // Triples 1-16 are taken from row 0 and refilled there; the rest, taken
    // from the dealt dice left on the board, get blockers.
    Board b;
    ClearBoard(b);
    // The kinds repeat after KindCount, so each occurs three times, but the triples taken below
    // need not match: RemoveTriple is handed a position and is not asked to check the faces.
    for (int i = 0; i < DiceCount; ++i)
        SetKind(b.pieces[i], i % KindCount);
    // Writes the cell and the piece together, so that CellsAgree keeps holding while the test
    // builds the board by hand.
    auto put = [&b](int piece, int row, int col) {
        b.cells.at[row][col] = piece;
        b.pieces[piece].row = row;
        b.pieces[piece].col = col;
        b.pieces[piece].bResting = 1;
    };
    for (int k = 0; k < 3; ++k)
        put(k, 0, k);
    EXPECT_EQ(ReserveTriples, TriplesLeft(b));

    for (int n = 1; n <= TripleCount; ++n)
    {
        SCOPED_TRACE(testing::Message() << "triple " << n);
        Triple t = {1, 0, 0, 1, 0};
        // Triple 17 is left out of this branch because row 0 still holds the last three reserve
        // dice, which arrived as the refill of triple 16.
        if (n > ReserveTriples + 1)
        {
            // The dealt dice 3..23, three at a time, in rows 1..6 and row 0's right end.
            const int first = 3 + 3 * (n - ReserveTriples - 2);
            t.row = (n - ReserveTriples - 2) < 6 ? 1 + (n - ReserveTriples - 2) : 0;
            t.col = 4;
            for (int k = 0; k < 3; ++k)
                put(first + k, t.row, 4 + k);
        }
        // Read before the removal, which overwrites these cells with the replacements.
        int was[3];
        for (int k = 0; k < 3; ++k)
            was[k] = b.cells.at[t.row][t.col + k];

        const Removal r = RemoveTriple(b, t);
        for (int k = 0; k < 3; ++k)
        {
            EXPECT_EQ(was[k], r.removed[k]);
            // The leaving dice are chained through partner, first to second to third, and the
            // chain ends with NoPiece. The middle die of a refilled triple was locked, so leaving
            // must also clear the lock.
            const Piece& gone = b.pieces[was[k]];
            EXPECT_TRUE(gone.bLeaving);
            EXPECT_FALSE(gone.bLocked);
            EXPECT_FALSE(gone.bResting);
            EXPECT_EQ(k < 2 ? was[k + 1] : NoPiece, gone.partner);
        }
        if (n <= ReserveTriples)
        {
            for (int k = 0; k < 3; ++k)
            {
                // Triple 1 brings in dice 24, 25 and 26, and triple 16 brings in 69, 70 and 71,
                // the last of the reserve.
                const int expected = BoardDiceCount + 3 * (n - 1) + k;
                ASSERT_EQ(expected, r.replacement[k]) << "the reserve in index order";
                const Piece& p = b.pieces[expected];
                EXPECT_EQ(expected, b.cells.at[0][k]);
                EXPECT_TRUE(p.bArriving);
                EXPECT_EQ(k == 1, p.bLocked) << "the middle replacement is locked";
                EXPECT_EQ(k < 2 ? expected + 1 : NoPiece, p.partner);
            }
            EXPECT_EQ(r.replacement[0], r.handOver);
        }
        else
        {
            // Triple 17 gets the first blocker and triple 24 the eighth. A single blocker replaces
            // three dice, in the middle cell, so the board gains two empty cells.
            const int blocker = FirstBlocker + n - ReserveTriples - 1;
            EXPECT_EQ(NoPiece, r.replacement[0]);
            EXPECT_EQ(blocker, r.replacement[1]);
            EXPECT_EQ(NoPiece, r.replacement[2]);
            EXPECT_EQ(NoPiece, b.cells.at[t.row][t.col]) << "outer cells stay empty";
            EXPECT_EQ(blocker, b.cells.at[t.row][t.col + 1]);
            EXPECT_EQ(NoPiece, b.cells.at[t.row][t.col + 2]);
            const Piece& p = b.pieces[blocker];
            EXPECT_EQ(BlockerKind, p.kind);
            EXPECT_EQ(BlockerSuit, p.suit);
            EXPECT_EQ(1, p.face);
            EXPECT_TRUE(p.bLocked);
            EXPECT_TRUE(p.bArriving);
            EXPECT_EQ(blocker, r.handOver);
        }
        // The last leaving die carries the link to the first arriving piece, which is the first
        // replacement die or the blocker. This joins the leaving chain to the arriving one.
        EXPECT_EQ(r.handOver, b.pieces[was[2]].handOver);
        EXPECT_EQ(n <= ReserveTriples ? ReserveTriples - n : 0, TriplesLeft(b));
        EXPECT_TRUE(CellsAgree(b));
        // The replacements land.
        for (int k = 0; k < 3; ++k)
            if (r.replacement[k] != NoPiece)
            {
                // Ends the arrival by hand so the next round starts from a settled board. Locked
                // pieces, the middle die and the blockers, are not set to rest.
                b.pieces[r.replacement[k]].bArriving = 0;
                b.pieces[r.replacement[k]].bResting = !b.pieces[r.replacement[k]].bLocked;
            }
    }
    // Both supplies are used up exactly at the last triple: 16 * 3 = 48 reserve dice and 8
    // blockers for 24 triples.
    EXPECT_EQ(ReserveCount, b.reserveCursor);
    EXPECT_EQ(BlockerCount, b.blockerCursor);
}

TEST(GlissadeRefill, AVerticalTripleIsRemovedTopToBottom)
{
    TextBoard t = BoardFromText(". . . . . . . "
                                ". . 2 . . . . "
                                ". . 2 . . . . "
                                ". . 2 . . . . "
                                ". . . . . . . "
                                ". . . . . . . "
                                ". . . . . . . ");
    const Triple found = CheckTriples(t.board);
    ASSERT_TRUE(found.found);
    const Removal r = RemoveTriple(t.board, found);
    for (int k = 0; k < 3; ++k)
    {
        // The dice were numbered in reading order, so 0, 1, 2 is top to bottom. The replacements
        // take over the same three cells in the same order.
        EXPECT_EQ(k, r.removed[k]);
        EXPECT_EQ(BoardDiceCount + k, t.board.cells.at[1 + k][2]);
        EXPECT_EQ(1 + k, t.board.pieces[BoardDiceCount + k].row);
    }
    EXPECT_FALSE(CheckTriples(t.board).found) << "arriving dice wait for their landing";
}

TEST(GlissadeRefill, BigHouseSlots)
{
    const int slots[][3] = {{0, 33, 200}, {1, 79, 200}, {2, 125, 200}, {3, 33, 248}, {23, 125, 536}};
    for (const auto& s : slots)
    {
        EXPECT_EQ(s[1], BigHouseX(s[0])) << s[0];
        EXPECT_EQ(s[2], BigHouseY(s[0])) << s[0];
    }
}

// ---- points and the end ----------------------------------------------------

TEST(GlissadePoints, TriplesScoreAndTheLastOneWins)
{
    struct Case
    {
        const char* what;
        // The count in taken includes the triple being scored, so the bonus falls due at 24, not
        // 23.
        int sameSuit, taken, over;
        TripleScore score;
    };
    // One suit doubles the 100 points but leaves the bonus of 1000 alone. Once the game is over
    // nothing is scored, even for the 24th triple.
    const Case cases[] = {
        {"mixed suits", 0, 1, 0, {100, 0, 0, 0}},
        {"one suit", 1, 7, 0, {200, 0, 0, 0}},
        {"the 23rd", 0, 23, 0, {100, 0, 0, 0}},
        {"the 24th, mixed", 0, 24, 0, {100, 1000, 1, 1}},
        {"the 24th, one suit", 1, 24, 0, {200, 1000, 1, 1}},
        {"after the end", 1, 5, 1, {0, 0, 0, 0}},
        {"the 24th after the end", 0, 24, 1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        const TripleScore s = ScoreTriple(c.sameSuit, c.taken, c.over);
        EXPECT_EQ(c.score.points, s.points) << c.what;
        EXPECT_EQ(c.score.bonus, s.bonus) << c.what;
        EXPECT_EQ(c.score.immediate, s.immediate) << c.what;
        EXPECT_EQ(c.score.won, s.won) << c.what;
    }
}

TEST(GlissadeEnd, EndMessageChoice)
{
    struct Case
    {
        const char* what;
        // Ranks count from 0 for the top place, and -1 means the score did not enter that list.
        int first, score, best, rankAll, rankPlayer;
        int picture, kind, celebration;
    };
    // The order of the checks settles overlaps. A first game shows its own picture unless it beats
    // a stored best; a best of 0 stands for none stored, so 300 against 0 is no record, and
    // equalling 500 is not beating it. After that the player's own first place goes before a place
    // in the list of all players, and that list before the player's, as with ranks 4 and 1.
    const Case cases[] = {
        {"first game, no best yet", 1, 300, 0, 0, 0, EndFirstGame, 0, CelebrateNone},
        {"first game below the stored best", 1, 300, 500, 3, 0, EndFirstGame, 0, CelebrateNone},
        {"first game equal to the stored best", 1, 500, 500, 1, 0, EndFirstGame, 0, CelebrateNone},
        {"first game beating the stored best", 1, 600, 500, 0, 0, EndBestOfAll, 1, CelebrateColours},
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
        EXPECT_EQ(c.kind, m.kind) << c.what;
        EXPECT_EQ(c.celebration, m.celebration) << c.what;
    }
    // The entry's items: E1, E2, E3, E0, E4, E5.
    EXPECT_EQ(0, EndBestOfPlayer);
    // These values serve as positions in the list of pictures, so reordering the enumeration would
    // show the wrong one.
    EXPECT_EQ(3, EndBestOfAll);
    EXPECT_EQ(5, EndFirstGame);
}
} // namespace
