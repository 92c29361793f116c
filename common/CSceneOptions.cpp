/*
 * Runs an options scene with two volume sliders, groups of radio buttons and an initials box.
 * LoadAssets reads the pictures, and Enter then builds the actors and sets them from the stored
 * options, so the assets must be loaded first. Changes live only in the actors until OK is
 * released; ApplyAndSave then copies them to the options, the game and the screen, while Cancel
 * leaves without storing anything. Radio lists run parallel to the layout's groups, so an index
 * means the same in both.
 */
#include "CSceneOptions.h"

#include "CActorButton.h"
#include "CActorHotspot.h"
#include "CActorSlider.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CGame.h"
#include "CScreen.h"
#include "PictureButtons.h"

#include <cmath>

namespace
{
// The commands double as key codes: the buttons are made with the same numbers that OnKeyDown and
// OnKeyUp compare.
enum
{
    KeyOK = 13,
    KeyCancel = 27,
    InitialsCommand = 122,
    InitialsLength = 7,
    ButtonRoom = 12, // caption room of the picture buttons
    FontEntry = 25
};

// The rows of the asset table.
enum
{
    // These must match the order of the table in LoadAssets, since the numbers are row indexes
    // into it.
    AssetBackground,
    AssetOK,
    AssetCancel,
    AssetRadio,
    AssetThumb,
    AssetFont
};

// Keys the initials box sees first.
bool IsInitialsKey(int key)
{
    switch (key)
    {
    case 8:   // Backspace
    case 35:  // End
    case 36:  // Home
    case 37:  // Left
    case 39:  // Right
    case 46:  // Delete
    case 102: // numpad 6
        return true;
    default:
        // Only the capital letter codes, 65 to 90, count; a command of 97 is not taken for a
        // letter.
        return key >= 'A' && key <= 'Z';
    }
}

// The volume a stored value stands for: -1 (off) plays nothing.
float VolumeOf(int percent)
{
    // A stored 50 gives 0.5; both 0 and -1 give 0.
    return percent > 0 ? percent * 0.01f : 0.0f;
}
} // namespace

CSceneOptions::Layout CSceneOptions::HintsLayout(int backgroundEntry, int controlsEntry, Point ok, Point cancel,
                                                 Point initials, int fadeInAtEnter)
{
    // The 2 that closes the radio group is an index, not a stored value: it picks the third radio,
    // whose value is 0. A stored 5 therefore shows Off, while a stored 2 matches the first radio.
    // Each caption here carries the same command as its radio.
    return {
        backgroundEntry,
        controlsEntry,
        ok,
        cancel,
        // Any stored value but 2 and 1 shows hints off.
        {{&COptions::ShowHints,
          {{KeyHintsBlinking, 277, 279, 2}, {KeyHintsOn, 443, 279, 1}, {KeyHintsOff, 622, 279, 0}},
          2}},
        {{298, 283, 410, 306, KeyHintsBlinking, KeyHintsBlinking},
         {459, 283, 586, 306, KeyHintsOn, KeyHintsOn},
         {634, 283, 685, 306, KeyHintsOff, KeyHintsOff}},
        {395, 102}, // sound effects
        {395, 171}, // music
        initials,
        fadeInAtEnter,
    };
}

CSceneOptions::CSceneOptions(CScreen* owner, CGame* gameScene, CFix ox, CFix oy, const Layout& options)
    : CChildScene(owner, ox, oy, SceneKindOptions), game(gameScene), layout(options), pasBackground(nullptr),
      pButtonOK(nullptr), pButtonCancel(nullptr), pSliderEffects(nullptr), pSliderMusic(nullptr),
      pEditInitials(nullptr), effectsStart(0), musicStart(0)
{
}

CSceneOptions::~CSceneOptions()
{
    FreeAssets();
}

int CSceneOptions::PercentFromSlider(int value)
{
    // The cast keeps this from being a whole-number division. Rounding then takes the nearest
    // percent: a third of the way along gives 33, two thirds 67.
    const float fraction = static_cast<float>(value - SliderLeft) / (SliderRight - SliderLeft);
    return static_cast<int>(std::lround(fraction * 100.0f));
}

// Moving a slider away and back to its start also counts as untouched.
int CSceneOptions::StoredPercent(const CActorSlider* slider, int start, int stored)
{
    // An untouched slider keeps the value exactly (so -1, off, stays off).
    return slider->GetValue() == start ? stored : PercentFromSlider(slider->GetValue());
}

int CSceneOptions::SliderFromPercent(int percent)
{
    // A stored 50 gives SliderLeft + 100, and -1 gives SliderLeft - 2, a position left of the
    // scale.
    return SliderLeft + 2 * percent;
}

int CSceneOptions::LoadAssets()
{
    FreeAssets();
    if (!layout.fadeInAtEnter)
        FadeIn();
    using A = CSceneAssets;
    const int c = layout.controlsEntry;
    // The four rows of the controls entry are read one after another from the file, so swapping
    // them would give the controls each other's pictures. The font's entry causes a new seek
    // unless it equals the controls entry.
    LoadTable({A::Surface(layout.backgroundEntry), A::Array(c), A::Array(c), A::Array(c), A::Texture(c),
               A::DigitFont(FontEntry)});
    return 0;
}

int CSceneOptions::Enter()
{
    BuildOptions();
    const COptions* options = GetAppOptions();
    // Without stored options both sliders are set for 100 percent.
    pSliderEffects->SetValue(SliderFromPercent(options ? options->SFX : 100));
    pSliderMusic->SetValue(SliderFromPercent(options ? options->Music : 100));
    // Read back from the sliders instead of computed, so that an untouched slider compares equal
    // in StoredPercent whatever position it took up.
    effectsStart = pSliderEffects->GetValue();
    musicStart = pSliderMusic->GetValue();
    if (layout.fadeInAtEnter)
        FadeIn();
    return 0;
}

void CSceneOptions::BuildOptions()
{
    pasBackground = new CActorSprite(this, CFix(0), CFix(0), CFix(32767), assets.Picture(AssetBackground), 0);
    if (screen)
        screen->StopMusic();
    ready = 0;
    Suspend(0);

    pButtonOK = MakePushButton(this, layout.ok.x, layout.ok.y, 100, KeyOK, assets.Frames(AssetOK),
                               kCaptionYellow, ButtonRoom);
    pButtonCancel = MakePushButton(this, layout.cancel.x, layout.cancel.y, 100, KeyCancel,
                                   assets.Frames(AssetCancel), kCaptionYellow, ButtonRoom);
    // One inner list per layout group, filled in the layout's order; SelectInGroup, ChosenValue
    // and SelectRadio rely on it.
    radios.clear();
    for (const RadioGroup& group : layout.groups)
    {
        radios.emplace_back();
        for (const Radio& r : group.radios)
            radios.back().push_back(MakeFrontendButton(this, r.x, r.y, 100, CLabelStyle::KindLatch, r.command,
                                                       assets.Frames(AssetRadio), kCaptionYellow,
                                                       ButtonRoom));
    }
    captions.clear();
    for (const Caption& c : layout.captions)
        captions.push_back(new CActorHotspot(this, c.left, c.top, c.right, c.bottom, CFix(200), c.command));

    pSliderEffects = MakeSlider(layout.effectsSlider);
    pSliderMusic = MakeSlider(layout.musicSlider);

    char empty[] = "";
    const CLabelText text = {empty, 12, 2, 0, assets.Font(AssetFont), 1, 0xFFFFFF00u, 1, 0};
    const CLabelStyle style = {CLabelStyle::KindLabel, InitialsCommand, 1, 0, 0, 0};
    pEditInitials = new CEditBox(this, CFix(layout.initials.x), CFix(layout.initials.y), CFix(300), &text, &style);
    pEditInitials->SetMaxLength(InitialsLength);
    if (COptions* options = GetAppOptions())
        pEditInitials->SetText(options->GetInitials(), 0);

    // Needs the radios built above, as it sets their states.
    ShowStoredChoices();
    ready = 1;
    Resume();
}

CActorSlider* CSceneOptions::MakeSlider(const Point& at)
{
    const CFix3 position(CFix(at.x), CFix(at.y), CFix(100));
    return new CActorSlider(this, position, SliderLeft, SliderRight, SliderStart, 0, assets.Picture(AssetThumb), 0);
}

void CSceneOptions::SelectInGroup(size_t group, size_t index)
{
    // Every radio gets a state, so the old choice is released in the same pass. An index past the
    // end would leave none pressed.
    for (size_t i = 0; i < radios[group].size(); ++i)
        radios[group][i]->SetState(i == index ? CActorButton::StatePressed : CActorButton::StateUp);
}

int CSceneOptions::ChosenValue(size_t group) const
{
    // One radio of a group is always pressed; were none, the last one counts.
    const std::vector<Radio>& rows = layout.groups[group].radios;
    for (size_t i = 0; i < rows.size(); ++i)
        if (radios[group][i]->GetState() == CActorButton::StatePressed)
            return rows[i].value;
    // Calling back() needs at least one element, so a group must not be empty.
    return rows.back().value;
}

void CSceneOptions::ShowStoredChoices()
{
    const COptions* options = GetAppOptions();
    if (!options)
        return;
    for (size_t g = 0; g < layout.groups.size(); ++g)
    {
        const RadioGroup& group = layout.groups[g];
        size_t chosen = static_cast<size_t>(group.otherIndex);
        // The loop does not stop at a match, so of two radios with the same value the later one is
        // pressed.
        for (size_t i = 0; i < group.radios.size(); ++i)
            if (group.radios[i].value == options->*group.option)
                chosen = i;
        SelectInGroup(g, chosen);
    }
}

// Accepts the command of a radio or of its caption. Returns 1 when a radio was chosen, and 0 lets
// OnKeyDown pass the key on.
int CSceneOptions::SelectRadio(int command)
{
    for (const Caption& c : layout.captions)
        if (c.command == command)
            command = c.radio;
    for (size_t g = 0; g < radios.size(); ++g)
        for (size_t i = 0; i < radios[g].size(); ++i)
            if (layout.groups[g].radios[i].command == command)
            {
                SelectInGroup(g, i);
                return 1;
            }
    return 0;
}

CActorButton* CSceneOptions::GetRadio(int command) const
{
    CActorButton* radio = nullptr;
    // Stops at the first group that has the command, so commands should be unique across groups.
    for (size_t g = 0; g < radios.size() && !radio; ++g)
        radio = ActorFor(layout.groups[g].radios, radios[g], command);
    return radio;
}

CActorHotspot* CSceneOptions::GetCaption(int command) const
{
    return ActorFor(layout.captions, captions, command);
}

void CSceneOptions::ApplyAndSave()
{
    COptions* options = GetAppOptions();
    if (!options)
        return;
    // The old value goes in as the fallback before SetSfx runs, and the volume below is taken from
    // the stored result: a slider moved to the middle stores 50 and plays at 0.5.
    options->SetSfx(StoredPercent(pSliderEffects, effectsStart, options->SFX));
    if (game)
        game->SetSoundVolume(VolumeOf(options->SFX));
    options->SetMusic(StoredPercent(pSliderMusic, musicStart, options->Music));
    options->SetInitials(pEditInitials->GetText());
    if (screen)
        screen->SetMusicVolume(VolumeOf(options->Music));
    // All choices are written before Save, and the game applies the options only after that.
    for (size_t g = 0; g < radios.size(); ++g)
        options->*layout.groups[g].option = ChosenValue(g);
    options->Save();
    if (game)
        game->ApplyOptions();
}

// Left presses on the scene are dropped here; the handler in CScene is not called.
void CSceneOptions::OnLeftDown(short, short) {}

int CSceneOptions::OnKeyDown(int key)
{
    // The box comes first, so a key it takes never reaches the radios; a radio command equal to a
    // letter code could be swallowed here. The pointer is null until Enter has built the scene.
    if (pEditInitials && IsInitialsKey(key) && pEditInitials->HandleKey(key))
        return 1;
    // Only shows the button pressed; the action waits for OnKeyUp.
    if (key == KeyOK || key == KeyCancel)
    {
        CActorButton* button = key == KeyOK ? pButtonOK : pButtonCancel;
        if (button && !IsLeaving())
            button->SetState(CActorButton::StatePressed);
        return 0;
    }
    if (SelectRadio(key))
        return 1;
    return CScene::OnKeyDown(key);
}

int CSceneOptions::OnKeyUp(int key)
{
    // Testing pButtonOK covers both buttons, as BuildOptions makes them together. IsLeaving stops
    // a second release from saving and fading again; a blocked key goes on to CScene.
    if ((key == KeyOK || key == KeyCancel) && pButtonOK && !overlay1Shown && !IsLeaving())
    {
        (key == KeyOK ? pButtonOK : pButtonCancel)->SetState(CActorButton::StateUp);
        if (key == KeyOK)
            ApplyAndSave();
        FadeOut(1, 0);
        return 0;
    }
    return CScene::OnKeyUp(key);
}
