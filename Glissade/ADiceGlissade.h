#pragma once

#include "CActorCelebrating.h"
#include "CSceneAssets.h"
#include "GlissadeRules.h"

#include <vector>

class CSpriteArray;

// One of Glissade's 72 dice or 8 blockers: its face in the picture of its
// suit, a travel spin, a lock overlay in front of it, the mouse for the board
// moves, and the timed motions of the game (the slide-in of the deal, the
// landing, the chains that send a triple to the big house and bring in its
// replacements). Its board state lives in the game's board record, which the
// rules read; a die on its own keeps a record of its own.
class ADiceGlissade : public CActorCelebrating
{
public:
    enum
    {
        Suits = 5, // 0..3, and the blocker's 4
        // Sounds in file order: entries 27, 30 and 60.
        SoundRollOne = 0,
        SoundRollSeveral = 1,
        SoundShift = 2,
        SoundNoShift = 3,
        SoundLanding = 4,
        SoundBlockerLanding = 5,
        SoundRemoval = 6,
        SoundCount = 7
    };
    // The rows of the dice's asset table; the blocker's faces and overlay
    // stand in entries of their own, and it has no spin.
    enum AssetRow
    {
        RowSounds27,
        RowSounds30,
        RowSounds60,
        RowFaces,
        RowBlockerFaces,
        RowSpins,
        RowOverlays,
        RowBlockerOverlay
    };

    ADiceGlissade(CScene* scene, CFix x, CFix y, CFix z);
    ~ADiceGlissade() override;

    void Reset(int gameNumber, int continuing) override;
    void Tick(int dt) override;
    void MoveToXY(CFix px, CFix py) override;
    void SetX(CFix px) override;
    void SetY(CFix py) override;
    int HandleEvent(const CInputEvent* event) override;
    int WantsEvent(const CInputEvent* event) override;

    // Ties the die to its entry (index) of the game's board record.
    void Bind(GlissadeRules::Piece* piece, int index);
    GlissadeRules::Piece& State() { return *piece; }
    const GlissadeRules::Piece& State() const { return *piece; }
    int GetIndex() const { return index; }

    // The face the picture shows now: the triple search reads it.
    int GetDieFace() const { return frame + 1; }
    int IsBlockerDie() const { return piece->suit == GlissadeRules::BlockerSuit; }
    int IsSpinning() const { return piece->bSpinning || bCelebrationSpin; }
    int IsResting() const { return piece->bResting; }
    int IsArriving() const { return piece->bArriving; }
    int IsLeaving() const { return piece->bLeaving; }
    int IsLocked() const { return piece->bLocked; }
    // The die travels toward a target and has not got there.
    int IsTravelling() const { return toTarget && !reached; }
    // The die has a cell and does not stand on it.
    int IsOffItsCell() const;

    void InitDie();
    void SetKind(int kind, int useSpinSet);
    void SetKindImage(int suit, int face, int useSpinSet);
    void SetImageSet(int set);
    void ShowFace(int face);
    void StartSpin(int ticks);
    void StartCelebrationSpin(int ticks);
    void StopSpin();
    void StartSlideIn();
    void StartRemoval(int bLast);
    void SetCountdown(int bShort);
    void SetResting(int flag);
    void ReverseOverlay();
    void ShowOverlay();
    void HideOverlay();
    void RestartLockOverlay();
    void NextCelebrationColour() override;
    void StartCelebrationRoll() override;

    static const std::vector<CSceneAssets::Item>& AssetRows();
    static void PlayRollSound(int count);
    static void PlayShiftSound();
    static void PlayNoShiftSound();
    void PlayLandingSound();
    static void PlayRemovalSound();
    static void StopSounds();

    int bCelebrationSpin;
    int bPassed;
    int celebrationFace;
    int spinLeft;
    int countdown;
    CActorAnim* overlay;

    // Shared by all dice, read by the game.
    static CSceneAssets assets;

private:
    void TickArrival();
    void TickChain(int dt);
    void TickDeal();
    void TickCelebration(int dt);
    void MoveOverlay();
    void MatchLockOverlay();
    ADiceGlissade* Partner() const;
    ADiceGlissade* HandOver() const;
    CSpriteArray* SpinSet() const;

    GlissadeRules::Piece own;
    GlissadeRules::Piece* piece;
    int index;
};
