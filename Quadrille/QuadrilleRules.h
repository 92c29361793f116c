#pragma once

#include "CRecordKind.h"

// Quadrille's rules as plain functions: what a line scores in each cell,
// which sound a scoring plays, the totals with their multiplier ladders, the
// seven lines of the grid and the choices of the line half, hints and end
// messages. Nothing here touches an actor, a device or the registry.
namespace QuadrilleRules
{
enum
{
    Rows = 5,
    Cols = 5,
    LineCount = 7,
    CellCount = 12,
    FirstCell = 97, // sixes; 97..102 left column, 103..108 right column
    LastCell = 108,
    LevelCount = 5,
    MaxRolls = 3,
    RowPhases = 5, // phases 0..4 score rows, 5..11 score lines
    LastPhase = 11
};

enum Cell
{
    CellSixes = 97,
    CellFives = 98,
    CellFours = 99,
    CellThrees = 100,
    CellTwos = 101,
    CellChance = 102,
    CellFiveOfAKind = 103,
    CellOneColour = 104,
    CellFourOfAKind = 105,
    CellStraight = 106,
    CellFullHouse = 107,
    CellTwoPair = 108
};

// The panel's sounds S0..S17; NoSound plays nothing.
enum Sound
{
    NoSound = -1,
    SoundFirstPlace = 0,
    SoundTopTen = 1,
    SoundNoRecord = 2,
    SoundLevel = 3,
    SoundColourBonus = 4,
    SoundFiveOfAKind = 5, // 103..108 in order: S5..S10
    SoundFaceFive = 11,   // a face cell with 5, 4, 3, 2 matching dice: S11..S14
    SoundFaceOne = 15,
    SoundChance = 16,
    SoundZero = 17
};

struct CellScore
{
    int value; // with the bonus
    int bonus; // nonzero: a bonus was earned (its sound plays, the cell blinks)
};

// faces 1..6 and colours 0..3 of a line in line order; id 97..108.
CellScore ScoreCell(int id, const int faces[5], const int colours[5]);
// Faces 1-5 or 2-6, each once, in any order.
int IsStraight(const int faces[5]);
// The line runs up by one from 1 or 2, or down by one from 5 or 6.
int IsStraightInOrder(const int faces[5]);
// The sound of scoring value into cell id; lastLine: the twelfth scoring.
int ScoringSound(int id, int value, int lastLine);

// Multiplier levels 0..5 of the subtotals and their factors (1 at level 0).
int LeftLevel(int leftSum);
int RightLevel(int rightSum);
int LeftMultiplier(int level);
int RightMultiplier(int level);
// Ladder marker y for level 1..5.
int LadderY(int level);
// Records that a side stands at level; reached[1..5] remember the levels
// reached in this game. Returns 1 when level is reached for the first time
// (the level sound plays and the marker blinks). Higher levels are forgotten,
// so climbing back after an undo sounds again; level 0 forgets all.
int ReachLevel(int reached[LevelCount + 1], int level);

struct Totals
{
    int left;  // raw subtotals
    int right;
    int leftLevel;
    int rightLevel;
    int score;
    int allFilled;
};
// values and filled are indexed by cell id - 97.
Totals ComputeTotals(const int values[CellCount], const int filled[CellCount]);

// The grid cell (row, col) of position i (0..4) of line 0..6. Line 0 runs
// from row 4 column 0 to row 0 column 4, lines 1-5 are the columns 0-4 from
// row 0 up, line 6 runs from row 0 column 0 to row 4 column 4.
void LineCell(int line, int i, int* row, int* col);
// The line whose marker comes first after a line scoring: the visible line
// with the most swaps, the first on ties; line 1 when none is visible.
int NextLine(const int visible[LineCount], const int moveCount[LineCount]);
// A swap into column col of row: its column's count rises, and so does each
// diagonal through the cell (the centre cell lies on both).
void CountLineMove(int moveCount[LineCount], int row, int col);
// Dice of scored lines are fixed, then a row's single movable die too.
void FixScoredLines(const int lineScored[LineCount], int movable[Rows][Cols]);

// A hint picture (index into H0..H15) and its x position.
struct Hint
{
    int picture;
    int x;
};
enum HintPicture
{
    HintStart = 0,
    HintBeforeRoll = 1,
    HintTwoRolls = 2,
    HintOneRoll = 3,
    HintLineHalf = 4,
    HintNoMoves = 5,
    HintMoves = 6,
    HintThreeRolls = 7,
    EndBestOfAll = 8,
    EndBestOfPlayer = 9,
    EndTopTenAll = 10,
    EndTopTenPlayer = 11,
    EndNoRecord = 12,
    EndFirstGame = 13,
    PictureTopFrame = 14,
    PictureSecondHalfHelp = 15
};
// The row half's hint after rollCount rolls (0..3).
Hint RowHint(int rollCount);
// The line half: phase 5 shows the start picture, later ones whether a die
// can still be moved.
Hint LineHint(int phase, int anyMovable);

using namespace RecordCelebration;
typedef CRecordKind::Message EndMessage;
// firstGame: the player had no finished game; storedBest: "BestScore" before
// this game; ranks 0..9 or -1.
EndMessage ChooseEndMessage(int firstGame, int score, int storedBest, int rankAll, int rankPlayer);
} // namespace QuadrilleRules
