/*
 * Keeps the whole game position in one board record and answers the scene's questions about it.
 * Each placed piece is stored twice, as an index in its cell and as row and column in the piece,
 * and moves, arrivals and removals change both together. Rows and columns share one body through
 * Line and a horizontal flag. A game clears the board, places and deals the dice, then repeats
 * shifts, a search for triples, and the removal with its refill, which advances the two cursors.
 */
#include "GlissadeRules.h"

#include "CRecordKind.h"
#include "common/Random.h"

#include <cstdlib>

namespace GlissadeRules
{
namespace
{
// A line of the board: a row walked by column or a column walked by row.
struct Line
{
    int horizontal;
    int index; // the row or the column

    int& At(Board& b, int i) const { return horizontal ? b.cells.at[index][i] : b.cells.at[i][index]; }
    int At(const Board& b, int i) const { return horizontal ? b.cells.at[index][i] : b.cells.at[i][index]; }
};

Line LineOf(const Piece& p, int horizontal)
{
    return {horizontal, horizontal ? p.row : p.col};
}

int PlaceOf(const Piece& p, int horizontal)
{
    return horizontal ? p.col : p.row;
}

int OnBoard(int i)
{
    // One bound serves both directions because the board is square, 7 by 7.
    return i >= 0 && i < Cols;
}

int IsPlaced(const Board& b, int die)
{
    // The piece and the cell must name each other; a die in the reserve or on its way to the big
    // house has row -1 and fails here.
    if (die < 0 || die >= PieceCount)
        return 0;
    const Piece& p = b.pieces[die];
    return p.row >= 0 && p.row < Rows && p.col >= 0 && p.col < Cols && b.cells.at[p.row][p.col] == die;
}

// Walks from the die's cell one way: the direction is open when an empty
// cell comes before a blocker, a locked die or the edge.
int OpenBeyond(const Board& b, const Line& line, int from, int step)
{
    for (int i = from + step; OnBoard(i); i += step)
    {
        const int piece = line.At(b, i);
        // Movable dice are walked over, since the run carries them along: from column 2 with dice
        // in 3 and 4 and column 5 empty, right is open.
        if (piece == NoPiece)
            return 1;
        if (!IsMovable(b, piece))
            return 0;
    }
    return 0;
}

// Moves one cell only, however large delta is; its sign alone counts. All checks come before the
// first write, so a refused shift leaves the board as it was.
int Shift(Board& b, int die, int delta, int horizontal)
{
    if (delta == 0)
        return 1;
    if (!IsPlaced(b, die) || !IsMovable(b, die))
        return 0;
    const DiceRun run = FindRun(b, die, horizontal);
    const Line line = LineOf(b.pieces[die], horizontal);
    const int step = delta > 0 ? 1 : -1;
    const int beyond = step > 0 ? run.last + 1 : run.first - 1;
    if (!OnBoard(beyond) || line.At(b, beyond) != NoPiece)
        return 0;
    // From the leading end back, so each die moves into a cell just freed.
    const int lead = step > 0 ? run.last : run.first;
    const int tail = step > 0 ? run.first : run.last;
    // For a run in cells 2 to 4 moving up by one, 4 goes to 5, 3 to 4 and 2 to 3, then cell 2 is
    // emptied. Starting at the tail would overwrite the next die. The run holds at least the
    // pressed die, so the tail is reached.
    for (int i = lead;; i -= step)
    {
        const int piece = line.At(b, i);
        line.At(b, i + step) = piece;
        Piece& p = b.pieces[piece];
        (horizontal ? p.col : p.row) = i + step;
        if (i == tail)
            break;
    }
    line.At(b, tail) = NoPiece;
    return 1;
}

int Nearest(int position, int first)
{
    // Cell n reaches half a pitch either side of its centre.
    const int lowEdge = first - Pitch / 2;
    // Without this test a position far below the edge would give a negative cell: for columns the
    // edge is 239, and 190 would yield -1.
    if (position < lowEdge)
        return 0;
    const int n = (position - lowEdge) / Pitch;
    // For columns, x 284 gives 0, 285 gives 1, and 600 would give 7 and is held at 6.
    return n > Cols - 1 ? Cols - 1 : n;
}

int ModeShift(Board& b, int die, int position, int horizontal)
{
    if (!IsPlaced(b, die))
        return 0;
    const Piece& p = b.pieces[die];
    const int target = horizontal ? NearestColumn(position) : NearestRow(position);
    const int delta = target - PlaceOf(p, horizontal);
    // Shift reports success for delta 0, so that case is sorted out first: 1 here means that the
    // board changed.
    return delta != 0 && Shift(b, die, delta, horizontal);
}

// The caller keeps the third cell on the board; only the start cell's range is its concern, and
// nothing is checked here.
int TripleAt(const Board& b, int row, int col, int horizontal)
{
    int faces[3];
    for (int k = 0; k < 3; ++k)
    {
        const int piece = horizontal ? b.cells.at[row][col + k] : b.cells.at[row + k][col];
        if (piece == NoPiece || IsBlocker(piece))
            return 0;
        const Piece& p = b.pieces[piece];
        if (p.bArriving || p.bLeaving || p.bSpinning)
            return 0;
        faces[k] = p.shownFace;
    }
    return faces[0] == faces[1] && faces[1] == faces[2];
}

Triple MakeTriple(const Board& b, int row, int col, int horizontal)
{
    Triple t = {1, row, col, horizontal, 1};
    // The three cells must be occupied, which TripleAt has established before this is called.
    const int first = b.pieces[b.cells.at[row][col]].suit;
    for (int k = 1; k < 3; ++k)
    {
        int r, c;
        TripleCell(t, k, &r, &c);
        if (b.pieces[b.cells.at[r][c]].suit != first)
            t.sameSuit = 0;
    }
    return t;
}

void ClearPiece(Piece& p)
{
    const int kind = p.kind, suit = p.suit, face = p.face;
    p = Piece{};
    p.kind = kind;
    p.suit = suit;
    p.face = face;
    p.shownFace = face;
    // Zero is a valid row, column and piece index, so the cleared record needs -1 in these fields.
    p.row = p.col = -1;
    p.partner = p.handOver = NoPiece;
}

// The piece owns its cell from this moment, while its picture is still travelling, so no run can
// be pushed into that cell.
void Arrive(Board& b, int piece, int row, int col, int locked)
{
    Piece& p = b.pieces[piece];
    p.bArriving = 1;
    p.bResting = 0;
    p.bLeaving = 0;
    p.bLocked = locked;
    p.row = row;
    p.col = col;
    p.partner = NoPiece;
    b.cells.at[row][col] = piece;
}
} // namespace

int IsBlocker(int piece)
{
    return piece >= FirstBlocker && piece < PieceCount;
}

int IsMovable(const Board& b, int piece)
{
    // NoPiece is negative and fails too, which is what ends a run at an empty cell.
    return piece >= 0 && piece < FirstBlocker && !b.pieces[piece].bLocked;
}

int CellX(int col)
{
    return FirstCellX + Pitch * col;
}

int CellY(int row)
{
    return FirstCellY + Pitch * row;
}

int BigHouseX(int n)
{
    // Three slots to a row: slot 4 lies at x 79, y 248.
    return 33 + 46 * (n % 3);
}

int BigHouseY(int n)
{
    return 200 + 48 * (n / 3);
}

void ClearBoard(Board& b)
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            b.cells.at[r][c] = NoPiece;
    for (Piece& p : b.pieces)
        ClearPiece(p);
    b.reserveCursor = 0;
    b.blockerCursor = 0;
}

int OffBoardY(int piece)
{
    // Five dealt dice share each height: dice 0 to 4 wait at 265, 5 to 9 at 311, and 20 to 23 at
    // 449.
    return piece < BoardDiceCount ? 265 + Pitch * (piece / 5) : ReserveY;
}

void PlaceDiceOnBoard(Board& b)
{
    int next = 0;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
        {
            // Row 0 takes dice 0 to 2 in columns 1, 3 and 5, row 1 takes 3 to 6 in columns 0, 2, 4
            // and 6. No two dealt dice are side by side, so the deal itself holds no triple.
            // Skipped cells are not written, so the board must be cleared before.
            if ((r + c) % 2 == 0 || next >= BoardDiceCount)
                continue;
            b.cells.at[r][c] = next;
            b.pieces[next].row = r;
            b.pieces[next].col = c;
            ++next;
        }
}

void SetKind(Piece& p, int kind)
{
    p.kind = kind;
    // Kind 17 is suit 2 with face 6.
    p.suit = kind / 6;
    p.face = p.suit == BlockerSuit ? 1 : kind % 6 + 1;
    p.shownFace = p.face;
}

void DealKinds(Board& b)
{
    // 24 kinds three times over make 72 values, one for each die. Blockers are left out and get
    // their kind when they enter the board.
    FillRandomBag(KindCount, CopiesPerKind);
    for (int i = 0; i < DiceCount; ++i)
        SetKind(b.pieces[i], DrawFromRandomBag());
    ClearRandomBag();
}

int LeadsColumn(const Piece& p)
{
    // In the dealt pattern odd columns begin at row 0 and even ones at row 1, so exactly one die
    // of each column qualifies.
    return p.row == 0 || p.row == 1;
}

int DealPassed(int x)
{
    // The dice slide left from x 598. Column 5 ends at 492, so columns 0 to 5 all cross this mark;
    // column 6 stops at 538, and none follows it.
    return x <= 494;
}

int DealReached(int x, int col)
{
    return x <= CellX(col) + 1;
}

int NextDealColumn(int col)
{
    return col < Cols - 1 ? col + 1 : -1;
}

int RollSoundAfterColumn(int col)
{
    return col == 0 || col == 1 || col == 3;
}

int IsLastDealColumn(int col)
{
    return col == Cols - 1;
}

int AnyMove(const Moves& m)
{
    return m.canMoveUp || m.canMoveRight || m.canMoveDown || m.canMoveLeft;
}

Moves FindMoves(const Board& b, int die, int x, int y)
{
    Moves m = {};
    if (!IsPlaced(b, die))
        return m;
    const Piece& p = b.pieces[die];
    // Away from its cell, the die may always go back toward it.
    m.canMoveUp = y > CellY(p.row);
    // A die of column 0 dragged to x 270 may go left, back to 262, although no cell lies beyond.
    m.canMoveRight = x < CellX(p.col);
    m.canMoveDown = y < CellY(p.row);
    m.canMoveLeft = x > CellX(p.col);
    const Line row = LineOf(p, 1), col = LineOf(p, 0);
    if (!m.canMoveUp)
        m.canMoveUp = OpenBeyond(b, col, p.row, -1);
    if (!m.canMoveRight)
        m.canMoveRight = OpenBeyond(b, row, p.col, 1);
    if (!m.canMoveDown)
        m.canMoveDown = OpenBeyond(b, col, p.row, 1);
    if (!m.canMoveLeft)
        m.canMoveLeft = OpenBeyond(b, row, p.col, -1);
    return m;
}

int ChooseDragMode(const Moves& m, int x, int y, int anchorX, int anchorY)
{
    // The distance must exceed 8 px, so 9 is the first that counts. A sideways pull in a closed
    // direction does not block the column test below.
    if ((x - anchorX > 8 && m.canMoveRight) || (anchorX - x > 8 && m.canMoveLeft))
        return DragRow;
    if ((y - anchorY > 8 && m.canMoveDown) || (anchorY - y > 8 && m.canMoveUp))
        return DragColumn;
    return DragUndecided;
}

int IsForcedRelease(int dragMode, int x, int y, int lastX, int lastY)
{
    // Only the drag's own axis is tested. The limits are the outer cell centres plus or minus half
    // a pitch: 262 - 23 and 538 + 23, and for columns 219 - 23 and 495 + 23.
    if (dragMode == DragRow)
        return std::abs(x - lastX) > 40 || x < 239 || x > 561;
    if (dragMode == DragColumn)
        return std::abs(y - lastY) > 40 || y < 196 || y > 518;
    return 0;
}

int NeedsModeShift(int dragMode, const Piece& p, int x, int y)
{
    if (dragMode == DragRow)
        return std::abs(x - CellX(p.col)) > Pitch;
    if (dragMode == DragColumn)
        return std::abs(y - CellY(p.row)) > Pitch;
    return 0;
}

int NearestColumn(int x)
{
    return Nearest(x, FirstCellX);
}

int NearestRow(int y)
{
    return Nearest(y, FirstCellY);
}

int ShiftRow(Board& b, int die, int delta)
{
    return Shift(b, die, delta, 1);
}

int ShiftColumn(Board& b, int die, int delta)
{
    return Shift(b, die, delta, 0);
}

int RowModeShift(Board& b, int die, int x)
{
    return ModeShift(b, die, x, 1);
}

int ColumnModeShift(Board& b, int die, int y)
{
    return ModeShift(b, die, y, 0);
}

DiceRun FindRun(const Board& b, int die, int horizontal)
{
    // First 0 and last -1 form an empty range, so a loop from first to last does nothing.
    if (!IsPlaced(b, die) || !IsMovable(b, die))
        return {0, -1};
    const Piece& p = b.pieces[die];
    const Line line = LineOf(p, horizontal);
    DiceRun run = {PlaceOf(p, horizontal), PlaceOf(p, horizontal)};
    // The bound is tested before the cell is read. Empty cells, blockers and locked dice all end
    // the run.
    while (OnBoard(run.first - 1) && IsMovable(b, line.At(b, run.first - 1)))
        --run.first;
    while (OnBoard(run.last + 1) && IsMovable(b, line.At(b, run.last + 1)))
        ++run.last;
    return run;
}

// Delta 0 is refused. A leading die already at x 538 may not go further right, whatever the flags
// say.
int RunMayMove(const Moves& m, int horizontal, int delta, int leadPosition)
{
    const int first = horizontal ? CellX(0) : CellY(0);
    const int last = horizontal ? CellX(Cols - 1) : CellY(Rows - 1);
    if (delta < 0)
        return (horizontal ? m.canMoveLeft : m.canMoveUp) && leadPosition > first;
    if (delta > 0)
        return (horizontal ? m.canMoveRight : m.canMoveDown) && leadPosition < last;
    return 0;
}

int FollowsRun(const Piece& p, int horizontal, int delta)
{
    return p.bResting || (!horizontal && delta > 0);
}

int MoveCost(const Cells& atPress, const Cells& atRelease)
{
    // Compares positions, not the path: a run dragged away and brought back to the same cells
    // costs nothing.
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            if (atPress.at[r][c] != atRelease.at[r][c])
                return ShiftCost;
    return 0;
}

int IsLost(int score, int triplePending)
{
    return score <= 0 && !triplePending;
}

Triple CheckTriples(const Board& b)
{
    // A line starts at cell 4 at the latest. With four equal faces in a row, the leftmost three
    // are reported.
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c + 2 < Cols; ++c)
            if (TripleAt(b, r, c, 1))
                return MakeTriple(b, r, c, 1);
    for (int c = 0; c < Cols; ++c)
        for (int r = 0; r + 2 < Rows; ++r)
            if (TripleAt(b, r, c, 0))
                return MakeTriple(b, r, c, 0);
    return Triple{0, 0, 0, 1, 0};
}

void TripleCell(const Triple& t, int k, int* row, int* col)
{
    *row = t.horizontal ? t.row : t.row + k;
    *col = t.horizontal ? t.col + k : t.col;
}

// Finds the dice through the cells, so it has to run before RemoveTriple empties or refills them.
void MarkTriple(Board& b, const Triple& t)
{
    for (int k = 0; k < 3; ++k)
    {
        int r, c;
        TripleCell(t, k, &r, &c);
        const int piece = b.cells.at[r][c];
        if (piece != NoPiece)
            b.pieces[piece].bResting = 0;
    }
}

// The order of the passes matters: the old dice are read out and their cells emptied before the
// refill writes new indices there, and the partners are linked last because Arrive resets them.
Removal RemoveTriple(Board& b, const Triple& t)
{
    Removal out = {{NoPiece, NoPiece, NoPiece}, {NoPiece, NoPiece, NoPiece}, NoPiece};
    for (int k = 0; k < 3; ++k)
    {
        int r, c;
        TripleCell(t, k, &r, &c);
        out.removed[k] = b.cells.at[r][c];
        b.cells.at[r][c] = NoPiece;
    }
    for (int k = 0; k < 3; ++k)
    {
        const int piece = out.removed[k];
        if (piece == NoPiece)
            continue;
        Piece& p = b.pieces[piece];
        p.bLeaving = 1;
        p.bResting = 0;
        p.bLocked = 0;
        // The piece gives up its cell here, so from now on IsPlaced fails for it.
        p.row = p.col = -1;
        p.partner = k < 2 ? out.removed[k + 1] : NoPiece;
    }
    for (int k = 0; k < 3; ++k)
    {
        int r, c;
        TripleCell(t, k, &r, &c);
        // The reserve holds 48 dice and gives three at a time, so it never runs out in the middle
        // of a triple. The first refill brings 24, 25 and 26, with 25 locked.
        if (b.reserveCursor < ReserveCount)
        {
            out.replacement[k] = BoardDiceCount + b.reserveCursor++;
            Arrive(b, out.replacement[k], r, c, k == 1);
        }
        else if (b.blockerCursor < BlockerCount && k == 1)
        {
            // 16 refills come from the reserve, and the other 8 of the 24 triples match the 8
            // blockers.
            out.replacement[k] = FirstBlocker + b.blockerCursor++;
            SetKind(b.pieces[out.replacement[k]], BlockerKind);
            Arrive(b, out.replacement[k], r, c, 1);
        }
    }
    for (int k = 0; k < 2; ++k)
        if (out.replacement[k] != NoPiece && out.replacement[k + 1] != NoPiece)
            b.pieces[out.replacement[k]].partner = out.replacement[k + 1];
    // With a blocker refill the first cell stays empty, so the hand-over goes to the middle piece.
    // With no replacement at all it is NoPiece.
    out.handOver = out.replacement[0] != NoPiece ? out.replacement[0] : out.replacement[1];
    if (out.removed[2] != NoPiece)
        b.pieces[out.removed[2]].handOver = out.handOver;
    return out;
}

int TriplesLeft(const Board& b)
{
    // Each refill moves the cursor by 3: at 6 there are 14 left.
    return (ReserveCount - b.reserveCursor) / 3;
}

TripleScore ScoreTriple(int sameSuit, int triplesTaken, int gameOver)
{
    if (gameOver)
        return {0, 0, 0, 0};
    // The count must already include the triple being scored. The last one in a single suit yields
    // 200 points plus the bonus of 1000.
    const int allTaken = triplesTaken == TripleCount;
    return {sameSuit ? TriplePointsOneSuit : TriplePointsMixed, allTaken ? WinBonus : 0, allTaken, allTaken};
}

EndMessage ChooseEndMessage(int firstGame, int score, int storedBest, int rankAll, int rankPlayer)
{
    // The entries do not follow the numeric order of EndPicture: the list begins with 4, then 3.
    // Sorting it would change which picture stands at each position.
    const int pictures[] = {EndNoRecord, EndBestOfAll, EndBestOfPlayer, EndTopTenAll, EndTopTenPlayer, EndFirstGame};
    return CRecordKind::ChooseMessage(pictures, firstGame, score, storedBest, rankAll, rankPlayer);
}
} // namespace GlissadeRules
