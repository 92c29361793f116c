#pragma once

// The ring game's rules as plain functions: die codes, the diamond layout,
// the four rings and their rotations, the choice of a ring, the drag's part,
// sense and steps, the release decision and the solved test. Boards are the
// 25 die codes of a level, row-major (index 5 x row + column). Nothing here
// touches an actor, a device or the registry.
// Colour 0..4 and face 1..6 that a die of game 6 shows (both variants).
struct DieLook
{
    int colour;
    int face;
};

namespace SnarlRules
{
enum
{
    BoardSize = 5,
    CellCount = 25,
    RingCount = 4,
    MaxRingLength = 16,
    TopCornerCell = 4, // cell (0, 4), on every ring
    DecisionCell = 3   // cell (0, 3), on every ring: the release looks at it
};

// A code sets the colour of its letter range and the face within it; the
// fifth colour's six codes start at fifthColourFirst. Any other code keeps
// the colour and selects face (code - 'A') mod 6 + 1, the remainder taking
// the dividend's sign: a negative one leaves the face as it was.
void ApplyDieCode(DieLook* look, char code, char fifthColourFirst);
// The ring game's codes: '0'-'5' colour 4, 'A'-'F' 0, 'G'-'L' 1, 'M'-'R' 2, 'S'-'X' 3.
void SetCode(DieLook* look, char code);
// The code of a look: '0' + face - 1 for colour 4, else 'A' + 6 x colour + face - 1.
char GetCode(const DieLook& look);
int IsRingCode(char code);

// Where the die of a cell stands: x = x0 + (row + col) x colPitch,
// y = y0 - (col - row) x rowPitch. (0, 0) is the left corner, (0, 4) the top.
void CellPosition(int row, int col, int x0, int y0, int rowPitch, int colPitch, int* x, int* y);

// Ring 1..4 is the border of rows 0..ring, columns 4 - ring..4: 4 x ring
// cells, listed clockwise on screen from the ring's left corner.
int RingLength(int ring);
int RingCell(int ring, int k);
// The position of a cell in the ring, -1 when the cell is not on it.
int RingIndexOf(int ring, int cell);
// The innermost ring through a cell: the ring a press on its die takes.
int ChooseRing(int row, int col);

enum Step
{
    StepCounterClockwise = -1,
    StepNone = 0,
    StepClockwise = 1
};
// One step of the codes: clockwise each cell takes the code of the cell
// before it in ring order (the first the last's), counter-clockwise the
// code of the cell after it.
void RotateRing(char board[CellCount], int ring, int step);

// The release: the decision cell's offset from its home. Ring 1 looks at
// the vertical offset (up is clockwise), rings 2-4 at the horizontal one
// (right is clockwise); more than half a pitch makes a step.
int ReleaseStep(int ring, int offsetX, int offsetY, int rowPitch, int colPitch);

// The drag, per frame, in scene pixels. (cx, cy) is the play board's centre.
enum Part
{
    PartUpper,
    PartRight,
    PartLower,
    PartLeft
};
// The pointer beyond (ring + 1) pitches of the ring's centre either way.
int IsOutsideRingBox(int ring, int px, int py, int cx, int cy, int rowPitch, int colPitch);
// Which quarter of the ring the grabbed die's point lies in; rows is the
// board's row count.
int DragPart(int ring, int px, int py, int grabOffsetX, int grabOffsetY, int cx, int cy, int rowPitch,
             int colPitch, int rows);
// Pixels moved since the last frame: across in the upper and lower parts,
// up or down in the side parts.
int DragTravel(int part, int px, int py, int lastX, int lastY);
// Right in the upper part, down in the right, left in the lower, up in the
// left is clockwise; anything else counter-clockwise.
int IsDragClockwise(int part, int px, int py, int lastX, int lastY);
// The ring counts as turned clockwise while the top corner's die lies right
// of the centre (exactly on it too, for a clockwise drag).
int IsRingTurnedClockwise(int topCornerX, int cx, int clockwiseDrag);
// The direction (-1, 0 or 1 on each axis) die k of the ring moves in: a
// side die along its side, a corner die along the side toward its clockwise
// neighbour while the ring is turned clockwise, else toward its
// counter-clockwise neighbour, in the drag's sense.
void RingDieMotion(int ring, int k, int clockwiseDrag, int turnedClockwise, int* dx, int* dy);
// A step during the drag: the ring's first die more than one row pitch
// above its home after a clockwise drag, or below it after a
// counter-clockwise one.
int DragStep(int clockwiseDrag, int firstDieOffsetY, int rowPitch);

// What a drag frame does before the dice move.
struct DragFrame
{
    int release;   // the pointer left the ring's box: end the drag as a release
    int part;
    int travel;
    int clockwise;
};
DragFrame PlanDragFrame(int ring, int px, int py, int lastX, int lastY, int grabOffsetX, int grabOffsetY, int cx,
                        int cy, int rowPitch, int colPitch, int rows);

// Every cell shows the target's code.
int IsBoardSolved(const char play[CellCount], const char target[CellCount]);

// The celebration: a die's colour-cycling period in ticks for a draw of
// 0..4 (25, 50, 76, 101 or 127), and its next look: colour 4 becomes
// colour 0 with the next face (6 wraps to 1), any other the next colour.
int CelebrationPeriod(int draw);
DieLook NextCelebrationLook(const DieLook& look);

// What a solved level's score does to the stored best: stored when
// higher, and a new best to celebrate only when it beat a best above 0.
struct BestScoreOutcome
{
    int store;
    int newBest;
};
BestScoreOutcome CompareWithBest(int score, int storedBest);
} // namespace SnarlRules
