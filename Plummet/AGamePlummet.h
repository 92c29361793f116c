#pragma once

#include "CGameFlowOf.h"
#include "PlummetRules.h"

class ADicePlummet;
class AStatusPlummet;
class CActorButton;
class CActorSprite;

// Menu game 3: a patience of dice. The first Roll drops a die from each of
// the six houses into its column, every later Roll raises a tray row onto
// the columns' ends; runs of one colour falling by one are dragged from
// column to column, and six dice 6..1 of one colour at a column's end fly
// off to the margin for a bonus. The scene routes the commands and moves
// the actors; PlummetRules decides, over the board it keeps.
class AGamePlummet : public CGameFlowOf<AGamePlummet, AStatusPlummet>
{
public:
    enum
    {
        Columns = PlummetRules::Columns,
        Separators = Columns - 1,
        // Commands.
        KeyRoll = 13
    };

    AGamePlummet(CScreen* screen, CFix originX, CFix originY);

    void OnLeftDown(short px, short py) override;
    void OnRightDown(short px, short py) override;
    int OnKeyUp(int key) override;
    int OnKeyDown(int key) override;
    int NewGame(int gameNumber) override;
    void GameOver() override;
    // Dealt and not over: the statistics reset keeps such a game counted.
    int IsGameRunning() override;

    // The deal draws from this; tests seed their own.
    static int (*dealRandom)(unsigned);

    // The column operations the dice call.
    int PickUpRun(ADicePlummet* die, int pressed);
    void DropRun(ADicePlummet* die, int pointerX, int pointerY, int settled);
    void FollowDraggedRun(CFix x, CFix y);
    void ReturnRun();
    void PlaceLandedDie(ADicePlummet* die);
    // 0 while a run of the column is held by the pointer: ask again later.
    int CheckCompleteRun(int column);
    void AfterRunRemoved(int column);
    int CountColumnDice(int column) const;
    int GetDieY(int column, int row, int* y) const;
    // Where a die rising in the column stops.
    int LandingY(int column) const;
    int IsAnyDieTumbling() const;
    int IsAnyDieMoving() const;
    int IsTrayDieRising() const;
    void EndGameLost(int player);

    // The Roll command: the deal, then a tray row each.
    void Roll();
    void LayoutColumn(int column);
    void LayoutCompactColumn(int column);
    void UpdateHintMessage();
    ADicePlummet* GetDie(int index) const;
    ADicePlummet* DieAt(int column, int row) const;
    int GetRollPresses() const { return board.rollPresses; }
    int IsDealt() const { return board.dealt; }

    PlummetRules::Board board;
    ADicePlummet* pDice[PlummetRules::MaxDice];
    ADicePlummet* pickedDie;
    int pickedIndex;
    int pickedRow;
    int pickedCol;
    int targetCol;
    int hintMessage;

    CActorButton* pRoll;
    CActorSprite* pasBackground;
    CActorSprite* pasMsgTop;
    CActorSprite* pasMsgBottom;
    CActorSprite* pasGridLine[Separators];
    CActorSprite* pasHouse[Columns];
    CActorSprite* pasBigHouse;

protected:
    void ForgetAssetActors() override;
    int CommandBlocked(int action) override;
    void OnIntroEnded() override;
    void OnQuitAnswered(int yes) override;
    void OnNewGameAnswered(int yes) override;
    void BuildGame() override;
    void TickGame() override;
    CActorSprite* HintLine() override { return pasMsgBottom; }

private:
    void Layout(int column, PlummetRules::Layout how);
    void FlyRun(const PlummetRules::Flight& flight, int column);
    void StartRefill(int die);
    // Puts the moved dice at once below the target's end, as they hung
    // from the pointer.
    void PlaceMovedRun(int column, int firstRow);
    // Quit, New and a difficulty change record a running game as lost.
    void RecordAbandonedGame();
    int IsRunPicked() const;
    int RollCommandTaken() const;
    int ChildSceneOpen() const;
    void ShowMessage(CActorSprite* sprite, int message);
    void ForEachDieInPlay(void (*step)(ADicePlummet*));
};
