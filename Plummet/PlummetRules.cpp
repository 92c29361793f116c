/*
 * Plays Plummet on a Board record that the caller owns and passes to each function. NewBoard and
 * then DealValues prepare a game; Roll deals the first row and later names the tray dice that
 * rise, which enter the grid through PlaceLandedDie. A drop is checked with CanPickUp and
 * JudgeDrop before ApplyMove carries it out. A completed run leaves in two steps, FlyRun at its
 * start and AfterRunRemoved at its end, and the counters runsFlown and runsAwarded tell how many
 * are still between the two.
 */
#include "PlummetRules.h"

#include "CRecordKind.h"
namespace PlummetRules
{
namespace
{
int ValidColumn(int column)
{
    return column >= 0 && column < Columns;
}

int ValidDie(const Board& board, int die)
{
    return die >= 0 && die < board.setup.diceCount;
}

int FaceAt(const Board& board, int column, int row)
{
    // No check here: the place must hold a die, since NoDie would index before the start of the
    // value array.
    return DieFace(board.value[board.grid[column][row]]);
}

int ColourAt(const Board& board, int column, int row)
{
    return DieColour(board.value[board.grid[column][row]]);
}

// The column has places for the run from (column, row) of its own column.
int HasRoom(const Board& board, int column, int row, int target)
{
    // The run is the part of the column from row on. With 20 dice in the target, a run from row 3
    // of 8 dice has 5 and just fits; from row 2 it does not.
    return CountColumnDice(board, target) + CountColumnDice(board, column) - row <= Places;
}

Layout RelayoutOrRefill(Board& board, int column, int* refill)
{
    // Counted before the refill, so an emptied column reports LayoutNone even when a house die now
    // falls into it.
    const int count = CountColumnDice(board, column);
    *refill = count == 0 ? RefillFromHouse(board, column) : NoDie;
    return count == 0 ? LayoutNone : LayoutFor(count);
}
} // namespace

int DifficultyFromStored(int stored)
{
    return stored == 0 ? 0 : 1;
}

DealSetup DealFor(int difficulty)
{
    // Colours times six faces times copies must equal the dice dealt: 2 * 6 * 4 = 48 = 24 + 24,
    // with 8 runs to win, or 3 * 6 * 3 = 54 = 24 + 30, with 9 runs. The second deal fills MaxDice
    // exactly.
    DealSetup s;
    const int easy = DifficultyFromStored(difficulty) == 0;
    s.colours = easy ? 2 : 3;
    s.copiesPerValue = easy ? 4 : 3;
    s.houseDiceCount = HouseDice;
    s.trayDiceCount = easy ? 24 : 30;
    s.trayRows = s.trayDiceCount / Columns;
    s.rollPresses = s.trayRows + 1;
    s.runBonus = easy ? 800 : 1000;
    s.diceCount = s.houseDiceCount + s.trayDiceCount;
    s.runs = s.diceCount / RunLength;
    return s;
}

int DieColour(int value)
{
    return value / 6;
}

int DieFace(int value)
{
    return value % 6 + 1;
}

int DieValue(int colour, int face)
{
    // The inverse of DieColour and DieFace: colour 1, face 4 gives 9, and 9 / 6 = 1, 9 % 6 + 1 =
    // 4.
    return colour * 6 + face - 1;
}

int HouseDie(int column, int taken)
{
    return column + Columns * taken;
}

int TrayDie(const DealSetup& setup, int row, int column)
{
    // Tray dice are numbered after the house dice, row by row: row 1, column 2 is 24 + 6 + 2 = 32,
    // and StartColumn gets back (32 - 24) % 6 = 2.
    return setup.houseDiceCount + Columns * row + column;
}

int IsHouseDie(const DealSetup& setup, int die)
{
    return die >= 0 && die < setup.houseDiceCount;
}

int StartColumn(const DealSetup& setup, int die)
{
    return IsHouseDie(setup, die) ? die % Columns : (die - setup.houseDiceCount) % Columns;
}

int ColumnX(int column)
{
    return ColumnX0 + ColumnStep * column;
}

void NewBoard(Board& board, int difficulty)
{
    // Zeroes the counters and flags of the last game. The grid needs its own loop because 0 is a
    // valid die index and NoDie is -1.
    board = Board();
    board.setup = DealFor(difficulty);
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Places; ++r)
            board.grid[c][r] = NoDie;
    board.score = StartScore;
    board.runDepthOffset = 2;
}

void DealValues(Board& board, int (*random)(unsigned))
{
    const DealSetup& s = board.setup;
    // 48 / 4 = 12 or 54 / 3 = 18 different values, so the bag starts with exactly one entry per
    // die and cannot run out. NewBoard must have filled the setup first.
    const int values = s.diceCount / s.copiesPerValue;
    int bag[MaxDice];
    int left = 0;
    for (int copy = 0; copy < s.copiesPerValue; ++copy)
        for (int v = 0; v < values; ++v)
            bag[left++] = v;
    for (int die = 0; die < s.diceCount; ++die)
    {
        int pick = random(static_cast<unsigned>(left));
        if (pick < 0 || pick >= left)
            pick = 0;
        board.value[die] = bag[pick];
        // Closes the gap so that the entries still to be drawn stay in 0..left - 1.
        for (int i = pick + 1; i < left; ++i)
            bag[i - 1] = bag[i];
        --left;
    }
}

int CountColumnDice(const Board& board, int column)
{
    if (!ValidColumn(column))
        return 0;
    int n = 0;
    // Stops at the first empty place, which is why moves, flights and landings must leave no gap
    // in a column.
    while (n < Places && board.grid[column][n] != NoDie)
        ++n;
    return n;
}

int DieAt(const Board& board, int column, int row)
{
    if (!ValidColumn(column) || row < 0 || row >= Places)
        return NoDie;
    return board.grid[column][row];
}

int EndDie(const Board& board, int column)
{
    // An empty column asks for row -1, which DieAt answers with NoDie.
    return DieAt(board, column, CountColumnDice(board, column) - 1);
}

int FindDie(const Board& board, int die, int* column, int* row)
{
    // column and row are written only when the die is found.
    for (int c = 0; c < Columns; ++c)
        for (int r = 0; r < Places && board.grid[c][r] != NoDie; ++r)
            if (board.grid[c][r] == die)
            {
                *column = c;
                *row = r;
                return 1;
            }
    return 0;
}

int HouseLeft(const Board& board, int column)
{
    return ValidColumn(column) ? DicePerHouse - board.houseTaken[column] : 0;
}

int RollsLeft(const Board& board)
{
    return board.setup.trayRows - board.rowsRisen;
}

int DieTakesPress(int settled, int tumbling, int trayRising)
{
    return settled && !tumbling && !trayRising;
}

int CanPickUp(const Board& board, int column, int row)
{
    // The end die alone passes without a comparison. Faces 5, 4, 3 of one colour can be lifted
    // from the 5; 5, 3 cannot.
    const int n = CountColumnDice(board, column);
    if (row < 0 || row >= n)
        return 0;
    for (int r = row + 1; r < n; ++r)
        if (ColourAt(board, column, r) != ColourAt(board, column, row) ||
            FaceAt(board, column, r) != FaceAt(board, column, r - 1) - 1)
            return 0;
    return 1;
}

int TargetColumn(int pointerX)
{
    // A negative x wraps to a large number and so matches no column, as -1 becomes 65535.
    const int x = static_cast<unsigned short>(pointerX);
    for (int c = 0; c < Columns; ++c)
    {
        // Columns stand 82 apart and reach 40 to either side, so their ranges do not overlap:
        // column 0 takes 154..234, column 1 takes 236..316, and 235 belongs to neither.
        const int d = x - ColumnX(c);
        if (d >= -ColumnReach && d <= ColumnReach)
            return c;
    }
    return NoColumn;
}

int CanDropOnTarget(const Board& board, int column, int row, int target, int targetEndTumbling)
{
    if (!ValidColumn(target) || target == column || row < 0 || row >= CountColumnDice(board, column) ||
        !HasRoom(board, column, row, target))
        return 0;
    const int count = CountColumnDice(board, target);
    if (count == 0)
        return 1;
    // Colour does not matter for a drop, unlike for picking up: a run starting with a 4 may go on
    // a 5 of another colour.
    return !targetEndTumbling && FaceAt(board, target, count - 1) == FaceAt(board, column, row) + 1;
}

DropVerdict JudgeDrop(const Board& board, int column, int row, int target, int targetEndTumbling)
{
    if (target == NoColumn)
        return DropReturnsWithError;
    if (target == column)
        return DropReturns;
    if (CanDropOnTarget(board, column, row, target, targetEndTumbling))
        return DropMoves;
    // What is left is a refused drop: a wrong face or a tumbling end die returns without the
    // error, a lack of places with it.
    return HasRoom(board, column, row, target) ? DropReturns : DropReturnsWithError;
}

int MoveRunToTarget(Board& board, int column, int row, int target)
{
    const int n = CountColumnDice(board, column);
    // Checks places and ranges but not faces, so the caller must have judged the drop already.
    if (!ValidColumn(target) || target == column || row < 0 || row >= n || !HasRoom(board, column, row, target))
        return 0;
    int to = CountColumnDice(board, target);
    for (int r = row; r < n; ++r)
    {
        board.grid[target][to++] = board.grid[column][r];
        board.grid[column][r] = NoDie;
    }
    return n - row;
}

int FollowGap(int previousCompact, int compact)
{
    if (previousCompact)
        return compact ? CompactGap : MixedGap;
    return NormalGap;
}

int LeavesPlayArea(int x, int y)
{
    return y > PlayBottom || y < PlayTop || x > PlayRight || x < PlayLeft;
}

int CompactRows(int count)
{
    // Two strips for each die beyond seven: 9 dice give 4. From 15 dice on the formula exceeds the
    // column (16 for 15) and is capped.
    const int k = 2 * (count - FullHeightDice);
    return k <= 0 ? 0 : (k > count ? count : k);
}

Place LayoutPlace(int count, int row)
{
    const int k = 2 * (count - FullHeightDice);
    if (k <= 0)
        return {FirstY + NormalGap * row, 0};
    if (row < k)
        return {CompactBaseY + CompactGap * row, 1};
    // A strip takes 16 instead of 40, saving 24, and the last strip keeps a gap of 32, hence the
    // added 16. For 9 dice k is 4: the strips stand at 206, 222, 238 and 254, and row 4 at 206 +
    // 160 - 96 + 16 = 286.
    return {CompactBaseY + NormalGap * row - 24 * k + CompactGap, 0};
}

Layout LayoutFor(int count)
{
    return count > FullHeightDice ? LayoutCompact : LayoutNormal;
}

int RefillFromHouse(Board& board, int column)
{
    if (!ValidColumn(column) || CountColumnDice(board, column) != 0 || HouseLeft(board, column) <= 0)
        return NoDie;
    // The dice already taken name the next one, so it is read before the count goes up.
    const int die = HouseDie(column, board.houseTaken[column]);
    board.grid[column][0] = die;
    ++board.houseTaken[column];
    return die;
}

void DealFirstRow(Board& board)
{
    for (int c = 0; c < Columns; ++c)
    {
        board.grid[c][0] = HouseDie(c, 0);
        board.houseTaken[c] = 1;
    }
}

int PlaceLandedDie(Board& board, int die)
{
    if (!ValidDie(board, die))
        return -1;
    // The column follows from the die's index, so the dice of a row may land in any order.
    const int column = StartColumn(board.setup, die);
    const int row = CountColumnDice(board, column);
    if (row >= Places)
        return -1;
    board.grid[column][row] = die;
    return row;
}

int LandingY(const Board& board, int column, int endDieY)
{
    return CountColumnDice(board, column) == 0 ? FirstY : endDieY + NormalGap;
}

int IsCompleteRun(const Board& board, int column)
{
    const int n = CountColumnDice(board, column);
    if (n < RunLength)
        return 0;
    const int colour = ColourAt(board, column, n - 1);
    // Read from the end upwards: the last die must show 1 and the sixth from the end 6. Dice above
    // those six do not matter.
    for (int i = 0; i < RunLength; ++i)
        if (FaceAt(board, column, n - 1 - i) != i + 1 || ColourAt(board, column, n - 1 - i) != colour)
            return 0;
    return 1;
}

Point MarginSlot(int run)
{
    // Slots fill left, right, then one row down: run 3 stands at 37 + 65 = 102, 280 + 60 = 340.
    return {MarginX0 + MarginStepX * (run % 2), MarginY0 + MarginStepY * (run / 2)};
}

Flight FlyRun(Board& board, int column)
{
    Flight f = {};
    f.slot = -1;
    if (!IsCompleteRun(board, column))
        return f;
    const int n = CountColumnDice(board, column);
    // Counts the run as flown at once, which holds back a loss until its bonus is paid.
    f.slot = board.runsFlown++;
    f.target = MarginSlot(f.slot);
    for (int j = 0; j < RunLength; ++j)
    {
        const int i = n - 1 - j;
        f.dice[j] = board.grid[column][i];
        // The first run gets depths 297 down to 292. Adding 8 to the offset afterwards puts the
        // next at 289 to 284, so the six depths of two runs do not mix.
        f.depth[j] = StandDepth + i - n - board.runDepthOffset;
        board.grid[column][i] = NoDie;
    }
    board.runDepthOffset += 8;
    return f;
}

Award AwardRunBonus(Board& board)
{
    // Needs a flown run that is still unpaid, so a repeated call for one flight pays nothing.
    if (board.over != GameRunning || board.runsAwarded >= board.runsFlown)
        return {0, 0};
    board.score += board.setup.runBonus;
    ++board.runsAwarded;
    const int won = board.runsAwarded == board.setup.runs;
    if (won)
        board.over = GameWon;
    return {board.setup.runBonus, won};
}

void ChargeMove(Board& board)
{
    board.score = board.score > MoveCost ? board.score - MoveCost : 0;
}

int LosesNow(const Board& board)
{
    // A pending run blocks the loss, and its bonus then lifts the score above 0, so
    // AfterRunRemoved needs no loss test.
    return board.over == GameRunning && board.score <= 0 && board.runsAwarded == board.runsFlown;
}

void EndLost(Board& board)
{
    if (board.over == GameRunning)
        board.over = GameLost;
}

MoveResult ApplyMove(Board& board, int column, int row, int target)
{
    MoveResult m = {};
    m.flight.slot = -1;
    m.refill = NoDie;
    m.moved = MoveRunToTarget(board, column, row, target);
    if (m.moved == 0)
        return m;
    ChargeMove(board);
    // Done before LosesNow so that a run completed by this move counts as flown: with 10 points
    // left the move brings the score to 0, yet the game goes on. The target layout stays
    // LayoutNone here, and AfterRunRemoved lays the column out later.
    if (IsCompleteRun(board, target))
        m.flight = FlyRun(board, target);
    else
        m.targetLayout = LayoutFor(CountColumnDice(board, target));
    m.sourceLayout = RelayoutOrRefill(board, column, &m.refill);
    m.lost = LosesNow(board);
    if (m.lost)
        EndLost(board);
    return m;
}

AfterRun AfterRunRemoved(Board& board, int column)
{
    AfterRun a;
    // FlyRun has already cleared the run's places, so the count covers just the dice that remain.
    a.layout = RelayoutOrRefill(board, column, &a.refill);
    a.award = AwardRunBonus(board);
    return a;
}

int RollEnabled(const Board& board, int anyTumbling, int trayRising)
{
    // With 4 tray rows the presses 0 to 4 still allow a Roll, five in all: the deal and four rows.
    if (board.over != GameRunning || anyTumbling || trayRising || board.rollPresses > board.setup.trayRows)
        return 0;
    for (int c = 0; c < Columns; ++c)
        if (CountColumnDice(board, c) >= Places)
            return 0;
    return 1;
}

int CanRoll(const Board& board, int anyTumbling, int trayRising, int runPicked, int intro)
{
    return !runPicked && !intro && RollEnabled(board, anyTumbling, trayRising);
}

RollResult Roll(Board& board)
{
    RollResult r = {};
    r.row = -1;
    // Does not check whether a Roll is allowed; CanRoll must be asked first. The deal enters the
    // grid at once, while tray dice are only named and join when they land.
    if (!board.dealt)
    {
        DealFirstRow(board);
        board.dealt = 1;
        r.kind = RollDeal;
        for (int c = 0; c < Columns; ++c)
            r.dice[c] = HouseDie(c, 0);
    }
    else if (RollsLeft(board) > 0)
    {
        r.kind = RollTrayRow;
        r.row = board.rowsRisen++;
        for (int c = 0; c < Columns; ++c)
            r.dice[c] = TrayDie(board.setup, r.row, c);
    }
    // Also counted for RollNothing. In that case the dice array holds zeros, a valid index, so the
    // caller must look at kind first.
    ++board.rollPresses;
    return r;
}

int IsGameRunning(const Board& board)
{
    return board.dealt && board.over == GameRunning;
}

int RecordsWhenAbandoned(const Board& board)
{
    // Unlike IsGameRunning this does not ask for the deal, but a score other than 400: one move,
    // at 390, is enough.
    return board.over == GameRunning && board.score != StartScore;
}

MessagePicture PictureOf(int message)
{
    switch (message)
    {
    case HintFirst:
        return {22, 2, 271, 91};
    case HintRollToDeal:
        return {22, 3, 271, 91};
    case HintRowsRemain:
    case HintLastRoll:
        // Items count from 1 while these messages start at 2: HintLastRoll, 3, is item 2 and
        // EndFirstGame, 9, is item 8.
        return {55, message - HintRowsRemain + 1, 230, 91};
    case EndBestOfPlayer:
    case EndTopTenAll:
    case EndTopTenPlayer:
    case EndBestOfAll:
    case EndNoRecord:
    case EndFirstGame:
        return {55, message - HintRowsRemain + 1, 273, 91};
    default:
        return {0, 0, 0, 0};
    }
}

Hint UpdateHint(const Board& board, int shownMessage)
{
    Hint h = {NoMessage, 0, 0};
    if (board.over != GameRunning)
        return h;
    // With 4 tray rows: 0 presses ask for the deal, 1 to 4 show the rows remaining, and 5 the last
    // roll.
    if (board.rollPresses == 0)
        h.message = HintRollToDeal;
    else if (board.rollPresses < board.setup.trayRows + 1)
        h.message = HintRowsRemain;
    else
        h.message = HintLastRoll;
    h.x = PictureOf(h.message).x;
    // The rows hint is reported as a change only right after the deal, so one that has since been
    // hidden does not come back with later rows.
    h.changed = h.message != shownMessage && (h.message != HintRowsRemain || board.rollPresses == 1);
    return h;
}

EndMessage ChooseEndMessage(int firstGame, int score, int bestOfDifficulty, int rankAll, int rankPlayer)
{
    const CRecordKind record = CRecordKind::Choose(firstGame, score, bestOfDifficulty, rankAll, rankPlayer);
    // Indexed by the record kind, so the order must follow its numbers 0 to 4. A first game
    // replaces the picture but keeps the kind, celebration and flags.
    const int pictures[] = {EndNoRecord, EndBestOfAll, EndBestOfPlayer, EndTopTenAll, EndTopTenPlayer};
    const int kind = record.kind;
    return {record.firstGame ? EndFirstGame : pictures[kind], kind, record.GetCelebration(),
            record.IsBestOfAll(), record.IsBestOfPlayer(), record.IsTopTen()};
}
} // namespace PlummetRules
