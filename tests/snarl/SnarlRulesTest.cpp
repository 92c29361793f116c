// The ring game's rules: codes, the diamond layout, rings and their steps,
// the drag's part, sense and motion, the release decision, the solved test.
#include "Snarl/SnarlRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>

using namespace SnarlRules;

namespace
{
// An even pitch makes half a pitch exactly 17 pixels, which the release tests rely on. (kX0, kY0)
// is the place of the left corner cell, and the board's centre lies four pitches to its right, at
// (606, 352).
const int kPitch = 34;
const int kX0 = 470;
const int kY0 = 352;
const int kCx = kX0 + 4 * kPitch;
const int kCy = kY0;

// The look before matters because some codes change only the face, or nothing at all.
struct CodeCase
{
    char code;
    DieLook before;
    DieLook after;
};

// Letters run six to a colour from 0 to 3, and the digits 0 to 5 are colour 4. 'R' is 17 after
// 'A': 17 / 6 gives colour 2 and 17 mod 6 = 5 gives face 6. '.' is 19 before 'A', and -19 mod 6 is
// -1 in C++, so its face stays.
const CodeCase kCodes[] = {
    {'0', {0, 3}, {4, 1}},
    {'5', {0, 3}, {4, 6}},
    {'A', {4, 6}, {0, 1}},
    {'F', {4, 1}, {0, 6}},
    {'G', {0, 1}, {1, 1}},
    {'R', {0, 1}, {2, 6}},
    {'X', {0, 1}, {3, 6}},
    // Outside the table the colour stays; (code - 'A') mod 6 picks the face
    // unless it is negative.
    {'6', {2, 4}, {2, 4}},
    {'Y', {2, 4}, {2, 1}},
    {'a', {1, 5}, {1, 3}},
    {'#', {3, 5}, {3, 1}},
    {'.', {3, 5}, {3, 5}},
    {'/', {3, 5}, {3, 1}},
};

TEST(SnarlCodes, SetCodeTakesColourAndFaceFromTheTable)
{
    for (const CodeCase& c : kCodes)
    {
        DieLook look = c.before;
        SetCode(&look, c.code);
        EXPECT_EQ(c.after.colour, look.colour) << c.code;
        EXPECT_EQ(c.after.face, look.face) << c.code;
    }
}

TEST(SnarlCodes, GetCodeGivesBackEveryRingCode)
{
    // Five colours of six faces make these 30 codes. Each must survive the trip through a look and
    // back, or a board read from its dice would differ from the one that was set.
    const std::string codes = "012345ABCDEFGHIJKLMNOPQRSTUVWX";
    for (char code : codes)
    {
        DieLook look = {0, 1};
        SetCode(&look, code);
        EXPECT_EQ(code, GetCode(look));
        EXPECT_TRUE(IsRingCode(code));
    }
    // The last character is negative where char is signed, so the test for ring codes must cope
    // with values below 0 too.
    for (char code : std::string("6Ya#z \x80"))
        EXPECT_FALSE(IsRingCode(code)) << code;
}

TEST(SnarlLayout, CornersAndCentreOfTheDiamond)
{
    // The cells fit x = x0 + (row + col) * pitch and y = y0 + (row - col) * pitch. A step along a
    // row or a column therefore moves a die one pitch both across and up or down. Cell (0, 4)
    // lands at x0 + 136, y0 - 136.
    struct
    {
        int row, col, x, y;
    } cells[] = {
        {0, 0, kX0, kY0},                          // left corner
        {0, 4, kX0 + 4 * kPitch, kY0 - 4 * kPitch}, // top
        {4, 4, kX0 + 8 * kPitch, kY0},              // right
        {4, 0, kX0 + 4 * kPitch, kY0 + 4 * kPitch}, // bottom
        {2, 2, kCx, kCy},                           // centre
    };
    for (const auto& c : cells)
    {
        int x, y;
        CellPosition(c.row, c.col, kX0, kY0, kPitch, kPitch, &x, &y);
        EXPECT_EQ(c.x, x) << c.row << "," << c.col;
        EXPECT_EQ(c.y, y) << c.row << "," << c.col;
    }
}

TEST(SnarlRings, EachRingIsTheBorderOfItsSquareInClockwiseOrder)
{
    for (int r = 1; r <= RingCount; ++r)
    {
        SCOPED_TRACE(r);
        // Ring r is the edge of the square of rows 0 to r and columns 4 - r to 4. The set is built
        // from that alone, without RingCell, so it checks the ring order independently. Ring 1
        // gives cells 3, 4, 8 and 9.
        std::set<int> border;
        for (int row = 0; row <= r; ++row)
            for (int col = 4 - r; col <= 4; ++col)
                if (row == 0 || row == r || col == 4 - r || col == 4)
                    border.insert(5 * row + col);
        // An assertion that ends the test, because the loops below use the length as their bound
        // and divisor.
        ASSERT_EQ(4 * r, RingLength(r));
        std::set<int> cells;
        for (int k = 0; k < RingLength(r); ++k)
        {
            const int a = RingCell(r, k);
            // The modulus joins the last cell to the first, so the check also covers the place
            // where the ring closes.
            const int b = RingCell(r, (k + 1) % RingLength(r));
            cells.insert(a);
            EXPECT_EQ(k, RingIndexOf(r, a));
            // Neighbours in ring order are neighbours on the board.
            EXPECT_EQ(1, std::abs(a / 5 - b / 5) + std::abs(a % 5 - b % 5)) << a << "->" << b;
        }
        // The border has 4 * r cells and as many were inserted, so equal sets also mean that no
        // cell came twice.
        EXPECT_EQ(border, cells);
        // It starts at the ring's left corner and runs up row 0 toward the top.
        EXPECT_EQ(4 - r, RingCell(r, 0));
        EXPECT_EQ(TopCornerCell, RingCell(r, r));
        // Each ring must pass through the decision cell, because the release looks at the die
        // standing there. An index of -1 would mean it is not on the ring.
        EXPECT_GE(RingIndexOf(r, DecisionCell), 0);
    }
    EXPECT_EQ(0, RingLength(0));
    // Outside the range the answer is -1: there is no ring 5, ring 1 has only indices 0 to 3, and
    // cell 0 is not on ring 1.
    EXPECT_EQ(-1, RingCell(5, 0));
    EXPECT_EQ(-1, RingCell(1, 4));
    EXPECT_EQ(-1, RingIndexOf(1, 0));
}

TEST(SnarlRings, APressTakesTheInnermostRingThroughTheDie)
{
    struct
    {
        // The squares share the top corner, so a cell can lie on several rings. The expected ring
        // is the larger of row and 4 - col, but at least 1: (1, 1) gives 3, and the top corner (0,
        // 4), which is on all of them, gives 1.
        int row, col, ring;
    } cases[] = {
        {1, 3, 1}, {2, 3, 2}, {0, 4, 1}, {0, 3, 1}, {1, 4, 1}, {0, 2, 2}, {2, 4, 2}, {3, 4, 3},
        {1, 1, 3}, {3, 1, 3}, {0, 0, 4}, {2, 0, 4}, {4, 0, 4}, {4, 2, 4}, {4, 4, 4}, {3, 3, 3},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.ring, ChooseRing(c.row, c.col)) << c.row << "," << c.col;
        EXPECT_GE(RingIndexOf(c.ring, 5 * c.row + c.col), 0);
    }
}

TEST(SnarlRings, AStepMovesEveryCodeOfTheRingOneCell)
{
    // All 25 codes differ, so a code that lands in the wrong cell cannot go unnoticed.
    const char start[] = "ABCDEFGHIJKLMNOPQRSTUVWX0";
    for (int r = 1; r <= RingCount; ++r)
    {
        SCOPED_TRACE(r);
        char board[CellCount + 1];
        // The size includes the closing zero, which the string comparisons below need.
        std::memcpy(board, start, sizeof board);
        RotateRing(board, r, StepClockwise);
        for (int i = 0; i < CellCount; ++i)
        {
            const int k = RingIndexOf(r, i);
            // A cell on the ring takes the code from one index back; a cell off the ring (k < 0)
            // keeps its own. Adding the length minus 1 steps back without a negative modulus: in
            // ring 1, index 0 takes from (0 + 3) % 4 = 3.
            const int from = k < 0 ? i : RingCell(r, (k + RingLength(r) - 1) % RingLength(r));
            EXPECT_EQ(start[from], board[i]) << "cell " << i;
        }
        RotateRing(board, r, StepCounterClockwise);
        EXPECT_STREQ(start, board);
        for (int k = 0; k < RingLength(r); ++k)
            RotateRing(board, r, StepClockwise);
        EXPECT_STREQ(start, board) << "4 x ring steps go round once";
        RotateRing(board, r, StepNone);
        EXPECT_STREQ(start, board);
    }
    char board[CellCount + 1];
    // The loop above relies on RingCell for its expectations, so ring 1 is checked once more with
    // cells written out by hand.
    std::memcpy(board, start, sizeof board);
    RotateRing(board, 1, StepClockwise);
    // Ring 1 is 3, 4, 9, 8: the top corner takes cell 3's code.
    EXPECT_EQ('D', board[4]);
    EXPECT_EQ('E', board[9]);
    EXPECT_EQ('J', board[8]);
    EXPECT_EQ('I', board[3]);
}

TEST(SnarlRelease, HalfAPitchMakesNoStepAndOnePixelMoreDoes)
{
    struct
    {
        // The offset is how far the decision die is from home. In rings 2 to 4 right means
        // clockwise and left the other way. In ring 1 that die is a corner and moves right in both
        // senses, so only up (clockwise) or down can tell them apart. The odd pitch 35 halves to
        // 17 in whole numbers, so 18 makes a step and 17 does not.
        int ring, dx, dy, pitch, step;
    } cases[] = {
        {1, 0, 17, 34, StepNone},
        {1, 0, 18, 34, StepCounterClockwise},
        {1, 0, -17, 34, StepNone},
        {1, 0, -18, 34, StepClockwise},
        {1, 30, 0, 34, StepNone}, // ring 1 looks only up and down
        {2, 17, 0, 34, StepNone},
        {2, 18, 0, 34, StepClockwise},
        {3, -18, 0, 34, StepCounterClockwise},
        {4, -17, 0, 34, StepNone},
        {4, 0, -30, 34, StepNone}, // rings 2-4 look only across
        {2, 18, 0, 35, StepClockwise},
        {2, 17, 0, 35, StepNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.step, ReleaseStep(c.ring, c.dx, c.dy, c.pitch, c.pitch))
            << "ring " << c.ring << " offset " << c.dx << "," << c.dy << " pitch " << c.pitch;
}

TEST(SnarlDrag, TheRingBoxReachesRingPlusOnePitchesFromTheRingsCentre)
{
    for (int r = 1; r <= RingCount; ++r)
    {
        const int reach = (r + 1) * kPitch;
        // The rings hang from the shared top corner, so a smaller ring has its centre higher: ring
        // 1 three pitches above the board's centre, ring 4 right on it.
        const int ringCy = kCy - (4 - r) * kPitch;
        // The edge itself still belongs to the box. For ring 1 the reach is 68 pixels: 68 is
        // inside and 69 is outside.
        EXPECT_FALSE(IsOutsideRingBox(r, kCx + reach, ringCy, kCx, kCy, kPitch, kPitch)) << r;
        EXPECT_TRUE(IsOutsideRingBox(r, kCx + reach + 1, ringCy, kCx, kCy, kPitch, kPitch)) << r;
        EXPECT_TRUE(IsOutsideRingBox(r, kCx - reach - 1, ringCy, kCx, kCy, kPitch, kPitch)) << r;
        EXPECT_FALSE(IsOutsideRingBox(r, kCx, ringCy - reach, kCx, kCy, kPitch, kPitch)) << r;
        EXPECT_TRUE(IsOutsideRingBox(r, kCx, ringCy + reach + 1, kCx, kCy, kPitch, kPitch)) << r;
    }
}

TEST(SnarlDrag, PartsSplitTheRingIntoSidesAndMiddle)
{
    // Ring 2 is centred at (cx, cy - 2 pitches); its side parts start a pitch from cx.
    const int ringCy = kCy - 2 * kPitch;
    struct
    {
        // The grab offset is added to the pointer before the part is chosen, so 20 + 15 = 35 lies
        // beyond the 34 of one pitch and falls in the right part. In the middle the ring's centre
        // line still counts as upper.
        int px, py, grabX, grabY, part;
    } cases[] = {
        {kCx + 35, ringCy, 0, 0, PartRight},
        {kCx + 34, ringCy, 0, 0, PartUpper},
        {kCx - 35, ringCy, 0, 0, PartLeft},
        {kCx - 34, ringCy + 1, 0, 0, PartLower},
        {kCx, ringCy, 0, 0, PartUpper},
        {kCx, ringCy + 1, 0, 0, PartLower},
        {kCx + 20, ringCy, 15, 0, PartRight}, // the grabbed die's point, not the pointer
        {kCx, ringCy - 5, 0, 6, PartLower},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.part, DragPart(2, c.px, c.py, c.grabX, c.grabY, kCx, kCy, kPitch, kPitch, 5))
            << c.px - kCx << "," << c.py - ringCy;
}

TEST(SnarlDrag, SenseAndTravelFollowThePart)
{
    struct
    {
        // dx and dy are the pointer's move. The upper and lower parts look only at dx, the sides
        // only at dy, and the travel is its size without the sign. Clockwise is right in the upper
        // part, down on the right, left in the lower part and up on the left. No move along the
        // part's own axis gives travel 0 and not clockwise.
        int part, dx, dy, clockwise, travel;
    } cases[] = {
        {PartUpper, 3, 7, 1, 3},   {PartUpper, -3, 0, 0, 3}, {PartRight, 2, 5, 1, 5},  {PartRight, 9, -5, 0, 5},
        {PartLower, -4, 1, 1, 4},  {PartLower, 4, 0, 0, 4},  {PartLeft, 1, -6, 1, 6},  {PartLeft, 0, 6, 0, 6},
        {PartUpper, 0, 9, 0, 0},
    };
    for (const auto& c : cases)
    {
        // The pointer was at (100, 100) before; only the difference from it counts.
        EXPECT_EQ(c.clockwise, IsDragClockwise(c.part, 100 + c.dx, 100 + c.dy, 100, 100)) << c.part;
        EXPECT_EQ(c.travel, DragTravel(c.part, 100 + c.dx, 100 + c.dy, 100, 100)) << c.part;
    }
    // The pointer is 500 pixels right of the centre, far beyond ring 1's reach of 68, so the frame
    // asks for a release.
    const DragFrame out = PlanDragFrame(1, kCx + 500, kCy, kCx, kCy, 0, 0, kCx, kCy, kPitch, kPitch, 5);
    EXPECT_TRUE(out.release);
    // The pointer is 30 pixels above ring 4's centre and within a pitch sideways, which makes it
    // the upper part. It moved 4 to the right, hence travel 4 and clockwise.
    const DragFrame in = PlanDragFrame(4, kCx + 4, kCy - 30, kCx, kCy - 30, 0, 0, kCx, kCy, kPitch, kPitch, 5);
    EXPECT_FALSE(in.release);
    EXPECT_EQ(PartUpper, in.part);
    EXPECT_EQ(4, in.travel);
    EXPECT_TRUE(in.clockwise);
}

TEST(SnarlDrag, StateAndStepThresholds)
{
    // The top corner die shows which way the ring stands: right of the centre is turned clockwise,
    // left is counter-clockwise. Exactly at home the position says nothing, so the sense of the
    // drag in the last argument decides.
    EXPECT_TRUE(IsRingTurnedClockwise(kCx + 1, kCx, 0));
    EXPECT_FALSE(IsRingTurnedClockwise(kCx, kCx, 0));
    EXPECT_TRUE(IsRingTurnedClockwise(kCx, kCx, 1));
    EXPECT_FALSE(IsRingTurnedClockwise(kCx - 1, kCx, 1));

    // The offset is the first die's height above (negative) or below its home. A step needs more
    // than a whole pitch, and only in the direction that goes with the drag: up for clockwise,
    // down for counter-clockwise.
    EXPECT_EQ(StepNone, DragStep(1, -kPitch, kPitch));
    EXPECT_EQ(StepClockwise, DragStep(1, -kPitch - 1, kPitch));
    EXPECT_EQ(StepNone, DragStep(1, kPitch + 5, kPitch));
    EXPECT_EQ(StepNone, DragStep(0, kPitch, kPitch));
    EXPECT_EQ(StepCounterClockwise, DragStep(0, kPitch + 1, kPitch));
    EXPECT_EQ(StepNone, DragStep(0, -kPitch - 5, kPitch));
}

TEST(SnarlDrag, CornerDiceTurnBackAlongTheSideTheyLeftBy)
{
    int dx, dy;
    // Ring 1's first die (cell 3) is a corner: up and right toward cell 4
    // clockwise, down and right toward cell 8 counter-clockwise.
    RingDieMotion(1, 0, 1, 1, &dx, &dy);
    EXPECT_EQ(1, dx);
    EXPECT_EQ(-1, dy);
    RingDieMotion(1, 0, 0, 0, &dx, &dy);
    EXPECT_EQ(1, dx);
    EXPECT_EQ(1, dy);
    // Turned clockwise, a counter-clockwise drag takes it back toward home.
    RingDieMotion(1, 0, 0, 1, &dx, &dy);
    // This is the exact reverse of the first move (1, -1). If the drag's sense alone decided, the
    // die would go (1, 1) toward cell 8 and never come back to its place.
    EXPECT_EQ(-1, dx);
    EXPECT_EQ(1, dy);
    // A side die (ring 2, cell 3) moves along its side either way.
    RingDieMotion(2, 1, 1, 0, &dx, &dy);
    EXPECT_EQ(1, dx);
    EXPECT_EQ(-1, dy);
    RingDieMotion(2, 1, 0, 1, &dx, &dy);
    EXPECT_EQ(-1, dx);
    EXPECT_EQ(1, dy);
}

// Dice of a ring dragged pixel by pixel as the scene does: after one pitch
// every die stands on the next cell's place, and every further pitch makes
// one step with the dice back home.
struct RingOnBoard
{
    int ring;
    // The dice's present places, indexed by their order on the ring. They move with the drag,
    // while the home places below stay fixed and the board holds only codes.
    int x[MaxRingLength], y[MaxRingLength];
    int homeX[MaxRingLength], homeY[MaxRingLength];
    char board[CellCount + 1];
    int steps = 0;

    explicit RingOnBoard(int r) : ring(r)
    {
        std::memcpy(board, "ABCDEFGHIJKLMNOPQRSTUVWX0", sizeof board);
        for (int k = 0; k < RingLength(r); ++k)
        {
            const int cell = RingCell(r, k);
            CellPosition(cell / 5, cell % 5, kX0, kY0, kPitch, kPitch, &homeX[k], &homeY[k]);
            x[k] = homeX[k];
            y[k] = homeY[k];
        }
    }
    int TopCornerX() const { return x[RingIndexOf(ring, TopCornerCell)]; }
    // Moves every die by d pixels, then makes a step if the ring went beyond a pitch.
    void Drag(int clockwise, int d)
    {
        // Read once before any die moves and used for all of them. Read again inside the loop, it
        // could change as soon as the top corner die had moved, and the corners would part from
        // the rest.
        const int turned = IsRingTurnedClockwise(TopCornerX(), kCx, clockwise);
        for (int k = 0; k < RingLength(ring); ++k)
        {
            int dx, dy;
            RingDieMotion(ring, k, clockwise, turned, &dx, &dy);
            x[k] += d * dx;
            y[k] += d * dy;
        }
        // Index 0 is the ring's left corner, which rises in a clockwise drag and sinks in the
        // other. The step comes at pixel 35, not 34, because the offset must exceed the pitch.
        const int step = DragStep(clockwise, y[0] - homeY[0], kPitch);
        if (step != StepNone)
        {
            RotateRing(board, ring, step);
            ++steps;
            // The codes have moved on one cell, so the dice must go home in the same step; left
            // where they are, they would show the turn twice.
            for (int k = 0; k < RingLength(ring); ++k)
            {
                x[k] = homeX[k];
                y[k] = homeY[k];
            }
        }
    }
};

TEST(SnarlDrag, DraggingAPitchBringsEveryDieOntoItsNeighboursPlace)
{
    for (int r = 1; r <= RingCount; ++r)
        for (int clockwise = 0; clockwise <= 1; ++clockwise)
        {
            SCOPED_TRACE(std::to_string(r) + (clockwise ? " clockwise" : " counter-clockwise"));
            RingOnBoard ring(r);
            const int n = RingLength(r);
            // Exactly one pitch, which is not yet a step, so the dice can be compared with their
            // neighbours' homes before they are put back.
            for (int i = 0; i < kPitch; ++i)
                ring.Drag(clockwise, 1);
            EXPECT_EQ(0, ring.steps);
            for (int k = 0; k < n; ++k)
            {
                // The neighbour in the direction of the drag, with the wrap at both ends. Adding n
                // - 1 avoids a negative modulus at die 0.
                const int to = clockwise ? (k + 1) % n : (k + n - 1) % n;
                EXPECT_EQ(ring.homeX[to], ring.x[k]) << "die " << k;
                EXPECT_EQ(ring.homeY[to], ring.y[k]) << "die " << k;
            }
            ring.Drag(clockwise, 1);
            EXPECT_EQ(1, ring.steps);
            // Each step uses up 35 pixels because the dice go home after it, so 70 more make
            // exactly two further steps.
            for (int i = 0; i < 2 * (kPitch + 1); ++i)
                ring.Drag(clockwise, 1);
            EXPECT_EQ(3, ring.steps) << "three cells make three steps";
            char expected[CellCount + 1];
            std::memcpy(expected, "ABCDEFGHIJKLMNOPQRSTUVWX0", sizeof expected);
            for (int s = 0; s < 3; ++s)
                RotateRing(expected, r, clockwise ? StepClockwise : StepCounterClockwise);
            EXPECT_STREQ(expected, ring.board);
        }
}

TEST(SnarlDrag, ADragTurnedBackReturnsTheDiceHome)
{
    RingOnBoard ring(3);
    for (int i = 0; i < 20; ++i)
        ring.Drag(1, 1);
    // The ring still stands turned clockwise, so the corner dice retrace their way. 20 pixels stay
    // below the pitch of 34, so no step puts them home early and the return is the drag's own
    // doing.
    for (int i = 0; i < 20; ++i)
        ring.Drag(0, 1);
    EXPECT_EQ(0, ring.steps);
    for (int k = 0; k < RingLength(3); ++k)
    {
        EXPECT_EQ(ring.homeX[k], ring.x[k]) << k;
        EXPECT_EQ(ring.homeY[k], ring.y[k]) << k;
    }
    // A drag of less than half a cell, released: no step.
    for (int i = 0; i < 17; ++i)
        ring.Drag(1, 1);
    // The release is judged by the die on the decision cell. 17 pixels are exactly half the pitch
    // and do nothing; the pixel added below makes it 18 and a clockwise step.
    const int k3 = RingIndexOf(3, DecisionCell);
    EXPECT_EQ(StepNone, ReleaseStep(3, ring.x[k3] - ring.homeX[k3], ring.y[k3] - ring.homeY[k3], kPitch, kPitch));
    ring.Drag(1, 1);
    EXPECT_EQ(StepClockwise,
              ReleaseStep(3, ring.x[k3] - ring.homeX[k3], ring.y[k3] - ring.homeY[k3], kPitch, kPitch));
}

TEST(SnarlSolved, EveryCellMustShowTheTargetsCode)
{
    const char target[] = "ABCDEFGHIJKLMNOPQRSTUVWX0";
    char play[CellCount + 1];
    std::memcpy(play, target, sizeof play);
    EXPECT_TRUE(IsBoardSolved(play, target));
    RotateRing(play, 4, StepClockwise);
    EXPECT_FALSE(IsBoardSolved(play, target));
    // Puts the ring back first, so that the next check differs from the target in a single cell.
    // Cell 24 is the last one, which a comparison that stops early would miss.
    RotateRing(play, 4, StepCounterClockwise);
    play[24] = '1';
    EXPECT_FALSE(IsBoardSolved(play, target));
    // Without a play board the answer is simply not solved.
    EXPECT_FALSE(IsBoardSolved(nullptr, target));
}

TEST(SnarlCelebration, PeriodsAndTheColourCycle)
{
    const int periods[5] = {25, 50, 76, 101, 127};
    for (int draw = 0; draw < 5; ++draw)
        EXPECT_EQ(periods[draw], CelebrationPeriod(draw)) << draw;
    // The colour goes up by one and the face stays, until colour 4 wraps to 0 and the face moves
    // on, with 6 going back to 1.
    struct
    {
        DieLook from;
        DieLook to;
    } steps[] = {
        {{0, 3}, {1, 3}}, {{3, 6}, {4, 6}}, {{4, 2}, {0, 3}}, {{4, 6}, {0, 1}},
    };
    for (const auto& s : steps)
    {
        const DieLook next = NextCelebrationLook(s.from);
        EXPECT_EQ(s.to.colour, next.colour) << s.from.colour << "/" << s.from.face;
        EXPECT_EQ(s.to.face, next.face) << s.from.colour << "/" << s.from.face;
    }
    // Every look comes round again after 30 steps.
    DieLook look = {2, 5};
    std::set<int> seen;
    for (int i = 0; i < 30; ++i)
    {
        // Faces stay below 10, so colour * 10 + face is different for each look. 5 colours times 6
        // faces are 30 looks, so 30 entries mean that none came twice before the cycle closed.
        seen.insert(look.colour * 10 + look.face);
        look = NextCelebrationLook(look);
    }
    EXPECT_EQ(30u, seen.size());
    EXPECT_EQ(2, look.colour);
    EXPECT_EQ(5, look.face);
}

TEST(SnarlBestScore, OnlyABeatenBestAboveZeroIsANewBest)
{
    // A score is stored when it is higher than the best. It is a new best only if there was one
    // above 0 to beat, so the first score of 1000 is stored without counting as one, and 0 against
    // 0 does neither.
    struct
    {
        const char* what;
        int score;
        int best;
        int store;
        int newBest;
    } cases[] = {
        {"no best stored", 1000, 0, 1, 0},
        {"a beaten best above 0", 2000, 1000, 1, 1},
        {"equal", 1000, 1000, 0, 0},
        {"below", 1000, 3000, 0, 0},
        {"nothing solved", 0, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        const BestScoreOutcome outcome = CompareWithBest(c.score, c.best);
        EXPECT_EQ(c.store, outcome.store) << c.what;
        EXPECT_EQ(c.newBest, outcome.newBest) << c.what;
    }
}
} // namespace
