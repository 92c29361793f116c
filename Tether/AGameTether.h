#pragma once

#include "CAssetOwner.h"
#include "CGameFlowOf.h"
#include "Snarl/ALevelTether.h"
#include "TetherRules.h"

class ADiceTether;
class AStatusTether;
class CActorButton;
class CActorSprite;
class CFileMM;

// The chain variant of menu game 6: 25 levels, each a target window of up
// to 6 x 6 dice and a chain of as many dice on a play grid that the arrow
// keys steer from its lead end onto the window's place. The chain model
// (TetherRules) decides; the dice follow it.
class AGameTether : public CGameFlowOf<AGameTether, AStatusTether>
{
public:
    enum
    {
        Rows = TetherRules::MaxRows,
        Cols = TetherRules::MaxCols,
        // Commands.
        KeyStart = 13,
        KeyInsert = 45,
        KeyNext = 114,
        KeyPrevious = 116,
        KeyRestart = 117
    };

    AGameTether(CScreen* screen, CFix originX, CFix originY);
    ~AGameTether() override;

    void OnRightDown(short px, short py) override;
    int OnKeyUp(int key) override;
    int OnKeyDown(int key) override;
    // Reads the tables (the dice's and the panel's even after a sound of
    // the scene's failed), then the levels.
    int LoadAssets() override;
    int Enter() override;
    void Tick() override;
    int NewGame(int level) override;
    void GameWon(int player) override;
    void ResetScore() override;
    void ApplyOptions() override;
    void GameOver() override;
    int GetLevelCount() override;

    // The level table from the data file's chain entry; 0 on success.
    int LoadLevelData(CFileMM* dataFile);
    void SetupLevel(int level);
    // Links the level's chain and its dice; 1 with a chain.
    int LinkChain(int level);
    void SetLinkFrames();
    int IsChainOnTarget() const;
    int GetPlayRows() const;
    int GetPlayCols() const;
    // Before the dice move: the body's links take their new cells and shapes.
    void ShiftBodyLinks();
    void HideAllDice();
    void UpdateLevelButtons(int level);
    void UpdateHintMessage();
    void SetDiceCelebrationColourCycle();
    // The options' initials into the initials box.
    void LoadInitials();

    CScene* GetScene() { return this; }
    int IsGameOverNow() const { return gameOver; }
    const ALevelTether& Level() const;
    // The die of a chain node, null for none.
    ADiceTether* ChainDie(int node) const;
    // Where a die of the play grid or of the target display stands.
    void PlayCellPosition(int row, int col, int* x, int* y) const;
    void TargetCellPosition(int row, int col, int* x, int* y) const;

    ADiceTether* pDice[Rows][Cols];
    ADiceTether* pDiceFinal[Rows][Cols];
    ALevelTether rgLevel[SnarlData::MaxLevels];
    TetherRules::Chain chain;
    int bLevelStarted;
    int bQuitRequested;

    CActorButton* pStart;
    CActorButton* pPrevious;
    CActorButton* pRestart;
    CActorButton* pNext;
    CActorSprite* pasBackground;
    CActorSprite* pasRoundBox;
    CActorSprite* pasMsgBottom;

protected:
    void ForgetAssetActors() override;
    // A help page over the board does not take the commands.
    int CommandBlocked(int) override { return overlay1Shown; }
    void OnIntroEnded() override;
    void OnQuitAnswered(int yes) override;
    void OnNewGameAnswered(int yes) override;
    void BuildGame() override;

private:
    void Start();
    void MoveKeyDown(int key);
    void MoveKeyUp();
    // Next, Previous and Restart act only while shown and enabled.
    static int IsUsable(const CActorButton* button);
    void ShowEndMessage(int newBest);
    int SolvedScore() const;

    // The instance whose LoadAssets made the class's assets: only it frees them.
};
