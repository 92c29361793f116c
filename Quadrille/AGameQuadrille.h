#pragma once

#include "CGameFlowOf.h"

class ADice;
class AStatusQuadrille;
class CActorButton;
class CActorSprite;

// Menu game 1: a 5 x 5 grid of dice thrown row by row into the top slot,
// rolled up to three times and scored into twelve cells; then the seven
// lines of the finished grid are improved by swaps and scored. The scene
// runs the phases and routes the commands; the rules live in
// QuadrilleRules.
class AGameQuadrille : public CGameFlowOf<AGameQuadrille, AStatusQuadrille>
{
public:
    enum
    {
        Rows = 5,
        Cols = 5,
        Lines = 7,
        HintCount = 16,
        // Commands.
        KeyBackspace = 8,
        KeyRoll = 13,
        KeyStats = 48,
        KeyFirstLine = 49, // '1'..'7': the line markers
        KeyUndo = 85,      // 'U'
        KeySecondHalfHelp = 109,
        KeyNew = 110,
        KeyHelp = 112
    };

    AGameQuadrille(CScreen* screen, CFix originX, CFix originY);
    ~AGameQuadrille() override;

    void OnLeftDown(short px, short py) override;
    int OnKeyUp(int key) override;
    int OnKeyDown(int key) override;
    int NewGame(int gameNumber) override;
    void ApplyOptions() override;
    void GameOver() override;

    // The five faces (1-6) and colours (0-3) of the current line in line
    // order; 0 when there is none or a die is missing or still rolling.
    int GetLineFaces(int out[5]);
    int GetLineColours(int out[5]);
    int IsCurrentRowFalling();
    int IsCurrentRowRolling();
    int IsCurrentRowLanded();
    // A re-rolled die reached the top: the row is thrown again.
    void RestartRowFall();
    void RightClickDie(ADice* die, int locateOnly);
    void DropDraggedDie(ADice* die, int px, int py, int dieMovable);
    int IsLastLine() const { return phase == 11; }
    int IsLineHalf() const { return phase >= 5; }
    int GetRollCount() const { return rollCount; }
    int IsGameOverNow() const { return gameOver; }
    // Row and column of the die, or column -1 when it is not in the grid.
    void LocateDieInRow(ADice* die);
    ADice* GetDie(int row, int col) const;
    void HintBlinkOnError();

    // The rolling of the current row (also used by the Roll command).
    void RollRow();
    // Throws the current row from its first die still at the top.
    void StartRowFall(int slot, int soundCount);
    void UpdateHintMessage();
    void SelectLine(int line);
    void ShowLineDieMarkers();
    void FixScoredLines();
    void SwapWithSelected(int col);
    void ResetRollControls();

    // Game state.
    ADice* pDice[Rows][Cols];
    int rollCount;
    int savedRollCount;
    int phase;
    int selectedLine;
    int savedLine;
    int moveCount[Lines];
    ADice* selectedDie;
    int locatedRow;
    int locatedCol;
    int rerollCount;
    int bBuilt;
    int hintPicture;

    CActorButton* pRoll;
    CActorButton* pSecondHalfToggle;
    CActorButton* pLineMarker[Lines];
    CActorSprite* pasBackground;
    CActorSprite* pasTitle;
    CActorSprite* pasTopFrame;
    CActorSprite* pasRollButShadow;
    CActorSprite* pasMsgTop;
    CActorSprite* pasMsgBottom;
    CActorSprite* pasSecHalfHelp;

protected:
    void OnIntroEnded() override;
    void BuildGame() override;
    void TickGame() override;
    void TickEveryFrame() override;

private:
    void ShowHintPicture(int picture, int x);
    void ScoreLine(int cell);
    void UndoLastScore();
    void ChooseLine(int line);
    void SelectNextLine();
    void ReleaseLineMarkers();
    void HideAllHoldMarkers();
    int AnyDieOfRow(int (*test)(const ADice*));
    int AnyDieMovable();
    int LineMarkerVisible(int line) const;
    // The lines of the grid that are scored (their markers hidden).
    void ScoredLines(int out[Lines]) const;
};
