#pragma once

#include "CFix.h"

// Crevasse's rules over plain records, for the game scene, its panel and its
// dice to call: the 24 dice and their colour cycle, the five columns around
// the gap, the score and the end of a board, the end message, and the phases
// of a die's journey between the reserve and the board. Nothing here draws,
// plays or reads the registry.
class CrevasseRules
{
public:
    enum
    {
        DiceCount = 24,
        ColumnCount = 5,
        HeightCount = 5,
        ColourCount = 4,
        FaceCount = 6,
        // The centre cell never holds a die.
        GapColumn = 2,
        GapHeight = 2,
        // iDropCount with every die on the board.
        FullDropCount = 25,
        WinBonus = 1000,
        // Pixels a second, on either axis.
        DieSpeed = 120,
        LaneY = 302
    };

    // ---- dice ----

    // A die's look, or a board cell: colour 0-3 and face 1-6; face 0 is an
    // empty cell.
    struct Cell
    {
        int colour;
        int face;
    };

    // Die i carries the letter 'A' + i.
    static char DieLetter(int index);
    // Colour and face of the die with the letter: 'A'-'F' colour 0, 'G'-'L'
    // colour 1, 'M'-'R' colour 2, 'S'-'X' colour 3, faces 1-6 in each run.
    // Any other letter reads as 'A', so a die never shows a face it lacks.
    static Cell SetFromId(char letter);
    // The celebration's next look: the next colour with the same face, and
    // after colour 3 colour 0 with the next face (6 wraps to 1). 24 steps
    // visit every pair once and come back.
    static Cell NextCycleColour(Cell die);
    // Ticks between two colour steps for a draw of Random(5): 25, 50, 76, 101
    // or 127 (a draw outside 0-4 is taken as the nearest end).
    static int CyclePeriod(int draw);

    // ---- geometry, scene coordinates ----

    static int ColumnX(int column);
    static int HeightY(int height);
    // Reserve place 0-23: three rows of eight.
    static int ReserveX(int place);
    static int ReserveY(int place);

    // ---- columns ----

    // The height a die dropped into the column lands at, from colHeight (the
    // next free height of each column, 0 = bottom): column 2 jumps over the
    // gap, so it takes four dice and the others five. -1 when the column is
    // full or there is no such column.
    static int ColumnDropHeight(const int colHeight[ColumnCount], int column);

    // ---- the board ----

    // Height first, as the panel keeps it. Whatever stands in the gap is
    // ignored.
    struct Board
    {
        Cell cells[HeightCount][ColumnCount];
    };
    struct Place
    {
        int height;
        int column;
    };
    enum Outcome
    {
        Playing = 0,
        Lost = 1,
        Won = 2
    };
    struct Evaluation
    {
        // The board's worth, without the bonus of a won game.
        int score;
        int outcome;
        // The last conflicting pair in scan order: the selection cursor goes
        // on `selected`, the conflict cursor on `conflicting`; -1 without one.
        Place selected;
        Place conflicting;
        int fullRows;
        int fullCols;
    };
    // What the panel keeps from one evaluation to the next.
    struct Tally
    {
        int fullRows;
        int fullCols;
        int score;
    };

    static Board EmptyBoard();
    static int IsGap(int height, int column);
    static int DiceOnBoard(const Board& board);
    // Scores the whole board: 10, plus 10 a die, 20 for each side of a good
    // pair of neighbours (any of the eight directions), 20 for each die
    // beside the gap and for each die of the inner square, 100 a full row or
    // column (the gap counts as filled). A pair sharing colour or face loses;
    // without one, the full board at dropCount 25 wins.
    static Evaluation EvaluateBoard(const Board& board, int dropCount);
    // The panel's part after the scan: a game that goes on takes the score
    // and the full lines, a won one shows the score plus the bonus, a lost
    // one keeps the score shown. 1 when the new-full-line sound plays.
    static int TakeEvaluation(Tally& tally, const Evaluation& evaluation);

    // ---- the end message ----

    // Pictures M0-M9: M0 to M6 are items 0-6 of entry 82, M7 to M9 items 0-2
    // of entry 57.
    enum Message
    {
        MsgBeforeLanding = 0,
        MsgAfterLanding = 1,
        MsgWon = 2,
        MsgBand3540 = 3,
        MsgBand3270 = 4,
        MsgBand2580 = 5,
        MsgBelow1000 = 6,
        MsgNewBest = 7,
        MsgFrom1000 = 8,
        MsgFirstGame = 9
    };
    struct Ending
    {
        int message;
        // The end sound as an asset entry and its item (from 0).
        int soundEntry;
        int soundItem;
        // The dice cycle their colours.
        int celebrate;
    };
    // firstGame: the player had no finished game; best: the stored best score
    // read before this game writes it; score: the final score, bonus included.
    static Ending EndMessage(int firstGame, int won, int score, int best);

    // ---- a die's journey ----

    enum Phase
    {
        // Drop: down from the reserve to the lane, across to the column, down
        // into it.
        PhaseToLane = 0,
        PhaseAcross = 1,
        PhaseIntoColumn = 2,
        // Undo: up to the lane, across to the reserve place, up into it.
        PhaseUpToLane = 3,
        PhaseBack = 4,
        PhaseIntoReserve = 5
    };
    enum Step
    {
        StepNone = 0,
        // Reached the lane or the reserve place's x: nothing for the game.
        StepTurned = 1,
        // Above the column: the column buttons are released.
        StepAboveColumn = 2,
        // On the board at (targetHeight, targetCol).
        StepLanded = 3,
        // Back in the reserve place.
        StepInReserve = 4
    };
    struct Motion
    {
        int phase;
        // Position and velocity in scene coordinates.
        CFix x;
        CFix y;
        CFix vx;
        CFix vy;
        int moving;
        int onBoard;
        int inReserve;
        // The reserve place, taken when a drop starts.
        CFix startX;
        CFix startY;
        // The board place of the drop, -1 when none.
        int targetHeight;
        int targetCol;
    };

    // In the reserve at (x, y), standing still.
    static Motion ResetMotion(CFix x, CFix y);
    // 0 (nothing changes) while the die travels or lies on the board; else it
    // leaves its reserve place (the current position) downward.
    static int StartDrop(Motion& motion, int height, int column);
    // 0 unless the die lies on the board and stands still; else it heads
    // up for its reserve place and forgets its board place (read it first to
    // empty the cell).
    static int StartUndo(Motion& motion);
    // Before a frame's velocity step: ends the phase the die has run through,
    // placing it exactly on its mark and setting the next velocity.
    static int StepMotion(Motion& motion);
};
