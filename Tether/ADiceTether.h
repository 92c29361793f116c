#pragma once

#include "CActorAnim.h"
#include "CSceneAssets.h"

#include <vector>

class BSound;
class CActorSprite;
class CSpriteArray;
struct CInputEvent;

// A die of the chain game. The target display's dice show a code only; the
// chain's dice carry a link piece behind them and the lead's select marker,
// and follow the chain model of the current game (TetherRules) when a move
// key steers it: at once (jump) or gliding one cell (DiceMoveMode 0).
class ADiceTether : public CActorAnim
{
public:
    enum
    {
        Colours = 5,
        // Sounds of entry 29, in file order.
        SoundSelect = 0,
        SoundMove = 1,
        SoundBlocked = 2,
        SoundCount = 3,
        GlideSpeed = 140,   // pixels per second
        LinkThreshold = 8,  // pixels the lead travels before the links turn
        CyclePeriodBase = 25
    };
    // The rows of the dice's asset table.
    enum AssetRow
    {
        RowSounds,
        RowFaces,
        RowMarker,
        RowLinks
    };

    ADiceTether(CScene* scene, CFix x, CFix y, CFix z, char code, int row, int col, int bWithLink, int bWithMarker,
                ADiceTether* prev, ADiceTether* next);
    ~ADiceTether() override;

    void Show() override;
    void Hide() override;
    void Reset(int gameNumber, int continuing) override;
    void Tick(int dt) override;
    int HandleEvent(const CInputEvent* event) override;
    int WantsEvent(const CInputEvent* event) override;

    void InitDefaults();
    // The link piece moves only with bLink; the marker always.
    void SetPositionLinked(CFix px, CFix py, int bLink);
    void SetXLinked(CFix px, int bLink);
    void SetYLinked(CFix py, int bLink);
    void SetVelocityXLinked(CFix v, int bLink);
    void SetVelocityYLinked(CFix v, int bLink);

    void SetCode(char code);
    void SetFace(int face);
    int GetDieFace() const { return frame + 1; }
    int GetColour() const { return colour; }
    void NextCelebrationColour();
    void ShowSelectMarker(int bSound);
    void HideSelectMarker(int bSound);
    int IsMarkerShown() const;
    // The link piece's frame, -1 without one.
    int GetLinkFrame() const;
    void SetLinkFrame(int linkFrame);
    // Puts the link piece on the die and gives it its frame.
    void PlaceLink(int linkFrame);
    int IsEnd() const { return this == pEndA || this == pEndB; }

    static const std::vector<CSceneAssets::Item>& AssetRows();
    static void PlayDiceSound(int which);
    static void PlayMoveSound() { PlayDiceSound(SoundMove); }
    static void PlayBlockedSound() { PlayDiceSound(SoundBlocked); }

    // ---- the chain module ----
    // End A is the first end of the target board; the ends lie one pixel
    // in front of the other dice.
    static void SetEndA(ADiceTether* die);
    static void SetEndB(ADiceTether* die);
    // Forgets the ends that are dice of the scene (all with null).
    static void ClearEnds(const CScene* scene);
    // End A leads, its marker shown, end B's hidden, without sound.
    static void SelectStartLead();
    // Insert: the other end leads; both markers change with the select sound.
    static void SwitchLead();
    // One cell in the key's direction; 1 when the chain moved. A refused move
    // plays the blocked sound, a move while the chain glides does nothing.
    static int MoveChain(int key, int rowPitch, int colPitch);
    static int IsInsidePlayGrid(int key, const ADiceTether* lead);
    static int IsCellFree(int key, const ADiceTether* lead);
    static int IsChainGliding();

    static ADiceTether* pEndA;
    static ADiceTether* pEndB;
    // Cleared when a move starts, set once the lead's link piece has moved.
    static int bLinkUpdateDone;
    static int lastMoveKey;
    static CFix moveStartX;
    static CFix moveStartY;

    // Shared by all dice, read by the game; the faces, the links and the
    // sounds are kept in the pointers below as well.
    static CSceneAssets assets;
    static CSpriteArray* faceSets[Colours];
    static CSpriteArray* linkFrames;
    static BSound* sounds[SoundCount];

    int bMoving;
    int bCelebrate;
    int bMarkerLocked;
    CActorSprite* pasSelect;
    CActorAnim* paaChain;
    int cycleCountdown;
    int cyclePeriod;
    CFix targetX;
    CFix targetY;
    int row;
    int col;
    int colour;
    ADiceTether* prev;
    ADiceTether* next;
    // The chain model's node this die stands for (its target cell), or -1.
    int node;
    CFix baseDepth;

private:
    // The lead of the current game's chain, or null.
    static ADiceTether* Lead();
    void StopGlideAt();
    // The links of the move once the lead has travelled far enough.
    void UpdateMoveLinks();
    static void ShowLeadMarkers(int bSound);
    static void SetEndDepth(ADiceTether* die, int front);
};
