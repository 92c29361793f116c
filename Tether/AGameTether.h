#pragma once

#include "CGameFlowOf.h"
#include "Snarl/AGameLevels.h"
#include "Snarl/ALevelTether.h"
#include "TetherRules.h"

class ADiceTether;
class AStatusTether;
class CActorSprite;
class CFileMM;

// The chain variant of menu game 6: 25 levels, each a target window of up
// to 6 x 6 dice and a chain of as many dice on a play grid that the arrow
// keys steer from its lead end onto the window's place. The chain model
// (TetherRules) decides; the dice follow it.
class AGameTether : public CGameFlowOf<AGameTether, AStatusTether, AGameLevels>
{
public:
    enum
    {
        Rows = TetherRules::MaxRows,
        Cols = TetherRules::MaxCols,
        // Commands.
        KeyInsert = 45,
        KeyPrevious = 116
    };

    AGameTether(CScreen* screen, CFix originX, CFix originY);
    ~AGameTether() override;

    void OnRightDown(short px, short py) override;
    int Enter() override;
    void Tick() override;
    int NewGame(int level) override;

    // The level table from the data file's chain entry; 0 on success.
    int LoadLevelData(CFileMM* dataFile) override;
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
    void UpdateHintMessage();
    void SetDiceCelebrationColourCycle() override;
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
    int bQuitRequested;

    CActorSprite* pasRoundBox;
    CActorSprite* pasMsgBottom;

protected:
    void ForgetAssetActors() override;
    void OnIntroEnded() override;
    void OnQuitAnswered(int yes) override;
    void BuildGame() override;
    // Reads the tables again (the dice's and the panel's even after a sound
    // of the scene's failed).
    int LoadTables() override;
    // The moves and the lead switch.
    int OnGameKeyUp(int key) override;
    int OnGameKeyDown(int key) override;
    // Ignored during the intro and once the player is ready.
    void Start() override;
    CActorSprite* MessageLine() const override { return pasMsgBottom; }

private:
    void MoveKeyDown(int key);
    void MoveKeyUp();
};
