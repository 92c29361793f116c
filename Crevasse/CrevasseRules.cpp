/*
 * Holds the rules, the screen positions and the dice's movement, and keeps no state of its own:
 * callers pass in the board, tally or motion. ColumnDropHeight picks the landing height, StartDrop
 * takes it, and repeated StepMotion calls lead the die to StepLanded. The resulting board goes
 * through EvaluateBoard, and TakeEvaluation folds that result into the running tally. Undo uses
 * the same stepping in reverse, back to the position StartDrop saved.
 */
#include "CrevasseRules.h"

namespace
{
const CrevasseRules::Place kNoPlace = {-1, -1};

int InRange(int value, int count)
{
    return value >= 0 && value < count;
}

// The gap never holds a die, whatever its cell contains. The indexes are not checked, so callers
// test the range first.
int Holds(const CrevasseRules::Board& board, int height, int column)
{
    return !CrevasseRules::IsGap(height, column) && board.cells[height][column].face > 0;
}

// One shared property is enough: two dice of different colours still clash when their faces match.
int Clashes(CrevasseRules::Cell a, CrevasseRules::Cell b)
{
    return a.colour == b.colour || a.face == b.face;
}

// A held cell or the gap, for full rows and columns.
int Filled(const CrevasseRules::Board& board, int height, int column)
{
    return CrevasseRules::IsGap(height, column) || Holds(board, height, column);
}

void Stop(CrevasseRules::Motion& m)
{
    m.vx = CFix();
    m.vy = CFix();
}

// Horizontal speed from x toward the mark.
CFix Toward(CFix x, CFix mark)
{
    return CFix(x > mark ? -CrevasseRules::DieSpeed : CrevasseRules::DieSpeed);
}

// Moving along the lane and at (or past) the mark, within a pixel.
int AtMarkX(const CrevasseRules::Motion& m, CFix mark)
{
    const CFix one(1);
    return (m.vx.raw < 0 && m.x <= mark + one) || (m.vx.raw > 0 && m.x >= mark - one);
}
} // namespace

char CrevasseRules::DieLetter(int index)
{
    return static_cast<char>('A' + (InRange(index, DiceCount) ? index : 0));
}

// The face advances with each letter and the colour after every FaceCount letters: 'A' is colour
// 0, face 1. A letter outside the set is read as 'A'.
CrevasseRules::Cell CrevasseRules::SetFromId(char letter)
{
    int index = letter - 'A';
    if (!InRange(index, DiceCount))
        index = 0;
    return {index / FaceCount, index % FaceCount + 1};
}

// Goes through the colours of one face before the next face. The last colour with face 1 leads to
// colour 0 with face 2, and the last face wraps to 1.
CrevasseRules::Cell CrevasseRules::NextCycleColour(Cell die)
{
    if (die.colour >= 0 && die.colour < ColourCount - 1)
        return {die.colour + 1, die.face};
    return {0, die.face % FaceCount + 1};
}

// Draws are held to 0-4, giving periods 25, 50, 76, 101 and 127; the integer division does the
// rounding down.
int CrevasseRules::CyclePeriod(int draw)
{
    if (draw < 0)
        draw = 0;
    if (draw > 4)
        draw = 4;
    // 25 + floor(25.6 x draw)
    return 25 + draw * 256 / 10;
}

int CrevasseRules::ColumnX(int column)
{
    return 310 + 45 * column;
}

// Height 0 is the bottom cell at y 513, and y shrinks upward, so height 4 is at 349.
int CrevasseRules::HeightY(int height)
{
    return 513 - 41 * height;
}

// The reserve has eight places to a row: place 9 is column 1, row 1, at x 294, y 214.
int CrevasseRules::ReserveX(int place)
{
    return 252 + 42 * (place % 8);
}

int CrevasseRules::ReserveY(int place)
{
    return 172 + 42 * (place / 8);
}

// Gives the cell the next die lands in, or -1 for a full or unknown column. colHeight is the next
// free height, not a count of dice: once a die has landed above the gap, the gap must be included,
// or the next die would get the same cell.
int CrevasseRules::ColumnDropHeight(const int colHeight[ColumnCount], int column)
{
    if (!InRange(column, ColumnCount))
        return -1;
    int height = colHeight[column] < 0 ? 0 : colHeight[column];
    if (column == GapColumn && height == GapHeight)
        height = GapHeight + 1;
    return height < HeightCount ? height : -1;
}

CrevasseRules::Board CrevasseRules::EmptyBoard()
{
    Board board;
    for (auto& row : board.cells)
        for (auto& cell : row)
            cell = {0, 0};
    return board;
}

int CrevasseRules::IsGap(int height, int column)
{
    return height == GapHeight && column == GapColumn;
}

int CrevasseRules::DiceOnBoard(const Board& board)
{
    int count = 0;
    for (int h = 0; h < HeightCount; ++h)
        for (int k = 0; k < ColumnCount; ++k)
            count += Holds(board, h, k);
    return count;
}

// Every die is compared with its eight neighbours, diagonals included. The score starts at 10,
// each die adds 10, and each pair that fits adds 20 from both sides. Two fitting dice away from
// the gap and the inner cells thus give 10 + 2 x (10 + 20) = 70.
CrevasseRules::Evaluation CrevasseRules::EvaluateBoard(const Board& board, int dropCount)
{
    Evaluation e;
    e.score = 10;
    e.outcome = Playing;
    e.selected = kNoPlace;
    e.conflicting = kNoPlace;
    int conflict = 0;

    for (int h = 0; h < HeightCount; ++h)
        for (int k = 0; k < ColumnCount; ++k)
        {
            if (!Holds(board, h, k))
                continue;
            const Cell die = board.cells[h][k];
            for (int nh = h - 1; nh <= h + 1; ++nh)
                for (int nk = k - 1; nk <= k + 1; ++nk)
                {
                    if (!InRange(nh, HeightCount) || !InRange(nk, ColumnCount))
                        continue;
                    if (nh == h && nk == k)
                        e.score += 10;
                    else if (Holds(board, nh, nk))
                    {
                        if (Clashes(die, board.cells[nh][nk]))
                        {
                            // The scan goes on after a clash, so the places reported are those of
                            // the last one found. The score is then incomplete, but TakeEvaluation
                            // ignores it for a lost board.
                            conflict = 1;
                            e.selected = {h, k};
                            e.conflicting = {nh, nk};
                        }
                        else
                            e.score += 20;
                    }
                    else if (IsGap(nh, nk))
                        e.score += 20;
                }
            // The nine inner cells, heights and columns 1 to 3, earn their die another 20.
            if (h >= 1 && h <= 3 && k >= 1 && k <= 3)
                e.score += 20;
        }

    e.fullRows = 0;
    e.fullCols = 0;
    for (int i = 0; i < HeightCount; ++i)
    {
        int row = 1;
        int col = 1;
        for (int j = 0; j < ColumnCount; ++j)
        {
            // The same pair of loops reads rows and, with the indexes swapped, columns; this
            // relies on HeightCount and ColumnCount being equal. The gap counts as filled, so its
            // row and column can be completed.
            row = row && Filled(board, i, j);
            col = col && Filled(board, j, i);
        }
        e.fullRows += row;
        e.fullCols += col;
    }
    e.score += 100 * (e.fullRows + e.fullCols);

    // The count of drops alone would crown a board whose last die is still
    // on its way: the win also needs every die on it.
    if (conflict)
        e.outcome = Lost;
    else if (dropCount == FullDropCount && DiceOnBoard(board) == DiceCount)
        e.outcome = Won;
    return e;
}

// Returns 1 only when a game in play has more full rows or columns than before. A loss leaves the
// tally untouched; a win changes only its score, adding WinBonus.
int CrevasseRules::TakeEvaluation(Tally& tally, const Evaluation& evaluation)
{
    if (evaluation.outcome == Lost)
        return 0;
    if (evaluation.outcome == Won)
    {
        tally.score = evaluation.score + WinBonus;
        return 0;
    }
    const int newLine = evaluation.fullCols > tally.fullCols || evaluation.fullRows > tally.fullRows;
    tally.fullRows = evaluation.fullRows;
    tally.fullCols = evaluation.fullCols;
    tally.score = evaluation.score;
    return newLine;
}

// The tests run from the most special case down, so their order matters: a won game shows the win
// message even when it also beats the best. With no stored best, a first game shows its own
// message, won or not.
CrevasseRules::Ending CrevasseRules::EndMessage(int firstGame, int won, int score, int best)
{
    // A first game shows its own message unless it beats a stored best.
    if (firstGame && !(best != 0 && score > best))
        return {MsgFirstGame, 38, 0, 0};
    if (won)
        return {MsgWon, 37, 0, 1};
    if (score > best)
        return {MsgNewBest, 37, 0, 0};
    if (score >= 3540)
        return {MsgBand3540, 79, 1, 0};
    if (score >= 3270)
        return {MsgBand3270, 79, 2, 0};
    if (score >= 2580)
        return {MsgBand2580, 79, 3, 0};
    if (score >= 1000)
        return {MsgFrom1000, 38, 0, 0};
    return {MsgBelow1000, 79, 4, 0};
}

// A die at rest in the reserve: its start is its present place, and -1 marks that it has no
// target.
CrevasseRules::Motion CrevasseRules::ResetMotion(CFix x, CFix y)
{
    Motion m;
    m.phase = PhaseToLane;
    m.x = x;
    m.y = y;
    Stop(m);
    m.moving = 0;
    m.onBoard = 0;
    m.inReserve = 1;
    m.startX = x;
    m.startY = y;
    m.targetHeight = -1;
    m.targetCol = -1;
    return m;
}

// Refuses a die that is moving or already on the board, and the -1 of ColumnDropHeight. The
// position saved here is where an undo brings the die back. inReserve stays 1 until the die lands.
int CrevasseRules::StartDrop(Motion& motion, int height, int column)
{
    if (motion.moving || motion.onBoard || !InRange(height, HeightCount) || !InRange(column, ColumnCount))
        return 0;
    motion.phase = PhaseToLane;
    motion.startX = motion.x;
    motion.startY = motion.y;
    motion.targetHeight = height;
    motion.targetCol = column;
    motion.vx = CFix();
    motion.vy = CFix(DieSpeed);
    motion.moving = 1;
    return 1;
}

int CrevasseRules::StartUndo(Motion& motion)
{
    if (motion.moving || !motion.onBoard)
        return 0;
    // The start position is left as StartDrop stored it, because the way back needs it. onBoard
    // also stays 1 until the die has reached the reserve.
    motion.phase = PhaseUpToLane;
    motion.vx = CFix();
    motion.vy = CFix(-DieSpeed);
    motion.moving = 1;
    motion.targetHeight = -1;
    motion.targetCol = -1;
    return 1;
}

// Only checks for arrival and turns the die; the caller has to add vx and vy to the position
// between calls. Each phase moves along one axis and ends within a pixel of its mark or past it,
// and the position is then set exactly on the mark so that no overshoot is carried on. The return
// value reports each turn or arrival once.
int CrevasseRules::StepMotion(Motion& m)
{
    if (!m.moving)
        return StepNone;
    const CFix one(1);
    const CFix lane(LaneY);
    switch (m.phase)
    {
    case PhaseToLane:
        if (m.vy.raw > 0 && m.y >= lane - one)
        {
            const CFix column(ColumnX(m.targetCol));
            Stop(m);
            m.y = lane;
            m.phase = PhaseAcross;
            // A die already level with its column still gets a speed to the right, since AtMarkX
            // needs a nonzero vx to report arrival; the next step then finds it at the mark.
            m.vx = Toward(m.x, column);
            return StepTurned;
        }
        break;
    case PhaseAcross:
    {
        const CFix column(ColumnX(m.targetCol));
        if (AtMarkX(m, column))
        {
            Stop(m);
            m.x = column;
            m.phase = PhaseIntoColumn;
            m.vy = CFix(DieSpeed);
            // Reported before the die descends, apart from the other turns, so the caller can act
            // at this point.
            return StepAboveColumn;
        }
        break;
    }
    case PhaseIntoColumn:
    {
        const CFix cell(HeightY(m.targetHeight));
        if (m.vy.raw > 0 && m.y >= cell - one)
        {
            Stop(m);
            m.y = cell;
            // The flags change only here, on arrival, so a die on its way down does not yet count
            // as being on the board.
            m.moving = 0;
            m.onBoard = 1;
            m.inReserve = 0;
            return StepLanded;
        }
        break;
    }
    case PhaseUpToLane:
        if (m.vy.raw < 0 && m.y <= lane + one)
        {
            Stop(m);
            m.y = lane;
            m.phase = PhaseBack;
            // The way back runs the drop in reverse: up to the lane, across to the saved x, then
            // up to the saved y.
            m.vx = Toward(m.x, m.startX);
            return StepTurned;
        }
        break;
    case PhaseBack:
        if (AtMarkX(m, m.startX))
        {
            Stop(m);
            m.x = m.startX;
            m.phase = PhaseIntoReserve;
            m.vy = CFix(-DieSpeed);
            return StepTurned;
        }
        break;
    case PhaseIntoReserve:
        // The reserve place is reached from below, so the test is for a y at or above the saved
        // one.
        if (m.vy.raw < 0 && m.y <= m.startY + one)
        {
            Stop(m);
            m.y = m.startY;
            m.moving = 0;
            m.onBoard = 0;
            m.inReserve = 1;
            return StepInReserve;
        }
        break;
    default:
        break;
    }
    return StepNone;
}
