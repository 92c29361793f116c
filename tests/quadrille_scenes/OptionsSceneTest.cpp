// Quadrille's options scene over a stand-in game: radios from the stored
// options, captions, sliders, initials, and what OK and Cancel store.
#include "ScenesFixture.h"

#include "Quadrille/ASceneOptions.h"
#include "CActorButton.h"
#include "CActorHotspot.h"
#include "CActorSlider.h"
#include "CEditBox.h"

#include <string>

using namespace quadrillescenes;

namespace
{
class OptionsSceneTest : public ScenesTest
{
protected:
    // Loads the options before building the scene, so values written to config after this call do
    // not reach its starting state. The checks are EXPECT because ASSERT needs a function that
    // returns void. Tests that open several scenes delete each one themselves; the others leave
    // theirs to TearDown.
    ASceneOptions* Open()
    {
        LoadOptions();
        ASceneOptions* options = new ASceneOptions(&screen, game, CFix(OriginX), CFix(OriginY));
        EXPECT_EQ(0, options->LoadAssets());
        EXPECT_EQ(0, options->Enter());
        RunFrames(30); // the fade-in
        return options;
    }
    // The pressed radios among the commands, as a list like "99 104".
    static std::string Pressed(ASceneOptions* options)
    {
        std::string pressed;
        // Hints (99, 100, 101) come before markers (103, 104), so the expected lists hold one
        // number from each group. Two pressed radios in a group, or none, show up as a different
        // string.
        for (int command : {99, 100, 101, 103, 104})
            if (options->GetRadio(command)->GetState() == CActorButton::StatePressed)
                pressed += (pressed.empty() ? "" : " ") + std::to_string(command);
        return pressed;
    }
    // Drags a slider's thumb to the scene x.
    void DragThumb(CActorSlider* slider, int toX)
    {
        // Bounds are scene pixels less the origin, while Drag takes scene pixels and subtracts the
        // origin itself, so it is added back here. The grip point is worked out before the drag
        // starts, so a moving thumb does not shift it.
        const CRect& b = slider->GetBounds();
        const int x = (b.left + b.right) / 2 + OriginX;
        const int y = (b.top + b.bottom) / 2 + OriginY;
        Drag(x, y, toX, y);
    }
    void WriteVolumes(int sfx, int music)
    {
        config.WriteDword("SFX", sfx);
        config.WriteDword("Music", music);
    }
};

TEST_F(OptionsSceneTest, ControlsStandWhereTheLayoutPutsThem)
{
    ASceneOptions* options = Open();
    EXPECT_EQ(SceneKindOptions, options->kind);
    ASSERT_NE(nullptr, options->pasBackground->GetImage());
    struct At
    {
        CActor* actor;
        int left;
        int top;
    };
    // Positions are in scene pixels, and the loop takes the origin (3, 13) off before comparing:
    // OK at 280, 445 must have bounds starting at 277, 432.
    const At places[] = {
        {options->pButtonOK, 280, 445},         {options->pButtonCancel, 410, 445},
        {options->GetRadio(99), 277, 279},      {options->GetRadio(100), 443, 279},
        {options->GetRadio(101), 622, 279},     {options->GetRadio(103), 277, 331},
        {options->GetRadio(104), 443, 331},     {options->GetCaption(117), 298, 283},
        {options->GetCaption(118), 459, 283},   {options->GetCaption(119), 634, 283},
        {options->GetCaption(97), 298, 335},    {options->GetCaption(98), 459, 335},
    };
    for (const At& a : places)
    {
        SCOPED_TRACE(std::to_string(a.left) + "," + std::to_string(a.top));
        ASSERT_NE(nullptr, a.actor);
        EXPECT_EQ(a.left - OriginX, a.actor->GetBounds().left);
        EXPECT_EQ(a.top - OriginY, a.actor->GetBounds().top);
    }
    for (CActorButton* b : {options->pButtonOK, options->pButtonCancel, options->GetRadio(99)})
        EXPECT_EQ(2, b->GetStateCount());
    ASSERT_NE(nullptr, options->pSliderEffects->GetImage());
    // The position itself is checked here, with no origin taken off, unlike the bounds above.
    EXPECT_EQ(102, options->pSliderEffects->GetY().Floor());
    EXPECT_EQ(171, options->pSliderMusic->GetY().Floor());
    ASSERT_NE(nullptr, options->pEditInitials->label.font) << "the entry-25 font";
    EXPECT_EQ(285, options->pEditInitials->GetX().Floor());
    EXPECT_EQ(399, options->pEditInitials->GetY().Floor());
}

TEST_F(OptionsSceneTest, RadiosStartFromTheStoredValues)
{
    struct Case
    {
        int showHints; // -2: not stored
        int showColMarkers;
        const char* pressed;
    };
    // Hints 2 presses 99, 1 presses 100, and other values, here 0, 7 and -1, press 101. Markers 0
    // presses 104, while 1, 5 and -1 press 103. The unstored case must stay first, because the
    // values written by a later case remain in the key for the rest of the test.
    const Case cases[] = {
        {-2, -2, "99 103"}, {2, 1, "99 103"}, {1, 0, "100 104"}, {0, 1, "101 103"},
        {7, 5, "101 103"},  {-1, -1, "101 103"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.showHints) + " " + std::to_string(c.showColMarkers));
        if (c.showHints != -2)
        {
            config.WriteDword("ShowHints", c.showHints);
            config.WriteDword("ShowColMarkers", c.showColMarkers);
        }
        ASceneOptions* options = Open();
        EXPECT_EQ(c.pressed, Pressed(options));
        delete options;
    }
}

TEST_F(OptionsSceneTest, CaptionsAndRadiosSelectByTheMouse)
{
    ASceneOptions* options = Open();
    struct Case
    {
        int x; // a point in scene pixels
        int y;
        const char* pressed;
    };
    // The clicks build on one another in a single scene that starts at "99 103", so the order
    // matters: the second row expects the first row's result unchanged, and a click on one group
    // must leave the other group's choice alone.
    const Case cases[] = {
        {500, 294, "100 103"}, // caption "on" of the hints (118)
        {400, 346, "100 103"}, // beside the captions: nothing
        {480, 346, "100 104"}, // caption "off" of the markers (98)
        {660, 294, "101 104"}, // caption "off" of the hints (119)
        {300, 346, "101 103"}, // caption "on" of the markers (97)
        {350, 294, "99 103"},  // caption "on and blinking" (117)
        {453, 346, "99 104"},  // the radio 104 itself
        {287, 294, "99 104"},  // the pressed radio 99 stays pressed
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Click(c.x, c.y);
        EXPECT_EQ(c.pressed, Pressed(options));
    }
    // Keys choose as well; nothing is stored before OK.
    Press(100);
    Press(103);
    EXPECT_EQ("100 103", Pressed(options));
    // Nothing was written under this name, so -2 means the value is still missing after all the
    // clicks and keys.
    EXPECT_EQ(-2, config.ReadDword("ShowHints"));
    EXPECT_EQ(0, game->applied);
}

TEST_F(OptionsSceneTest, SlidersAtTheEndsStoreZeroAndHundred)
{
    struct Case
    {
        int effectsTo; // scene x of the drag's end
        int musicTo;
        long sfx;
        long music;
    };
    // A slider stands at 300 + 2 * volume, so 300 is 0 and 500 is 100. Drags to 250, 560 and 620
    // go past an end and must stop there. In the last case 418 gives exactly 59, and 449 gives
    // 74.5, which must be stored as 75.
    for (const Case c : {Case{250, 560, 0, 100}, Case{620, 300, 100, 0}, Case{449, 418, 75, 59}})
    {
        SCOPED_TRACE(std::to_string(c.effectsTo) + " " + std::to_string(c.musicTo));
        WriteVolumes(40, 40);
        game->volumes.clear();
        // The previous case left this flag set. RunUntilEnded would then return without running a
        // frame and could not tell whether this scene's fade-out ended.
        screen.endPending = 0;
        ASceneOptions* options = Open();
        DragThumb(options->pSliderEffects, c.effectsTo);
        DragThumb(options->pSliderMusic, c.musicTo);
        Press(13);
        EXPECT_EQ(c.sfx, config.ReadDword("SFX"));
        EXPECT_EQ(c.music, config.ReadDword("Music"));
        // The list was cleared for this case, so one entry means that OK told the game the volume
        // once. It is the effects volume as a fraction: 75 becomes 0.75.
        ASSERT_EQ(1u, game->volumes.size());
        EXPECT_FLOAT_EQ(c.sfx / 100.0f, game->volumes[0]);
        ASSERT_TRUE(RunUntilEnded(options));
        delete options;
    }
}

TEST_F(OptionsSceneTest, UntouchedSlidersKeepTheStoredVolumesExactly)
{
    struct Case
    {
        int sfx;
        int music;
        float volume; // what the game is told
    };
    // 53 and 59 are values a truncated fraction would lower by one.
    for (const Case c : {Case{-1, -1, 0.0f}, Case{53, 59, 0.53f}, Case{59, 53, 0.59f}, Case{0, 100, 0.0f}})
    {
        SCOPED_TRACE(std::to_string(c.sfx) + " " + std::to_string(c.music));
        WriteVolumes(c.sfx, c.music);
        game->volumes.clear();
        ASceneOptions* options = Open();
        // A stored -1 puts the slider at 298, below the 300 that stands for zero. It must still be
        // saved as -1, although the game is told 0 and not -0.01.
        EXPECT_EQ(300 + 2 * c.sfx, options->pSliderEffects->GetValue());
        EXPECT_EQ(300 + 2 * c.music, options->pSliderMusic->GetValue());
        Press(13);
        // Read straight after the key, with no frame run: OK stores at once and does not wait for
        // the fade-out.
        EXPECT_EQ(c.sfx, config.ReadDword("SFX"));
        EXPECT_EQ(c.music, config.ReadDword("Music"));
        EXPECT_EQ(c.sfx, app.options.SFX);
        ASSERT_EQ(1u, game->volumes.size());
        EXPECT_FLOAT_EQ(c.volume, game->volumes[0]);
        delete options;
    }
}

TEST_F(OptionsSceneTest, CancelLeavesTheRegistryAndTheGameAlone)
{
    WriteVolumes(57, -1);
    config.WriteDword("ShowHints", 2);
    config.WriteString("Initials", "AB");
    // Taken before Open, so a name added by loading, by the scene or by Cancel would make the
    // later comparison fail.
    const std::vector<std::string> before = config.Names();
    ASceneOptions* options = Open();
    DragThumb(options->pSliderEffects, 300);
    DragThumb(options->pSliderMusic, 500);
    // With the two drags above, these keys change both radio groups and the initials, so each kind
    // of control has something that Cancel must drop.
    Press(101);
    Press(104);
    Press('Z');
    // The Cancel button by the mouse.
    const CRect& b = options->pButtonCancel->GetBounds();
    Click((b.left + b.right) / 2 + OriginX, (b.top + b.bottom) / 2 + OriginY);
    EXPECT_EQ(1, options->IsFadingOut());
    // Enter during the fade-out stores nothing either.
    Press(13);
    ASSERT_TRUE(RunUntilEnded(options));
    EXPECT_EQ(SceneResultDone, screen.pendingResult);

    EXPECT_EQ(before, config.Names());
    EXPECT_EQ(57, config.ReadDword("SFX"));
    EXPECT_EQ(-1, config.ReadDword("Music"));
    EXPECT_EQ(2, config.ReadDword("ShowHints"));
    EXPECT_EQ("AB", config.ReadString("Initials"));
    EXPECT_EQ(57, app.options.SFX);
    // ShowColMarkers was not stored, so 1 is what loading gives for a missing value; the press of
    // 104 must not have changed it to 0.
    EXPECT_EQ(1, app.options.ShowColMarkers);
    EXPECT_TRUE(game->volumes.empty());
    EXPECT_EQ(0, game->applied);
}

TEST_F(OptionsSceneTest, OkSavesTheChoicesThenTheGameAppliesThem)
{
    config.WriteDword("DiceMoveMode", 1);
    ASceneOptions* options = Open();
    Press(100);
    Press(104);
    const CRect& b = options->pButtonOK->GetBounds();
    Click((b.left + b.right) / 2 + OriginX, (b.top + b.bottom) / 2 + OriginY);
    EXPECT_EQ(CActorButton::StateUp, options->pButtonOK->GetState());
    EXPECT_EQ(1, config.ReadDword("ShowHints"));
    EXPECT_EQ(0, config.ReadDword("ShowColMarkers"));
    // No volume was stored and no slider was touched, so OK writes out the 100 that loading gives
    // for a missing volume.
    EXPECT_EQ(100, config.ReadDword("SFX"));
    EXPECT_EQ(100, config.ReadDword("Music"));
    EXPECT_EQ(1, config.ReadDword("DiceMoveMode")) << "never written, left as it was";
    EXPECT_EQ(-2, config.ReadDword("File1LoadEnabled"));
    EXPECT_EQ(1, app.options.ShowHints);
    EXPECT_EQ(0, app.options.ShowColMarkers);
    EXPECT_EQ(1, game->applied);

    // A second OK during the fade-out changes nothing.
    Press(103);
    // Were this Enter accepted, the 103 just pressed would store ShowColMarkers as 1 and the game
    // would apply the options twice.
    Press(13);
    EXPECT_EQ(0, config.ReadDword("ShowColMarkers"));
    EXPECT_EQ(1, game->applied);
    ASSERT_TRUE(RunUntilEnded(options));
    EXPECT_EQ(SceneResultDone, screen.pendingResult);
}

TEST_F(OptionsSceneTest, InitialsTypedIntoTheBoxAreSaved)
{
    struct Case
    {
        const char* stored; // null: none stored
        std::vector<int> keys;
        const char* saved;
    };
    // The row without stored initials must come first, since later rows leave theirs in the key.
    // Typing starts at the end of the text. Fourth row: Home and Delete leave "BC", Right and X
    // give "BXC", End and Y give "BXCY", then two Lefts put the caret after X and Backspace
    // removes it. Last row: numpad 6 steps past A, 100 leaves the caret there, and Q goes in after
    // A.
    const Case cases[] = {
        {nullptr, {8, 8, 8, 'K', 'L'}, "KL"},                  // "???" cleared by Backspace
        {"AB", {'C', 'D'}, "ABCD"},
        {"ABCDEF", {'G', 'H', 'I'}, "ABCDEFG"},                // seven letters at the most
        {"ABC", {36, 46, 39, 'X', 35, 'Y', 37, 37, 8}, "BCY"}, // Home, Delete, Right, End, Left
        {"ABC", {36, 102, 100, 'Q'}, "AQBC"},                  // numpad 6 moves; numpad 4 is a radio
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.saved);
        if (c.stored)
            config.WriteString("Initials", c.stored);
        ASceneOptions* options = Open();
        for (int key : c.keys)
            Press(key);
        Press(13);
        EXPECT_EQ(c.saved, config.ReadString("Initials"));
        EXPECT_STREQ(c.saved, app.options.Initials);
        delete options;
    }
}
} // namespace
