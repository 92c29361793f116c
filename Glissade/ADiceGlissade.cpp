/*
 * Drives one die on screen: its face and spin animations, its lock overlay, its sounds, its
 * flights between cells and its mouse input. Suit, face, cell and state flags live in a Piece, the
 * die's own or one bound from outside, while timers and sprites stay in the actor. Tick moves
 * everything on: an arrival is settled first, then either the countdown of a removal or
 * replacement chain or the opening deal, then spin and celebration. Dice in a chain refer to each
 * other by piece index, resolved through the current game, which is also told when columns are
 * dealt and triples are finished.
 */
#include "ADiceGlissade.h"

#include "AGameGlissade.h"
#include "BSound.h"
#include "CFileMM.h"
#include "COptions.h"
#include "CScene.h"
#include "CScreen.h"
#include "CSpriteA.h"
#include "DiceInput.h"
#include "Random.h"

#include <algorithm>
#include <cstdlib>

using namespace GlissadeRules;

CSceneAssets ADiceGlissade::assets;

namespace
{
const float kFaceRate = 10.0f;
const float kOverlayRate = 12.0f;
// The wait before a die in a chain sets off the next one, counted down by Tick's dt; the last die
// of a removal uses the short wait below.
const int kRemovalTicks = 51;
const int kLastRemovalTicks = 2;
const int kReplacementSpin = 384;
const int kLeavingSpin = 128;
const int kSlideInSpin = 1280;
const int kCelebrationSpin = 512;

// Sounds in file order: two of entry 27, two of 30, three of 60.
BSound* DieSound(int which)
{
    // The numbers run on across the three rows: 5 is item 1 of RowSounds60.
    if (which < 0 || which >= ADiceGlissade::SoundCount)
        return nullptr;
    if (which < 2)
        return ADiceGlissade::assets.Sound(ADiceGlissade::RowSounds27, which);
    if (which < 4)
        return ADiceGlissade::assets.Sound(ADiceGlissade::RowSounds30, which - 2);
    return ADiceGlissade::assets.Sound(ADiceGlissade::RowSounds60, which - 4);
}

void Restart(BSound* sound)
{
    if (!sound)
        return;
    // Stopping first makes a sound that is still playing start again from the beginning.
    sound->Stop();
    sound->Play(0);
}

int SuitIndex(int suit)
{
    // A suit out of range falls back to suit 0, so the row is not indexed past its sets.
    return suit >= 0 && suit < ADiceGlissade::Suits ? suit : 0;
}

// The four suits' sets of an entry, the blocker's (when it has one) in another.
CSpriteArray* SuitSet(int row, int blockerRow, int suit)
{
    const int s = SuitIndex(suit);
    // A blockerRow of -1 means the entry has no blocker set. SpinSet relies on this and returns
    // null for a blocker, which the spin methods allow for.
    if (s == BlockerSuit)
        return blockerRow >= 0 ? ADiceGlissade::assets.Frames(blockerRow) : nullptr;
    return ADiceGlissade::assets.Frames(row, s);
}

CSpriteArray* FaceSet(int suit)
{
    return SuitSet(ADiceGlissade::RowFaces, ADiceGlissade::RowBlockerFaces, suit);
}
} // namespace

ADiceGlissade::ADiceGlissade(CScene* owner, CFix px, CFix py, CFix pz)
    : CActorCelebrating(owner, px, py, pz, 0, 0), overlay(nullptr), own(), piece(&own), index(-1)
{
    // Must come before SetImageSet, which picks the face set from piece->suit.
    InitDie();
    SetImageSet(0);
    stopped = 1;
    CActorAnim::Hide();
    overlay = new CActorAnim(owner, GetX(), GetY(), pz - CFix(2), 0, 1);
    RestartLockOverlay();
    overlay->Hide();
}

ADiceGlissade::~ADiceGlissade() = default;

void ADiceGlissade::Bind(Piece* state, int pieceIndex)
{
    // Just redirects the pointer: nothing is copied between the two pieces, and the picture on
    // screen stays until a look is set again. A null state returns the die to its own piece.
    piece = state ? state : &own;
    index = pieceIndex;
}

void ADiceGlissade::InitDie()
{
    StartMotion();
    bColourCycle = bCelebrationRoll = bCelebrationSpin = bPassed = 0;
    // Fills the die's own piece, not a bound one; Reset is what clears the flags of whichever
    // piece is in use.
    own = Piece{};
    own.bResting = 1;
    own.suit = 0;
    own.face = own.shownFace = 1;
    own.row = own.col = -1;
    own.partner = own.handOver = NoPiece;
    celebrationFace = 1;
    countdown = spinLeft = 0;
    // One of 25, 50, 76, 101 and 127 ticks.
    cyclePeriod = cycleTicks = 25 + static_cast<int>(Random(5) * 65536 * 0.4) / 1024;
}

// ---- assets -----------------------------------------------------------------------

const std::vector<CSceneAssets::Item>& ADiceGlissade::AssetRows()
{
    using A = CSceneAssets;
    // The Row constants index this list, so its order must match theirs. The ordinary suits share
    // a row with one item each, and the blocker's faces and overlay have rows of their own.
    static const std::vector<A::Item> rows = {
        A::Wave(27).Times(2),            A::Wave(30).Times(2), A::Wave(60).Times(3),
        A::Array(31).Times(BlockerSuit), A::Array(107),        A::Array(32).Times(BlockerSuit),
        A::Array(33).Times(BlockerSuit), A::Array(108)};
    return rows;
}

// ---- sounds -----------------------------------------------------------------------

void ADiceGlissade::PlayRollSound(int count)
{
    // A count of 0 or less plays nothing.
    if (count == 1)
        Restart(DieSound(SoundRollOne));
    else if (count >= 2)
        Restart(DieSound(SoundRollSeveral));
}

void ADiceGlissade::PlayShiftSound()
{
    if (BSound* sound = DieSound(SoundShift))
        sound->Play(0);
}

void ADiceGlissade::PlayNoShiftSound()
{
    if (BSound* sound = DieSound(SoundNoShift))
        sound->Play(0);
}

void ADiceGlissade::PlayLandingSound()
{
    // A blocker whose own sound is not available falls back to the ordinary landing sound.
    BSound* blocker = IsBlockerDie() ? DieSound(SoundBlockerLanding) : nullptr;
    if (blocker)
        blocker->Play(0);
    else
        Restart(DieSound(SoundLanding));
}

void ADiceGlissade::PlayRemovalSound()
{
    Restart(DieSound(SoundRemoval));
}

void ADiceGlissade::StopSounds()
{
    // Silences the two rolling sounds; landing, shift and removal sounds play out.
    for (int which : {SoundRollOne, SoundRollSeveral})
        if (BSound* sound = DieSound(which))
            sound->Stop();
}

// ---- looks ------------------------------------------------------------------------

CSpriteArray* ADiceGlissade::SpinSet() const
{
    return SuitSet(RowSpins, -1, piece->suit);
}

void ADiceGlissade::SetKind(int kind, int useSpinSet)
{
    GlissadeRules::SetKind(*piece, kind);
    // A blocker has no spin set, so the request for one is overridden with its face set.
    SetKindImage(piece->suit, piece->face, IsBlockerDie() ? 0 : useSpinSet);
}

// Stores the suit but not the face: the argument merely chooses the frame, face 1 being frame 0.
// shownFace is read back after the frame is set, and the overlay is matched last because it
// follows the new suit.
void ADiceGlissade::SetKindImage(int suit, int face, int useSpinSet)
{
    piece->suit = suit;
    const CAnimParams params = {0, FlipNone, kFaceRate};
    SetAnimation(useSpinSet ? SpinSet() : FaceSet(suit), &params, 0, 0);
    SetFrame(face - 1);
    playOnce = 1;
    stopped = 1;
    piece->shownFace = GetDieFace();
    MatchLockOverlay();
}

// Goes to the first frame of the face or spin set and halts there. Unlike ShowFace, it leaves
// shownFace and the overlay alone.
void ADiceGlissade::SetImageSet(int set)
{
    const CAnimParams params = {0, FlipNone, kFaceRate};
    SetAnimation(set ? SpinSet() : FaceSet(piece->suit), &params, 0, 0);
    Rewind();
    playOnce = 1;
    stopped = 1;
}

// Halts on frame f - 1 of the face set, so face 6 is frame 5, and clears the direction flags a
// spin leaves behind. piece->face is not changed; a caller that wants a new face stores it itself.
void ADiceGlissade::ShowFace(int f)
{
    const CAnimParams params = {f - 1, FlipNone, kFaceRate};
    SetAnimation(FaceSet(piece->suit), &params, 0, 0);
    Rewind();
    backward = pingPong = 0;
    stopped = 1;
    piece->shownFace = GetDieFace();
    MatchLockOverlay();
}

// Picks a random start frame, a rate from 10 to 13 and a random direction, so that dice started
// together do not roll in step. Without a spin set the start frame is 0. The result of the roll is
// not decided here: piece->face stays as it is and StopSpin shows it.
void ADiceGlissade::StartSpin(int ticks)
{
    CSpriteArray* set = SpinSet();
    const int count = set ? set->count : 0;
    const CAnimParams params = {count > 0 ? Random(static_cast<unsigned>(count)) : 0, FlipNone,
                                static_cast<float>(10 + Random(4))};
    SetAnimation(set, &params, 0, 0);
    backward = Random(2);
    pingPong = 1;
    playOnce = 0;
    stopped = 0;
    Rewind();
    piece->bSpinning = 1;
    spinLeft = ticks;
}

void ADiceGlissade::StartCelebrationSpin(int ticks)
{
    CSpriteArray* set = SpinSet();
    const int count = set ? set->count : 0;
    const CAnimParams params = {count > 0 ? Random(static_cast<unsigned>(count)) : 0, FlipNone,
                                static_cast<float>(10 + Random(4))};
    SetAnimation(set, &params, 0, 0);
    pingPong = 1;
    playOnce = 0;
    stopped = 0;
    Rewind();
    bCelebrationRoll = 0;
    spinLeft = ticks;
    // Marked by its own flag instead of piece->bSpinning; Tick checks both when it refreshes
    // shownFace.
    bCelebrationSpin = 1;
}

void ADiceGlissade::StopSpin()
{
    stopped = 1;
    AGameGlissade* game = AGameGlissade::Current();
    // After the game has ended the die returns to the face StartCelebrationRoll saved; during play
    // it shows the piece's face.
    ShowFace(game && game->IsGameOverNow() ? celebrationFace : piece->face);
    piece->bSpinning = 0;
    bCelebrationSpin = 0;
}

void ADiceGlissade::NextCelebrationColour()
{
    int f = piece->face;
    // Suits 0-2 move on with the face kept, and suit 3 goes back to 0 with the next face: suit 3,
    // face 6 becomes suit 0, face 1. The piece itself is overwritten, not just the picture.
    if (piece->suit < 3)
    {
        ++piece->suit;
    }
    else
    {
        piece->suit = 0;
        f = f >= 6 ? 1 : f + 1;
    }
    piece->face = f;
    ShowFace(f);
}

void ADiceGlissade::StartCelebrationRoll()
{
    // Saved before the spin so that StopSpin can bring the same face back.
    celebrationFace = piece->face;
    StartCelebrationSpin(kCelebrationSpin);
}

// ---- the overlay ------------------------------------------------------------------

void ADiceGlissade::RestartLockOverlay()
{
    if (!overlay)
        return;
    const CAnimParams params = {0, FlipNone, kOverlayRate};
    overlay->SetAnimation(SuitSet(RowOverlays, RowBlockerOverlay, piece->suit), &params, 0, 0);
    overlay->backward = 0;
    overlay->Rewind();
    // Leaves the overlay halted on its first frame; the caller clears stopped to make it play, as
    // TickArrival does.
    overlay->stopped = 1;
    overlay->playOnce = 1;
}

// Plays a visible overlay backward when the die comes to rest and forward when it stops resting.
// An unchanged flag returns early, so repeated calls do not disturb a running animation, and with
// a hidden overlay just the flag changes.
void ADiceGlissade::SetResting(int flag)
{
    flag = flag ? 1 : 0;
    if (flag == piece->bResting)
        return;
    piece->bResting = flag;
    if (!overlay || overlay->IsHidden())
        return;
    if (flag)
    {
        ReverseOverlay();
        return;
    }
    overlay->backward = 0;
    // An overlay already on its last frame stays halted: with 8 frames that is frame 7, and
    // without a set the limit is 0.
    const int last = overlay->frames ? overlay->frames->count - 1 : 0;
    overlay->stopped = overlay->frame >= last ? 1 : 0;
}

// A new suit (the celebration's cycle) keeps a shown lock in the die's own suit.
void ADiceGlissade::MatchLockOverlay()
{
    if (overlay)
        overlay->ChangeFrames(SuitSet(RowOverlays, RowBlockerOverlay, piece->suit));
}

void ADiceGlissade::ReverseOverlay()
{
    if (!overlay || overlay->IsHidden())
        return;
    overlay->backward = 1;
    // On frame 0 there is nothing left to play backward.
    overlay->stopped = overlay->frame <= 0 ? 1 : 0;
}

void ADiceGlissade::ShowOverlay()
{
    if (overlay)
        overlay->Show();
}

void ADiceGlissade::HideOverlay()
{
    if (overlay)
        overlay->Hide();
}

void ADiceGlissade::MoveOverlay()
{
    if (overlay)
        overlay->MoveToXY(GetX(), GetY());
}

// ---- motion -----------------------------------------------------------------------

void ADiceGlissade::StartSlideIn()
{
    // Just dice waiting to the right of the board slide in; one already further left keeps its
    // place.
    if (GetX() < CFix(OffBoardX - 20))
        return;
    piece->bResting = 0;
    Show();
    // TickDeal recognises a dealt die by this leftward velocity without a target.
    SetVelocityX(CFix(-150));
    StartSpin(kSlideInSpin);
}

// Starts the die's wait and unlocks it. bLeaving and the flight are not set here: TickChain adds
// the flight, and acts at the end of the wait only if bLeaving is set.
void ADiceGlissade::StartRemoval(int bLast)
{
    SetCountdown(bLast);
    SetResting(0);
    HideOverlay();
    piece->bLocked = 0;
}

void ADiceGlissade::SetCountdown(int bShort)
{
    countdown = bShort ? kLastRemovalTicks : kRemovalTicks;
}

int ADiceGlissade::IsOffItsCell() const
{
    if (piece->row < 0 || piece->col < 0 || piece->bLeaving)
        return 0;
    // Compares exact fixed-point positions, so even a fraction of a pixel counts as off. This is
    // why TickDeal puts a die precisely on its column.
    return GetX() != CFix(CellX(piece->col)) || GetY() != CFix(CellY(piece->row));
}

ADiceGlissade* ADiceGlissade::Partner() const
{
    AGameGlissade* game = AGameGlissade::Current();
    return game ? game->PieceDie(piece->partner) : nullptr;
}

ADiceGlissade* ADiceGlissade::HandOver() const
{
    AGameGlissade* game = AGameGlissade::Current();
    return game ? game->PieceDie(piece->handOver) : nullptr;
}

void ADiceGlissade::TickArrival()
{
    // An arrival during a spin stays pending, since reached is cleared only at the end of this
    // method.
    if (!reached || IsSpinning())
        return;
    if (piece->bLocked)
    {
        RestartLockOverlay();
        // Started by hand because SetResting below returns at once if the die was already not
        // resting. The overlay is also shown before that call, which skips a hidden one.
        if (overlay)
            overlay->stopped = 0;
        MoveOverlay();
        ShowOverlay();
        SetResting(0);
    }
    // Past x 200 the die landed on the board, not in the big house.
    if (GetX() > CFix(200))
    {
        AGameGlissade* game = AGameGlissade::Current();
        // A die with a partner still has a chain to continue, so the search for triples is left
        // for later.
        if (!Partner() && game)
            game->CheckTriples();
        SetZ(CFix(300));
        if (!piece->bLocked)
            piece->bResting = 1;
        PlayLandingSound();
    }
    reached = 0;
}

// Runs a chain die by die. For leaving dice A, B and C, the end of A's wait starts B with 51
// ticks, since B has a partner; the end of B's starts C with 2; C has no partner, so it launches
// the replacement, if any, and finishes the triple. A die with neither bArriving nor bLeaving set
// does nothing when its wait ends.
void ADiceGlissade::TickChain(int dt)
{
    countdown -= dt;
    if (countdown > 0)
        return;
    countdown = 0;
    AGameGlissade* game = AGameGlissade::Current();
    if (piece->bArriving)
    {
        if (ADiceGlissade* next = Partner())
        {
            // The partner gets the full wait of its own, so replacements set off one after another
            // instead of together.
            next->SetCountdown(0);
            next->MoveToward(CFix(CellX(next->piece->col)), CFix(CellY(next->piece->row)), CFix(200));
            next->StartSpin(kReplacementSpin);
        }
        piece->bArriving = 0;
        return;
    }
    if (!piece->bLeaving)
        return;
    if (ADiceGlissade* next = Partner())
    {
        next->StartRemoval(next->piece->partner == NoPiece);
        // The follower takes the larger of this die's two axis speeds, without sign: -250 and 100
        // give 250. Its target lies 4 further on both axes, so the removed dice do not cover each
        // other completely.
        const int speed = std::max(std::abs(vx.raw), std::abs(vy.raw));
        next->MoveToward(targetX + CFix(4), targetY + CFix(4), CFix::FromRaw(speed));
        next->StartSpin(kLeavingSpin);
    }
    else
    {
        if (ADiceGlissade* next = HandOver())
        {
            next->SetCountdown(0);
            next->MoveToward(CFix(CellX(next->piece->col)), CFix(CellY(next->piece->row)), CFix(250));
            // A blocker slides in without rolling or a rolling sound.
            if (!next->IsBlockerDie())
            {
                next->StartSpin(kReplacementSpin);
                PlayRollSound(2);
            }
            // Cleared so that the replacement is launched once.
            piece->handOver = NoPiece;
        }
        else if (game)
        {
            // With no replacement on its way, no landing would start the search for triples, so it
            // is started here.
            game->CheckTriples();
        }
        if (game)
            game->FinishTriple();
    }
    PlayRemovalSound();
    piece->bResting = 0;
}

void ADiceGlissade::TickDeal()
{
    // Applies to a die sliding left without a target and with a column, which is the state
    // StartSlideIn leaves.
    if (vx.raw >= 0 || toTarget || piece->col < 0)
        return;
    AGameGlissade* game = AGameGlissade::Current();
    const int px = GetX().Floor();
    if (!bPassed && DealPassed(px))
    {
        // One die speaks for its column, so the game is not told again by the others in it.
        if (LeadsColumn(*piece) && game)
            game->DealNextColumn(piece->col);
        bPassed = 1;
    }
    else if (DealReached(px, piece->col))
    {
        // A frame's step can carry the die past its mark, so it is stopped first and then set
        // exactly on the column.
        SetVelocityX(CFix());
        SetX(CFix(CellX(piece->col)));
        if (LeadsColumn(*piece) && game)
            game->ColumnDealt(piece->col);
        // Replaces the long slide-in spin with a short roll-out: a draw of 0 leaves 51 ticks, a
        // draw of 1 leaves 51 + 25 = 76.
        spinLeft = 51 + static_cast<int>(Random(2) * 65536 * 0.4) / 1024;
    }
}

void ADiceGlissade::TickCelebration(int dt)
{
    AGameGlissade* game = AGameGlissade::Current();
    // Blockers stay out: they have no spin set, and their suit is not part of the colour cycle.
    if (!game || !game->IsGameOverNow() || IsBlockerDie())
        return;
    TickCelebrationSteps(dt);
}

void ADiceGlissade::Tick(int dt)
{
    TickArrival();
    // A die with a running countdown skips the deal check, so the two never act in the same tick.
    if (countdown > 0)
        TickChain(dt);
    else
        TickDeal();
    if (spinLeft > 0 && IsSpinning())
    {
        spinLeft -= dt;
        if (spinLeft <= 0)
            StopSpin();
    }
    TickCelebration(dt);
    CActorAnim::Tick(dt);
    // Read after the base tick, which advances the animation, so that shownFace matches the frame
    // now on screen.
    if (piece->bSpinning || bCelebrationSpin)
        piece->shownFace = GetDieFace();
}

void ADiceGlissade::Reset(int gameNumber, int continuing)
{
    CActorAnim::Reset(gameNumber, continuing);
    StartMotion();
    bColourCycle = bCelebrationRoll = bCelebrationSpin = bPassed = 0;
    // Suit, row and column are kept, and cyclePeriod is not drawn again. Unlike a newly made die,
    // a reset one is not resting, so it refuses a press until it has landed.
    piece->bResting = piece->bSpinning = piece->bArriving = piece->bLeaving = piece->bLocked = 0;
    piece->face = 1;
    piece->partner = piece->handOver = NoPiece;
    countdown = spinLeft = 0;
    cycleTicks = cyclePeriod;
    SetImageSet(0);
    CActorAnim::Hide();
    if (overlay)
    {
        overlay->Hide();
        overlay->backward = 0;
        overlay->Rewind();
        overlay->stopped = 1;
    }
    SetVelocity(CFix(), CFix(), CFix());
}

// The overlay stands where the die stands.
void ADiceGlissade::MoveToXY(CFix px, CFix py)
{
    CActorAnim::MoveToXY(px, py);
    MoveOverlay();
}

void ADiceGlissade::SetX(CFix px)
{
    CActorAnim::SetX(px);
    MoveOverlay();
}

void ADiceGlissade::SetY(CFix py)
{
    CActorAnim::SetY(py);
    MoveOverlay();
}

// ---- mouse ------------------------------------------------------------------------

int ADiceGlissade::WantsEvent(const CInputEvent* event)
{
    AGameGlissade* game = AGameGlissade::Current();
    if (IsHidden() || !game || game->IsGameOverNow())
        return 0;
    return DiceWantsEvent(event, DiceMoveMode() == 1);
}

int ADiceGlissade::HandleEvent(const CInputEvent* event)
{
    AGameGlissade* game = AGameGlissade::Current();
    if (!game)
        return 0;
    const int holder = CScene::GetCaptureActor() == this;
    const int rightClicks = DiceMoveMode() == 1;
    switch (event->type)
    {
    case CInputEvent::LeftDown:
        // A refused press still returns 1 but takes no capture, which is how the release later
        // knows to do nothing.
        if (IsSpinning() || !piece->bResting || game->AnyDieBusy() || game->bTriplePending)
            return 1;
        CScene::SetCapture(this);
        game->SelectDie(this, 1);
        return 1;
    case CInputEvent::LeftUp:
        // A release whose press this die refused, or whose drag was
        // already ended, does nothing.
        if (holder)
        {
            // The die is released while it still holds the capture, which is given up afterwards.
            game->ReleaseDie(this);
            CScene::SetCapture(nullptr);
        }
        return 1;
    case CInputEvent::RightDown:
        if (rightClicks)
            CScene::SetCapture(this);
        return 1;
    case CInputEvent::RightUp:
    {
        if (!holder || !rightClicks)
            return 0;
        // Keeps the low 16 bits as an unsigned value: -1 becomes 65535.
        const int px = static_cast<unsigned short>(event->x);
        const int py = static_cast<unsigned short>(event->y);
        // The right release ends the capture however it began; a drag the
        // left press started ends as a release.
        if (game->selectedDie == this && game->selectedIndex >= 0)
            game->ReleaseDie(this);
        else if (bounds.Contains(px, py))
            game->SelectDie(this, 0);
        CScene::SetCapture(nullptr);
        return 1;
    }
    default:
        return 0;
    }
}
