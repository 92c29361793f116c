#pragma once

#include <initializer_list>
#include "CActorAnimRiders.h"
#include "CSceneAssets.h"

#include <vector>

// A die of Nonesuch: a colour (0..4) and a face (1..6) with a hold marker.
// It falls from the start line rolling, flies up to be thrown again, drops
// into the grid when its row is scored, rises back after an undo and
// celebrates the end. With frame set 2 it is the factor die of a score
// cell. It owns the dice sounds and reports to the game what the mouse did.
class ADiceNonesuch : public CActorAnimRiders
{
public:
    enum
    {
        StartY = 117,
        RestY = 173,
        Colours = 5,
        // Frame sets.
        SetFaces = 0,
        SetRoll = 1,
        SetFactor = 2,
        // Sounds of entry 27, in file order.
        SoundRollOne = 0,
        SoundRollRow = 1,
        SoundHold = 2,
        SoundSwap = 3,
        SoundError = 4,
        SoundRollTwo = 5,
        SoundCount = 6,
        CelebrationTicks = 512
    };
    // The rows of the dice's asset table; the drag ghost's follow in entry 35.
    enum AssetRow
    {
        RowSounds,
        RowStepSound,
        RowFaces,
        RowRolls,
        RowFactor,
        RowHold,
        RowGhosts,
        RowGhostShadow
    };

    // The code is not kept; row and right neighbour place the die in the grid.
    ADiceNonesuch(CScene* scene, CFix x, CFix y, CFix z, int code, int row, ADiceNonesuch* right);

    void Reset(int gameNumber, int continuing) override;
    void Tick(int dt) override;
    int HandleEvent(const CInputEvent* event) override;
    int WantsEvent(const CInputEvent* event) override;

    void SetAnimSet(int set);
    void SetFace(int face);
    // The face shown: the frame + 1.
    int GetDieFace() const { return frame + 1; }
    int GetColour() const { return iColour; }
    // Colour, face and (where holds may change) hold taken over by a swap.
    void ShowSwapped(int colour, int face, int held);
    void CycleColour();

    void StartFall();
    void FlyUp();
    void DropToRow(int row);
    void LiftBack();
    void StartRoll(int ticks);
    void StartTumble(int ticks);
    void StartCelebrationTumble();

    // These act only on a die that is neither rolling nor locked.
    void ShowHoldMarker(int bSound);
    void HideHoldMarker(int bSound);
    void SetHoldMarker(int bShow, int bSound);
    void ToggleHold(int bSound);
    // Hides the marker whatever the lock (scoring, undo, the third throw).
    void DropHoldMarker();
    int IsHeld() const;
    // The factor dice take no mouse.
    int IsFactorDie() const { return bStepSound; }

    static const std::vector<CSceneAssets::Item>& AssetRows();
    static void PlayRollSound(int n);
    static void PlaySwapSound();
    static void PlayErrorSound();
    static void PlayCountSound();
    static void StopSounds();

    int bMoving;
    int bCycleColours;
    int bTumble;
    int bLanded;
    int bRolling;
    int bStepSound;
    int bLocked;
    int bMovable;
    int bNextStarted;
    int bLifting;
    int iRollTicks;
    CActorSprite* pasSelect;
    CFix iBaseZ;
    int iCycleTicks;
    int iCyclePeriod;
    ADiceNonesuch* pRight;
    int iRow;
    int iColour;
    int iSavedFace;

    // Shared by all dice, read by the game.
    static CSceneAssets assets;

protected:
    void GetRiders(CActor* riders[MaxRiders]) override;

private:
    void InitDefaults();
    void StartRollFrames(int newColour);
    void Stop(int y);
    void TickMotion();
    void TickRoll(int dt);
    void TickCelebration(int dt);
    void TickStepSound(int lastFrame);

    int iAnimSet;
    static int rollSoundCount;
    static int rollSoundCountdown;
};
