/*
 * Moves and draws one die, relays clicks on it to the running game, and runs the two cursors
 * shared by the dice. The path itself is worked out in CrevasseRules: the die copies its fields
 * into a Motion, the rules change the copy, and TakeMotion writes it back. Arrived then turns the
 * step reached into calls on the game and its status panel. CreateCursors has to run before a
 * cursor can appear, and bCursorLock freezes showing and hiding while the opening die waits.
 */
#include "ADiceCrevasse.h"

#include "AGameCrevasse.h"
#include "AStatusCrevasse.h"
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
#include "DeleteAndClear.h"

using Rules = CrevasseRules;

CActorSprite* ADiceCrevasse::pasSelect = nullptr;
CActorSprite* ADiceCrevasse::pasSelect2 = nullptr;
// While set, showing and hiding a cursor do nothing; MoveSelectCursor and MoveConflictCursor still
// work.
int ADiceCrevasse::bCursorLock = 0;
CSceneAssets ADiceCrevasse::assets;

namespace
{
const CAnimParams kFaceParams = {0, 0, 6.0f};

// Asked again at each event, so a changed move mode counts from the next click on.
int RightClicksOn()
{
    return DiceMoveMode() == 1;
}

void PlaySound(BSound* sound)
{
    if (sound)
        sound->Play(0);
}

BSound* DieSound(int which)
{
    return ADiceCrevasse::assets.Sound(ADiceCrevasse::RowSounds, which);
}

// Shows or hides a cursor unless it is missing or the opening holds it.
int CursorFree(const CActorSprite* cursor)
{
    return cursor && !ADiceCrevasse::bCursorLock;
}

void ShowCursor(CActorSprite* cursor, int blink)
{
    cursor->Show();
    if (blink)
        cursor->Blink(1000, 51, 51);
}

void HideCursor(CActorSprite* cursor)
{
    cursor->StopBlink();
    cursor->Hide();
}
} // namespace

ADiceCrevasse::ADiceCrevasse(CScene* owner, CFix px, CFix py, char letter)
    : CActorAnim(owner, px, py, CFix(Depth), 0, 0), cLetter(letter)
{
    bMoving = bColourCycle = bOnBoard = 0;
    bInReserve = 1;
    iColour = Random(Rules::ColourCount);
    // Each die draws its own period, so the dice need not change in step after a win.
    iCycleTicks = iCyclePeriod = Rules::CyclePeriod(Random(5));
    // -1 stands for no target, since 0 is a valid height and column.
    iTargetHeight = iTargetCol = -1;
    iPhase = 0;
    startX = GetX();
    startY = GetY();
    StartMotion();
    SetFromId(letter);
    stopped = 1;
    // Dice start hidden and WantsEvent refuses hidden ones, so nothing can be clicked until Go
    // shows them.
    CActorAnim::Hide();
}

ADiceCrevasse::~ADiceCrevasse() = default;

// ---- assets -----------------------------------------------------------------------

const std::vector<CSceneAssets::Item>& ADiceCrevasse::AssetRows()
{
    using A = CSceneAssets;
    // The order must match AssetRow. Times keeps several items in one row: the three sounds share
    // RowSounds, and DieSound(2) picks SoundError from it.
    static const std::vector<A::Item> rows = {A::Wave(29).Times(SoundCount), A::Wave(39),
                                              A::Array(31).Times(Rules::ColourCount),
                                              A::Array(32).Times(Rules::ColourCount), A::Texture(34)};
    return rows;
}

void ADiceCrevasse::PlayLandingSound()
{
    PlaySound(DieSound(SoundLanding));
}

void ADiceCrevasse::PlayErrorSound()
{
    PlaySound(DieSound(SoundError));
}

void ADiceCrevasse::PlaySelectSound()
{
    PlaySound(DieSound(SoundSelect));
}

// ---- cursors ----------------------------------------------------------------------

void ADiceCrevasse::CreateCursors(CScene* scene)
{
    // Depth - 3 is 297, which keeps the cursor apart from a die at rest (300) and from one under
    // way (298).
    pasSelect = new CActorSprite(scene, CFix(0), CFix(0), CFix(Depth - 3), assets.Picture(RowCursor), 0);
    pasSelect2 = new CActorSprite(scene, CFix(0), CFix(0), CFix(Depth - 3), assets.Picture(RowCursor), 0);
    pasSelect->Hide();
    pasSelect2->Hide();
}

void ADiceCrevasse::ForgetCursors()
{
    // Pointers are dropped without deleting, and the lock goes too, so the next scene starts with
    // free cursors.
    pasSelect = pasSelect2 = nullptr;
    bCursorLock = 0;
}

void ADiceCrevasse::ShowSelectCursor(int playSound, int blink)
{
    if (!CursorFree(pasSelect))
        return;
    ShowCursor(pasSelect, blink);
    if (playSound)
        PlaySelectSound();
}

void ADiceCrevasse::ShowConflictCursor(int blink)
{
    if (CursorFree(pasSelect2))
        ShowCursor(pasSelect2, blink);
}

void ADiceCrevasse::HideSelectCursor(int playSound)
{
    // A missing or locked cursor ends the call here, so the sound is skipped as well.
    if (!CursorFree(pasSelect))
        return;
    HideCursor(pasSelect);
    if (playSound)
        PlaySelectSound();
}

void ADiceCrevasse::HideConflictCursor()
{
    if (CursorFree(pasSelect2))
        HideCursor(pasSelect2);
}

void ADiceCrevasse::MoveSelectCursor(CFix px, CFix py)
{
    if (pasSelect)
        pasSelect->MoveToXY(px, py);
}

void ADiceCrevasse::MoveConflictCursor(CFix px, CFix py)
{
    if (pasSelect2)
        pasSelect2->MoveToXY(px, py);
}

// DropChosenDie takes a visible cursor as the sign that a die is chosen.
int ADiceCrevasse::IsSelectCursorShown()
{
    return pasSelect && !pasSelect->IsHidden();
}

// ---- looks ------------------------------------------------------------------------

void ADiceCrevasse::SetFromId(char letter)
{
    cLetter = letter;
    const Rules::Cell cell = Rules::SetFromId(letter);
    // Faces count from 1 and frames from 0: face 3 is frame 2.
    ShowFace(cell.colour, cell.face - 1);
}

void ADiceCrevasse::ShowFace(int colour, int shownFrame)
{
    iColour = colour;
    // The mask keeps the row index within 0 to 3, while iColour holds the value as given.
    SetAnimation(assets.Frames(RowFaces, colour & 3), &kFaceParams, 0, 0);
    SetFrame(shownFrame);
    playOnce = 1;
}

void ADiceCrevasse::ShowCycleFace(int face)
{
    CAnimParams params = kFaceParams;
    params.firstFrame = face - 1;
    SetAnimation(assets.Frames(RowFaces, iColour & 3), &params, 0, 0);
    Rewind();
}

void ADiceCrevasse::NextCycleColour()
{
    // GetCell reads the face back from the current frame, so what is shown is itself the state of
    // the cycle. iColour must be set before ShowCycleFace, which picks its frames by it.
    const Rules::Cell next = Rules::NextCycleColour(GetCell());
    iColour = next.colour;
    ShowCycleFace(next.face);
}

// ---- motion -----------------------------------------------------------------------

Rules::Motion ADiceCrevasse::GetMotion() const
{
    // Works on a copy, so a start refused by the rules leaves the die as it was.
    Rules::Motion m;
    m.phase = iPhase;
    m.x = GetX();
    m.y = GetY();
    m.vx = vx;
    m.vy = vy;
    m.moving = bMoving;
    m.onBoard = bOnBoard;
    m.inReserve = bInReserve;
    m.startX = startX;
    m.startY = startY;
    m.targetHeight = iTargetHeight;
    m.targetCol = iTargetCol;
    return m;
}

void ADiceCrevasse::TakeMotion(const Rules::Motion& m)
{
    iPhase = m.phase;
    if (m.x != GetX() || m.y != GetY())
        MoveToXY(m.x, m.y);
    SetVelocityX(m.vx);
    SetVelocityY(m.vy);
    bMoving = m.moving;
    bOnBoard = m.onBoard;
    bInReserve = m.inReserve;
    startX = m.startX;
    startY = m.startY;
    iTargetHeight = m.targetHeight;
    iTargetCol = m.targetCol;
}

int ADiceCrevasse::StartDrop(int height, int column)
{
    Rules::Motion m = GetMotion();
    if (!Rules::StartDrop(m, height, column))
        return 0;
    // Has an effect only when the lock is off, which is why DropChosenDie clears it before calling
    // StartDrop.
    HideSelectCursor(0);
    TakeMotion(m);
    ShowFace(iColour, frame);
    // A die under way has a depth 2 lower, 298 instead of 300. Arrived adds the 2 back on landing
    // or on reaching the reserve, so each start needs its matching arrival or the depth drifts.
    SetZ(z - CFix(2));
    return 1;
}

int ADiceCrevasse::StartUndo()
{
    Rules::Motion m = GetMotion();
    // Kept before TakeMotion can overwrite the targets; the panel needs the place the die is
    // leaving.
    const int height = iTargetHeight, column = iTargetCol;
    if (!Rules::StartUndo(m))
        return 0;
    ShowFace(iColour, frame);
    TakeMotion(m);
    SetZ(z - CFix(2));
    AGameCrevasse* game = AGameCrevasse::Current();
    if (AStatusCrevasse* panel = game ? game->GetStatus() : nullptr)
    {
        // Comes before AfterUndo, which evaluates the board and should find this die already gone.
        panel->RemoveDie(height, column);
        panel->CountDie(this, -1);
    }
    if (game)
        game->AfterUndo();
    return 1;
}

void ADiceCrevasse::Arrived(int step)
{
    AGameCrevasse* game = AGameCrevasse::Current();
    AStatusCrevasse* panel = game ? game->GetStatus() : nullptr;
    switch (step)
    {
    case Rules::StepAboveColumn:
        if (game)
            game->OnDieAboveColumn();
        break;
    case Rules::StepLanded:
        SetZ(z + CFix(2));
        // The die must be on the panel before AfterLanding evaluates the board. HasLost is asked
        // after that evaluation, so a die that loses the game is not counted.
        if (panel)
            panel->PlaceDie(this, iTargetHeight, iTargetCol);
        if (game)
            game->AfterLanding();
        if (panel && !panel->HasLost())
            panel->CountDie(this, +1);
        ShowFace(iColour, frame);
        break;
    case Rules::StepInReserve:
        SetZ(z + CFix(2));
        ShowFace(iColour, frame);
        break;
    default:
        break;
    }
}

void ADiceCrevasse::Reset(int, int)
{
    // Must come first: with the lock still on, the two hide calls below would return without
    // hiding anything.
    bCursorLock = 0;
    HideSelectCursor(0);
    HideConflictCursor();
    StartMotion();
    bInReserve = 1;
    bColourCycle = bMoving = bOnBoard = 0;
    iTargetHeight = iTargetCol = -1;
    iCycleTicks = iCyclePeriod;
    iPhase = 0;
    SetVelocityX(CFix());
    SetVelocityY(CFix());
    // The cycle of a won game has changed the look; the letter restores it.
    SetFromId(cLetter);
}

void ADiceCrevasse::Tick(int dt)
{
    if (bMoving)
    {
        Rules::Motion m = GetMotion();
        const int step = Rules::StepMotion(m);
        // On StepNone the copy is thrown away and the die's own fields stay as they are.
        if (step != Rules::StepNone)
        {
            TakeMotion(m);
            Arrived(step);
        }
    }
    AGameCrevasse* game = AGameCrevasse::Current();
    // GameOver sets the flag for endings that celebrate; Reset clears it.
    if (bColourCycle && game && game->gameOver)
    {
        iCycleTicks -= dt;
        // Time overshot is not carried over: 3 ticks left and a dt of 5 give one change and then a
        // full new period.
        if (iCycleTicks <= 0)
        {
            NextCycleColour();
            iCycleTicks = iCyclePeriod;
        }
    }
    CActorAnim::Tick(dt);
}

// ---- mouse ------------------------------------------------------------------------

int ADiceCrevasse::WantsEvent(const CInputEvent* event)
{
    const AGameCrevasse* game = AGameCrevasse::Current();
    if (IsHidden() || !game || game->gameOver)
        return 0;
    return DiceWantsEvent(event, RightClicksOn());
}

int ADiceCrevasse::HandleEvent(const CInputEvent* event)
{
    AGameCrevasse* game = AGameCrevasse::Current();
    if (!game)
        return 0;
    const auto [px, py, holder] = ReadDicePointer(this, event);
    switch (event->type)
    {
    case CInputEvent::LeftDown:
        // A die that is moving, or whose y has reached LaneY, cannot be picked with the left
        // button.
        if (bMoving || GetY() >= CFix(Rules::LaneY))
            return 0;
        // Captured even if the click turns out to miss the die or the cursor is locked, so the
        // release comes back here and ends the capture.
        CScene::SetCapture(this);
        if (Contains(px, py) && pasSelect && !bCursorLock)
        {
            ShowSelectCursor(1, 0);
            MoveSelectCursor(GetX(), GetY());
            // May start the drop at once, if a column button is already waiting for a die.
            game->OnDieClicked(this, 1);
        }
        return 1;
    case CInputEvent::LeftUp:
        if (holder)
        {
            game->OnDieReleased(this);
            CScene::SetCapture(nullptr);
            return 1;
        }
        [[fallthrough]];
    case CInputEvent::RightDown:
        if (game->iDropCount >= Rules::FullDropCount - 1 && RightClicksOn())
            CScene::SetCapture(this);
        return 1;
    case CInputEvent::RightUp:
        if (!holder || !RightClicksOn())
            return 0;
        // A right click counts on release and with the pointer still on the die; let go elsewhere,
        // it just gives the capture back.
        if (Contains(px, py))
            game->OnDieClicked(this, 0);
        CScene::SetCapture(nullptr);
        return 1;
    default:
        return 0;
    }
}
