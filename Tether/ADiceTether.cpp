/*
 * Moves and draws the dice of a chain puzzle whose true state is the chain model of the current
 * game. MoveChain advances that model first, then gives each die its neighbour's place as target;
 * Tick later ends the glides and lets the lead hand over the link pieces. The ends, the start of
 * the move and the link flag are static, so one chain moves at a time. Before a move the ends must
 * be set and prev and next must match the model. A link piece is an actor of its own: it can stay
 * behind, jump ahead or glide with its die.
 */
#include "ADiceTether.h"

#include "AGameTether.h"
#include "BSound.h"
#include "CActorSprite.h"
#include "CFileMM.h"
#include "CInputEvent.h"
#include "COptions.h"
#include "CScene.h"
#include "CScreen.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "Random.h"
#include "TetherRules.h"
#include "DeleteAndClear.h"

namespace
{
const CAnimParams kFaceParams = {0, 0, 6.0f};
const CAnimParams kLinkParams = {0, 0, 6.0f};

// Without options the mode is 0, so the chain glides.
int DiceMoveMode()
{
    const COptions* options = GetAppOptions();
    return options ? options->DiceMoveMode : 0;
}

TetherRules::Chain* CurrentChain()
{
    AGameTether* game = AGameTether::Current();
    return game ? &game->chain : nullptr;
}

CFix Abs(CFix v)
{
    return v.raw < 0 ? -v : v;
}
} // namespace

ADiceTether* ADiceTether::pEndA = nullptr;
ADiceTether* ADiceTether::pEndB = nullptr;
int ADiceTether::bLinkUpdateDone = 1;
int ADiceTether::lastMoveKey = 0;
CFix ADiceTether::moveStartX;
CFix ADiceTether::moveStartY;
CSpriteArray* ADiceTether::faceSets[Colours] = {};
CSprite* ADiceTether::markerImage = nullptr;
CSpriteArray* ADiceTether::linkFrames = nullptr;
BSound* ADiceTether::sounds[SoundCount] = {};

ADiceTether::ADiceTether(CScene* owner, CFix px, CFix py, CFix pz, char code, int cellRow, int cellCol,
                         int bWithLink, int bWithMarker, ADiceTether* prevDie, ADiceTether* nextDie)
    : CActorAnim(owner, px, py, pz, 0, 0), pasSelect(nullptr), paaChain(nullptr), row(cellRow), col(cellCol),
      prev(prevDie), next(nextDie), node(-1), baseDepth(pz)
{
    // This has to come first: it sets the colour that SetCode reads and clears both piece
    // pointers, which would lose pieces made earlier.
    InitDefaults();
    SetCode(code);
    if (bWithLink)
    {
        // A larger z lies further back, so the link is drawn behind the die and the marker, at pz
        // - 3, in front of it, even when the die is an end at pz - 1.
        paaChain = new CActorAnim(owner, px, py, pz + CFix(2), linkFrames, &kLinkParams, 0, 0);
        paaChain->stopped = 1;
        paaChain->Rewind();
        // Stopped once more after the rewind, so that the piece holds the frame SetLinkFrame picks
        // instead of running through the set.
        paaChain->stopped = 1;
        paaChain->StartMotion();
    }
    if (bWithMarker)
    {
        pasSelect = new CActorSprite(owner, px, py, pz - CFix(3), markerImage, 0);
        pasSelect->Hide();
        pasSelect->StartMotion();
    }
}

// The ends are static and outlive the scene, so a dying die takes itself out of them. Otherwise
// the next SetEndA would set the depth of a deleted die.
ADiceTether::~ADiceTether()
{
    // The scene deletes the link piece and the marker with its other actors.
    if (pEndA == this)
        pEndA = nullptr;
    if (pEndB == this)
        pEndB = nullptr;
}

void ADiceTether::InitDefaults()
{
    StartMotion();
    bMoving = bCelebrate = 0;
    bMarkerLocked = 1;
    // A draw r adds r x 25.6, cut to a whole number, to the base of 25. A draw of 2 gives 51.2, so
    // 51 and a period of 76; the spread keeps the dice from changing colour in step.
    cyclePeriod = CyclePeriodBase + static_cast<int>(Random(5) * 65536 * 0.4 / 1024);
    cycleCountdown = cyclePeriod;
    paaChain = nullptr;
    pasSelect = nullptr;
    colour = 0;
}

// ---- assets -----------------------------------------------------------------------

int ADiceTether::LoadDiceAssets(CFileMM* file)
{
    FreeDiceAssets();
    if (!file)
        return 68;
    int result = 0;
    file->SeekEntry(29);
    for (BSound*& sound : sounds)
        if (LoadSound(&sound, file) != 0)
            result = 68;
    file->SeekEntry(31);
    for (CSpriteArray*& set : faceSets)
        set = LoadSpriteArray(file, 1);
    file->SeekEntry(34);
    markerImage = LoadSprite(file, 1);
    file->SeekEntry(103);
    linkFrames = LoadSpriteArray(file, 1);
    return result;
}

void ADiceTether::FreeDiceAssets()
{
    for (BSound*& sound : sounds)
    {
        if (sound)
            sound->Stop();
        DeleteAndClear(sound);
    }
    for (CSpriteArray*& set : faceSets)
        DeleteAndClear(set);
    DeleteAndClear(markerImage);
    DeleteAndClear(linkFrames);
}

void ADiceTether::SetSoundVolume(float volume)
{
    for (BSound* sound : sounds)
        if (sound)
            sound->SetVolume(volume);
}

// An index out of range or a sound that was not loaded stays silent.
void ADiceTether::PlayDiceSound(int which)
{
    if (which >= 0 && which < SoundCount && sounds[which])
        sounds[which]->Play(0);
}

// ---- looks ------------------------------------------------------------------------

void ADiceTether::SetCode(char code)
{
    // The present look goes in as the starting value, so whatever the rule leaves alone is kept.
    // The face has to be read before SetAnimation switches the set, because it is derived from the
    // current frame.
    DieLook look = {colour, GetDieFace()};
    TetherRules::SetCode(&look, code);
    colour = look.colour;
    SetAnimation(faceSets[colour], &kFaceParams, 0, 0);
    SetFrame(look.face - 1);
    stopped = 1;
}

void ADiceTether::SetFace(int face)
{
    SetAnimation(faceSets[colour], &kFaceParams, 0, 0);
    Rewind();
    SetFrame(face - 1);
    stopped = 1;
}

// The five colours pass before the face changes, so a die runs through 5 x 6 = 30 looks. Colour 4
// with face 3 becomes colour 0 with face 4; with face 6 it becomes 6 % 6 + 1 = face 1.
void ADiceTether::NextCelebrationColour()
{
    int face = GetDieFace();
    if (colour == Colours - 1)
    {
        colour = 0;
        face = face % 6 + 1;
    }
    else
    {
        ++colour;
    }
    SetFace(face);
}

// The marker is left out, although Hide takes it away. After hiding and showing a lead,
// ShowLeadMarkers has to bring its marker back.
void ADiceTether::Show()
{
    if (paaChain)
        paaChain->Show();
    CActorAnim::Show();
}

void ADiceTether::Hide()
{
    if (paaChain)
        paaChain->Hide();
    if (pasSelect)
        pasSelect->Hide();
    CActorAnim::Hide();
}

void ADiceTether::ShowSelectMarker(int bSound)
{
    // The lock keeps the marker as it is: a caller that means to change it clears bMarkerLocked
    // just for the call and sets it again.
    if (!pasSelect || bMarkerLocked)
        return;
    pasSelect->MoveToXY(GetX(), GetY());
    pasSelect->Show();
    if (bSound)
        PlayDiceSound(SoundSelect);
}

void ADiceTether::HideSelectMarker(int bSound)
{
    if (!pasSelect || bMarkerLocked)
        return;
    pasSelect->Hide();
    if (bSound)
        PlayDiceSound(SoundSelect);
}

int ADiceTether::IsMarkerShown() const
{
    return pasSelect && !pasSelect->IsHidden();
}

int ADiceTether::GetLinkFrame() const
{
    return paaChain ? paaChain->frame : -1;
}

void ADiceTether::SetLinkFrame(int linkFrame)
{
    if (paaChain && linkFrame >= 0)
        paaChain->SetFrame(linkFrame);
}

void ADiceTether::PlaceLink(int linkFrame)
{
    if (!paaChain)
        return;
    // A piece still gliding from an earlier move would drift off the die after being placed.
    paaChain->SetVelocity(CFix(), CFix(), CFix());
    paaChain->MoveToXY(GetX(), GetY());
    SetLinkFrame(linkFrame);
}

// ---- positions and motion -----------------------------------------------------------

void ADiceTether::SetPositionLinked(CFix px, CFix py, int bLink)
{
    // With bLink 0 the piece stays where it is, which a move needs: the pieces are handed from
    // cell to cell separately from the dice.
    if (bLink && paaChain)
        paaChain->MoveToXY(px, py);
    if (pasSelect)
        pasSelect->MoveToXY(px, py);
    CActor::MoveToXY(px, py);
}

void ADiceTether::SetXLinked(CFix px, int bLink)
{
    if (bLink && paaChain)
        paaChain->SetX(px);
    if (pasSelect)
        pasSelect->SetX(px);
    CActor::SetX(px);
}

void ADiceTether::SetYLinked(CFix py, int bLink)
{
    if (bLink && paaChain)
        paaChain->SetY(py);
    if (pasSelect)
        pasSelect->SetY(py);
    CActor::SetY(py);
}

// Changes one axis and keeps the other for each of the three actors, since the link piece may have
// a velocity different from the die's.
void ADiceTether::SetVelocityXLinked(CFix v, int bLink)
{
    if (bLink && paaChain)
        paaChain->SetVelocity(v, paaChain->vy, CFix());
    if (pasSelect)
        pasSelect->SetVelocity(v, pasSelect->vy, CFix());
    SetVelocity(v, vy, CFix());
}

void ADiceTether::SetVelocityYLinked(CFix v, int bLink)
{
    if (bLink && paaChain)
        paaChain->SetVelocity(paaChain->vx, v, CFix());
    if (pasSelect)
        pasSelect->SetVelocity(pasSelect->vx, v, CFix());
    SetVelocity(vx, v, CFix());
}

void ADiceTether::Reset(int, int)
{
    // HideSelectMarker does nothing while the lock is set, so it is opened for this one call. The
    // marker stays hidden until a lead is selected again.
    bMarkerLocked = 0;
    HideSelectMarker(0);
    bMarkerLocked = 1;
    bCelebrate = bMoving = 0;
    StartMotion();
    // Drops the pending link update of an unfinished move, which would otherwise be applied to the
    // next board.
    bLinkUpdateDone = 1;
    cycleCountdown = cyclePeriod;
    SetVelocity(CFix(), CFix(), CFix());
    if (paaChain)
        paaChain->SetVelocity(CFix(), CFix(), CFix());
    if (pasSelect)
        pasSelect->SetVelocity(CFix(), CFix(), CFix());
}

void ADiceTether::StopGlideAt()
{
    const CFix one(1);
    // A glide counts as arrived from one pixel before the target, or beyond it, and is then set
    // exactly on it, so errors do not add up over moves. Going right to x = 150, the die stops at
    // 149 or more and lands on 150.
    if ((vx.raw > 0 && GetX() >= targetX - one) || (vx.raw < 0 && GetX() <= targetX + one))
    {
        SetVelocityXLinked(CFix(), 1);
        // The link moves too. A piece that was already put on the target cell has this coordinate,
        // so the snap does not shift it.
        SetXLinked(targetX, 1);
        bMoving = 0;
    }
    else if ((vy.raw > 0 && GetY() >= targetY - one) || (vy.raw < 0 && GetY() <= targetY + one))
    {
        SetVelocityYLinked(CFix(), 1);
        SetYLinked(targetY, 1);
        bMoving = 0;
    }
    else if (vx.raw == 0 && vy.raw == 0)
    {
        bMoving = 0;
    }
}

void ADiceTether::UpdateMoveLinks()
{
    const TetherRules::Chain* chain = CurrentChain();
    // Set before the chain is tested, so the lead does not try again on later ticks when there is
    // no chain.
    bLinkUpdateDone = 1;
    if (!chain)
        return;
    ADiceTether* lead = this;
    ADiceTether* trailing = lead == pEndA ? pEndB : pEndA;
    ADiceTether* follower = lead == pEndA ? next : prev;
    // In a chain of two the follower is the tail, which is handled at the end of this method.
    // ShiftBodyLinks leaves the follower's piece out for this method to place.
    if (follower && follower != trailing && follower->paaChain && paaChain)
    {
        // The lead's piece still lies on the cell the lead left, which is the follower's new cell.
        // It must be read here, before the lead's own piece goes on to its target.
        follower->paaChain->MoveToXY(paaChain->GetX(), paaChain->GetY());
        follower->SetLinkFrame(TetherRules::LinkFrameOf(*chain, follower->node));
    }
    if (paaChain)
    {
        paaChain->MoveToXY(targetX, targetY);
        SetLinkFrame(TetherRules::LinkFrameOf(*chain, node));
    }
    if (trailing && trailing->paaChain)
    {
        // A tail whose neighbour turns across its link turns with it; a
        // jumped tail takes its piece along (the piece stayed behind).
        const int turned = TetherRules::LinkFrameOf(*chain, trailing->node);
        if (turned != trailing->GetLinkFrame() || DiceMoveMode() != 0)
        {
            trailing->paaChain->SetVelocity(CFix(), CFix(), CFix());
            trailing->paaChain->MoveToXY(trailing->targetX, trailing->targetY);
            trailing->SetLinkFrame(turned);
        }
    }
}

void ADiceTether::Tick(int dt)
{
    if (bMoving)
        StopGlideAt();
    // The lead alone does this for the whole chain. After a jump it has already travelled a full
    // pitch, so the update comes at its next tick; in a glide it waits until more than 8 pixels
    // are covered on one axis.
    if (!bLinkUpdateDone && this == Lead())
    {
        const CFix threshold(LinkThreshold);
        if (Abs(GetX() - moveStartX) > threshold || Abs(GetY() - moveStartY) > threshold)
            UpdateMoveLinks();
    }
    AGameTether* game = AGameTether::Current();
    // Dice change colour once the game is over and bCelebrate is set, and just in the current
    // game's scene.
    if (game && game->GetScene() == scene && game->IsGameOverNow() && bCelebrate && cycleCountdown > 0)
    {
        cycleCountdown -= dt;
        if (cycleCountdown <= 0)
        {
            NextCelebrationColour();
            // The full period starts again and any overshoot is dropped: with 3 left and dt 5, the
            // next change is a whole period away.
            cycleCountdown = cyclePeriod;
        }
    }
    CActorAnim::Tick(dt);
}

// ---- input --------------------------------------------------------------------------

int ADiceTether::WantsEvent(const CInputEvent* event)
{
    AGameTether* game = AGameTether::Current();
    if (IsHidden() || !game || game->IsGameOverNow())
        return 0;
    switch (event->type)
    {
    case CInputEvent::LeftDown:
    case CInputEvent::LeftUp:
        return 1;
    case CInputEvent::RightDown:
    case CInputEvent::RightUp:
        return DiceMoveMode() == 1;
    default:
        return 0;
    }
}

int ADiceTether::HandleEvent(const CInputEvent* event)
{
    // Read before the capture changes, so that a release gives up the capture only if this die
    // holds it.
    const int holder = CScene::GetCaptureActor() == this;
    switch (event->type)
    {
    case CInputEvent::LeftDown:
        CScene::SetCapture(this);
        // The press is captured by whichever die it hits, but the lead changes just for an end
        // that stands still and has a link piece.
        if (!bMoving && IsEnd() && paaChain)
        {
            if (TetherRules::Chain* chain = CurrentChain())
                TetherRules::SelectLead(chain, node);
            ShowLeadMarkers(1);
        }
        return 1;
    case CInputEvent::LeftUp:
        if (holder)
            CScene::SetCapture(nullptr);
        return 1;
    case CInputEvent::RightDown:
        return 1;
    case CInputEvent::RightUp:
        if (holder && DiceMoveMode() == 1)
            CScene::SetCapture(nullptr);
        return 1;
    default:
        return 0;
    }
}

// ---- the chain module -----------------------------------------------------------------

void ADiceTether::SetEndDepth(ADiceTether* die, int front)
{
    if (die)
        die->SetZ(front ? die->baseDepth - CFix(1) : die->baseDepth);
}

void ADiceTether::SetEndA(ADiceTether* die)
{
    // The former end goes back to its own depth unless it is also the other end and has to stay in
    // front.
    if (pEndA != pEndB)
        SetEndDepth(pEndA, 0);
    pEndA = die;
    SetEndDepth(die, 1);
}

void ADiceTether::SetEndB(ADiceTether* die)
{
    if (pEndB != pEndA)
        SetEndDepth(pEndB, 0);
    pEndB = die;
    SetEndDepth(die, 1);
}

void ADiceTether::ClearEnds(const CScene* owner)
{
    for (ADiceTether** end : {&pEndA, &pEndB})
        if (*end && (!owner || (*end)->GetScene() == owner))
        {
            // The depth is restored before the pointer is dropped, since the die may live on as a
            // body die of the next level.
            SetEndDepth(*end, 0);
            *end = nullptr;
        }
}

ADiceTether* ADiceTether::Lead()
{
    const TetherRules::Chain* chain = CurrentChain();
    if (!chain)
        return pEndA;
    return chain->leadIsA ? pEndA : pEndB;
}

void ADiceTether::ShowLeadMarkers(int bSound)
{
    ADiceTether* lead = Lead();
    ADiceTether* other = lead == pEndA ? pEndB : pEndA;
    if (lead)
    {
        lead->bMarkerLocked = 0;
        lead->ShowSelectMarker(bSound);
        lead->bMarkerLocked = 1;
    }
    // When one die is both ends, other equals lead and hiding it would undo the marker just shown.
    if (other && other != lead)
    {
        other->bMarkerLocked = 0;
        other->HideSelectMarker(bSound);
        other->bMarkerLocked = 1;
    }
}

void ADiceTether::SelectStartLead()
{
    if (TetherRules::Chain* chain = CurrentChain())
        TetherRules::SelectStartLead(chain);
    ShowLeadMarkers(0);
}

void ADiceTether::SwitchLead()
{
    if (!pEndA || !pEndB)
        return;
    if (TetherRules::Chain* chain = CurrentChain())
        TetherRules::SwitchLead(chain);
    ShowLeadMarkers(1);
}

// Follows next from end A, so it relies on the pointers LinkChain set. Jumping dice are not
// flagged and never count as gliding.
int ADiceTether::IsChainGliding()
{
    for (ADiceTether* die = pEndA; die; die = die->next)
        if (die->bMoving)
            return 1;
    return 0;
}

int ADiceTether::IsInsidePlayGrid(int key, const ADiceTether*)
{
    AGameTether* game = AGameTether::Current();
    return game && TetherRules::IsInsidePlayGrid(game->chain, key, game->GetPlayRows(), game->GetPlayCols());
}

int ADiceTether::IsCellFree(int key, const ADiceTether*)
{
    const TetherRules::Chain* chain = CurrentChain();
    return chain && TetherRules::IsCellFree(*chain, key);
}

int ADiceTether::MoveChain(int key, int rowPitch, int colPitch)
{
    AGameTether* game = AGameTether::Current();
    int dRow, dCol;
    // A move during a glide is dropped without a sound, because the dice's positions, read below
    // as the neighbours' targets, would lie between cells.
    if (!pEndA || !game || IsChainGliding() || !TetherRules::KeyDirection(key, &dRow, &dCol))
        return 0;
    ADiceTether* lead = Lead();
    if (!lead)
        return 0;
    if (!IsInsidePlayGrid(key, lead) || !IsCellFree(key, lead))
    {
        PlayBlockedSound();
        return 0;
    }
    lastMoveKey = key;
    bLinkUpdateDone = 0;
    moveStartX = lead->GetX();
    moveStartY = lead->GetY();

    // The order matters: ShiftBodyLinks takes the frames from the moved model but the places from
    // dice that have not moved yet, so it runs between the two.
    TetherRules::MoveChain(&game->chain, key, game->GetPlayRows(), game->GetPlayCols());
    game->ShiftBodyLinks();

    // From the tail toward the lead, each die takes its neighbour's place
    // (read before that neighbour moves), the lead one pitch further.
    const int jump = DiceMoveMode() != 0;
    ADiceTether* trailing = lead == pEndA ? pEndB : pEndA;
    // Starting at the tail keeps each neighbour's old place readable even when dice jump at once.
    // With dice at x = 50, 100 and 150, the last leading, and a pitch of 50 to the right, the
    // targets are 100, 150 and 200.
    for (ADiceTether* die = trailing; die; die = lead == pEndA ? die->prev : die->next)
    {
        ADiceTether* ahead = lead == pEndA ? die->prev : die->next;
        if (die == lead)
        {
            die->targetX = die->GetX() + CFix(dCol * colPitch);
            die->targetY = die->GetY() + CFix(dRow * rowPitch);
        }
        else if (ahead)
        {
            die->targetX = ahead->GetX();
            die->targetY = ahead->GetY();
        }
        if (die->node >= 0)
        {
            die->row = game->chain.node[die->node].row;
            die->col = game->chain.node[die->node].col;
        }
        if (jump)
        {
            die->SetPositionLinked(die->targetX, die->targetY, 0);
            continue;
        }
        // Just the tail's piece glides with its die. The body pieces are already in place, and
        // those of the lead and its follower wait for UpdateMoveLinks.
        const int withLink = die == trailing;
        // Neighbouring cells differ on one axis, so one velocity is enough; an equal x means the
        // step is vertical.
        if (die->targetX != die->GetX())
            die->SetVelocityXLinked(CFix(die->targetX > die->GetX() ? GlideSpeed : -GlideSpeed), withLink);
        else
            die->SetVelocityYLinked(CFix(die->targetY > die->GetY() ? GlideSpeed : -GlideSpeed), withLink);
        die->bMoving = 1;
    }
    // A gliding marker travels by its own velocity, while after a jump it is shown again on the
    // new cell with the select sound.
    if (jump)
    {
        lead->bMarkerLocked = 0;
        lead->ShowSelectMarker(1);
        lead->bMarkerLocked = 1;
    }
    PlayMoveSound();
    return 1;
}
