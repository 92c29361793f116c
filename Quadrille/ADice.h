#pragma once

#include "CActorAnimRiders.h"
#include "CSceneAssets.h"

#include <vector>

class CActorSprite;

// One of Quadrille's 25 dice: a face in one of four colours that falls into
// its row's slot, rolls, and carries a hold marker, a line marker and the
// movable overlay of the line half. It takes the mouse for holding and
// swapping and tells the game through the game's operations.
class ADice : public CActorAnimRiders
{
public:
    enum
    {
        StartY = 117,
        TopSlot = 4,
        Colours = 4,
        // Sounds of entry 27, in file order.
        SoundRollOne = 0,
        SoundRollRow = 1,
        SoundHold = 2,
        SoundSwap = 3,
        SoundError = 4,
        SoundRollTwo = 5,
        SoundCount = 6
    };
    // The rows of the dice's asset table; the drag ghost's follow in entry 33.
    enum AssetRow
    {
        RowSounds,
        RowFaces,
        RowRolls,
        RowOverlays,
        RowHold,
        RowMarker,
        RowGhosts,
        RowGhostShadow
    };

    ADice(CScene* scene, CFix x, CFix y, CFix z, ADice* rightNeighbour);
    ~ADice() override;

    void Reset(int gameNumber, int continuing) override;
    void Tick(int dt) override;
    int HandleEvent(const CInputEvent* event) override;
    int WantsEvent(const CInputEvent* event) override;

    int GetDieFace() const { return face; }
    int GetColour() const { return colour; }
    // Shows face in the die's own colour.
    void SetFace(int f);
    // Shows face in another colour (a swap), restarting the overlay.
    void SetColourFace(int newColour, int f);
    void ShowHold(int bSound);
    void HideHold(int bSound);
    void ToggleHold(int bSound);
    int IsHeld() const;
    void SetMovable(int flag);
    void RestartOverlay();
    void ShowOverlay();
    void HideOverlay();
    void ShowLineMarker(int show);
    void ThrowInto(int slot);
    void SendUp(int slot);
    void SlideDown(int slot);
    void StartRoll(int ticks);
    void SetLocked(int flag) { bLocked = flag; }
    // The die's rectangle (device pixels) holds the point.
    int Contains(int px, int py) const;

    static const std::vector<CSceneAssets::Item>& AssetRows();
    // count 5 for a whole row, else the dice sent up.
    static void PlayRollSound(int count);
    static void PlayDiceSound(int which);
    static void StopSounds();
    static void SetDiceCelebrationColourCycle();
    static void SetDiceCelebrationRoll();

    int colour;
    int face;
    int savedFace;
    int slot;
    ADice* rightNeighbour;
    int bMoving;
    int bLanded;
    int bRolling;
    int bLocked;
    int bMovable;
    int bNeighbourStarted;
    int bCelebrateColours;
    int bCelebrateRoll;
    int rollTicks;
    int cycleTicks;
    int cycleInterval;
    CFix baseDepth;
    CActorSprite* pasSelect;
    CActorSprite* pasMarker;
    CActorAnim* pOverlay;

    // Shared by all dice, read by the game.
    static CSceneAssets assets;

private:
    // The hold and line markers and the overlay move with the die.
    void GetRiders(CActor* riders[MaxRiders]) override;
    void ShowFaceSet();
    void MatchOverlayColour();
    void Land();
    // The first die from this one on that is still at the top.
    ADice* FirstAtTop();
    // Each die thrown after the first may restart the row sound.
    static void NoteDieThrown();
    static int rollSoundCount;
    static int rollDiceThrown;
};
