#pragma once

#include "CActorCelebrating.h"
#include "CSceneAssets.h"

#include <vector>

// One die of Plummet: a face in its colour shown full size, as a compact
// strip or tumbling. It falls from its house or rises from the tray when
// the game deals it, follows the pointer while its run is dragged, flies to
// the margin with a completed run and celebrates a record. The rules are
// the game's; the die reports its presses, releases, landings and flight
// hand-offs to the current game.
class ADicePlummet : public CActorCelebrating
{
public:
    enum
    {
        Colours = 4,
        // Image sets.
        SetNormal = 0,
        SetCompact = 1,
        SetTumbling = 2,
        // Sounds of entry 27, in file order.
        SoundFall = 0,
        SoundRoll = 1,
        SoundMarker = 2,
        SoundDrop = 3,
        SoundError = 4,
        SoundCount = 5,
        // The die sound states.
        StateQuiet = 0,
        StateFall = 1,
        StateRoll = 6,
        FallSpeed = 70,
        RiseSpeed = -120,
        FlightSpeed = 500,
        FlightTicks = 25,
        FlightTumbleTicks = 128,
        CheckTicks = 102,
        MarginSoundX = 140
    };
    // The rows of the dice's asset table.
    enum AssetRow
    {
        RowSounds,
        RowMarginSound,
        RowFaces,
        RowTumbling,
        RowCompact
    };

    ADicePlummet(CScene* scene, CFix x, CFix y, CFix z, int index);

    void Reset(int gameNumber, int continuing) override;
    void Tick(int dt) override;
    int HandleEvent(const CInputEvent* event) override;
    int WantsEvent(const CInputEvent* event) override;

    void InitDie();
    // v: colour v / 6, face v mod 6 + 1.
    void SetDieValue(int v, int imageSet);
    void SetDieImage(int newColour, int newFace, int imageSet);
    void SetImageSet(int kind);
    void ShowFace(int f);
    void ShowCompactFace();
    void ShowNormalFace();
    int GetDieFace() const { return frame + 1; }

    void FallFromHouse(int refill);
    void RiseFromTray();
    void StartTumble(int ticks);
    void StartRunFlight();
    void StartCelebrationRoll() override;
    void StartCelebrationTumble(int ticks);
    void NextCelebrationColour() override;
    // Moving by velocity alone, not toward a target.
    int IsFalling() const { return vy.raw > 0 && !toTarget; }
    int IsRising() const { return vy.raw < 0 && !toTarget; }

    static const std::vector<CSceneAssets::Item>& AssetRows();
    static void StopSounds();
    static void PlayDiceSound(int state);
    static void PlayDropSound();
    static void PlayErrorSound();
    static int GetSoundState() { return soundState; }

    int index;
    int colour;
    int face;
    int savedFace;
    int row;
    int col;
    int bSettled;
    int bTumbling;
    int bCelebrationTumble;
    int bCompact;
    int bDragging;
    CFix grabDx;
    CFix grabDy;
    // The last pointer position (device pixels) while the die holds the mouse.
    int pointerX;
    int pointerY;
    int tumbleTicks;
    int flightTicks;
    ADicePlummet* pNextDie;
    int checkTicks;
    int bMarginSoundPlayed;

    // Shared by all dice, read by the game.
    static CSceneAssets assets;

private:
    void TickDrag();
    // 1 while a flight hand-off was pending in this tick.
    int TickFlight(int dt);
    void TickLanding();
    void TickTumble(int dt);
    void TickCelebration(int dt);
    int HoldsColourCycle() const override { return bCelebrationTumble || bTumbling; }
    void Land(CFix y);
    static void StopSoundsWhenIdle();

    static int soundState;
};
