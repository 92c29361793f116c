/*
 * Moves, draws and sounds a single die, and turns mouse events on it into requests to the current
 * game. The value lives in face, while the frame on show is only a picture, so tumbling and
 * celebrating can change the picture and ShowFace can restore it. Tick runs the drag, flight,
 * landing, run check and tumble steps in that order before the base class ticks. Flights form a
 * chain: each die counts down and then launches the one in pNextDie. The assets and the sound
 * state are shared by all dice.
 */
#include "ADicePlummet.h"

#include "ActorCalls.h"
#include "AGamePlummet.h"
#include "BSound.h"
#include "CFileMM.h"
#include "COptions.h"
#include "CScene.h"
#include "CScreen.h"
#include "CSpriteA.h"
#include "DiceInput.h"
#include "PlummetRules.h"
#include "Random.h"

#include <cstdlib>

using namespace PlummetRules;

CSceneAssets ADicePlummet::assets;
// Holds the last state requested through PlayDiceSound, not what is audible: StopSounds leaves it
// alone, and Reset on any die returns it to StateQuiet.
int ADicePlummet::soundState = ADicePlummet::StateQuiet;

namespace
{
const CAnimParams kStill = {0, 0, 10.0f};

BSound* DieSound(int which)
{
    return ADicePlummet::assets.Sound(ADicePlummet::RowSounds, which);
}

// Random(n) x 51.2 ticks, truncated.
int RandomExtra(unsigned n)
{
    return static_cast<int>(Random(n) * 51.2);
}

} // namespace

ADicePlummet::ADicePlummet(CScene* owner, CFix px, CFix py, CFix pz, int dieIndex)
    : CActorCelebrating(owner, px, py, pz, 0, 0), index(dieIndex)
{
    InitDie();
    SetDieImage(0, 1, SetNormal);
    StartMotion();
    Hide();
}

// Gives every field a start value. The die counts as settled while it waits hidden, and row and
// col stay -1 until it is given a place.
void ADicePlummet::InitDie()
{
    bSettled = 1;
    colour = 0;
    face = savedFace = 1;
    row = col = -1;
    bTumbling = bCelebrationTumble = bCompact = bDragging = 0;
    grabDx = grabDy = CFix();
    pointerX = pointerY = 0;
    tumbleTicks = flightTicks = checkTicks = 0;
    pNextDie = nullptr;
    bMarginSoundPlayed = bColourCycle = bCelebrationRoll = 0;
    // Gives 25, 50, 76, 101 or 127 ticks, so that the dice do not all change colour in step; for
    // example 3 x 25.6 = 76.8, cut to 76, plus 25 is 101.
    cyclePeriod = 25 + static_cast<int>(Random(5) * 25.6);
    cycleTicks = cyclePeriod;
}

// ---- assets and sounds -------------------------------------------------------------

const std::vector<CSceneAssets::Item>& ADicePlummet::AssetRows()
{
    using A = CSceneAssets;
    // The order must match enum AssetRow, whose values index this table. The three picture rows
    // hold one array per colour, which is why Frames takes a row and a colour.
    static const std::vector<A::Item> rows = {A::Wave(27).Times(SoundCount), A::Wave(60), A::Array(31).Times(Colours),
                                              A::Array(32).Times(Colours), A::Array(61).Times(Colours)};
    return rows;
}

// Stops only the fall and roll sounds; drop, error and margin sounds play out.
void ADicePlummet::StopSounds()
{
    for (int which : {static_cast<int>(SoundFall), static_cast<int>(SoundRoll)})
        if (BSound* sound = DieSound(which))
            sound->Stop();
}

// States from 2 up play the roll sound and StateFall restarts the fall sound from its beginning.
// StateQuiet is only recorded: it silences nothing.
void ADicePlummet::PlayDiceSound(int state)
{
    soundState = state;
    if (state >= 2)
    {
        PlayOnce(DieSound(SoundRoll));
    }
    else if (BSound* fall = state == StateFall ? DieSound(SoundFall) : nullptr)
    {
        fall->Stop();
        fall->Play(0);
    }
}

void ADicePlummet::PlayDropSound()
{
    PlayOnce(DieSound(SoundDrop));
}

void ADicePlummet::PlayErrorSound()
{
    PlayOnce(DieSound(SoundError));
}

void ADicePlummet::StopSoundsWhenIdle()
{
    AGamePlummet* game = AGamePlummet::Current();
    if (game && !game->IsAnyDieTumbling() && !game->IsAnyDieMoving())
        StopSounds();
}

// ---- looks ------------------------------------------------------------------------

void ADicePlummet::SetDieImage(int newColour, int newFace, int imageSet)
{
    // Out-of-range input falls back to colour 0 and face 1, so the table and frame lookups below
    // stay in range. The member face is not written here; a caller that changes the value must set
    // it itself.
    colour = newColour >= 0 && newColour < Colours ? newColour : 0;
    if (newFace < 1 || newFace > 6)
        newFace = 1;
    // This local is a row of the asset table and hides the member row, the die's place in its
    // column.
    const int row = imageSet == SetCompact ? RowCompact : imageSet == SetTumbling ? RowTumbling : RowFaces;
    flip = FlipNone;
    pingPong = backward = 0;
    SetAnimation(assets.Frames(row, colour), &kStill, 0, 0);
    SetFrame(newFace - 1);
    // A face is a still frame.
    stopped = 1;
    playOnce = 1;
}

// For example v = 13 gives colour 2 and face 2.
void ADicePlummet::SetDieValue(int v, int imageSet)
{
    face = DieFace(v);
    SetDieImage(DieColour(v), face, imageSet);
}

// A kind other than 0 or 1 keeps the current animation and only rewinds it.
void ADicePlummet::SetImageSet(int kind)
{
    if (kind == 0)
        SetAnimation(assets.Frames(RowFaces, colour), &kStill, 0, 0);
    else if (kind == 1)
        SetAnimation(assets.Frames(RowTumbling, colour), &kStill, 0, 0);
    Rewind();
}

void ADicePlummet::ShowFace(int f)
{
    SetDieImage(colour, f, SetNormal);
    bCompact = 0;
}

void ADicePlummet::ShowCompactFace()
{
    // During a tumble the frame is an animation step, so GetDieFace would not return the die's
    // face; the switch is refused until the tumble ends.
    if (bTumbling || bCelebrationTumble)
        return;
    SetDieImage(colour, GetDieFace(), SetCompact);
    bCompact = 1;
}

void ADicePlummet::ShowNormalFace()
{
    if (bTumbling || bCelebrationTumble)
        return;
    SetDieImage(colour, GetDieFace(), SetNormal);
    bCompact = 0;
}

// ---- motion -----------------------------------------------------------------------

void ADicePlummet::StartTumble(int ticks)
{
    // Works on a copy because kStill is shared; the speed becomes 10 to 13 frames per second.
    // Random speed, start frame and direction keep neighbouring dice from turning alike.
    CAnimParams params = kStill;
    params.framesPerSecond = static_cast<float>(10 + Random(4));
    CSpriteArray* set = assets.Frames(RowTumbling, colour);
    SetAnimation(set, &params, 0, 0);
    if (set && set->count > 0)
        SetFrame(Random(static_cast<unsigned>(set->count)));
    backward = Random(2);
    pingPong = 1;
    playOnce = 0;
    stopped = 0;
    bTumbling = 1;
    tumbleTicks = ticks;
}

void ADicePlummet::FallFromHouse(int refill)
{
    // Only a die still at its house, at most 20 below HouseY, may start; a call for one further
    // down does nothing.
    if (GetY() > CFix(HouseY + 20))
        return;
    Show();
    bSettled = 0;
    SetVelocityY(CFix(FallSpeed));
    // A refill tumbles for 256 or 307 ticks, any other deal for 332, 383 or 434.
    StartTumble(refill ? 256 + RandomExtra(2) : 332 + RandomExtra(3));
}

void ADicePlummet::RiseFromTray()
{
    if (GetY() < CFix(TrayY - 20))
        return;
    Show();
    bSettled = 0;
    SetVelocityY(CFix(RiseSpeed));
    StartTumble(435 + RandomExtra(4));
}

void ADicePlummet::StartRunFlight()
{
    flightTicks = FlightTicks;
    bSettled = 0;
}

void ADicePlummet::StartCelebrationTumble(int ticks)
{
    StartTumble(ticks);
    // StartTumble has just set bTumbling, so the flags are exchanged after it; the other order
    // would leave both set.
    bTumbling = 0;
    bCelebrationRoll = 0;
    bCelebrationTumble = 1;
}

void ADicePlummet::StartCelebrationRoll()
{
    // TickTumble shows savedFace once the game is over, so the face has to be kept before the roll
    // starts.
    savedFace = face;
    StartCelebrationTumble(512);
}

void ADicePlummet::NextCelebrationColour()
{
    int shown = GetDieFace();
    // After the last colour the face steps on as well: colour 3 with face 6 becomes colour 0 with
    // face 1.
    if (++colour >= Colours)
    {
        colour = 0;
        shown = shown >= 6 ? 1 : shown + 1;
    }
    // The value stays: only the picture cycles.
    SetDieImage(colour, shown, SetNormal);
    bCompact = 0;
}

void ADicePlummet::Land(CFix y)
{
    SetVelocityY(CFix());
    SetY(y);
    bSettled = 1;
}

// ---- per frame --------------------------------------------------------------------

void ADicePlummet::TickDrag()
{
    AGamePlummet* game = AGamePlummet::Current();
    if (!bDragging || !game)
        return;
    // The grab offset keeps the die under the same point of the pointer. Grabbed at 290 with its x
    // at 300 and no scroll, it has offset 10 and moves to 320 when the pointer reaches 310.
    const CFix x = CFix(pointerX) + scene->originX + grabDx;
    const CFix y = CFix(pointerY) + scene->originY + grabDy;
    MoveToXY(x, y);
    game->FollowDraggedRun(x, y);
    if (!LeavesPlayArea(x.Floor(), y.Floor()))
        return;
    // Out of the play area the run goes home, as a release over no column.
    game->ReturnRun();
    // A made-up release goes through HandleEvent so that the drag flag, the capture and the game's
    // drop step are handled as for a real one.
    CInputEvent up;
    up.type = CInputEvent::LeftUp;
    up.x = 0;
    up.y = 0;
    HandleEvent(&up);
}

int ADicePlummet::TickFlight(int dt)
{
    // The countdown needs a successor: the last die of a chain has none, returns 0 and lets Tick
    // go on to the landing test.
    if (!pNextDie || flightTicks <= 0)
        return 0;
    flightTicks -= dt;
    if (flightTicks > 0)
        return 1;
    ADicePlummet* next = pNextDie;
    // Cleared before the launch so that the hand-off happens once.
    pNextDie = nullptr;
    AGamePlummet* game = AGamePlummet::Current();
    if (game && next->face == 6)
        game->AfterRunRemoved(col);
    next->StartRunFlight();
    // The successor takes the larger component of this die's velocity as its speed, so vx = -500
    // and vy = 120 give 500. Its target lies 4 further right and down, which staggers the dice.
    const CFix speed = CFix::FromRaw(std::abs(vx.raw) > std::abs(vy.raw) ? std::abs(vx.raw) : std::abs(vy.raw));
    next->MoveToward(targetX + CFix(4), targetY + CFix(4), speed);
    next->StartTumble(FlightTumbleTicks);
    bSettled = 0;
    return 1;
}

void ADicePlummet::TickLanding()
{
    AGamePlummet* game = AGamePlummet::Current();
    // The die may overshoot between frames, so Land puts it back exactly on FirstY. Its tumble
    // goes on until its own ticks run out.
    if (IsFalling() && GetY() >= CFix(FirstY + 1))
    {
        Land(CFix(FirstY));
    }
    else if (IsRising() && game)
    {
        const CFix landing = CFix(game->LandingY(col));
        if (GetY() <= landing)
        {
            Land(landing);
            // The count is taken before PlaceLandedDie reports the die to the game: with three
            // dice counted, this one gets row 3.
            row = game->CountColumnDice(col);
            bTumbling = 0;
            tumbleTicks = 0;
            ShowFace(face);
            game->PlaceLandedDie(this);
            checkTicks = CheckTicks;
            StopSoundsWhenIdle();
        }
    }
}

void ADicePlummet::TickTumble(int dt)
{
    if (tumbleTicks <= 0 || (!bTumbling && !bCelebrationTumble))
        return;
    tumbleTicks -= dt;
    if (tumbleTicks > 0)
        return;
    tumbleTicks = 0;
    AGamePlummet* game = AGamePlummet::Current();
    bTumbling = bCelebrationTumble = 0;
    ShowFace(game && game->gameOver ? savedFace : face);
    StopSoundsWhenIdle();
}

void ADicePlummet::TickCelebration(int dt)
{
    AGamePlummet* game = AGamePlummet::Current();
    if (game && game->gameOver)
        TickCelebrationSteps(dt);
}

void ADicePlummet::Tick(int dt)
{
    TickDrag();
    if (!TickFlight(dt))
        TickLanding();
    if (checkTicks > 0)
    {
        checkTicks -= dt;
        if (checkTicks <= 0)
        {
            AGamePlummet* game = AGamePlummet::Current();
            // A run of this column held by the pointer is checked once it is let go.
            if (game && !game->CheckCompleteRun(col))
                checkTicks = 1;
        }
    }
    // The flag limits the sound to one play per die until Reset, although the die stays left of
    // the margin for many frames.
    if (toTarget && !bMarginSoundPlayed && GetX() < CFix(MarginSoundX))
    {
        bMarginSoundPlayed = 1;
        PlayOnce(assets.Sound(RowMarginSound));
    }
    TickTumble(dt);
    TickCelebration(dt);
    CActorAnim::Tick(dt);
}

void ADicePlummet::Reset(int, int)
{
    // The capture is released first because this test reads bDragging, which the next step clears.
    if (bDragging && CScene::GetCaptureActor() == this)
        CScene::SetCapture(nullptr);
    bDragging = 0;
    bTumbling = bCelebrationTumble = bCompact = 0;
    bColourCycle = bCelebrationRoll = bMarginSoundPlayed = 0;
    tumbleTicks = flightTicks = checkTicks = 0;
    grabDx = grabDy = CFix();
    bSettled = 1;
    face = 1;
    row = -1;
    pNextDie = nullptr;
    cycleTicks = cyclePeriod;
    soundState = StateQuiet;
    toTarget = 0;
    SetVelocity(CFix(), CFix(), CFix());
    SetDieImage(colour, 1, SetNormal);
    Hide();
}

// ---- mouse ------------------------------------------------------------------------

int ADicePlummet::WantsEvent(const CInputEvent* event)
{
    AGamePlummet* game = AGamePlummet::Current();
    if (IsHidden() || !game || game->gameOver || game->IsLeaving())
        return 0;
    return DiceWantsEvent(event, DiceMoveMode() == 1);
}

int ADicePlummet::HandleEvent(const CInputEvent* event)
{
    AGamePlummet* game = AGamePlummet::Current();
    if (!game)
        return 0;
    const auto [px, py, holder, rightClicks] = ReadDiceClick(this, event);

    switch (event->type)
    {
    case CInputEvent::MouseMove:
        if (holder)
        {
            // Only the position is stored; TickDrag moves the run on the next frame, however many
            // move events arrive.
            pointerX = px;
            pointerY = py;
        }
        return 1;
    case CInputEvent::LeftDown:
        if (bTumbling || !bSettled || game->IsTrayDieRising())
            return 1;
        // The capture is taken even if PickUpRun then refuses; bDragging stays 0 in that case, so
        // TickDrag moves nothing.
        CScene::SetCapture(this);
        pointerX = px;
        pointerY = py;
        if (game->PickUpRun(this, 1))
        {
            bDragging = 1;
            grabDx = GetX() - (CFix(px) + scene->originX);
            grabDy = GetY() - (CFix(py) + scene->originY);
        }
        return 1;
    case CInputEvent::LeftUp:
        if (!holder)
        {
            if (rightClicks)
                CScene::SetCapture(this);
            return 1;
        }
        bDragging = 0;
        CScene::SetCapture(nullptr);
        game->DropRun(this, (CFix(px) + scene->originX).Floor(), (CFix(py) + scene->originY).Floor(), bSettled);
        return 1;
    case CInputEvent::RightDown:
        if (rightClicks)
            CScene::SetCapture(this);
        return 1;
    case CInputEvent::RightUp:
        if (holder && rightClicks)
        {
            CScene::SetCapture(nullptr);
            // A right click counts only when released over the die, so sliding off it first
            // cancels the pick-up.
            if (bounds.Contains(px, py))
                game->PickUpRun(this, 0);
        }
        return 1;
    default:
        return 0;
    }
}
