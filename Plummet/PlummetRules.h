#pragma once

#include "CRecordKind.h"
#include "Random.h"

// Plummet's rules as plain functions over a plain record of the six columns:
// the deal, picking up and dropping runs, the layout of long columns, refills
// from the houses, tray rows, complete runs and their awards, the score, win
// and loss, Roll, hints and end messages. The scene and its dice feed the
// record with what happens (landings, moves, flights) and pass what only they
// know (whether a die tumbles); nothing here touches an actor, a device or
// the registry.
namespace PlummetRules
{
enum
{
    Columns = 6,
    Places = 25, // places of one column; a 26th is never used
    MaxDice = 54,
    HouseDice = 24,
    DicePerHouse = 4,
    RunLength = 6,
    NoDie = -1,
    NoColumn = -1,
    StartScore = 400,
    MoveCost = 10,
    // Dice a column lays out at full height before it turns dice into strips.
    FullHeightDice = 7
};

// Screen places (scene pixels).
enum
{
    ColumnX0 = 194,
    ColumnStep = 82,
    ColumnReach = 40, // a drop belongs to a column within this of its centre
    FirstY = 214,     // the first place of a column
    CompactBaseY = 206,
    NormalGap = 40,
    CompactGap = 16,
    MixedGap = 32, // from the last compact strip to the first full die
    HouseY = 164,
    TrayY = 554,
    MarginX0 = 37,
    MarginStepX = 65,
    MarginY0 = 280,
    MarginStepY = 60,
    StandDepth = 300,
    LiftedDepth = 298,
    DroppedDepth = 302,
    // A dragged die outside these bounds goes back to its column.
    PlayLeft = 156,
    PlayRight = 644,
    PlayTop = 160,
    PlayBottom = 560
};

// What the Difficulty deals.
struct DealSetup
{
    int colours;
    int copiesPerValue;
    int houseDiceCount;
    int trayDiceCount;
    int trayRows;    // trayDiceCount / 6
    int rollPresses; // Roll presses per game: the deal and every tray row
    int runBonus;
    int runs; // complete runs that win the game
    int diceCount;
};

// The stored Difficulty as the game plays it: 0 stays 0, anything else is 1.
int DifficultyFromStored(int stored);
// Difficulty 0: two colours of four copies; any other: three of three.
DealSetup DealFor(int difficulty);

// A die value v: colour v / 6, face v mod 6 + 1.
int DieColour(int value);
int DieFace(int value);
int DieValue(int colour, int face);

// House c holds the dice c, c+6, c+12, c+18, dealt in that order (t = 0..3).
int HouseDie(int column, int taken);
// Tray row r, column c.
int TrayDie(const DealSetup& setup, int row, int column);
// The column a die starts below or above.
int StartColumn(const DealSetup& setup, int die);
int IsHouseDie(const DealSetup& setup, int die);
int ColumnX(int column);

enum Over
{
    GameRunning = 0,
    GameWon = 1,
    GameLost = 2
};

struct Board
{
    DealSetup setup;
    int value[MaxDice];
    // The die index at each place; a column fills from row 0 without gaps.
    int grid[Columns][Places];
    int houseTaken[Columns];
    int rowsRisen;
    int rollPresses;
    int dealt;
    int score;
    // A run counts as flown when its first die starts to fly (it picks the
    // margin slot) and as awarded when its last die leaves.
    int runsFlown;
    int runsAwarded;
    int runDepthOffset;
    int over;
};

// A new game of the Difficulty: empty columns, full houses and tray, 400.
void NewBoard(Board& board, int difficulty);
// Each die in index order draws one value from a bag holding every value
// copiesPerValue times; random(n) picks one of the n values left.
void DealValues(Board& board, int (*random)(unsigned) = Random);

int CountColumnDice(const Board& board, int column);
// The die at a place, NoDie for an empty or unknown place.
int DieAt(const Board& board, int column, int row);
int EndDie(const Board& board, int column);
// Where a die stands; 0 when it is in no column.
int FindDie(const Board& board, int die, int* column, int* row);
int HouseLeft(const Board& board, int column);
int RollsLeft(const Board& board);

// A die takes a left press only at rest: settled, not tumbling, and while no
// tray die rises.
int DieTakesPress(int settled, int tumbling, int trayRising);
// The die and every die after it: one colour, faces falling by one.
int CanPickUp(const Board& board, int column, int row);
// The first column within 40 px of the pointer's x (taken as an unsigned
// 16-bit value), NoColumn when none is that close.
int TargetColumn(int pointerX);
// The target takes the run from (column, row): it is empty, or its end die
// shows a face one higher than the run's first die and is not tumbling; and
// it has places for the whole run.
int CanDropOnTarget(const Board& board, int column, int row, int target, int targetEndTumbling);

enum DropVerdict
{
    DropMoves = 0,
    DropReturns = 1,
    DropReturnsWithError = 2 // over no column, or no place left in the target
};
DropVerdict JudgeDrop(const Board& board, int column, int row, int target, int targetEndTumbling);
// Appends the run to the target in order and clears its old places; returns
// the dice moved (0 when nothing moves).
int MoveRunToTarget(Board& board, int column, int row, int target);

// The gap below a die when its follower is laid below it.
int FollowGap(int previousCompact, int compact);
// A dragged die outside the play area goes back to its column.
int LeavesPlayArea(int x, int y);

// Column layout: with k = 2 (n - 7) rows 0..k-1 are compact strips 16 px
// apart from y 206, the others full dice 40 px apart ending where a column
// of n dice ends; up to 7 dice stand 40 px apart from y 214.
struct Place
{
    int y;
    int compact;
};
Place LayoutPlace(int count, int row);
// Rows shown as compact strips (0..count).
int CompactRows(int count);

enum Layout
{
    LayoutNone = 0,
    LayoutNormal = 1,  // LayoutColumn: the full rows move, strips stay
    LayoutCompact = 2  // LayoutCompactColumn: every die moves and gets its image
};
// How a column that changed is re-laid: compact beyond 7 dice.
Layout LayoutFor(int count);

// A house die falls into column c when it is empty and house c holds dice;
// the die, or NoDie.
int RefillFromHouse(Board& board, int column);
// The first Roll: die c to row 0 of column c, taken from house c.
void DealFirstRow(Board& board);
// A risen tray die joins the end of its column; its row, or -1 when the
// column has no place left.
int PlaceLandedDie(Board& board, int die);
// Where a rising die stops: 214 over an empty column, else 40 px below the
// end die, compact or not.
int LandingY(const Board& board, int column, int endDieY);

// The column ends in six dice 6..1 of the end die's colour.
int IsCompleteRun(const Board& board, int column);

struct Point
{
    int x;
    int y;
};
// The margin slot of the m-th run (from 0): two columns of slots.
Point MarginSlot(int run);

struct Flight
{
    int slot; // the margin slot, -1 when nothing flies
    Point target;
    int dice[RunLength];  // face 1 first, in the order they fly
    int depth[RunLength]; // later dice and later runs in front
};
// Takes the complete run off the column's end.
Flight FlyRun(Board& board, int column);

struct Award
{
    int bonus; // 0: nothing was awarded
    int won;   // this award won the game
};
// The run bonus, when the last die of a run leaves. A game is won at the
// award of its last run, with that bonus counted; an award never acts on a
// game that is over.
Award AwardRunBonus(Board& board);

// A legal move costs 10; the score never goes below 0.
void ChargeMove(Board& board);
// At 0 the game is lost, but not while a run's bonus is still to come.
int LosesNow(const Board& board);
void EndLost(Board& board);

struct MoveResult
{
    int moved;
    Flight flight; // flight.slot -1: the target did not complete a run
    Layout targetLayout;
    Layout sourceLayout;
    int refill; // the house die falling into the emptied source, or NoDie
    int lost;
};
// A legal drop: the run moves, the move is charged, the target flies its
// completed run or is re-laid, the source is re-laid or refilled, and the
// game may be lost.
MoveResult ApplyMove(Board& board, int column, int row, int target);

struct AfterRun
{
    int refill;
    Layout layout;
    Award award;
};
// The last die of a run left the column: refill or re-lay it, then award.
AfterRun AfterRunRemoved(Board& board, int column);

// The Roll button is enabled: the game runs, nothing tumbles or rises, a
// Roll is left and no column is full (a row could not rise onto it).
int RollEnabled(const Board& board, int anyTumbling, int trayRising);
// The Roll command is taken: also no run picked up and no intro.
int CanRoll(const Board& board, int anyTumbling, int trayRising, int runPicked, int intro);

enum RollKind
{
    RollNothing = 0,
    RollDeal = 1,   // the first Roll of a game: a die falls from each house
    RollTrayRow = 2 // a tray row rises
};
struct RollResult
{
    int kind;
    int row; // the tray row for RollTrayRow
    int dice[Columns];
};
RollResult Roll(Board& board);

// The player reset counts a game as running once it was dealt, until over.
int IsGameRunning(const Board& board);
// Quit, New and a Difficulty change record the game as lost, unless it is
// over or still at 400.
int RecordsWhenAbandoned(const Board& board);

// The pictures of hints and end messages.
enum Message
{
    NoMessage = -1,
    HintFirst = 0,       // 22.2, after the intro
    HintRollToDeal = 1,  // 22.3, before the first Roll of a later game
    HintRowsRemain = 2,  // 55.1
    HintLastRoll = 3,    // 55.2
    EndBestOfPlayer = 4, // 55.3
    EndTopTenAll = 5,    // 55.4
    EndTopTenPlayer = 6, // 55.5
    EndBestOfAll = 7,    // 55.6
    EndNoRecord = 8,     // 55.7
    EndFirstGame = 9     // 55.8
};
struct MessagePicture
{
    int entry;
    int item; // from 1
    int x;
    int y;
};
MessagePicture PictureOf(int message);

struct Hint
{
    int message; // NoMessage: hidden
    int x;
    int changed; // the change shows the hint (and blinks it with ShowHints 2)
};
// The hint after an update, given the message shown before it.
Hint UpdateHint(const Board& board, int shownMessage);

// CRecordKind's celebrations: Plummet's top-ten roll is a tumble.
enum Celebration
{
    CelebrateNone = RecordCelebration::CelebrateNone,
    CelebrateColours = RecordCelebration::CelebrateColours,
    CelebrateTumble = RecordCelebration::CelebrateRoll
};
struct EndMessage
{
    int message;
    int kind; // 0 none, 1 best of all, 2 best of player, 3 all top ten, 4 player top ten
    int celebration;
    int recordAll;
    int recordPlayer;
    int recordTopTen;
};
// firstGame: no finished game of this difficulty; bestOfDifficulty: the
// stored best of the difficulty played, as the panel shows it; ranks 0..9,
// -1 when the score entered no list.
EndMessage ChooseEndMessage(int firstGame, int score, int bestOfDifficulty, int rankAll, int rankPlayer);
} // namespace PlummetRules
