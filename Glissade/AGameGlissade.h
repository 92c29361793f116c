#pragma once

#include "CGameFlowOf.h"
#include "GlissadeRules.h"

class ADiceGlissade;
class AStatusGlissade;
class CActorButton;
class CActorSprite;

// Menu game 5: 24 dice dealt onto a 7 x 7 board, 48 more in the reserve.
// A die pressed and dragged along its row or column pushes its run into the
// empty cells; three equal faces in a line fly to the big house and the
// reserve (later the blockers) fills their cells. A drag that moved the
// board costs 10 points; the game is lost at 0 and won with 24 triples. The
// scene routes commands and moves the actors; the rules live in
// GlissadeRules over the board record it shares with its dice.
class AGameGlissade : public CGameFlowOf<AGameGlissade, AStatusGlissade>
{
public:
    enum
    {
        // Commands.
        KeyGo = 13,
        DiceCount = GlissadeRules::DiceCount,
        BlockerCount = GlissadeRules::BlockerCount,
        TripleTicks = 128
    };

    AGameGlissade(CScreen* screen, CFix originX, CFix originY);

    int OnKeyUp(int key) override;
    int OnKeyDown(int key) override;
    int NewGame(int gameNumber) override;
    void GameOver() override;
    // Running: dealt (counted as started) and not over.
    int IsGameRunning() override;

    GlissadeRules::Board& GetBoard() { return rules; }
    // The die or blocker of a piece index of the board record.
    ADiceGlissade* PieceDie(int piece) const;
    ADiceGlissade* BoardDie(int row, int col) const;
    int IsGameOverNow() const { return gameOver; }

    // The board operations.
    void StartDeal();
    void DealNextColumn(int col);
    void ColumnDealt(int col);
    int SelectDie(ADiceGlissade* die, int pressed);
    void ReleaseDie(ADiceGlissade* die);
    void CheckTriples();
    void RemoveTriple();
    void FinishTriple();
    int AnyDieSpinning();
    int AnyDieBusy();
    int AnyReserveDieRising();
    // The lost path (one body with Plummet's).
    void EndGameLost(int player);
    void UpdateHintMessage();

    // The pointer in scene pixels: the cursor plus the view origin.
    void PointerPosition(int* px, int* py);

    // Game state.
    GlissadeRules::Board rules;
    GlissadeRules::Cells cellsAtPress;
    ADiceGlissade* pDice[DiceCount];
    ADiceGlissade* pDiceNoMove[BlockerCount];
    ADiceGlissade* selectedDie;
    int goCount;
    int pointerCol;
    int pointerRow;
    int selectedRow;
    int selectedCol;
    int tripleRow;
    int tripleCol;
    int anchorX;
    int anchorY;
    int lastX;
    int lastY;
    int dragMode;
    int selectedIndex;
    int copiesPerKind;
    int boardDiceCount;
    int reserveCount;
    int removalDepth;
    int canMoveUp;
    int canMoveRight;
    int canMoveDown;
    int canMoveLeft;
    int bBoardSettled;
    int bDealt;
    int bTripleSameSuit;
    int bTripleHorizontal;
    int bShifted;
    int bTriplePending;
    int tripleCountdown;
    int hintPicture;

    CActorButton* pGo;
    CActorSprite* pasBackground;
    CActorSprite* pasMsgTop;
    CActorSprite* pasBigHouse;
    CActorSprite* pasSelectHorz;
    CActorSprite* pasSelectVert;
    CActorSprite* pasBonus;

protected:
    void ForgetAssetActors() override;
    CActorButton* MakeTableButton(const Command& command, CSpriteArray* frames) override;
    void OnIntroEnded() override;
    void BuildGame() override;
    void TickGame() override;
    CActorSprite* HintLine() override { return pasMsgTop; }
    void OnQuitAnswered(int yes) override;
    void OnNewGameAnswered(int yes) override;

private:
    void GoPressed();
    int GoUsable();
    void TickDrag();
    void ForceRelease();
    void RowModeShift();
    void ColumnModeShift();
    void MoveRun(int delta, int horizontal);
    void EndMove(int horizontal);
    void ApplyMoves(const GlissadeRules::Moves& m);
    void FindMoves(ADiceGlissade* die);
    void MarkTriple(const GlissadeRules::Triple& t);
    void SnapLine(int horizontal, int index);
    // A game left before its end with a score of its own is recorded lost.
    void RecordAbandonedGame();
    void ShowHintPicture(int picture, int x);
    void PositionDiceOffBoard();
    void PlaceDiceOnBoard();
    void DealKinds();
    template <class Step> void ForEachPiece(Step step);
};
