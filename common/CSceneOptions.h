#pragma once

#include "CChildScene.h"
#include "COptions.h"

#include <cstddef>
#include <vector>

class CActorButton;
class CActorHotspot;
class CActorSlider;
class CActorSprite;
class CEditBox;
class CGame;

// A game's options scene: effects and music volumes, radio groups that
// each choose one option value, and the player's initials. Nothing is
// stored before OK. Each game passes its own layout.
class CSceneOptions : public CChildScene
{
public:
    enum
    {
        SliderLeft = 300,
        SliderRight = 500,
        SliderStart = 415
    };
    struct Point
    {
        int x;
        int y;
    };
    struct Radio
    {
        int command;
        int x;
        int y;
        int value; // the option's value while this radio is pressed
    };
    struct RadioGroup
    {
        int COptions::*option;
        std::vector<Radio> radios;
        // Pressed at the start when the stored value is no radio's value.
        int otherIndex;
    };
    // A hotspot over a radio's caption: its command selects that radio.
    struct Caption
    {
        int left;
        int top;
        int right;
        int bottom;
        int command;
        int radio; // the radio's command
    };
    struct Layout
    {
        // The background's entry; OK, Cancel, the radio and the slider thumb
        // are read in that order from the controls entry, the initials font
        // from entry 25.
        int backgroundEntry;
        int controlsEntry;
        Point ok;
        Point cancel;
        std::vector<RadioGroup> groups;
        std::vector<Caption> captions;
        Point effectsSlider;
        Point musicSlider;
        Point initials;
        // The fade-in starts at the end of Enter instead of in LoadAssets.
        int fadeInAtEnter;
    };

    enum
    {
        KeyHintsBlinking = 117,
        KeyHintsOn = 118,
        KeyHintsOff = 119
    };
    // The page most games share: the hint radios 117 (blinking), 118 (on)
    // and 119 (off), each caption posting its radio's code. A game appends
    // its own groups.
    static Layout HintsLayout(int backgroundEntry, int controlsEntry, Point ok, Point cancel, Point initials,
                              int fadeInAtEnter);

    // The layout is kept by reference: a static table of the game.
    CSceneOptions(CScreen* screen, CGame* game, CFix originX, CFix originY, const Layout& layout);
    ~CSceneOptions() override;

    int LoadAssets() override;
    // Builds the scene and puts the sliders at the stored SFX and Music.
    int Enter() override;
    void OnLeftDown(short px, short py) override;
    int OnKeyDown(int key) override;
    int OnKeyUp(int key) override;

    void BuildOptions();
    // Presses the radio of each group's stored value.
    void ShowStoredChoices();
    // Presses the radio of the command (or of the caption with it) and
    // releases the others of its group; 0 when no radio answers to it.
    int SelectRadio(int command);
    // OK: volumes, initials and the groups' values are stored and saved,
    // then the game applies them.
    virtual void ApplyAndSave();

    // 0..100 from a slider value, rounded.
    static int PercentFromSlider(int value);
    static int SliderFromPercent(int percent);
    // What OK stores for a slider that Enter put at start: the stored value
    // while it was not moved, else its rounded percent.
    static int StoredPercent(const CActorSlider* slider, int start, int stored);

    CActorButton* GetRadio(int command) const;
    CActorHotspot* GetCaption(int command) const;

    CGame* game;
    const Layout& layout;
    CActorSprite* pasBackground;
    CActorButton* pButtonOK;
    CActorButton* pButtonCancel;
    std::vector<std::vector<CActorButton*>> radios; // per group, in the layout's order
    std::vector<CActorHotspot*> captions;
    CActorSlider* pSliderEffects;
    CActorSlider* pSliderMusic;
    CEditBox* pEditInitials;
    // Where Enter put the sliders: an untouched slider keeps its stored value.
    int effectsStart;
    int musicStart;

private:
    void SelectInGroup(size_t group, size_t index);
    // The value of the group's pressed radio.
    int ChosenValue(size_t group) const;
    CActorSlider* MakeSlider(const Point& at);
};
