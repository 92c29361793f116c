#pragma once

#include "CGameFlowOf.h"
#include "NonesuchRules.h"

class ADiceNonesuch;
class AStatusNonesuch;
class BSound;
class CActorButton;
class CActorSprite;

// Menu game 2: twenty-five dice fill a 5 x 5 grid one row at a time. A row
// is thrown up to three times with held dice kept, its dice may be swapped,
// and Score drops it into the grid, where the panel scores the row and
// rescores the columns. The scene carries out what NonesuchRules decides.
class AGameNonesuch : public CGameFlowOf<AGameNonesuch, AStatusNonesuch>
{
public:
    typedef NonesuchRules R;
    enum
    {
        Rows = R::Rows,
        Cols = R::Cols,
        // Commands.
        KeyRoll = 13,
        KeyUndo = 117,
        KeyScore = 121,
        // The game's own sounds.
        SoundClick = 0,
        SoundAbout = 1,
        SoundUndo = 2
    };

    AGameNonesuch(CScreen* screen, CFix originX, CFix originY);
    ~AGameNonesuch() override;

    int OnKeyUp(int key) override;
    int OnKeyDown(int key) override;
    int NewGame(int gameNumber) override;
    void ApplyOptions() override;
    void GameOver() override;

    ADiceNonesuch* GetDie(int row, int col) const;
    static BSound* GetSound(int which);

    // The grid as the rules see it: every die, the counters, the selection.
    R::Board ReadBoard() const;
    int GetRowFaces(int faces[5]) const;
    int GetRowColours(int colours[5]) const;
    int GetColumnFaces(int c, int faces[5]) const;
    int GetColumnColours(int c, int colours[5]) const;

    int IsCurrentRowFalling() const;
    int IsCurrentRowRolling() const;
    int IsCurrentRowLanded() const;
    int IsAnyRowMoving() const;
    int AllRowDiceHeld() const;
    int GetRollCount() const { return rollCount; }
    int IsGameOverNow() const { return gameOver; }
    int IsRowActive() const { return currentRow >= 0 && currentRow < Rows; }

    // The die may start a drag now.
    int CanStartDrag(ADiceNonesuch* die) const;
    // bLocateOnly (a left press): records the die's place; else a right
    // click of the click-to-move mode.
    void SelectOrSwap(ADiceNonesuch* die, int bLocateOnly);
    // The end of a drag (x, y the release in device pixels).
    void DropDraggedDie(ADiceNonesuch* die, int x, int y, int dieMovable);
    // A lifted die reached the start line: the row is thrown again.
    void RestartRowFall();

    // The commands (Enter or Roll, Score, Undo).
    void RollRow();
    void ScoreRow();
    void UndoRow();
    void StartRowFall();
    void ResetRollControls();
    void UpdateHintMessage();

    ADiceNonesuch* pDice[Rows][Cols];
    int rollCount;
    int savedRollCount;
    int currentRow;
    int rerollCount;
    ADiceNonesuch* selectedDie;
    int locatedRow;
    int locatedCol;
    // The picture pasMsgBottom shows (NonesuchRules::Hint).
    int hintShown;

    CActorButton* pRollButton;
    // The base's New button, by the name the game has always given it.
    CActorButton*& pNewButton = pNew;
    CActorButton* pScoreButton;
    CActorButton* pUndoButton;
    CActorSprite* pasBackground;
    CActorSprite* pasTitle;
    CActorSprite* pasRollButShadow;
    CActorSprite* pasMsgTop;
    CActorSprite* pasMsgBottom;
    CActorSprite* pasTopFrame;
    CActorSprite* pasGridLeft;
    CActorSprite* pasGridRight;
    CActorSprite* pasGridCenter;
    CActorSprite* pasGridVertNums;

protected:
    void ForgetAssetActors() override;
    // Exit and the child scenes wait while the help scene is open.
    int CommandBlocked(int action) override;
    // Marks the help scene open (overlay1Shown) before making it.
    CScene* CreateHelpScene() override;
    void OnIntroEnded() override;
    void BuildGame() override;
    void TickGame() override;
    void TickEveryFrame() override;

private:
    void ClearDiceGrid();
    // The counters, the selection and the located place the rules left.
    void TakeBoard(const R::Board& b);
    void ApplyMove(const R::Move& m, const R::Board& b);
    void ApplyHint(const R::HintUpdate& u);
    void ApplyRollAndScore(int rollState, int scoreState);
    int ButtonState(const CActorButton* button) const;
    int FindDie(const ADiceNonesuch* die, int* row, int* col) const;
    void EndGame();
};
