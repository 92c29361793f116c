/*
 * Moves one die through its life: hidden at the top of the board, falling into a slot while it
 * rolls, then resting with a face in one of four colours. The motion starters set a target slot, a
 * velocity and flags; Tick compares the height with the slot, lands the die, starts the next
 * neighbour and draws the face once the roll runs out. Mouse input toggles holds in the row half
 * and becomes calls to the current game in the line half. Assets and roll sound counters are
 * static, so the dice share them.
 */
#include "ADice.h"

#include "ADiceDrag.h"
#include "AGameQuadrille.h"
#include "BSound.h"
#include "CActorSprite.h"
#include "CFileMM.h"
#include "COptions.h"
#include "CScene.h"
#include "CScreen.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "DiceInput.h"
#include "Random.h"

namespace
{
const CAnimParams kFaceParams = {0, 0, 8.0f};
const CAnimParams kOverlayParams = {0, 0, 16.0f};

// Slots count upwards from the bottom: slot 0 rests at 365, slot 4 (TopSlot) at 365 - 192 = 173.
int SlotY(int slot)
{
    return 365 - 48 * slot;
}

BSound* DieSound(int which)
{
    return ADice::assets.Sound(ADice::RowSounds, which);
}
} // namespace

CSceneAssets ADice::assets;
int ADice::rollSoundCount = 0;
int ADice::rollDiceThrown = 0;

ADice::ADice(CScene* owner, CFix px, CFix py, CFix pz, ADice* neighbour)
    : CActorAnimRiders(owner, px, py, pz, 0, 0), rightNeighbour(neighbour), pasSelect(nullptr), pasMarker(nullptr),
      pOverlay(nullptr)
{
    bMoving = bLanded = bRolling = bNeighbourStarted = bCelebrateColours = bCelebrateRoll = 0;
    bLocked = bMovable = 1;
    slot = 0;
    savedFace = 1;
    face = 1;
    rollTicks = 0;
    colour = Random(Colours);
    // A random interval lets the dice change colour out of step in the celebration: a draw of 0
    // gives 25 ticks, a draw of 4 gives 25 + 102 = 127.
    cycleInterval = cycleTicks = 25 + static_cast<int>(Random(5) * 25.6);
    baseDepth = pz;
    ShowFaceSet();
    stopped = 1;
    SetY(CFix(StartY));
    StartMotion();
    CActorAnim::Hide();

    pasSelect = new CActorSprite(owner, GetX(), GetY(), pz - CFix(3), assets.Picture(RowHold), 0);
    pasMarker = new CActorSprite(owner, GetX(), GetY(), pz - CFix(1), assets.Picture(RowMarker), 0);
    pOverlay = new CActorAnim(owner, GetX(), GetY(), pz - CFix(2), assets.Frames(RowOverlays, colour), &kOverlayParams,
                              0, 1);
    pOverlay->stopped = 1;
    ForEachRider([](CActor* child) { child->Hide(); });
}

ADice::~ADice()
{
    rightNeighbour = nullptr;
}

// ---- assets -----------------------------------------------------------------------

const std::vector<CSceneAssets::Item>& ADice::AssetRows()
{
    using A = CSceneAssets;
    // One item per AssetRow value, in the same order, because those values index this table.
    // ADiceDrag reads the two ghost rows from it too.
    static const std::vector<A::Item> rows = {
        A::Wave(27).Times(SoundCount), A::Array(31).Times(Colours), A::Array(32).Times(Colours),
        A::Array(33).Times(Colours),    A::Texture(33),              A::Texture(33),
        A::Array(33).Times(Colours),    A::Array(36)};
    return rows;
}

// ---- sounds -----------------------------------------------------------------------

void ADice::PlayDiceSound(int which)
{
    if (BSound* sound = DieSound(which))
        sound->Play(0);
}

// The count of thrown dice starts at 1, not 0: StartRowFall throws the first die before it calls
// this, and NoteDieThrown must see the next one as number 2.
void ADice::PlayRollSound(int count)
{
    rollSoundCount = count;
    rollDiceThrown = 1;
    if (count > 2)
        PlayDiceSound(SoundRollRow);
    else if (count == 2)
        PlayDiceSound(SoundRollTwo);
    else if (count == 1)
        PlayDiceSound(SoundRollOne);
}

void ADice::NoteDieThrown()
{
    ++rollDiceThrown;
    // A whole row rattles on as its second and third die start; four dice
    // once more at the second.
    const int n = rollDiceThrown;
    const bool restart = (rollSoundCount == 5 && (n == 2 || n == 3)) || (rollSoundCount == 4 && n == 2);
    BSound* row = DieSound(SoundRollRow);
    if (restart && row)
    {
        row->Stop();
        row->Play(0);
    }
}

void ADice::StopSounds()
{
    for (int which : {SoundRollOne, SoundRollRow, SoundRollTwo})
        if (BSound* sound = DieSound(which))
            sound->Stop();
}

void ADice::SetDiceCelebrationColourCycle()
{
    if (AGameQuadrille* game = AGameQuadrille::Current())
        for (int r = 0; r < AGameQuadrille::Rows; ++r)
            for (int c = 0; c < AGameQuadrille::Cols; ++c)
                if (ADice* die = game->GetDie(r, c))
                    die->bCelebrateColours = 1;
}

void ADice::SetDiceCelebrationRoll()
{
    if (AGameQuadrille* game = AGameQuadrille::Current())
        for (int r = 0; r < AGameQuadrille::Rows; ++r)
            for (int c = 0; c < AGameQuadrille::Cols; ++c)
                if (ADice* die = game->GetDie(r, c))
                    die->bCelebrateRoll = 1;
}

// ---- looks ------------------------------------------------------------------------

void ADice::ShowFaceSet()
{
    SetAnimation(assets.Frames(RowFaces, colour), &kFaceParams, 0, 0);
    SetFrame(face - 1);
}

void ADice::SetFace(int f)
{
    if (f < 1 || f > 6)
        f = 1;
    face = f;
    CAnimParams params = kFaceParams;
    params.firstFrame = 0;
    flip = FlipNone;
    SetAnimation(assets.Frames(RowFaces, colour), &params, 0, 0);
    SetFrame(face - 1);
    stopped = 1;
    MatchOverlayColour();
}

void ADice::SetColourFace(int newColour, int f)
{
    colour = newColour >= 0 && newColour < Colours ? newColour : 0;
    SetFace(f);
    RestartOverlay();
}

// Every change of colour (a roll, a swap, the celebration) passes here, so
// the rim always wears the die's own colour.
void ADice::MatchOverlayColour()
{
    if (pOverlay)
        pOverlay->ChangeFrames(assets.Frames(RowOverlays, colour));
}

// Refuses a rolling or locked die, and so does HideHold. Code that has to clear the hold of a
// locked die therefore hides pasSelect directly.
void ADice::ShowHold(int bSound)
{
    if (bRolling || bLocked || !pasSelect)
        return;
    pasSelect->Show();
    if (bSound)
        PlayDiceSound(SoundHold);
}

void ADice::HideHold(int bSound)
{
    if (bRolling || bLocked || !pasSelect)
        return;
    pasSelect->Hide();
    if (bSound)
        PlayDiceSound(SoundHold);
}

void ADice::ToggleHold(int bSound)
{
    if (!pasSelect)
        return;
    if (pasSelect->IsHidden())
        ShowHold(bSound);
    else
        HideHold(bSound);
}

// The marker's visibility is the hold state itself, with no flag beside it, so whatever hides
// pasSelect also releases the die.
int ADice::IsHeld() const
{
    return pasSelect && !pasSelect->IsHidden();
}

void ADice::SetMovable(int flag)
{
    flag = flag ? 1 : 0;
    // An unchanged flag leaves early, so a die that keeps its state does not replay the overlay or
    // have its lock rewritten.
    if (flag == bMovable)
        return;
    bMovable = flag;
    if (!bMovable && pasSelect)
        pasSelect->Hide();
    bLocked = !bMovable;
    RestartOverlay();
}

void ADice::RestartOverlay()
{
    if (!pOverlay || !pOverlay->frames)
        return;
    const int last = pOverlay->frames->count - 1;
    // Frame 0 is the movable look, the last frame the fixed one.
    pOverlay->backward = bMovable;
    // Plays from the look the die leaves to the one it takes: with 8 frames, a movable die starts
    // at 7 and runs back to 0, a fixed one starts at 0 and runs up to 7.
    pOverlay->SetFrame(bMovable ? last : 0);
    pOverlay->firstPending = 0;
    pOverlay->stopped = 0;
}

void ADice::ShowOverlay()
{
    if (pOverlay)
        pOverlay->Show();
}

void ADice::HideOverlay()
{
    if (pOverlay)
        pOverlay->Hide();
}

void ADice::ShowLineMarker(int show)
{
    if (!pasMarker)
        return;
    if (show)
        pasMarker->Show();
    else
        pasMarker->Hide();
}

// ---- motion -----------------------------------------------------------------------

void ADice::ThrowInto(int target)
{
    slot = target;
    bMoving = 1;
    bLanded = 0;
    bLocked = 1;
    bNeighbourStarted = 0;
    Show();
    SetVelocityY(CFix(100));
    StartRoll(435 + static_cast<int>(Random(3) * 51.2));
    NoteDieThrown();
}

void ADice::SendUp(int target)
{
    slot = target;
    bMoving = 1;
    bLocked = 1;
    bLanded = 0;
    // Slot -1 means back to StartY for another throw. A real slot comes from an undo, which lifts
    // a row from its lower slot to the top one.
    SetVelocityY(CFix(target == -1 ? -80 : -120));
}

void ADice::SlideDown(int target)
{
    slot = target;
    bLocked = 1;
    bMoving = 1;
    bLanded = 0;
    Show();
    SetVelocityY(CFix(70));
}

// Settles the new colour but not the result: the frames shown are random, and Tick sets the face
// when the ticks run out.
void ADice::StartRoll(int ticks)
{
    colour = Random(Colours);
    MatchOverlayColour();
    CAnimParams params = kFaceParams;
    params.framesPerSecond = static_cast<float>(8 + Random(4));
    params.flipMode = Random(2) ? FlipHorizontal : FlipNone;
    CSpriteArray* set = assets.Frames(RowRolls, colour);
    params.firstFrame = 0;
    SetAnimation(set, &params, 0, 0);
    if (set && set->count > 0)
        SetFrame(Random(static_cast<unsigned>(set->count)));
    flip = params.flipMode;
    SetZ(baseDepth - CFix(1));
    stopped = 0;
    bRolling = 1;
    rollTicks = ticks;
}

// Up to 137, 20 pixels below StartY, a die counts as at the top. Held dice rest at 173 and are
// skipped, so a reroll of columns 1 and 3 passes from 1 straight to 3. Null means no die is left
// there.
ADice* ADice::FirstAtTop()
{
    ADice* die = this;
    while (die && die->GetY() > CFix(StartY + 20))
        die = die->rightNeighbour;
    return die;
}

void ADice::Land()
{
    SetVelocityY(CFix());
    SetY(CFix(SlotY(slot)));
    bMoving = 0;
    bLanded = 1;
}

void ADice::Tick(int dt)
{
    CActorAnim::Tick(dt);
    AGameQuadrille* game = AGameQuadrille::Current();

    if (bMoving && vy.raw > 0)
    {
        // A row sliding down meets this test too, being already below 157, but FirstAtTop then
        // finds no die at the top and nothing is thrown.
        if (!bNeighbourStarted && GetY() >= CFix(StartY + 40) && rightNeighbour)
        {
            bNeighbourStarted = 1;
            if (ADice* next = rightNeighbour->FirstAtTop())
                next->ThrowInto(slot);
        }
        // The stop lies a pixel off the resting place, and Land then sets the exact height: slot 0
        // stops from 364 and rests at 365, slot 4 stops from 174 and rests at 173.
        const int stopAt = 364 - 48 * slot + (slot == TopSlot ? 2 : 0);
        if (GetY() >= CFix(stopAt))
        {
            Land();
            // RollRow has already raised the count, so dice landing from the third roll stay
            // locked and their holds can't change.
            if (slot == TopSlot && game && game->GetRollCount() < 3)
                bLocked = 0;
        }
    }
    else if (bMoving && vy.raw < 0)
    {
        if (slot == -1 && GetY() <= CFix(StartY))
        {
            SetVelocityY(CFix());
            SetY(CFix(StartY));
            bMoving = 0;
            if (game)
                game->RestartRowFall();
        }
        else if (slot >= 0 && GetY() <= CFix(SlotY(slot)))
        {
            Land();
        }
    }

    if (rollTicks < 1)
        bNeighbourStarted = 0;
    if (bRolling)
    {
        rollTicks -= dt;
        if (rollTicks < 1)
        {
            rollTicks = 0;
            SetZ(baseDepth);
            bRolling = 0;
            // The face is drawn at the very end, which is why GetLineFaces refuses a row die that
            // still rolls. Once the game is over the roll is for show, and the saved face comes
            // back.
            SetFace(game && game->IsGameOverNow() ? savedFace : Random(6) + 1);
        }
    }

    if (!game || !game->IsGameOverNow())
        return;
    // GameOver may have started the overlay's way back to the movable look; both celebrations wait
    // until it has stopped.
    const int overlayFrozen = !pOverlay || pOverlay->stopped;
    if (bCelebrateRoll)
    {
        if (overlayFrozen && !bRolling)
        {
            HideOverlay();
            savedFace = face;
            bCelebrateRoll = 0;
            StartRoll(512);
        }
    }
    else if (bCelebrateColours && !bRolling)
    {
        cycleTicks -= dt;
        if (cycleTicks < 1 && overlayFrozen)
        {
            int f = face;
            // Runs through the colours first, then the face: colour 3 on face 2 becomes colour 0
            // on face 3, and face 6 is followed by 1.
            int k = colour + 1;
            if (k >= Colours)
            {
                k = 0;
                f = f >= 6 ? 1 : f + 1;
            }
            colour = k;
            SetFace(f);
            cycleTicks = cycleInterval;
        }
    }
}

// Returns the die to its waiting state at the top but keeps its face and colour. The lock is set
// again, so the next ThrowInto starts from the same flags as the first.
void ADice::Reset(int, int)
{
    if (pasSelect)
        pasSelect->Hide();
    HideOverlay();
    ShowLineMarker(0);
    bMoving = bLanded = bRolling = bNeighbourStarted = bCelebrateColours = bCelebrateRoll = 0;
    bLocked = bMovable = 1;
    rollTicks = 0;
    cycleTicks = cycleInterval;
    SetZ(baseDepth);
    SetFace(face);
    if (pOverlay)
    {
        pOverlay->SetAnimation(assets.Frames(RowOverlays, colour), &kOverlayParams, 0, 0);
        pOverlay->stopped = 1;
    }
    SetVelocityY(CFix());
    SetY(CFix(StartY));
    CActorAnim::Hide();
}

void ADice::GetRiders(CActor* riders[MaxRiders])
{
    riders[0] = pasSelect;
    riders[1] = pasMarker;
    riders[2] = pOverlay;
}

// ---- mouse ------------------------------------------------------------------------

int ADice::Contains(int px, int py) const
{
    return bounds.Contains(px, py);
}

int ADice::WantsEvent(const CInputEvent* event)
{
    AGameQuadrille* game = AGameQuadrille::Current();
    if (IsHidden() || !game || game->IsGameOverNow())
        return 0;
    return DiceWantsEvent(event, DiceMoveMode() == 1);
}

int ADice::HandleEvent(const CInputEvent* event)
{
    AGameQuadrille* game = AGameQuadrille::Current();
    if (!game)
        return 0;
    const auto [px, py, holder, rightClicks] = ReadDiceClick(this, event);

    switch (event->type)
    {
    case CInputEvent::MouseMove:
        if (holder && pDiceDrag)
            pDiceDrag->NotePointer(px, py);
        return 1;
    case CInputEvent::LeftDown:
        CScene::SetCapture(this);
        if (game->IsLineHalf())
        {
            // Stores row and column in the game, where DropDraggedDie looks for them when the
            // button comes up.
            game->LocateDieInRow(this);
            if (bMovable && pDiceDrag)
            {
                pDiceDrag->SetColourFace(face, colour);
                pDiceDrag->MoveToXY(GetX(), GetY());
                const CFix pointerX = CFix(px) + scene->originX;
                const CFix pointerY = CFix(py) + scene->originY;
                // The offset keeps the ghost gripped at the point of the press: a die at 300
                // pressed at 312 gives -12. Both values are scene coordinates, hence the origin
                // added to the pointer.
                pDiceDrag->StartDieDrag(GetX() - pointerX, GetY() - pointerY, this);
                pDiceDrag->NotePointer(px, py);
            }
        }
        return 1;
    case CInputEvent::LeftUp:
        if (!holder)
        {
            // A release whose press began elsewhere counts as a right press.
            if (game->IsLineHalf() && rightClicks)
                CScene::SetCapture(this);
            return 1;
        }
        if (!game->IsLineHalf() && Contains(px, py))
            ToggleHold(1);
        // Comes before StopDieDrag because the game compares the ghost's rectangle with the other
        // dice. In the row half the call returns at once.
        game->DropDraggedDie(this, px, py, bMovable);
        if (pDiceDrag)
            pDiceDrag->StopDieDrag();
        CScene::SetCapture(nullptr);
        return 1;
    case CInputEvent::RightDown:
        if (game->IsLineHalf() && rightClicks)
            CScene::SetCapture(this);
        return 1;
    case CInputEvent::RightUp:
        if (holder && rightClicks)
        {
            CScene::SetCapture(nullptr);
            if (Contains(px, py))
                game->RightClickDie(this, 0);
        }
        return 1;
    default:
        return 0;
    }
}
