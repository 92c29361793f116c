#pragma once

#include "CRecordKind.h"

// Glissade's rules as plain functions over one small board record: the deal,
// the directions a pressed die may go, the shifts of a run along its row or
// column, the nearest cell, the cost of a drag, the search for triples, their
// removal with the refill from the reserve and then with blockers, the points
// and the end message. The scene and its dice keep the record current; no
// function here touches an actor, a device or the registry.
namespace GlissadeRules
{
enum
{
    Rows = 7,
    Cols = 7,
    Pitch = 46,
    FirstCellX = 262, // column 0; column 6 lies at 538
    FirstCellY = 219, // row 0; row 6 lies at 495
    KindCount = 24,   // kind k: suit k / 6, face k % 6 + 1
    BlockerKind = 24,
    BlockerSuit = 4,
    CopiesPerKind = 3,
    BoardDiceCount = 24, // dice 0..23 are dealt
    ReserveCount = 48,   // dice 24..71 wait in the reserve, taken in order
    DiceCount = 72,
    BlockerCount = 8,
    FirstBlocker = 72, // pieces 72..79 are the blockers
    PieceCount = 80,
    TripleCount = 24,       // (24 + 48) / 3
    ReserveTriples = 16,    // refills the reserve allows
    OffBoardX = 598,        // the dice wait right of the board
    ReserveY = 357,
    StartScore = 200,
    ShiftCost = 10,
    TriplePointsMixed = 100,
    TriplePointsOneSuit = 200,
    WinBonus = 1000,
    NoPiece = -1
};

// What the rules know of a die or a blocker. The die keeps its flags here;
// shownFace is the face its picture shows now (GetDieFace), which the triple
// search reads: while a die spins it follows the spin frames.
struct Piece
{
    int kind;
    int suit;      // 0..3; BlockerSuit for a blocker
    int face;      // 1..6, the face it was given; 1 for a blocker
    int shownFace; // GetDieFace
    int row;       // board cell, -1 when none
    int col;
    int bResting; // may be pressed and moved
    int bSpinning;
    int bArriving; // a replacement or blocker on its way to its cell
    int bLeaving;  // a removed die on its way to the big house
    int bLocked;   // cannot move and stops runs
    int partner;   // the piece it hands on to in a chain, NoPiece when none
    int handOver;  // the piece the last removed die starts toward its cell
};

struct Cells
{
    int at[Rows][Cols]; // piece index, NoPiece for an empty cell
};

struct Board
{
    Cells cells;
    Piece pieces[PieceCount];
    int reserveCursor; // 0..48: next reserve die is 24 + reserveCursor
    int blockerCursor; // 0..8: next blocker is 72 + blockerCursor
};

int IsBlocker(int piece);
// Neither a blocker nor locked: a die a run may carry.
int IsMovable(const Board& b, int piece);
int CellX(int col);
int CellY(int row);
// Big-house slot n (the count of triples taken) for a leaving triple.
int BigHouseX(int n);
int BigHouseY(int n);

// ---- the deal ---------------------------------------------------------------
// Every cell empty, every piece off the board with its flags cleared (the
// kinds stay), both cursors 0.
void ClearBoard(Board& b);
// Where a die waits before the deal: dealt dice in a column right of the
// board, the reserve and the blockers on the reserve place.
int OffBoardY(int piece);
// The cells with row + col odd take dice 0, 1, 2, ... row by row.
void PlaceDiceOnBoard(Board& b);
// Each of the 72 dice in index order draws its kind from the program's value
// bag (every kind three times).
void DealKinds(Board& b);
void SetKind(Piece& p, int kind);
// The slide-in: the topmost die of a column leads it; past x 494 the next
// column starts, at its cell's x + 1 the column has arrived.
int LeadsColumn(const Piece& p);
int DealPassed(int x);
int DealReached(int x, int col);
// The column to start after col, -1 after the last.
int NextDealColumn(int col);
// The several-dice roll plays as columns 1, 2 and 4 start.
int RollSoundAfterColumn(int col);
int IsLastDealColumn(int col);

// ---- moves ------------------------------------------------------------------
struct Moves
{
    int canMoveUp;
    int canMoveRight;
    int canMoveDown;
    int canMoveLeft;
};
int AnyMove(const Moves& m);
// The directions the die at (x, y) may go: back toward its cell when it is
// away from it, and along its row and column wherever an empty cell lies
// beyond its run before a blocker, a locked die or the edge.
Moves FindMoves(const Board& b, int die, int x, int y);

enum DragMode
{
    DragRow = 0,
    DragColumn = 1,
    DragUndecided = 2
};
// The pointer leaves the undecided mode 8 px from the anchor in an allowed
// direction, a row before a column.
int ChooseDragMode(const Moves& m, int x, int y, int anchorX, int anchorY);
// A jump of more than 40 px in one frame, or a pointer off the board's
// strip, ends the drag as a release.
int IsForcedRelease(int dragMode, int x, int y, int lastX, int lastY);
// The dragged die is more than a pitch from its cell along the drag.
int NeedsModeShift(int dragMode, const Piece& p, int x, int y);
// The column or row nearest to x or y, 0..6.
int NearestColumn(int x);
int NearestRow(int y);

// Shift the run of movable dice holding the die one cell toward the sign of
// delta, board cells and the dice's cells alike. Refused (0, nothing moves)
// when the cell beyond the run is not an empty cell of the board; delta 0
// succeeds without change.
int ShiftRow(Board& b, int die, int delta);
int ShiftColumn(Board& b, int die, int delta);
// One shift toward the nearest cell of the die at x (row) or y (column);
// 1 when the board moved.
int RowModeShift(Board& b, int die, int x);
int ColumnModeShift(Board& b, int die, int y);

// Cells first..last along the die's row (horizontal) or column: the run of
// movable dice holding the die.
struct DiceRun
{
    int first;
    int last;
};
DiceRun FindRun(const Board& b, int die, int horizontal);
// Whether a run may follow the pointer by delta: the direction is allowed
// and its leading die (at leadPosition, x or y) has not reached the edge cell.
int RunMayMove(const Moves& m, int horizontal, int delta, int leadPosition);
// The dice of a run that follow the pointer: resting ones, and every one of
// a run moving down.
int FollowsRun(const Piece& p, int horizontal, int delta);

// A drag costs 10 when it left the board other than it found it at the press.
int MoveCost(const Cells& atPress, const Cells& atRelease);
// A release leaves the game lost at 0 points or below, unless the triple it
// formed is still to be scored.
int IsLost(int score, int triplePending);

// ---- triples ----------------------------------------------------------------
struct Triple
{
    int found;
    int row; // first cell
    int col;
    int horizontal;
    int sameSuit; // all three suits equal
};
// The first triple: rows top to bottom, each from the left, then columns left
// to right, each from the top. Three dice of equal shown face, none a blocker
// and none arriving, leaving or spinning; locked dice count.
Triple CheckTriples(const Board& b);
// Cell k (0..2) of a triple, left to right or top to bottom.
void TripleCell(const Triple& t, int k, int* row, int* col);
// The three dice of a marked triple rest no longer.
void MarkTriple(Board& b, const Triple& t);

struct Removal
{
    int removed[3];     // leaving, each the partner of the one before
    int replacement[3]; // arriving into the triple's cells, NoPiece when empty
    int handOver;       // what the last removed die starts toward its cell
};
// The triple's dice leave and the next three reserve dice take their cells,
// the middle one locked; once the reserve is used up a locked blocker takes
// the middle cell and the outer cells stay empty.
Removal RemoveTriple(Board& b, const Triple& t);
// The refills the reserve still allows: 16 down to 0.
int TriplesLeft(const Board& b);

// ---- points and the end -----------------------------------------------------
struct TripleScore
{
    int points; // counted in at 10 a frame unless immediate
    int bonus;  // added at once
    int immediate;
    int won;
};
// The triple that brings triplesTaken to 24 scores at once with the bonus and
// wins; nothing is scored once the game is over.
TripleScore ScoreTriple(int sameSuit, int triplesTaken, int gameOver);

// Items of the end-message entry, in its order.
enum EndPicture
{
    EndBestOfPlayer = 0, // E1
    EndTopTenAll = 1,    // E2
    EndTopTenPlayer = 2, // E3
    EndBestOfAll = 3,    // E0
    EndNoRecord = 4,     // E4
    EndFirstGame = 5     // E5
};
using namespace RecordCelebration;
typedef CRecordKind::Message EndMessage;
// firstGame: the player had no finished game; storedBest: the best score of
// this difficulty before this game; ranks 0..9 or -1.
EndMessage ChooseEndMessage(int firstGame, int score, int storedBest, int rankAll, int rankPlayer);
} // namespace GlissadeRules
