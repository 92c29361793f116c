/*
 * Shows a ring die, passes its presses and releases to the current game, and changes its colour
 * after the game is over. The look holds colour and face, and ShowLook turns it into a picture, so
 * code that changes the look calls ShowLook afterwards. Face sets, sounds and the marker are
 * static and start out null; the face sets must be filled before a die can show its picture.
 */
#include "ADiceSnarl.h"

#include "AGameSnarl.h"
#include "BSound.h"
#include "CFileMM.h"
#include "COptions.h"
#include "CScene.h"
#include "CScreen.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "Random.h"
#include "DeleteAndClear.h"

CSpriteArray* ADiceSnarl::faceSets[Colours] = {};
BSound* ADiceSnarl::sounds[SoundCount] = {};
CSprite* ADiceSnarl::markerImage = nullptr;

namespace
{
const CAnimParams kFaceParams = {0, 0, 6.0f};
const int kRotateSound = 1;

int DiceMoveMode()
{
    const COptions* options = GetAppOptions();
    return options ? options->DiceMoveMode : 0;
}
} // namespace

ADiceSnarl::ADiceSnarl(CScene* owner, CFix px, CFix py, CFix pz, char code)
    : CActorAnim(owner, px, py, pz, 0, 0)
{
    // The defaults come first because SetCode keeps the present colour when the code is outside
    // the table, so look must already hold a valid one.
    InitDefaults();
    SetCode(code);
    stopped = 1;
}

void ADiceSnarl::InitDefaults()
{
    StartMotion();
    bCelebrate = 0;
    // Each die draws its own period, so celebrating dice need not change colour together.
    cyclePeriod = SnarlRules::CelebrationPeriod(Random(5));
    cycleCountdown = cyclePeriod;
    homeX = homeY = CFix();
    look = DieLook{0, 1};
}

void ADiceSnarl::ShowLook()
{
    CAnimParams params = kFaceParams;
    flip = FlipNone;
    SetAnimation(faceSets[look.colour], &params, 0, 0);
    SetFrame(look.face - 1);
    stopped = 1;
}

void ADiceSnarl::SetCode(char code)
{
    SnarlRules::SetCode(&look, code);
    ShowLook();
}

void ADiceSnarl::SetFace(int face)
{
    look.face = face >= 1 && face <= 6 ? face : 1;
    ShowLook();
    // Rewind runs after ShowLook has chosen the frame, so the frame is set once more. Frames count
    // from 0, faces from 1.
    Rewind();
    SetFrame(look.face - 1);
}

void ADiceSnarl::NextCelebrationColour()
{
    look = SnarlRules::NextCelebrationLook(look);
    ShowLook();
}

void ADiceSnarl::SetHome()
{
    homeX = GetX();
    homeY = GetY();
}

void ADiceSnarl::ReturnHome()
{
    MoveToXY(homeX, homeY);
}

void ADiceSnarl::Reset(int gameNumber, int continuing)
{
    CActorAnim::Reset(gameNumber, continuing);
    StartMotion();
    bCelebrate = 0;
    cycleCountdown = cyclePeriod;
    SetVelocity(CFix(), CFix(), CFix());
}

void ADiceSnarl::Tick(int dt)
{
    const AGameSnarl* game = AGameSnarl::Current();
    if (game && game->gameOver && bCelebrate && cycleCountdown > 0)
    {
        cycleCountdown -= dt;
        // A tick makes at most one colour change, and the overshoot is dropped: a countdown of 10
        // with dt 30 changes once, then starts again at the full period.
        if (cycleCountdown <= 0)
        {
            NextCelebrationColour();
            cycleCountdown = cyclePeriod;
        }
    }
    CActorAnim::Tick(dt);
}

int ADiceSnarl::WantsEvent(const CInputEvent* event)
{
    const AGameSnarl* game = AGameSnarl::Current();
    if (IsHidden() || !game || game->gameOver)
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

int ADiceSnarl::HandleEvent(const CInputEvent* event)
{
    AGameSnarl* game = AGameSnarl::Current();
    const int holder = CScene::GetCaptureActor() == this;
    switch (event->type)
    {
    case CInputEvent::LeftDown:
    {
        // Capture marks this die as the one that was pressed; the release branches call
        // ReleaseRing only while it still holds it.
        CScene::SetCapture(this);
        if (game)
        {
            // Both in scene pixels: the event comes in client pixels.
            const int px = event->x + scene->originX.Floor();
            const int py = event->y + scene->originY.Floor();
            // The offsets run from the pointer to the die. With the die at x 300, the event at 250
            // and the origin at 40, the x offset is 300 - 290 = 10.
            game->PressRing(this, GetX().Floor() - px, GetY().Floor() - py);
        }
        return 1;
    }
    case CInputEvent::LeftUp:
        if (holder)
        {
            if (game)
                game->ReleaseRing(this);
            CScene::SetCapture(nullptr);
        }
        return 1;
    case CInputEvent::RightDown:
        return 1;
    case CInputEvent::RightUp:
        // Without the capture a right release is passed on with 0, whereas a left release is still
        // consumed.
        if (!holder || DiceMoveMode() != 1)
            return 0;
        // A right release ends the ring's drag as the left one would.
        if (game)
            game->ReleaseRing(this);
        CScene::SetCapture(nullptr);
        return 1;
    default:
        return 0;
    }
}

// ---- assets -----------------------------------------------------------------------

int ADiceSnarl::LoadDiceAssets(CFileMM* file)
{
    FreeDiceAssets();
    if (!file)
        return 68;
    int result = 0;
    file->SeekEntry(29);
    // A sound that fails to load does not stop the rest; the error is only remembered. Missing
    // pictures do not change the result.
    for (BSound*& sound : sounds)
        if (LoadSound(&sound, file) != 0)
            result = 68;
    file->SeekEntry(31);
    for (CSpriteArray*& set : faceSets)
        set = LoadSpriteArray(file, 1);
    file->SeekEntry(34);
    markerImage = LoadSprite(file, 1);
    return result;
}

void ADiceSnarl::FreeDiceAssets()
{
    // Each sound is stopped before its object is deleted.
    for (BSound*& sound : sounds)
    {
        if (sound)
            sound->Stop();
        DeleteAndClear(sound);
    }
    for (CSpriteArray*& set : faceSets)
        DeleteAndClear(set);
    DeleteAndClear(markerImage);
}

void ADiceSnarl::SetSoundVolume(float volume)
{
    for (BSound* sound : sounds)
        if (sound)
            sound->SetVolume(volume);
}

void ADiceSnarl::PlayRotateSound()
{
    if (BSound* sound = sounds[kRotateSound])
        sound->Play(0);
}
