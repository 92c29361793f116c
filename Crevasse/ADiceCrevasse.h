#pragma once

#include "CActorAnim.h"
#include "CSceneAssets.h"
#include "CrevasseRules.h"

#include <vector>

class CActorSprite;

// One of Crevasse's 24 dice: one colour and face for good, given by its
// letter. It waits in its reserve place, runs down to the lane, along it and
// into its column when dropped, back the same way when taken back, and after
// a won game cycles through every colour and face. Two cursors shared by all
// dice mark the chosen die and, after a clash, its partner.
class ADiceCrevasse : public CActorAnim
{
public:
    enum
    {
        Depth = 300,
        // Sounds of entry 29, in file order.
        SoundSelect = 0,
        SoundLanding = 1,
        SoundError = 2,
        SoundCount = 3
    };
    // The rows of the dice's asset table; the second sound and frame sets
    // are read but not shown.
    enum AssetRow
    {
        RowSounds,
        RowUnusedSound,
        RowFaces,
        RowUnusedSets,
        RowCursor
    };

    ADiceCrevasse(CScene* scene, CFix x, CFix y, char letter);
    ~ADiceCrevasse() override;

    void Reset(int gameNumber, int continuing) override;
    void Tick(int dt) override;
    int HandleEvent(const CInputEvent* event) override;
    int WantsEvent(const CInputEvent* event) override;

    // The colour and face the letter gives.
    void SetFromId(char letter);
    void ShowFace(int colour, int frame);
    // The cycle's look: the colour's faces from face - 1, stopped there.
    void ShowCycleFace(int face);
    void NextCycleColour();
    // 0 (refused) while moving or on the board.
    int StartDrop(int height, int column);
    // Back to its reserve place; 0 unless it lies still on the board.
    int StartUndo();

    char GetLetter() const { return cLetter; }
    int GetColour() const { return iColour; }
    int GetDieFace() const { return frame + 1; }
    CrevasseRules::Cell GetCell() const { return {iColour, frame + 1}; }
    int Contains(int px, int py) const { return bounds.Contains(px, py); }

    static const std::vector<CSceneAssets::Item>& AssetRows();
    static void CreateCursors(CScene* scene);
    // The cursors belong to the scene; they go with it.
    static void ForgetCursors();
    static void ShowSelectCursor(int playSound, int blink);
    static void ShowConflictCursor(int blink);
    static void HideSelectCursor(int playSound);
    static void HideConflictCursor();
    static void MoveSelectCursor(CFix x, CFix y);
    static void MoveConflictCursor(CFix x, CFix y);
    static int IsSelectCursorShown();
    static void PlayLandingSound();
    static void PlayErrorSound();
    static void PlaySelectSound();

    char cLetter;
    int bMoving;
    int bColourCycle;
    int bOnBoard;
    int bInReserve;
    int iCycleTicks;
    int iCyclePeriod;
    CFix startX;
    CFix startY;
    int iColour;
    int iTargetHeight;
    int iTargetCol;
    int iPhase;

    static CActorSprite* pasSelect;
    static CActorSprite* pasSelect2;
    static int bCursorLock;
    // Shared by all dice, read by the game.
    static CSceneAssets assets;

private:
    CrevasseRules::Motion GetMotion() const;
    void TakeMotion(const CrevasseRules::Motion& motion);
    void Arrived(int step);
};
