/*
 * Runs a die from throw to rest: it falls from the start line, rolls, lands, and later drops into
 * the grid or flies up again. The game sets a motion going through StartFall, FlyUp, DropToRow or
 * LiftBack; Tick then carries it out from the sign of the vertical speed and the flags bRolling
 * and bLifting. Dice of a row are linked by pRight, and a falling die starts its neighbour, so a
 * row is thrown by starting its first die. Mouse events go to the current game, which decides on
 * selections, swaps and drags.
 */
#include "ADiceNonesuch.h"

#include "ADiceDragNonesuch.h"
#include "AGameNonesuch.h"
#include "BSound.h"
#include "CFileMM.h"
#include "CInputEvent.h"
#include "COptions.h"
#include "CScene.h"
#include "CScreen.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "DiceInput.h"
#include "NonesuchRules.h"
#include "Random.h"
#include "DeleteAndClear.h"

CSceneAssets ADiceNonesuch::assets;
int ADiceNonesuch::rollSoundCount = 0;
int ADiceNonesuch::rollSoundCountdown = 0;

namespace
{
typedef NonesuchRules R;

// These are 137 and 157. Dice at the rest line, 173, lie below the first, so StartFall passes them
// over; a falling die starts its neighbour once it reaches the second.
const int kStillOnStartLine = ADiceNonesuch::StartY + 20;
const int kNeighbourStarts = ADiceNonesuch::StartY + 40;
const int kFall = 100;
const int kDrop = 70;
const int kLift = -80;
const int kUndoLift = -120;

int GridY(int row)
{
    // Rows stack upwards: row 0 rests at y 423, row 1 at 375, row 2 at 327.
    return 423 - 48 * row;
}

void Play(BSound* sound)
{
    if (sound)
        sound->Play(0);
}

BSound* DieSound(int which)
{
    return ADiceNonesuch::assets.Sound(ADiceNonesuch::RowSounds, which);
}
} // namespace

ADiceNonesuch::ADiceNonesuch(CScene* owner, CFix px, CFix py, CFix pz, int, int row, ADiceNonesuch* right)
    : CActorAnimRiders(owner, px, py, pz, 0, 1), pasSelect(nullptr), iAnimSet(SetFaces)
{
    // InitDefaults clears pRight and iRow and picks the colour, so it runs before those two are
    // set and before SetAnimSet looks up the frames for that colour.
    InitDefaults();
    iBaseZ = pz;
    pRight = right;
    iRow = row;
    SetAnimSet(SetFaces);
    stopped = 1;
    CActorAnim::Hide();
    pasSelect = new CActorSprite(owner, px, py, pz - CFix(3), assets.Picture(RowHold), 0);
    pasSelect->Hide();
}

void ADiceNonesuch::InitDefaults()
{
    StartMotion();
    bMoving = bCycleColours = bTumble = bLanded = bRolling = bStepSound = 0;
    bNextStarted = bLifting = 0;
    bLocked = bMovable = 1;
    iRollTicks = 0;
    iColour = Random(Colours);
    iCyclePeriod = iCycleTicks = R::CyclePeriod();
    iSavedFace = 1;
    pRight = nullptr;
    iRow = 0;
}

// ---- assets -----------------------------------------------------------------------

const std::vector<CSceneAssets::Item>& ADiceNonesuch::AssetRows()
{
    using A = CSceneAssets;
    static const std::vector<A::Item> rows = {
        A::Wave(27).Times(SoundCount), A::Wave(72),     A::Array(31).Times(Colours), A::Array(32).Times(Colours),
        A::Array(73),                  A::Texture(34), A::Array(35).Times(Colours), A::Array(35)};
    return rows;
}

// ---- sounds -----------------------------------------------------------------------

void ADiceNonesuch::PlayRollSound(int n)
{
    // Both counters start at n. StartFall lowers the countdown with each die it starts and hands
    // both to the rules, which decide whether the row sound restarts.
    rollSoundCount = rollSoundCountdown = n;
    const int item = R::RollSound(n);
    if (item >= 0)
        Play(DieSound(item));
}

void ADiceNonesuch::PlaySwapSound()
{
    Play(DieSound(SoundSwap));
}

void ADiceNonesuch::PlayErrorSound()
{
    Play(DieSound(SoundError));
}

void ADiceNonesuch::PlayCountSound()
{
    Play(assets.Sound(RowStepSound));
}

void ADiceNonesuch::StopSounds()
{
    for (int which : {SoundRollOne, SoundRollTwo, SoundRollRow})
        if (BSound* sound = DieSound(which))
            sound->Stop();
}

// ---- looks ------------------------------------------------------------------------

void ADiceNonesuch::SetAnimSet(int set)
{
    iAnimSet = set;
    CAnimParams params;
    params.framesPerSecond = set == SetFactor ? 3.0f : 8.0f;
    CSpriteArray* frames = set == SetFactor  ? assets.Frames(RowFactor)
                           : set == SetRoll ? assets.Frames(RowRolls, iColour)
                                            : assets.Frames(RowFaces, iColour);
    flip = FlipNone;
    backward = pingPong = 0;
    playOnce = 1;
    SetAnimation(frames, &params, 0, 0);
    Rewind();
}

void ADiceNonesuch::SetFace(int face)
{
    if (face < 1 || face > 6)
        face = 1;
    iAnimSet = SetFaces;
    CAnimParams params;
    params.framesPerSecond = 8.0f;
    flip = FlipNone;
    backward = pingPong = 0;
    SetAnimation(assets.Frames(RowFaces, iColour), &params, 0, 0);
    Rewind();
    SetFrame(face - 1);
}

void ADiceNonesuch::ShowSwapped(int colour, int face, int held)
{
    iColour = colour >= 0 && colour < Colours ? colour : 0;
    SetFace(face);
    // SetHoldMarker ignores a rolling or locked die, so there a swap changes colour and face but
    // leaves the marker.
    SetHoldMarker(held, 0);
}

void ADiceNonesuch::CycleColour()
{
    int face = GetDieFace();
    R::CycleColour(iColour, face);
    SetFace(face);
}

// ---- holds ------------------------------------------------------------------------

void ADiceNonesuch::ShowHoldMarker(int bSound)
{
    SetHoldMarker(1, bSound);
}

void ADiceNonesuch::HideHoldMarker(int bSound)
{
    SetHoldMarker(0, bSound);
}

void ADiceNonesuch::SetHoldMarker(int bShow, int bSound)
{
    // A locked or rolling die keeps its marker as it is. Code that must hide it under a lock calls
    // DropHoldMarker.
    if (bRolling || bLocked || !pasSelect)
        return;
    const int changed = (pasSelect->IsHidden() ? 0 : 1) != (bShow ? 1 : 0);
    if (bShow)
        pasSelect->Show();
    else
        pasSelect->Hide();
    // The click is heard only when the marker really changes.
    if (bSound && changed)
        Play(DieSound(SoundHold));
}

void ADiceNonesuch::ToggleHold(int bSound)
{
    SetHoldMarker(!IsHeld(), bSound);
}

void ADiceNonesuch::DropHoldMarker()
{
    if (pasSelect)
        pasSelect->Hide();
}

int ADiceNonesuch::IsHeld() const
{
    return pasSelect && !pasSelect->IsHidden();
}

// ---- motion -----------------------------------------------------------------------

void ADiceNonesuch::StartFall()
{
    // Dice resting lower (held on the rest line) are passed over.
    ADiceNonesuch* die = this;
    // With dice at y 173 (held) and 117 (lifted), the first is skipped and the second falls. A die
    // dropping into the grid also calls this on its neighbour, but the row then lies below 137, so
    // the walk ends with null and nothing starts.
    while (die && die->GetY() > CFix(kStillOnStartLine))
        die = die->pRight;
    if (!die)
        return;
    die->bLocked = die->bMoving = 1;
    die->bLanded = die->bLifting = die->bNextStarted = 0;
    die->Show();
    die->SetVelocityY(CFix(kFall));
    // StartRoll sets bRolling, which makes TickMotion stop the fall at the rest line. The roll has
    // to outlast the fall: with bRolling cleared too early the die would carry on to its grid row.
    die->StartRoll(R::RollTicks());
    // A whole row rattles on as its later dice start.
    BSound* row = DieSound(SoundRollRow);
    if (R::RollSoundRestarts(rollSoundCount, rollSoundCountdown) && row)
    {
        row->Stop();
        row->Play(0);
    }
    --rollSoundCountdown;
}

void ADiceNonesuch::FlyUp()
{
    // bLifting sends the die past the rest line up to StartY, where RestartRowFall is called.
    // LiftBack relies on it being 0 and so ends at RestY.
    bLifting = bMoving = bLocked = 1;
    bLanded = 0;
    SetVelocityY(CFix(kLift));
}

void ADiceNonesuch::DropToRow(int row)
{
    // A die that falls without bRolling goes down to GridY(iRow), so the row must be known before
    // the motion starts ticking.
    iRow = row;
    bLocked = bMoving = 1;
    bMovable = bLifting = 0;
    Show();
    SetVelocityY(CFix(kDrop));
}

void ADiceNonesuch::LiftBack()
{
    bMoving = bLocked = 1;
    bLanded = 0;
    SetVelocityY(CFix(kUndoLift));
}

void ADiceNonesuch::StartRollFrames(int newColour)
{
    iColour = newColour;
    iAnimSet = SetRoll;
    CAnimParams params;
    // A random speed, 8 to 11 frames a second, and a random first frame let the dice of a row
    // tumble out of step.
    params.framesPerSecond = static_cast<float>(8 + Random(4));
    CSpriteArray* set = assets.Frames(RowRolls, iColour);
    SetAnimation(set, &params, 0, 0);
    if (set && set->count > 0)
        SetFrame(Random(static_cast<unsigned>(set->count)));
    playOnce = 0;
    pingPong = 1;
    stopped = 0;
    SetZ(iBaseZ - CFix(1));
}

void ADiceNonesuch::StartRoll(int ticks)
{
    bLocked = 1;
    StartRollFrames(Random(Colours));
    backward = Random(2);
    bRolling = 1;
    iRollTicks = ticks;
}

void ADiceNonesuch::StartTumble(int ticks)
{
    const int direction = backward;
    StartRollFrames(iColour);
    backward = direction;
    bTumble = 0;
    iRollTicks = ticks;
}

void ADiceNonesuch::StartCelebrationTumble()
{
    // The tumble overwrites the frame, and with it the face, so the face is kept for TickRoll to
    // restore at the end.
    iSavedFace = GetDieFace();
    StartTumble(CelebrationTicks);
}

void ADiceNonesuch::Stop(int y)
{
    SetVelocityY(CFix());
    SetY(CFix(y));
    bMoving = 0;
}

void ADiceNonesuch::TickMotion()
{
    if (!bMoving)
        return;
    AGameNonesuch* game = AGameNonesuch::Current();
    const int y = GetY().raw / 256;
    if (vy.raw > 0)
    {
        if (!bNextStarted && y >= kNeighbourStarts && pRight)
        {
            bNextStarted = 1;
            pRight->StartFall();
        }
        // A thrown die stops at 173 once it reaches 174. bRolling tells it from a scored die,
        // which leaves this line behind on its way to the grid.
        if (bRolling && y >= RestY + 1)
        {
            Stop(RestY);
            bLanded = 1;
            // After the last permitted throw the die stays locked, so its hold can no longer
            // change.
            if (game && game->GetRollCount() < R::MaxRolls)
                bLocked = 0;
        }
        else if (!bRolling && y >= GridY(iRow) - 1)
        {
            Stop(GridY(iRow));
            bLanded = 1;
        }
    }
    else if (vy.raw < 0)
    {
        if (bLifting && y <= StartY)
        {
            // Cleared before RestartRowFall, which waits while any die of the row still has
            // bLifting set; the last arrival throws the row.
            bLifting = 0;
            Stop(StartY);
            if (game)
                game->RestartRowFall();
        }
        else if (!bLifting && y <= RestY)
        {
            Stop(RestY);
            bMovable = bLanded = 1;
        }
    }
}

void ADiceNonesuch::TickRoll(int dt)
{
    if (iRollTicks > 0)
    {
        iRollTicks -= dt;
        if (iRollTicks <= 0)
        {
            AGameNonesuch* game = AGameNonesuch::Current();
            iRollTicks = 0;
            SetZ(iBaseZ);
            stopped = 1;
            bRolling = 0;
            // The face is decided here, when the roll ends, not at the throw. After the game is
            // over the remembered face returns, so a celebration tumble ends on the face it began
            // with.
            SetFace(game && game->IsGameOverNow() ? iSavedFace : static_cast<int>(Random(6)) + 1);
        }
    }
    if (iRollTicks <= 0)
        bNextStarted = 0;
}

void ADiceNonesuch::TickCelebration(int dt)
{
    AGameNonesuch* game = AGameNonesuch::Current();
    if (!game || !game->IsGameOverNow())
        return;
    if (bTumble)
    {
        StartCelebrationTumble();
    }
    else if (bCycleColours && iRollTicks <= 0)
    {
        iCycleTicks -= dt;
        if (iCycleTicks <= 0)
        {
            CycleColour();
            iCycleTicks = iCyclePeriod;
        }
    }
}

void ADiceNonesuch::TickStepSound(int lastFrame)
{
    // Going from frame 3 to 4 sounds a step, unless 4 is the stop frame; a wrap or a jump is
    // silent.
    if (bStepSound && frame == lastFrame + 1 && !(hasStopFrame && frame == stopFrame))
        PlayCountSound();
}

void ADiceNonesuch::Tick(int dt)
{
    const int lastFrame = frame;
    CActorAnim::Tick(dt);
    TickStepSound(lastFrame);
    if (bStepSound)
        return;
    TickMotion();
    TickRoll(dt);
    TickCelebration(dt);
}

void ADiceNonesuch::Reset(int, int)
{
    // The lock is lifted for the moment the marker goes.
    DropHoldMarker();
    StartMotion();
    bMoving = bCycleColours = bTumble = bLanded = bRolling = bNextStarted = bLifting = 0;
    bLocked = bMovable = 1;
    iCycleTicks = iCyclePeriod;
    iRollTicks = 0;
    // A factor die keeps its place and its frame set; a playing die returns to the start line.
    if (!bStepSound)
    {
        SetZ(iBaseZ);
        SetY(CFix(StartY));
        SetAnimSet(SetFaces);
        stopped = 1;
    }
    SetVelocityY(CFix());
    CActorAnim::Hide();
}

// The marker moves with the die.
void ADiceNonesuch::GetRiders(CActor* riders[MaxRiders])
{
    riders[0] = pasSelect;
}

// ---- mouse ------------------------------------------------------------------------

int ADiceNonesuch::WantsEvent(const CInputEvent* event)
{
    AGameNonesuch* game = AGameNonesuch::Current();
    if (IsFactorDie() || IsHidden() || !game || game->IsGameOverNow())
        return 0;
    return DiceWantsEvent(event, R::IsClickToMove(DiceMoveMode()));
}

int ADiceNonesuch::HandleEvent(const CInputEvent* event)
{
    AGameNonesuch* game = AGameNonesuch::Current();
    if (!game)
        return 0;
    const auto [px, py, holder] = ReadDicePointer(this, event);
    const int clickToMove = R::IsClickToMove(DiceMoveMode());

    switch (event->type)
    {
    case CInputEvent::MouseMove:
        if (holder && pDiceDragNonesuch)
            pDiceDragNonesuch->NotePointer(px, py);
        return holder;
    case CInputEvent::LeftDown:
        if (bRolling)
            return 1;
        CScene::SetCapture(this);
        if (bMovable && pDiceDragNonesuch && game->CanStartDrag(this))
        {
            game->SelectOrSwap(this, 1);
            pDiceDragNonesuch->SetGhostDie(GetDieFace(), iColour);
            pDiceDragNonesuch->MoveToXY(GetX(), GetY());
            // Adding the origin makes the pointer comparable with the die's position. A die at 300
            // gripped at 310 gives an offset of -10, which keeps the grip point under the pointer.
            const CFix pointerX = CFix(px) + scene->originX;
            const CFix pointerY = CFix(py) + scene->originY;
            pDiceDragNonesuch->StartDieDrag(GetX() - pointerX, GetY() - pointerY, this);
            pDiceDragNonesuch->NotePointer(px, py);
        }
        return 1;
    case CInputEvent::LeftUp:
        if (!holder)
        {
            // A release whose press began elsewhere counts as a right press.
            if (clickToMove && game->IsRowActive())
                CScene::SetCapture(this);
            return 1;
        }
        // Press and release on the same die toggle the hold. DropDraggedDie follows while the drag
        // is still recorded, as it checks IsDragging and pDragged; StopDieDrag therefore comes
        // after it.
        if (bounds.Contains(px, py) && game->IsRowActive())
            ToggleHold(1);
        game->DropDraggedDie(this, px, py, bMovable);
        if (pDiceDragNonesuch)
            pDiceDragNonesuch->StopDieDrag();
        CScene::SetCapture(nullptr);
        return 1;
    case CInputEvent::RightDown:
        if (game->IsRowActive())
            CScene::SetCapture(this);
        return 1;
    case CInputEvent::RightUp:
        if (!holder || !clickToMove)
            return 0;
        CScene::SetCapture(nullptr);
        if (bounds.Contains(px, py))
            game->SelectOrSwap(this, 0);
        return 1;
    default:
        return 0;
    }
}
