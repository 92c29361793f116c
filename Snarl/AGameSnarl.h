#pragma once

#include "AGameLevels.h"
#include "ALevelSnarl.h"
#include "CFilePath.h"
#include "CGameFlowOf.h"
#include "SnarlData.h"
#include "SnarlRules.h"

class ADiceSnarl;
class AStatusSnarl;
class CActorSprite;
class CFileMM;

// The ring variant of menu game 6: two 5 x 5 diamond boards of dice, the
// target and the play board. A press on a play die takes the innermost of
// four nested rings through it; dragging turns the ring cell by cell, and
// the level is solved when the play board shows the target. 25 levels come
// from the data file; a puzzle file can take the place of the first.
class AGameSnarl : public CGameFlowOf<AGameSnarl, AStatusSnarl, AGameLevels>
{
public:
    enum
    {
        Cells = SnarlRules::CellCount,
        // Commands.
        KeyLoad = 76, // 'L'
        KeyPrevious = 121
    };

    AGameSnarl(CScreen* screen, CFix originX, CFix originY);

    int Enter() override;
    void Tick() override;
    int NewGame(int level) override;
    // The shared options, and the board without markings.
    void ApplyOptions() override;

    // The ring levels of the data file (entry 0) into rgLevel; 0 on success.
    // A malformed file raises CFileException.
    int LoadLevelData(CFileMM* dataFile) override;
    // The puzzle file named by filePath into record 0 (see ALevelSnarl).
    // A refused file says so in a message box and leaves the record.
    int LoadPuzzleFile();
    // Record 0 holds a puzzle file's level, not the data file's.
    int IsPuzzleLevel(int level) const { return level == 0 && bPuzzleLoaded; }

    void SetupLevel(int level);
    void ShowLevelDice();
    void HideAllDice();
    int IsBoardSolved();
    // A die's left press and release (the dice call them).
    void PressRing(ADiceSnarl* die, int grabX, int grabY);
    void ReleaseRing(ADiceSnarl* die);
    // The shared buttons and Restart enabled.
    void UpdateLevelButtons(int level) override;
    void UpdateHintMessage();
    void SetDiceCelebrationColourCycle() override;
    void LoadInitials();

    // The level shown and its record.
    int GetLevel() const { return GetCurrentGameNumber(); }
    const ALevelSnarl& Level() const;
    int IsRingHeld() const { return heldIndex >= 0; }
    int GetRingNumber() const { return ringNumber; }
    ADiceSnarl* GetPlayDie(int i) const { return i >= 0 && i < Cells ? pDice[i] : nullptr; }
    ADiceSnarl* GetTargetDie(int i) const { return i >= 0 && i < Cells ? pDiceFinal[i] : nullptr; }
    // The play board's codes, row-major, terminated.
    void GetPlayCodes(char out[Cells + 1]) const;

    ADiceSnarl* pDice[Cells];
    ADiceSnarl* pDiceFinal[Cells];
    ALevelSnarl rgLevel[SnarlData::MaxLevels];
    CFilePath filePath;
    int bPuzzleLoaded;

    // The ring drag, in scene pixels.
    int heldIndex;
    ADiceSnarl* pHeldDie;
    int ringNumber;
    int lastPointerX;
    int lastPointerY;
    int grabOffsetX;
    int grabOffsetY;
    int boardCentreX;
    int boardCentreY;

    CActorSprite* pasFieldClear;
    CActorSprite* pasMsgTop;

protected:
    void ForgetAssetActors() override;
    void OnCommand(int action) override;
    void OnIntroEnded() override;
    void BuildGame() override;
    int OnGameKeyUp(int key) override;
    // Ignored during the intro, after game over and once the player is ready.
    void Start() override;
    // Ends a drag that a dialog or a level change would leave behind.
    void DropHeld() override;
    CActorSprite* MessageLine() const override { return pasMsgTop; }
    // A puzzle file's level is not the data file's level 0.
    int CountsAsSolved(int level) const override { return !IsPuzzleLevel(level); }

private:
    void TickRingDrag();
    // The pointer in scene pixels.
    void PointerPosition(int* x, int* y);
    // Turns the codes of the held ring one step and sends its dice home.
    void StepRing(int step);
    void OpenPuzzleFile();
};
