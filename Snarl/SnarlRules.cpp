/*
 * Works out the ring game's board and drag arithmetic without keeping state: input comes in as
 * arguments, and results go back as values or through the pointers passed in. A fixed table of
 * ring cells drives the rotations, the cell searches and each die's direction. PlanDragFrame
 * settles one frame of a drag, and RingDieMotion turns its sense into a direction per die.
 * DragStep and ReleaseStep yield the step value that RotateRing takes.
 */
#include "SnarlRules.h"

#include <cstdlib>

namespace SnarlRules
{
namespace
{
// The four rings in ring order, one table, ring r starting at kRingStart[r - 1].
const int kRingCells[40] = {
    3, 4, 9, 8,
    2, 3, 4, 9, 14, 13, 12, 7,
    1, 2, 3, 4, 9, 14, 19, 18, 17, 16, 11, 6,
    0, 1, 2, 3, 4, 9, 14, 19, 24, 23, 22, 21, 20, 15, 10, 5,
};
const int kRingStart[RingCount] = {0, 4, 12, 24};

int IsRing(int ring)
{
    return ring >= 1 && ring <= RingCount;
}

int Sign(int v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// Screen direction from cell a to its ring neighbour b: one pitch on each axis.
void StepDirection(int a, int b, int* dx, int* dy)
{
    // Ring neighbours differ in row or column, not both, so a step is diagonal on screen: from 3
    // to 4 dRow is 0 and dCol 1, which gives (1, -1), right and up.
    int dRow = b / BoardSize - a / BoardSize;
    int dCol = b % BoardSize - a % BoardSize;
    *dx = Sign(dRow + dCol);
    *dy = Sign(dRow - dCol);
}
} // namespace

void ApplyDieCode(DieLook* look, char code, char fifthColourFirst)
{
    if (!look)
        return;
    const int c = static_cast<signed char>(code);
    if (c >= fifthColourFirst && c < fifthColourFirst + 6)
    {
        look->colour = 4;
        look->face = c - fifthColourFirst + 1;
        return;
    }
    if (c >= 'A' && c <= 'X')
    {
        look->colour = (c - 'A') / 6;
        look->face = (c - 'A') % 6 + 1;
        return;
    }
    // C++ keeps the dividend's sign; a negative frame is refused.
    const int frame = (c - 'A') % 6;
    if (frame >= 0)
        look->face = frame + 1;
}

void SetCode(DieLook* look, char code)
{
    ApplyDieCode(look, code, '0');
}

char GetCode(const DieLook& look)
{
    if (look.colour == 4)
        return static_cast<char>('0' + look.face - 1);
    return static_cast<char>('A' + 6 * look.colour + look.face - 1);
}

int IsRingCode(char code)
{
    return (code >= '0' && code <= '5') || (code >= 'A' && code <= 'X') ? 1 : 0;
}

void CellPosition(int row, int col, int x0, int y0, int rowPitch, int colPitch, int* x, int* y)
{
    if (x)
        *x = x0 + (row + col) * colPitch;
    if (y)
        *y = y0 - (col - row) * rowPitch;
}

int RingLength(int ring)
{
    return IsRing(ring) ? 4 * ring : 0;
}

int RingCell(int ring, int k)
{
    if (!IsRing(ring) || k < 0 || k >= RingLength(ring))
        return -1;
    return kRingCells[kRingStart[ring - 1] + k];
}

int RingIndexOf(int ring, int cell)
{
    for (int k = 0; k < RingLength(ring); ++k)
        if (RingCell(ring, k) == cell)
            return k;
    return -1;
}

int ChooseRing(int row, int col)
{
    // The tests run from the outside in, which gives the larger of row and 4 - col: cell (2, 3)
    // gives 2. The top corner (0, 4) would give 0 and falls through to ring 1.
    if (col == 0 || row == 4)
        return 4;
    if (col == 1 || row == 3)
        return 3;
    if (col == 2 || row == 2)
        return 2;
    return 1;
}

void RotateRing(char board[CellCount], int ring, int step)
{
    const int n = RingLength(ring);
    if (!board || n == 0 || step == StepNone)
        return;
    if (step == StepClockwise)
    {
        // The wrapped code is saved and the walk runs from the end down, so no code is overwritten
        // before it is read: ring 1 holding A, B, C, D becomes D, A, B, C.
        const char last = board[RingCell(ring, n - 1)];
        for (int k = n - 1; k > 0; --k)
            board[RingCell(ring, k)] = board[RingCell(ring, k - 1)];
        board[RingCell(ring, 0)] = last;
    }
    else
    {
        const char first = board[RingCell(ring, 0)];
        for (int k = 0; k < n - 1; ++k)
            board[RingCell(ring, k)] = board[RingCell(ring, k + 1)];
        board[RingCell(ring, n - 1)] = first;
    }
}

int ReleaseStep(int ring, int offsetX, int offsetY, int rowPitch, int colPitch)
{
    // Cell 3 is ring 1's left corner and moves right in either sense, so its height alone tells
    // them apart; on the wider rings it lies on a side and its x does. Exactly half a pitch is no
    // step: pitch 25 gives 12, and 13 is the first offset that counts.
    if (ring == 1)
    {
        const int half = rowPitch / 2;
        if (offsetY > half)
            return StepCounterClockwise;
        if (offsetY < -half)
            return StepClockwise;
        return StepNone;
    }
    const int half = colPitch / 2;
    if (offsetX > half)
        return StepClockwise;
    if (offsetX < -half)
        return StepCounterClockwise;
    return StepNone;
}

int IsOutsideRingBox(int ring, int px, int py, int cx, int cy, int rowPitch, int colPitch)
{
    // The rings share the top corner, so a ring one smaller has its centre one row pitch higher,
    // while x stays at cx.
    const int ringCentreY = cy - (4 - ring) * rowPitch;
    return std::abs(px - cx) > (ring + 1) * colPitch || std::abs(py - ringCentreY) > (ring + 1) * rowPitch ? 1 : 0;
}

int DragPart(int ring, int px, int py, int grabOffsetX, int grabOffsetY, int cx, int cy, int rowPitch,
             int colPitch, int rows)
{
    const int gx = px + grabOffsetX;
    if (gx > cx + ring * colPitch / 2)
        return PartRight;
    if (gx < cx - ring * colPitch / 2)
        return PartLeft;
    if (py + grabOffsetY > cy - (rows - ring - 1) * rowPitch)
        return PartLower;
    return PartUpper;
}

int DragTravel(int part, int px, int py, int lastX, int lastY)
{
    if (part == PartUpper || part == PartLower)
        return std::abs(px - lastX);
    return std::abs(py - lastY);
}

int IsDragClockwise(int part, int px, int py, int lastX, int lastY)
{
    switch (part)
    {
    case PartUpper:
        return px > lastX ? 1 : 0;
    case PartRight:
        return py > lastY ? 1 : 0;
    case PartLower:
        return px < lastX ? 1 : 0;
    case PartLeft:
        return py < lastY ? 1 : 0;
    }
    return 0;
}

int IsRingTurnedClockwise(int topCornerX, int cx, int clockwiseDrag)
{
    return topCornerX > cx || (clockwiseDrag && topCornerX == cx) ? 1 : 0;
}

void RingDieMotion(int ring, int k, int clockwiseDrag, int turnedClockwise, int* dx, int* dy)
{
    int mx = 0;
    int my = 0;
    const int n = RingLength(ring);
    if (n > 0 && k >= 0 && k < n)
    {
        const int cell = RingCell(ring, k);
        int nextX, nextY, prevX, prevY;
        StepDirection(cell, RingCell(ring, (k + 1) % n), &nextX, &nextY);
        StepDirection(cell, RingCell(ring, (k + n - 1) % n), &prevX, &prevY);
        // On a side the two neighbours lie in opposite directions, at a corner they do not. Cell 4
        // of ring 1 has next (1, 1) and previous (-1, 1), so it heads (1, 1) when the ring is
        // turned clockwise, else (1, -1), before the drag's sense is applied.
        const int corner = nextX != -prevX || nextY != -prevY;
        // The clockwise way along the side the die travels on.
        if (!corner || turnedClockwise)
        {
            mx = nextX;
            my = nextY;
        }
        else
        {
            mx = -prevX;
            my = -prevY;
        }
        if (!clockwiseDrag)
        {
            mx = -mx;
            my = -my;
        }
    }
    if (dx)
        *dx = mx;
    if (dy)
        *dy = my;
}

int DragStep(int clockwiseDrag, int firstDieOffsetY, int rowPitch)
{
    // The first die is the ring's left corner, which rises on a clockwise turn and sinks on the
    // other; screen y grows downward.
    if (clockwiseDrag && firstDieOffsetY < -rowPitch)
        return StepClockwise;
    if (!clockwiseDrag && firstDieOffsetY > rowPitch)
        return StepCounterClockwise;
    return StepNone;
}

DragFrame PlanDragFrame(int ring, int px, int py, int lastX, int lastY, int grabOffsetX, int grabOffsetY, int cx,
                        int cy, int rowPitch, int colPitch, int rows)
{
    DragFrame frame = {0, PartUpper, 0, 0};
    // The box comes first: on a release the other fields keep their defaults and say nothing about
    // the drag.
    if (IsOutsideRingBox(ring, px, py, cx, cy, rowPitch, colPitch))
    {
        frame.release = 1;
        return frame;
    }
    frame.part = DragPart(ring, px, py, grabOffsetX, grabOffsetY, cx, cy, rowPitch, colPitch, rows);
    frame.travel = DragTravel(frame.part, px, py, lastX, lastY);
    frame.clockwise = IsDragClockwise(frame.part, px, py, lastX, lastY);
    return frame;
}

int IsBoardSolved(const char play[CellCount], const char target[CellCount])
{
    if (!play || !target)
        return 0;
    for (int i = 0; i < CellCount; ++i)
    {
        // Both codes pass through a fresh look, so codes that give the same die compare equal: 'Y'
        // becomes colour 0, face 1 and matches 'A'. Reusing a look would let the previous cell
        // leak in.
        DieLook a = {0, 1};
        DieLook b = {0, 1};
        SetCode(&a, play[i]);
        SetCode(&b, target[i]);
        if (GetCode(a) != GetCode(b))
            return 0;
    }
    return 1;
}

// Multiplying before dividing keeps the fractions: draw 4 gives 104856 / 1024 = 102 and a period
// of 127, where 4 x 25 would give 125.
int CelebrationPeriod(int draw)
{
    // 25 ticks and 0.4 of a second per step of the draw, in whole ticks.
    return 25 + draw * 26214 / 1024;
}

DieLook NextCelebrationLook(const DieLook& look)
{
    if (look.colour == 4)
        return DieLook{0, look.face % 6 + 1};
    return DieLook{look.colour + 1, look.face};
}

BestScoreOutcome CompareWithBest(int score, int storedBest)
{
    BestScoreOutcome outcome = {0, 0};
    // A first score of 500 against 0 is stored without counting as a new best; a tie does nothing.
    if (score > storedBest)
    {
        outcome.store = 1;
        outcome.newBest = storedBest > 0 ? 1 : 0;
    }
    return outcome;
}
} // namespace SnarlRules
