#pragma once

#include "CGameFlowOf.h"
#include "CrevasseRules.h"

class ADiceCrevasse;
class AStatusCrevasse;
class CActorButton;
class CActorSprite;

// Menu game 4: the 24 dice wait in the reserve and are dropped one at a
// time into five columns around the crevasse; the board is scored after
// every landing, a clash between neighbours loses and the full board wins.
// The scene routes the commands and the drops; the rules live in
// CrevasseRules.
class AGameCrevasse : public CGameFlowOf<AGameCrevasse, AStatusCrevasse>
{
public:
    enum
    {
        Dice = CrevasseRules::DiceCount,
        Columns = CrevasseRules::ColumnCount,
        // Pictures M0-M9.
        MessageCount = 10,
        OpeningTicks = 179,
        // Commands.
        KeyGo = 13,
        KeyFirstColumn = 76, // 'L'..'P' and the column buttons
        KeyUndo = 117
    };

    AGameCrevasse(CScreen* screen, CFix originX, CFix originY);
    ~AGameCrevasse() override;

    int OnKeyUp(int key) override;
    int OnKeyDown(int key) override;
    int NewGame(int gameNumber) override;
    void GameWon(int player) override;
    void GameLost(int player, int ignored) override;
    void GameOver() override;
    // A game runs from its NewGame, where it was counted, until it is over.
    int IsGameRunning() override;

    // The dice's reports.
    void OnDieClicked(ADiceCrevasse* die, int leftButton);
    void OnDieReleased(ADiceCrevasse* die);
    void OnDieAboveColumn();
    void AfterLanding();
    void AfterUndo();

    void StartOpening();
    void DropChosenDie();
    void UndoLastDrop();
    void UpdateHintMessage();
    void LockColumnButtons();
    void UnlockColumnButtons();
    void ReleaseColumnButtons();
    void HideCursors();
    void LayOutDice();
    void SetDiceDepth(int depth);
    int IsAnyDieMoving() const;
    int IndexOf(const ADiceCrevasse* die) const;

    // Game state.
    ADiceCrevasse* pDice[Dice];
    int iDropCount;
    int iColumn;
    int iChosenDie;
    int rgiColHeight[Columns];
    ADiceCrevasse* pLastDie;
    int iLastColumn;
    ADiceCrevasse* pHeldDie;
    int bAutoDropPending;
    int iAutoDropTicks;
    int bBuilt;
    int hintPicture;
    // The end message shown (M2-M9), -1 while the game runs.
    int iEndMessage;
    // The initials the current game's start was counted under.
    char startInitials[8];

    CActorButton* pGoButton;
    // The base's New button, by the name the game has always given it.
    CActorButton*& pNewButton = pNew;
    CActorButton* pUndoButton[2];
    CActorButton* pColumnButton[Columns];
    CActorSprite* pasBackground;
    CActorSprite* pasMsgTop;
    CActorSprite* pasMsgBottom;

protected:
    void ForgetAssetActors() override;
    // Exit and the child scenes wait while the help scene is open.
    int CommandBlocked(int action) override;
    // Options and statistics keep the initials the game was counted under.
    void OnCommand(int action) override;
    void OnIntroEnded() override;
    void BuildGame() override;
    void TickGame() override;
    CActorSprite* HintLine() override { return pasMsgBottom; }

private:
    void Go();
    void ChooseColumn(int column);
    void Undo();
    // Saves the box's initials before the first Go; the game's start goes
    // with them.
    void SaveInitialsBeforeGo();
    void CountStart();
    void SetUndoState(int state);
    void ShowMessage(CActorSprite* sprite, int message);
};
