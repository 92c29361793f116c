#pragma once

#include "ALevelSnarl.h"
#include "CAssetOwner.h"
#include "CFilePath.h"
#include "CGameFlowOf.h"
#include "SnarlData.h"
#include "SnarlRules.h"

class ADiceSnarl;
class AStatusSnarl;
class CActorButton;
class CActorSprite;
class CFileMM;

// The ring variant of menu game 6: two 5 x 5 diamond boards of dice, the
// target and the play board. A press on a play die takes the innermost of
// four nested rings through it; dragging turns the ring cell by cell, and
// the level is solved when the play board shows the target. 25 levels come
// from the data file; a puzzle file can take the place of the first.
class AGameSnarl : public CGameFlowOf<AGameSnarl, AStatusSnarl>
{
public:
    enum
    {
        Cells = SnarlRules::CellCount,
        // Commands.
        KeyStart = 13,
        KeyLoad = 76, // 'L'
        KeyNext = 114,
        KeyRestart = 117,
        KeyPrevious = 121
    };

    AGameSnarl(CScreen* screen, CFix originX, CFix originY);

    int OnKeyUp(int key) override;
    int OnKeyDown(int key) override;
    // The tables as the base reads them (or takes them over), then the levels.
    int LoadAssets() override;
    int Enter() override;
    void Tick() override;
    int NewGame(int level) override;
    void GameWon(int player) override;
    void ResetScore() override;
    void ApplyOptions() override;
    void GameOver() override;
    int GetLevelCount() override;

    // The ring levels of the data file (entry 0) into rgLevel; 0 on success.
    // A malformed file raises CFileException.
    int LoadLevelData(CFileMM* dataFile);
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
    void UpdateLevelButtons(int level);
    void UpdateHintMessage();
    void SetDiceCelebrationColourCycle();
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
    int bLevelStarted;

    CActorButton* pStart;
    CActorButton* pPrevious;
    CActorButton* pRestart;
    CActorButton* pNext;
    CActorSprite* pasBackground;
    CActorSprite* pasFieldClear;
    CActorSprite* pasMsgTop;

protected:
    void ForgetAssetActors() override;
    // A help page over the board does not take the commands.
    int CommandBlocked(int) override { return overlay1Shown; }
    void OnCommand(int action) override;
    // Game 6's options, statistics and help scenes are not there yet.
    void OnIntroEnded() override;
    void OnNewGameAnswered(int yes) override;
    void BuildGame() override;

private:
    void Start();
    void TickRingDrag();
    // The pointer in scene pixels.
    void PointerPosition(int* x, int* y);
    // Turns the codes of the held ring one step and sends its dice home.
    void StepRing(int step);
    // Ends a drag that a dialog or a level change would leave behind.
    void DropHeldRing();
    void OpenPuzzleFile();
    // 1 when the button is there, visible and not disabled.
    static int IsButtonLive(const CActorButton* button);

    // Which instance owns the shared pictures and sounds.
};
