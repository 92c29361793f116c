#pragma once

#include "CChildScene.h"

class CActorButton;
class CActorHotspot;
class CActorSlider;
class CActorSprite;

// The program-wide options: music volume and window mode. Changes are
// stored only on OK; the window mode takes effect at the next start.
class ASceneOptionsKestrova : public CChildScene
{
public:
    enum
    {
        SliderLeft = 300,
        SliderRight = 500
    };

    ASceneOptionsKestrova(CScreen* screen, CFix originX, CFix originY);
    ~ASceneOptionsKestrova() override;

    // Starts the fade-in and reads entries 0 and 9.
    int LoadAssets() override;
    // Builds the scene and puts the slider at the stored Music value.
    int Enter() override;
    int OnKeyDown(int key) override;
    int OnKeyUp(int key) override;

    void BuildOptions();
    void ShowWindowMode();
    // OK: the new Music and Fullscreen values are stored.
    void ApplyAndSave();

    // Music 0..100 from a slider value, rounded (300 gives 0, 500 gives 100).
    static int MusicFromSlider(int value);
    static int SliderFromMusic(int music);

    CActorSprite* pasBackground;
    CActorButton* pButtonOK;
    CActorButton* pButtonCancel;
    CActorButton* pButtonWindowed;
    CActorButton* pButtonFullscreen;
    CActorHotspot* pHotspotWindowed;
    CActorHotspot* pHotspotFullscreen;
    CActorSlider* pSliderMusic;
    // Where Enter put the slider: an untouched slider leaves Music alone.
    int sliderStart;
};
