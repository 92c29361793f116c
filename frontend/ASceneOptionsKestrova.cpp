/*
 * Shows the music volume and window mode in a scene of their own and stores them when OK is
 * released. LoadAssets fills the asset table and Enter builds the actors from it, so the two must
 * run in that order. Buttons, hotspots and keys share one set of numbers, which OnKeyDown turns
 * into button states and OnKeyUp into an outcome. The new values live in the slider and the two
 * radio buttons until ApplyAndSave copies them to the options; Cancel fades out without copying.
 */
#include "ASceneOptionsKestrova.h"

#include "PictureButtons.h"
#include "CSceneOptions.h"
#include "CActorButton.h"
#include "CActorHotspot.h"
#include "CActorSlider.h"
#include "CActorSprite.h"
#include "COptions.h"
#include "CScreen.h"

namespace
{
const int kKeyOK = 13;
const int kKeyCancel = 27;
const int kKeyFullscreen = 120;
const int kKeyWindowed = 121;

// The rows of the asset table.
enum
{
    // These numbers index the list given to LoadTable in LoadAssets, so a row added or moved in
    // one must be added or moved in the other.
    AssetBackground,
    AssetOK,
    AssetCancel,
    AssetRadio,
    AssetThumb
};

CActorButton* MakeRadio(CScene* scene, int x, int y, int command, CSpriteArray* frames)
{
    return MakeFrontendButton(scene, x, y, 100, CLabelStyle::KindLatch, command, frames, kCaptionYellow, 12);
}
} // namespace

ASceneOptionsKestrova::ASceneOptionsKestrova(CScreen* owner, CFix ox, CFix oy)
    : CChildScene(owner, ox, oy, SceneKindOptions)
{
    pasBackground = nullptr;
    pButtonOK = pButtonCancel = pButtonWindowed = pButtonFullscreen = nullptr;
    pHotspotWindowed = pHotspotFullscreen = nullptr;
    pSliderMusic = nullptr;
    sliderStart = 0;
    canSuspend = 0;
}

ASceneOptionsKestrova::~ASceneOptionsKestrova()
{
    FreeAssets();
}

int ASceneOptionsKestrova::MusicFromSlider(int value)
{
    return CSceneOptions::PercentFromSlider(value);
}

int ASceneOptionsKestrova::SliderFromMusic(int music)
{
    return CSceneOptions::SliderFromPercent(music);
}

int ASceneOptionsKestrova::LoadAssets()
{
    FreeAssets();
    FadeIn();
    using A = CSceneAssets;
    LoadTable({A::Surface(0), A::Array(9), A::Array(9), A::Array(9), A::Texture(9)});
    return 0;
}

int ASceneOptionsKestrova::Enter()
{
    BuildOptions();
    const COptions* options = GetAppOptions();
    // The slider exists only once BuildOptions has run. With no options object it is set as for a
    // Music value of 100.
    pSliderMusic->SetValue(SliderFromMusic(options ? options->Music : 100));
    // Read back from the slider, so that ApplyAndSave compares two values that both came from
    // GetValue.
    sliderStart = pSliderMusic->GetValue();
    return 0;
}

void ASceneOptionsKestrova::BuildOptions()
{
    pasBackground = new CActorSprite(this, CFix(0), CFix(0), CFix(32767), assets.Picture(AssetBackground), 0);
    if (screen)
        screen->StopMusic();
    ready = 0;
    Suspend(0);
    pButtonOK = MakePushButton(this, 270, 445, 100, kKeyOK, assets.Frames(AssetOK), kCaptionYellow, 12);
    pButtonCancel = MakePushButton(this, 400, 445, 100, kKeyCancel, assets.Frames(AssetCancel), kCaptionYellow, 12);
    pButtonWindowed = MakeRadio(this, 277, 226, kKeyWindowed, assets.Frames(AssetRadio));
    pButtonFullscreen = MakeRadio(this, 443, 226, kKeyFullscreen, assets.Frames(AssetRadio));
    // Each hotspot covers an area to the right of its radio button (298 to 406 beside the button
    // at 277) and carries the same command.
    pHotspotWindowed = new CActorHotspot(this, 298, 230, 406, 253, CFix(200), kKeyWindowed);
    pHotspotFullscreen = new CActorHotspot(this, 459, 230, 575, 253, CFix(200), kKeyFullscreen);
    pSliderMusic = new CActorSlider(this, CFix3(CFix(395), CFix(171), CFix(100)), SliderLeft, SliderRight, 415, 0,
                                    assets.Picture(AssetThumb), 0);
    ShowWindowMode();
    ready = 1;
    Resume();
}

void ASceneOptionsKestrova::ShowWindowMode()
{
    const COptions* options = GetAppOptions();
    // A missing options object counts as windowed.
    const bool fullscreen = options && options->Fullscreen;
    pButtonFullscreen->SetState(fullscreen ? CActorButton::StatePressed : CActorButton::StateUp);
    pButtonWindowed->SetState(fullscreen ? CActorButton::StateUp : CActorButton::StatePressed);
}

void ASceneOptionsKestrova::ApplyAndSave()
{
    COptions* options = GetAppOptions();
    if (!options)
        return;
    // The conversion rounds, and an untouched slider changes nothing (so a
    // Music of -1, music off, stays -1).
    if (pSliderMusic->GetValue() != sliderStart)
        options->SetMusic(MusicFromSlider(pSliderMusic->GetValue()));
    // Uses the value as stored by now: 70 gives a volume of 0.7, while 0 and -1 both give 0.
    if (screen)
        screen->SetMusicVolume(options->Music > 0 ? options->Music * 0.01f : 0.0f);
    // Only the fullscreen button is asked, so whatever changes one radio button must set the other
    // to the opposite state, as OnKeyDown does.
    options->Fullscreen = pButtonFullscreen->GetState() == CActorButton::StatePressed ? 1 : 0;
    options->Save();
}

int ASceneOptionsKestrova::OnKeyDown(int key)
{
    switch (key)
    {
    case kKeyOK:
        // The press only changes the button's state; saving and leaving wait for the release in
        // OnKeyUp.
        if (pButtonOK && !IsFadingOut())
            pButtonOK->SetState(CActorButton::StatePressed);
        return 0;
    case kKeyCancel:
        if (pButtonCancel && !IsFadingOut())
            pButtonCancel->SetState(CActorButton::StatePressed);
        return 0;
    case kKeyFullscreen:
        pButtonWindowed->SetState(CActorButton::StateUp);
        pButtonFullscreen->SetState(CActorButton::StatePressed);
        return 1;
    case kKeyWindowed:
        pButtonWindowed->SetState(CActorButton::StatePressed);
        pButtonFullscreen->SetState(CActorButton::StateUp);
        return 1;
    default:
        return 1;
    }
}

int ASceneOptionsKestrova::OnKeyUp(int key)
{
    // The fade check keeps a second release during the fade-out from saving again; such a release
    // goes on to CScene::OnKeyUp.
    if (key == kKeyOK && !IsFadingOut())
    {
        pButtonOK->SetState(CActorButton::StateUp);
        ApplyAndSave();
        FadeOut(1, 0);
        return 0;
    }
    if (key == kKeyCancel && !IsFadingOut())
    {
        pButtonCancel->SetState(CActorButton::StateUp);
        FadeOut(1, 0);
        return 0;
    }
    return CScene::OnKeyUp(key);
}
