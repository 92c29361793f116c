#pragma once

#include "CRect.h"

// The rules of Nonesuch as plain functions over a plain record: the row
// cycle's counters and tests, line scoring, the swaps by drag and by click,
// the drag ghost, the hints, the end picture and the sounds each moment
// picks. The scene fills the record's dice from its actors (a face is the
// value a die shows, never an animation frame), asks a rule, and carries out
// what the rule answers.
class NonesuchRules
{
public:
    enum
    {
        Rows = 5,
        Cols = 5,
        // Index 0..4 the row cells of rows 0..4, 5..9 the column cells.
        CellCount = 10,
        MaxRolls = 3
    };

    // The states of a push button, as CActorButton numbers them.
    enum ButtonState
    {
        ButtonUp = 0,
        ButtonPressed = 1,
        ButtonDisabled = 2
    };

    // One die as the rules see it.
    struct Die
    {
        int exists = 0;
        int shown = 0;
        // 1..6
        int face = 1;
        // 0..4
        int colour = 0;
        // The hold marker is shown (it is also the click selection's mark).
        int held = 0;
        int rolling = 0;
        // Falling, dropping or being lifted.
        int moving = 0;
        int landed = 0;
        // The hold cannot change.
        int locked = 1;
        // The die may be swapped.
        int movable = 1;
        // On the logical screen, right and bottom exclusive.
        CRect bounds = {0, 0, 0, 0};
    };

    // The game's counters and its 25 dice, [row][column]; row 0 is the row
    // thrown first and lies at the bottom of the grid.
    struct Board
    {
        Die dice[Rows][Cols];
        // Throws made in the current row, 0..3.
        int rollCount = 0;
        // rollCount as it was when the last row was scored.
        int savedRollCount = 0;
        // The active row; 5 once all five rows are placed.
        int currentRow = 0;
        // Dice lifted by the last re-throw.
        int rerollCount = 0;
        // The die selected by a right click, -1 when none.
        int selectedRow = -1;
        int selectedCol = -1;
        // The place of the die a drag started on, -1 when none.
        int locatedRow = -1;
        int locatedCol = -1;
        int gameOver = 0;
        // "GamesStarted" has been counted for the running game.
        int startCounted = 0;
    };

    // What a score cell holds: the factors and the sum of its line.
    struct Line
    {
        int scored = 0;
        int colourFactor = 0;
        int faceFactor = 0;
        int sum = 0;
    };
    struct Sheet
    {
        Line cells[CellCount];
    };
    // The cells a scoring or an undo wrote (bit i: cell i), and whether every
    // gather succeeded (the totals follow only then).
    struct SheetChange
    {
        int cells = 0;
        int complete = 0;
    };

    // How a factor die counts to a new factor.
    struct FactorCount
    {
        // 0: the factor is unchanged and the die is only shown.
        int changed = 0;
        // Back to frame 0 first (the new factor is lower).
        int restart = 0;
        int stopFrame = 0;
        // The die runs up to its stop frame.
        int run = 0;
    };

    // A throw (code 13).
    struct Throw
    {
        int thrown = 0;
        // "GamesStarted" is to be counted now.
        int countStarted = 0;
        // The row's first throw: its fall chain starts.
        int firstThrow = 0;
        // The dice of the row that fly up to be thrown again.
        int flyUp[Cols] = {0, 0, 0, 0, 0};
        // The third throw: every die of the row loses its hold and is locked.
        int lockRow = 0;
    };

    // What a click or a drop does.
    enum MoveAction
    {
        MoveNothing = 0,
        // The die's place is recorded (a left press starting a drag).
        MoveLocate = 1,
        // The error sound; the hint blinks when blinkHint is set.
        MoveError = 2,
        MoveSelect = 3,
        MoveDeselect = 4,
        // The dice at (row, colA) and (row, colB) show what the board now
        // holds for them; the swap sound plays.
        MoveSwap = 5
    };
    struct Move
    {
        int action = MoveNothing;
        int row = -1;
        int colA = -1;
        int colB = -1;
        // Select and deselect: the marker really changed (the hold click).
        int holdClick = 0;
        // Error: the hint blinks twice.
        int blinkHint = 0;
    };

    // The pictures of pasMsgBottom.
    enum Hint
    {
        // Until the first throw of the scene.
        HintFirst = 0,
        HintBeforeThrow = 1,
        HintAfterFirstThrow = 2,
        HintAfterSecondThrow = 3,
        HintAfterThirdThrow = 4
    };
    struct HintPicture
    {
        int entry;
        int item;
        int x;
    };
    // What happens to the hint: a new picture (-1: kept), shown (1), hidden
    // (0) or left as it is (-1), and how many times it starts blinking.
    struct HintUpdate
    {
        int hint = -1;
        int visible = -1;
        int blinks = 0;
    };

    enum Celebration
    {
        CelebrateNone = 0,
        CelebrateColours = 1,
        CelebrateTumble = 2
    };
    // The end picture (item of entry 24) and what goes with it.
    struct EndMessage
    {
        int item = 5;
        // endMessageKind: 0 none, 1 best of all, 2 best of the player, 3 and
        // 4 in the top ten of all players or of the player.
        int kind = 0;
        int recordAll = 0;
        int recordPlayer = 0;
        int recordTopTen = 0;
        int celebration = CelebrateNone;
    };
    // The panel's best-score step at the end.
    struct BestScoreStep
    {
        // "BestScore" takes the score.
        int storeBest = 0;
        // Item of entry 37.
        int sound = 2;
        // 1 when the first-place or top-ten sound plays.
        int result = 0;
    };

    // ---- the active row ----
    // A row is active (0..4); after the fifth scoring there is none.
    static int IsRowActive(const Board& b);
    static int IsCurrentRowFalling(const Board& b);
    static int IsCurrentRowRolling(const Board& b);
    // True once no row is active.
    static int IsCurrentRowLanded(const Board& b);
    // Any die of the grid moves (a row falls, drops or is lifted).
    static int IsAnyRowMoving(const Board& b);
    // False when no row is active.
    static int AllRowDiceHeld(const Board& b);
    // Five faces (1..6) or colours (0..4) along the active row or down column
    // c (rows 0 to 4); 0 as soon as a die is missing, rolling or shows no
    // face or colour.
    static int GetRowFaces(const Board& b, int faces[Cols]);
    static int GetRowColours(const Board& b, int colours[Cols]);
    static int GetColumnFaces(const Board& b, int c, int faces[Rows]);
    static int GetColumnColours(const Board& b, int c, int colours[Rows]);

    // ---- the row cycle ----
    // A game runs when it is not over and its start has been counted.
    static int IsGameRunning(const Board& b);
    // Code 13 acts.
    static int CanRollRow(const Board& b, int rollState, int introRunning);
    // Code 121 acts: a thrown row at rest, with Score enabled.
    static int CanScoreRow(const Board& b, int scoreState);
    // The throw's counters and which dice fly up; nothing with no row active.
    static Throw RollRow(Board& b);
    // While a row is active and the game not over: rollCount 0, Score
    // disabled and, unless the intro runs, Roll up. With no row left, Roll
    // is disabled.
    static void ResetRollControls(Board& b, int introRunning, int& rollState, int& scoreState);
    // The per-frame step of Roll and Score.
    static void UpdateRollAndScore(const Board& b, int& rollState, int& scoreState);
    // The counters of a scoring (after the panel's ScoreRow): the throw
    // count is kept for undo, the selection is dropped, the next row becomes
    // active. 0 when no row is active.
    static int ScoreActiveRow(Board& b);
    // The counters of an undo (before the panel's UndoLastScore); 0 when no
    // row was scored.
    static int UndoRow(Board& b);
    // After an undo: the restored row goes back up to the rest line (the
    // fifth row stays in the grid).
    static int UndoLiftsRow(const Board& b);
    // The dice of the active row become free to hold.
    static int ShouldUnlockRow(const Board& b);
    // The per-frame hint update is due.
    static int ShouldUpdateHint(const Board& b);
    // The game ends: every row placed and at rest, every cell counted.
    static int ShouldEndGame(const Board& b, int allCellsDone);

    // ---- holding and swapping ----
    static int IsClickToMove(int diceMoveMode);
    static int CanChangeHold(const Die& d);
    // 1 when the marker changed (the hold click plays).
    static int ToggleHold(Die& d);
    // A left press on the die starts a drag.
    static int CanStartDrag(const Board& b, int row, int col);
    // The die at (row, colA) and the die at (row, colB) exchange colour, face
    // and hold (a hold changes only on a die that is neither rolling nor
    // locked).
    static void SwapWithSelected(Board& b, int row, int colA, int colB);
    // bLocateOnly (a left press): the place is recorded for the drag.
    // Otherwise (a right click): select, deselect, swap with the selected die
    // or refuse. No swap involves a rolling or moving die.
    static Move SelectOrSwap(Board& b, int row, int col, int bLocateOnly, int showHints);
    // Each edge strictly inside the other's span.
    static int Overlaps(const CRect& a, const CRect& b);
    // The first column of the located row whose die overlaps the ghost, is
    // movable and is not the dragged die (with the dragged die movable); -1.
    static int FindDropTarget(const Board& b, const CRect& ghost);
    // A left release at (x, y) that ends a drag (dragStarted) from the
    // located place, the ghost at `ghost`. The located place is cleared.
    static Move DropDraggedDie(Board& b, int x, int y, const CRect& ghost, int dragStarted, int showHints);

    // ---- the drag ghost ----
    // The ghost's position (its centre) lies outside x 208..592, y 80..450.
    static int GhostLeavesArea(int x, int y);
    // The shadow shows while the ghost lies wholly above or below the band
    // it started in, or its x is above 536 or below 266.
    static int GhostShadowShown(const CRect& ghost, int x, int bandTop, int bandBottom);

    // ---- scoring ----
    static int SumFaces(const int values[], int n);
    static int CountDistinctFaces(const int values[], int n);
    static int CountDistinctColours(const int values[], int n);
    static int ColourFactor(int distinctColours);
    static int FaceFactor(int distinctFaces);
    // The line of n dice (1..5).
    static Line MakeLine(const int faces[], const int colours[], int n);
    // Colour factor x face factor x sum; 0 for a cell not scored.
    static int LineValue(const Line& line);
    static int LineScore(const int faces[], const int colours[], int n);
    // Scores the active row into its row cell and every column over rows
    // 0..currentRow; nothing when the row cannot be gathered.
    static SheetChange ScoreRow(const Board& b, Sheet& sheet);
    // With currentRow already stepped back: the row cell is emptied and the
    // columns are scored over the rows still placed (all ten cells emptied
    // for row 0).
    static SheetChange UndoLastScore(const Board& b, Sheet& sheet);
    static void ClearSheet(Sheet& sheet);
    static void SheetValues(const Sheet& sheet, int values[CellCount]);
    // Adds the row cells to left and the column cells to right.
    static void SumCellValues(const int values[CellCount], int* left, int* right);
    // The body of SetColourFactor and SetFaceFactor on the cell's factor.
    static FactorCount SetFactor(int& factor, int n);

    // ---- sounds (items of their entries; -1 for none) ----
    // Entry 27 for n dice thrown.
    static int RollSound(int n);
    // As a die starts falling, with the count and countdown of the last
    // RollSound: the row sound starts again.
    static int RollSoundRestarts(int count, int countdown);
    // Entry 74 when a row cell has counted up to factors of this sum.
    static int FinishingSound(int bRowCell, int factorSum);
    static BestScoreStep UpdateBestScore(int best, int score, int recordAll, int recordPlayer, int recordTopTen);

    // ---- hints ----
    static HintPicture HintPictureOf(int hint);
    static int HintForRollCount(int rollCount);
    // The hint after a throw, a scoring or an undo, with `shown` the picture
    // pasMsgBottom shows now.
    static HintUpdate UpdateHintMessage(const Board& b, int shown, int showHints);
    // At the end of the intro.
    static HintUpdate IntroHint(int showHints);
    // After the options scene: shown without blinking, or hidden.
    static HintUpdate OptionsHint(int showHints, int gameOver);
    // A failed drop or click swap.
    static int ErrorHintBlinks(int showHints);

    // ---- the end ----
    // first: the player's first finished game; best: the stored best score
    // before this game; ranks 0-based, -1 outside the list.
    static EndMessage GameOverMessage(int first, int best, int score, int rankAll, int rankPlayer);

    // ---- dice ----
    // 435, 486 or 537 ticks.
    static int RollTicks();
    // 25, 50, 76, 101 or 127 ticks.
    static int CyclePeriod();
    // The colour celebration's step: colour 4 wraps to 0 with the next face.
    static void CycleColour(int& colour, int& face);
};
