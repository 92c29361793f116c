/*
 * Works out the rules of a dice game on a board of five rows and five columns; the caller does the
 * drawing and playing. State lives in the Board and Sheet passed in, and small result structs say
 * what to throw, swap, show or sound. A row goes through RollRow up to MaxRolls times, then
 * ScoreRow while it is still current, then ScoreActiveRow, which saves the throw count and steps
 * on, and only then ResetRollControls, which zeroes that count. Undo runs backwards: UndoRow steps
 * back first, then UndoLastScore clears the row that has become current.
 */
#include "NonesuchRules.h"

#include "CRecordKind.h"

#include "Random.h"

namespace
{
typedef NonesuchRules R;

int IsPlace(int row, int col)
{
    return row >= 0 && row < R::Rows && col >= 0 && col < R::Cols;
}

// A die a gather can read: there, at rest, with a face and a colour.
int IsReadable(const R::Die& d)
{
    // The ranges, faces 1 to 6 and colours 0 to 4, are the same ones CycleColour runs through.
    return d.exists && !d.rolling && d.face >= 1 && d.face <= 6 && d.colour >= 0 && d.colour <= 4;
}

// Five values starting at (row, col), a step (dRow, dCol) apart.
int Gather(const R::Board& b, int row, int col, int dRow, int dCol, int faces, int out[5])
{
    // There is no range check here, so the callers test the row or column first. At an unreadable
    // die it returns 0 with out only partly filled, and the values must not be used.
    for (int i = 0; i < 5; ++i, row += dRow, col += dCol)
    {
        const R::Die& d = b.dice[row][col];
        if (!IsReadable(d))
            return 0;
        out[i] = faces ? d.face : d.colour;
    }
    return 1;
}

// Some die of the active row has the flag.
int AnyInRow(const R::Board& b, int R::Die::*flag)
{
    // With no active row the answer is 0, which also keeps currentRow from indexing past the board
    // after the fifth scoring.
    if (!R::IsRowActive(b))
        return 0;
    for (const R::Die& d : b.dice[b.currentRow])
        if (d.*flag)
            return 1;
    return 0;
}

// Counts a value only where it first occurs: 3, 5, 3 gives 2, because the last 3 finds the first
// one.
int CountDistinct(const int values[], int n)
{
    int count = 0;
    for (int i = 0; i < n; ++i)
    {
        int seen = 0;
        for (int j = 0; j < i && !seen; ++j)
            seen = values[j] == values[i];
        count += !seen;
    }
    return count;
}

// Both factors map a count of distinct values through the same table.
int Factor(int distinct)
{
    static const int kFactor[] = {0, 1, 2, 3, 4, 5};
    // Counts outside 0 to 5 give 0, which makes the whole line worth 0.
    return distinct >= 0 && distinct <= 5 ? kFactor[distinct] : 0;
}

// Column cells 5..9 over the first `rows` rows.
int ScoreColumns(const R::Board& b, R::Sheet& sheet, int rows, R::SheetChange& change)
{
    // GetColumnFaces and GetColumnColours need all five dice of a column to be readable, even in
    // rows not yet played, though only the first `rows` values count. On failure the columns
    // already done stay written and flagged in change.cells, and the 0 returned marks the change
    // as incomplete.
    for (int c = 0; c < R::Cols; ++c)
    {
        int faces[R::Rows], colours[R::Rows];
        if (!R::GetColumnFaces(b, c, faces) || !R::GetColumnColours(b, c, colours))
            return 0;
        sheet.cells[R::Rows + c] = R::MakeLine(faces, colours, rows);
        change.cells |= 1 << (R::Rows + c);
    }
    return 1;
}

int IsAtRest(const R::Die& d)
{
    return !d.rolling && !d.moving;
}

void ClearSelection(R::Board& b)
{
    b.selectedRow = b.selectedCol = -1;
}
} // namespace

// ---- the active row -------------------------------------------------------------

int NonesuchRules::IsRowActive(const Board& b)
{
    return b.currentRow >= 0 && b.currentRow < Rows;
}

int NonesuchRules::IsCurrentRowFalling(const Board& b)
{
    return AnyInRow(b, &Die::moving);
}

int NonesuchRules::IsCurrentRowRolling(const Board& b)
{
    return AnyInRow(b, &Die::rolling);
}

int NonesuchRules::IsCurrentRowLanded(const Board& b)
{
    // Unlike the falling and rolling tests, this one answers 1 with no active row, so all three
    // then agree that nothing is under way.
    if (!IsRowActive(b))
        return 1;
    for (const Die& d : b.dice[b.currentRow])
        if (!d.landed)
            return 0;
    return 1;
}

int NonesuchRules::IsAnyRowMoving(const Board& b)
{
    for (const auto& row : b.dice)
        for (const Die& d : row)
            if (d.moving)
                return 1;
    return 0;
}

int NonesuchRules::AllRowDiceHeld(const Board& b)
{
    if (!IsRowActive(b))
        return 0;
    for (const Die& d : b.dice[b.currentRow])
        if (!d.held)
            return 0;
    return 1;
}

int NonesuchRules::GetRowFaces(const Board& b, int faces[Cols])
{
    return IsRowActive(b) && Gather(b, b.currentRow, 0, 0, 1, 1, faces);
}

int NonesuchRules::GetRowColours(const Board& b, int colours[Cols])
{
    return IsRowActive(b) && Gather(b, b.currentRow, 0, 0, 1, 0, colours);
}

int NonesuchRules::GetColumnFaces(const Board& b, int c, int faces[Rows])
{
    return c >= 0 && c < Cols && Gather(b, 0, c, 1, 0, 1, faces);
}

int NonesuchRules::GetColumnColours(const Board& b, int c, int colours[Rows])
{
    return c >= 0 && c < Cols && Gather(b, 0, c, 1, 0, 0, colours);
}

// ---- the row cycle ----------------------------------------------------------------

int NonesuchRules::IsGameRunning(const Board& b)
{
    // The game counts as running from its first throw, where RollRow sets startCounted, until it
    // is over.
    return !b.gameOver && b.startCounted;
}

int NonesuchRules::CanRollRow(const Board& b, int rollState, int introRunning)
{
    // The row must be at rest even before the frame step has disabled Roll:
    // two commands can arrive between two frames.
    return !introRunning && !b.gameOver && rollState != ButtonDisabled && IsRowActive(b) &&
           b.rollCount < MaxRolls && !IsCurrentRowRolling(b) && !IsCurrentRowFalling(b) && !AllRowDiceHeld(b);
}

int NonesuchRules::CanScoreRow(const Board& b, int scoreState)
{
    // A button disabled while it is held down still sends its code on release.
    return !b.gameOver && scoreState != ButtonDisabled && IsRowActive(b) && b.rollCount > 0 &&
           IsCurrentRowLanded(b) && !IsCurrentRowRolling(b) && !IsAnyRowMoving(b);
}

NonesuchRules::Throw NonesuchRules::RollRow(Board& b)
{
    Throw t;
    if (b.gameOver || !IsRowActive(b) || b.rollCount >= MaxRolls)
        return t;
    // Motion and held dice aren't checked here, so CanRollRow has to be asked first. With all dice
    // held, a later throw would use up a count without moving a die.
    t.thrown = 1;
    if (!b.startCounted)
    {
        t.countStarted = 1;
        b.startCounted = 1;
    }
    b.rerollCount = 0;
    // The first throw of a row takes every die, so it returns with no flyUp marks and a
    // rerollCount of 0.
    if (b.rollCount == 0)
    {
        t.firstThrow = 1;
        b.rollCount = 1;
        return t;
    }
    // Only dice that aren't held fly up. With columns 0 and 3 held, flyUp is set for 1, 2 and 4
    // and rerollCount becomes 3.
    for (int c = 0; c < Cols; ++c)
    {
        if (!b.dice[b.currentRow][c].held)
        {
            t.flyUp[c] = 1;
            ++b.rerollCount;
        }
    }
    ++b.rollCount;
    // The last throw locks the row, and ShouldUnlockRow refuses to undo that while the count
    // stands at MaxRolls.
    t.lockRow = b.rollCount == MaxRolls;
    return t;
}

void NonesuchRules::ResetRollControls(Board& b, int introRunning, int& rollState, int& scoreState)
{
    if (b.gameOver)
        return;
    if (!IsRowActive(b))
    {
        // After the fifth scoring nothing is left to throw.
        rollState = ButtonDisabled;
        return;
    }
    // A new row starts at zero throws with Score disabled, as CanScoreRow asks for at least one
    // throw. While the intro runs, Roll keeps the state it had.
    b.rollCount = 0;
    scoreState = ButtonDisabled;
    if (!introRunning)
        rollState = ButtonUp;
}

void NonesuchRules::UpdateRollAndScore(const Board& b, int& rollState, int& scoreState)
{
    const int rolling = IsCurrentRowRolling(b);
    const int falling = IsCurrentRowFalling(b);
    const int allHeld = AllRowDiceHeld(b);
    // Score wakes only while Roll is disabled. A fresh row with Roll up therefore keeps Score
    // disabled until a throw has disabled Roll and the dice have come to rest. After the last
    // throw Roll stays disabled, and this branch still enables Score.
    if (IsRowActive(b) && !rolling && !allHeld && !falling && !b.gameOver && rollState == ButtonDisabled)
    {
        if (b.rollCount < MaxRolls)
            rollState = ButtonUp;
        // Not tied to the throw count: a third throw must still be scored.
        if (scoreState == ButtonDisabled)
            scoreState = ButtonUp;
    }
    else if ((rolling || falling || allHeld || b.rollCount >= MaxRolls) && !b.gameOver)
    {
        rollState = ButtonDisabled;
    }
    // Comes last so that it overrides the branch above: a die moving in another row doesn't stop
    // Roll, but it does stop Score.
    if (rolling || IsAnyRowMoving(b) || b.gameOver)
        scoreState = ButtonDisabled;
}

int NonesuchRules::ScoreActiveRow(Board& b)
{
    if (!IsRowActive(b))
        return 0;
    // Saved before ResetRollControls zeroes the count, so that UndoRow can give the row its throws
    // back. There is one saved value, that of the row scored last.
    b.savedRollCount = b.rollCount;
    ClearSelection(b);
    b.locatedRow = b.locatedCol = -1;
    ++b.currentRow;
    return 1;
}

int NonesuchRules::UndoRow(Board& b)
{
    // currentRow may equal Rows here: after the fifth scoring the last row can still be taken back
    // until the game is over.
    if (b.gameOver || b.currentRow <= 0 || b.currentRow > Rows)
        return 0;
    b.rollCount = b.savedRollCount;
    --b.currentRow;
    ClearSelection(b);
    return 1;
}

int NonesuchRules::UndoLiftsRow(const Board& b)
{
    // True for rows 0 to 3, which have a next row; row 4 has none.
    return b.currentRow >= 0 && b.currentRow <= Rows - 2;
}

int NonesuchRules::ShouldUnlockRow(const Board& b)
{
    return IsRowActive(b) && IsCurrentRowLanded(b) && !IsCurrentRowRolling(b) && !IsAnyRowMoving(b) &&
           b.rollCount != MaxRolls;
}

int NonesuchRules::ShouldUpdateHint(const Board& b)
{
    if (!IsRowActive(b))
        return 0;
    const Die& first = b.dice[b.currentRow][0];
    return first.exists && first.shown && IsCurrentRowLanded(b) && !IsCurrentRowRolling(b);
}

int NonesuchRules::ShouldEndGame(const Board& b, int allCellsDone)
{
    // Waits for the dice and for the counting cells, so the game doesn't end before the shown
    // total has reached its final value.
    return b.currentRow == Rows && !b.gameOver && !IsAnyRowMoving(b) && allCellsDone;
}

// ---- holding and swapping ------------------------------------------------------------

int NonesuchRules::IsClickToMove(int diceMoveMode)
{
    return diceMoveMode == 1;
}

int NonesuchRules::CanChangeHold(const Die& d)
{
    // A locked die keeps its held flag through clicks and swaps alike, since each change of the
    // flag on a click or swap asks here first.
    return !d.rolling && !d.locked;
}

int NonesuchRules::ToggleHold(Die& d)
{
    if (!CanChangeHold(d))
        return 0;
    d.held = !d.held;
    return 1;
}

int NonesuchRules::CanStartDrag(const Board& b, int row, int col)
{
    if (b.gameOver || !IsPlace(row, col))
        return 0;
    const Die& d = b.dice[row][col];
    // The whole board has to be still, not just this die, or the drop could meet dice that are in
    // motion.
    return d.exists && d.movable && IsAtRest(d) && !IsCurrentRowRolling(b) && !IsAnyRowMoving(b);
}

void NonesuchRules::SwapWithSelected(Board& b, int row, int colA, int colB)
{
    if (!IsPlace(row, colA) || !IsPlace(row, colB))
        return;
    Die& a = b.dice[row][colA];
    Die& o = b.dice[row][colB];
    // The copy is needed because a is overwritten before o takes its values. Only colour, face and
    // held change places; bounds, movable and locked stay with the position.
    const Die was = a;
    a.colour = o.colour;
    a.face = o.face;
    if (CanChangeHold(a))
        a.held = o.held;
    o.colour = was.colour;
    o.face = was.face;
    if (CanChangeHold(o))
        o.held = was.held;
}

NonesuchRules::Move NonesuchRules::SelectOrSwap(Board& b, int row, int col, int bLocateOnly, int showHints)
{
    // The cases are tested in order: locating, an error against an existing selection, a first
    // selection, a second click on the same die, and last the swap. An empty Move means that
    // nothing happened.
    Move m;
    if (!IsPlace(row, col) || !b.dice[row][col].exists)
        return m;
    Die& d = b.dice[row][col];
    m.row = row;
    m.colA = col;
    if (bLocateOnly)
    {
        b.locatedRow = row;
        b.locatedCol = col;
        m.action = MoveLocate;
        return m;
    }
    const int hasSelection = IsPlace(b.selectedRow, b.selectedCol);
    // A die in another row or one that can't move is an error, but the selection stays, so the
    // player can go on to pick a valid partner.
    if (hasSelection && (!d.movable || row != b.selectedRow))
    {
        m.action = MoveError;
        m.blinkHint = ErrorHintBlinks(showHints) > 0;
        return m;
    }
    if (!hasSelection)
    {
        if (!d.movable || !IsAtRest(d))
            return Move();
        b.selectedRow = row;
        b.selectedCol = col;
        m.action = MoveSelect;
        // holdClick tells whether the held flag really changes, so it has to be read before the
        // flag is set.
        m.holdClick = CanChangeHold(d) && !d.held;
        if (CanChangeHold(d))
            d.held = 1;
        return m;
    }
    // The row is known to match by now, so the same column means the same die: the second click
    // releases it.
    if (col == b.selectedCol)
    {
        ClearSelection(b);
        m.action = MoveDeselect;
        m.holdClick = CanChangeHold(d) && d.held;
        if (CanChangeHold(d))
            d.held = 0;
        return m;
    }
    // The selected die's own place: a left press since may have located
    // another die.
    Die& selected = b.dice[b.selectedRow][b.selectedCol];
    if (!IsAtRest(selected) || !IsAtRest(d))
        return Move();
    m.colA = b.selectedCol;
    m.colB = col;
    SwapWithSelected(b, row, m.colA, m.colB);
    // selected is a reference to the place, so after the swap it holds the other die. Selecting
    // had set held there, and the swap carried that to col. With the selection at column 1 and a
    // click on column 3, the die now at 3 is held and the one at 1 is not, unless locked.
    if (CanChangeHold(selected))
        selected.held = 0;
    ClearSelection(b);
    m.action = MoveSwap;
    return m;
}

int NonesuchRules::Overlaps(const CRect& a, const CRect& b)
{
    // Strict comparisons mean that rectangles which only share an edge don't overlap: a right side
    // of 10 misses a left side of 10.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

int NonesuchRules::FindDropTarget(const Board& b, const CRect& ghost)
{
    const int row = b.locatedRow, dragged = b.locatedCol;
    if (!IsPlace(row, dragged) || !b.dice[row][dragged].movable)
        return -1;
    // The scan runs from column 0, so when the ghost covers two dice the lower column wins.
    for (int c = 0; c < Cols; ++c)
    {
        const Die& d = b.dice[row][c];
        if (c != dragged && d.exists && d.movable && Overlaps(d.bounds, ghost))
            return c;
    }
    return -1;
}

NonesuchRules::Move NonesuchRules::DropDraggedDie(Board& b, int x, int y, const CRect& ghost, int dragStarted,
                                                  int showHints)
{
    const int row = b.locatedRow, col = b.locatedCol;
    // The target has to be found before the next line clears the located place, because
    // FindDropTarget reads the dragged die from there. Clearing it at once covers every return
    // below.
    const int target = dragStarted ? FindDropTarget(b, ghost) : -1;
    b.locatedRow = b.locatedCol = -1;
    Move m;
    if (!dragStarted || !IsPlace(row, col))
        return m;
    const Die& dragged = b.dice[row][col];
    // A throw during the drag took the die away: nothing to blame the drop for.
    if (!IsAtRest(dragged))
        return m;
    if (target >= 0)
    {
        if (!IsAtRest(b.dice[row][target]))
            return m;
        SwapWithSelected(b, row, col, target);
        ClearSelection(b);
        m.action = MoveSwap;
        m.row = row;
        m.colA = col;
        m.colB = target;
        return m;
    }
    // Letting go over the die's own place is a cancelled drag, not an error.
    if (dragged.bounds.Contains(x, y) || !dragged.movable)
        return m;
    m.action = MoveError;
    m.row = row;
    m.colA = col;
    m.blinkHint = ErrorHintBlinks(showHints) > 0;
    return m;
}

// ---- the drag ghost ------------------------------------------------------------

int NonesuchRules::GhostLeavesArea(int x, int y)
{
    // The limits themselves still belong to the area: x = 208 and x = 592 are inside, 207 and 593
    // are outside.
    return x < 208 || x > 592 || y < 80 || y > 450;
}

int NonesuchRules::GhostShadowShown(const CRect& ghost, int x, int bandTop, int bandBottom)
{
    // The result is 0 only when the ghost touches the band and x lies within 266 to 536.
    return ghost.bottom < bandTop || ghost.top > bandBottom || x > 536 || x < 266;
}

// ---- scoring ---------------------------------------------------------------------

int NonesuchRules::SumFaces(const int values[], int n)
{
    int sum = 0;
    for (int i = 0; i < n; ++i)
        sum += values[i];
    return sum;
}

int NonesuchRules::CountDistinctFaces(const int values[], int n)
{
    return CountDistinct(values, n);
}

int NonesuchRules::CountDistinctColours(const int values[], int n)
{
    return CountDistinct(values, n);
}

int NonesuchRules::ColourFactor(int distinctColours)
{
    return Factor(distinctColours);
}

int NonesuchRules::FaceFactor(int distinctFaces)
{
    return Factor(distinctFaces);
}

NonesuchRules::Line NonesuchRules::MakeLine(const int faces[], const int colours[], int n)
{
    Line line;
    // A line of no dice or more than five comes back unscored, and LineValue gives 0 for it.
    if (n < 1 || n > 5)
        return line;
    line.scored = 1;
    line.colourFactor = ColourFactor(CountDistinctColours(colours, n));
    line.faceFactor = FaceFactor(CountDistinctFaces(faces, n));
    line.sum = SumFaces(faces, n);
    return line;
}

int NonesuchRules::LineValue(const Line& line)
{
    // Faces 2, 2, 5, 6, 6 in colours 0, 1, 1, 3, 0 have three distinct faces, three distinct
    // colours and a sum of 21, so the line is worth 3 x 3 x 21 = 189.
    return line.scored ? line.colourFactor * line.faceFactor * line.sum : 0;
}

int NonesuchRules::LineScore(const int faces[], const int colours[], int n)
{
    return LineValue(MakeLine(faces, colours, n));
}

NonesuchRules::SheetChange NonesuchRules::ScoreRow(const Board& b, Sheet& sheet)
{
    SheetChange change;
    int faces[Cols], colours[Cols];
    // Both reads come before the first write, so a row with an unreadable die leaves the sheet as
    // it was and reports no changed cells.
    if (!GetRowFaces(b, faces) || !GetRowColours(b, colours))
        return change;
    sheet.cells[b.currentRow] = MakeLine(faces, colours, Cols);
    change.cells = 1 << b.currentRow;
    // The columns count the rows up to and including this one: with currentRow 2 they take the
    // first three dice.
    change.complete = ScoreColumns(b, sheet, b.currentRow + 1, change);
    return change;
}

NonesuchRules::SheetChange NonesuchRules::UndoLastScore(const Board& b, Sheet& sheet)
{
    SheetChange change;
    const int r = b.currentRow;
    if (r < 0 || r >= Rows)
        return change;
    // Taking back the first row empties the sheet, so all ten bits are set, (1 << 10) - 1 = 1023.
    // MakeLine couldn't score columns of no rows.
    if (r == 0)
    {
        ClearSheet(sheet);
        change.cells = (1 << CellCount) - 1;
        change.complete = 1;
        return change;
    }
    sheet.cells[r] = Line();
    change.cells = 1 << r;
    // r is the reopened row, so the columns are scored again over the r rows before it: with r =
    // 2, rows 0 and 1.
    change.complete = ScoreColumns(b, sheet, r, change);
    return change;
}

void NonesuchRules::ClearSheet(Sheet& sheet)
{
    for (Line& line : sheet.cells)
        line = Line();
}

void NonesuchRules::SheetValues(const Sheet& sheet, int values[CellCount])
{
    for (int i = 0; i < CellCount; ++i)
        values[i] = LineValue(sheet.cells[i]);
}

void NonesuchRules::SumCellValues(const int values[CellCount], int* left, int* right)
{
    // Adds to what the caller's variables already hold, so both must start at 0.
    for (int i = 0; i < CellCount; ++i)
        *(i < Rows ? left : right) += values[i];
}

NonesuchRules::FactorCount NonesuchRules::SetFactor(int& factor, int n)
{
    FactorCount count;
    // The same factor again reports no change, so a die already counted up isn't started anew.
    if (n == factor)
        return count;
    count.changed = 1;
    // A lower factor needs a restart because the die only counts upwards. Frame n - 1 shows n:
    // going from 2 to 4 runs on to frame 3 without a restart, while 4 to 2 restarts and stops at
    // frame 1.
    count.restart = n < factor;
    count.stopFrame = n > 1 ? n - 1 : 0;
    count.run = n > 1;
    factor = n;
    return count;
}

// ---- sounds ---------------------------------------------------------------------

int NonesuchRules::RollSound(int n)
{
    if (n >= 3)
        return 1;
    if (n == 2)
        return 5;
    return n == 1 ? 0 : -1;
}

int NonesuchRules::RollSoundRestarts(int count, int countdown)
{
    return (count == 5 && (countdown == 4 || countdown == 3)) || (count == 4 && countdown == 3);
}

int NonesuchRules::FinishingSound(int bRowCell, int factorSum)
{
    // Factor sums of 2 to 4 give sound 0, 5 to 7 sound 1, 8 and 9 sound 2, and 10 sound 3. Factors
    // 3 and 4 make 7, so sound 1. Column cells get -1, no sound.
    if (!bRowCell || factorSum < 2 || factorSum > 10)
        return -1;
    if (factorSum <= 4)
        return 0;
    if (factorSum <= 7)
        return 1;
    return factorSum <= 9 ? 2 : 3;
}

NonesuchRules::BestScoreStep NonesuchRules::UpdateBestScore(int best, int score, int recordAll, int recordPlayer,
                                                            int recordTopTen)
{
    BestScoreStep step;
    // A record of all players writes the score again: one write says as much.
    step.storeBest = best < score || recordAll;
    // Best of all or best of the player goes before a top ten place, so only one sound is chosen.
    // Without a record the step keeps its default sound.
    if (recordAll || recordPlayer)
        step.sound = 0;
    else if (recordTopTen)
        step.sound = 1;
    step.result = step.sound != 2;
    return step;
}

// ---- hints ---------------------------------------------------------------------

NonesuchRules::HintPicture NonesuchRules::HintPictureOf(int hint)
{
    static const HintPicture kPictures[] = {
        {22, 1, 271}, {22, 2, 271}, {69, 1, 240}, {69, 0, 240}, {69, 2, 240},
    };
    // The table is indexed by the hint's number, so its entries must follow the order of the hint
    // values. An unknown hint shows the first picture.
    return hint >= HintFirst && hint <= HintAfterThirdThrow ? kPictures[hint] : kPictures[HintFirst];
}

int NonesuchRules::HintForRollCount(int rollCount)
{
    return rollCount >= 0 && rollCount <= MaxRolls ? HintBeforeThrow + rollCount : -1;
}

NonesuchRules::HintUpdate NonesuchRules::UpdateHintMessage(const Board& b, int shown, int showHints)
{
    HintUpdate u;
    if (b.gameOver || !IsRowActive(b))
    {
        u.visible = 0;
        return u;
    }
    const int hint = HintForRollCount(b.rollCount);
    // A hint that is already shown isn't sent again, or it would start blinking anew on each
    // update.
    if (hint < 0 || hint == shown)
        return u;
    // The hint is reported even with hints switched off, so the caller can keep track of the
    // current one.
    u.hint = hint;
    if (showHints != 0)
    {
        u.visible = 1;
        // The hint after the second throw is shown without blinking.
        if (hint != HintAfterSecondThrow)
            u.blinks = ErrorHintBlinks(showHints);
    }
    return u;
}

NonesuchRules::HintUpdate NonesuchRules::IntroHint(int showHints)
{
    HintUpdate u;
    if (showHints != 0)
        u.visible = 1;
    if (showHints == 2)
        u.blinks = 3;
    return u;
}

NonesuchRules::HintUpdate NonesuchRules::OptionsHint(int showHints, int gameOver)
{
    HintUpdate u;
    u.visible = showHints != 0 && !gameOver;
    return u;
}

int NonesuchRules::ErrorHintBlinks(int showHints)
{
    // Only setting 2 blinks; other settings get 0, which DropDraggedDie and SelectOrSwap turn into
    // no blinkHint.
    return showHints == 2 ? 2 : 0;
}

// ---- the end ---------------------------------------------------------------------

NonesuchRules::EndMessage NonesuchRules::GameOverMessage(int first, int best, int score, int rankAll, int rankPlayer)
{
    // Choose takes the score before the best, the reverse of this method's own parameters.
    const CRecordKind record = CRecordKind::Choose(first, score, best, rankAll, rankPlayer);
    EndMessage e;
    if (record.firstGame)
        return e;
    // The end pictures stand in the order best of all, best of the player,
    // the two top tens, no record.
    const int items[] = {4, 0, 1, 2, 3};
    // Kind 0, no record, is moved behind the others to picture 4, and kinds 1 to 4 each move down
    // by one.
    e.item = items[record.kind];
    e.kind = record.kind;
    e.recordAll = record.kind == CRecordKind::BestOfAll;
    e.recordPlayer = record.kind == CRecordKind::BestOfPlayer;
    e.recordTopTen = record.kind == CRecordKind::TopTenAll || record.kind == CRecordKind::TopTenPlayer;
    e.celebration = record.GetCelebration();
    return e;
}

// ---- dice ----------------------------------------------------------------------

int NonesuchRules::RollTicks()
{
    // 435 + Random(3) x 51.2, rounded down.
    return 435 + Random(3) * 512 / 10;
}

int NonesuchRules::CyclePeriod()
{
    // 25 + Random(5) x 25.6, rounded down.
    return 25 + Random(5) * 256 / 10;
}

void NonesuchRules::CycleColour(int& colour, int& face)
{
    // The colour runs through 0 to 4 before the face goes up by one, so the thirty pairs come
    // round in turn. Colour 4 with face 6 wraps to colour 0 with face 1.
    if (colour >= 4)
    {
        colour = 0;
        face = face >= 6 ? 1 : face + 1;
    }
    else
    {
        ++colour;
    }
}
