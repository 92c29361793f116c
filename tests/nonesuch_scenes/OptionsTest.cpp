// The option values of Nonesuch and Crevasse (one load for both) and their
// options scenes: radios from the stored hints, what OK and Cancel store.
#include "ScenesFixture.h"

#include "CActorButton.h"
#include "CActorHotspot.h"
#include "CActorSlider.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "MApplication.h"

#include <algorithm>
#include <memory>

using namespace nonesuchscenes;

namespace
{
// Each TEST_P body runs once for Nonesuch and once for Crevasse; Game() supplies what differs
// between them, such as the scene factory, the button places and whether markers are saved.
class OptionsTest : public ScenesTest
{
protected:
    // Loads the option values before it builds the scene, so a test has to write its config
    // entries before calling this. The checks are EXPECT because a gtest ASSERT cannot be used in
    // a function that returns a value.
    CSceneOptions* Open()
    {
        Options().Load();
        game->Suspend(0);
        CSceneOptions* options = Game().makeOptions(screen, game, CFix(OriginX), CFix(OriginY));
        EXPECT_EQ(0, options->LoadAssets());
        EXPECT_EQ(0, options->Enter());
        RunFrames(30); // the fade-in
        return options;
    }
    // Joins the ids of all pressed radios with blanks, so comparing with a single id also proves
    // the other two are up: 117 and 118 together would give "117 118", none gives "".
    static std::string Pressed(CSceneOptions* options)
    {
        std::string pressed;
        for (int command : {117, 118, 119})
            if (options->GetRadio(command)->GetState() == CActorButton::StatePressed)
                pressed += (pressed.empty() ? "" : " ") + std::to_string(command);
        return pressed;
    }
    // Looks for the name itself instead of reading a value, so a missing entry cannot be mistaken
    // for a stored one.
    bool Stored(const char* name) const
    {
        const std::vector<std::string> names = config.Names();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_P(OptionsTest, GameValuesReadWithDefaultsAndBadValuesAsDefaults)
{
    // The 7s make sure that the zeros expected below come from Load and are not left over from
    // before.
    Options().DiceMoveMode = 7;
    Options().File1LoadEnabled = 7;
    Options().Load();
    EXPECT_EQ(0, Options().DiceMoveMode);
    EXPECT_EQ(0, Options().File1LoadEnabled);
    EXPECT_EQ(1, Options().ShowColMarkers) << "not a value these games read";

    struct Case
    {
        const char* name;
        int stored;
        bool asText;
        // A member pointer lets one loop check a different field in each row.
        int COptions::*field;
        int read;
    };
    // DiceMoveMode keeps 1 but turns 2 and -1 into 0, while File1LoadEnabled keeps 3. A number
    // stored as text reads as the default, and a stored ShowColMarkers of 0 still leaves 1.
    const Case cases[] = {
        {"DiceMoveMode", 1, false, &COptions::DiceMoveMode, 1},
        {"DiceMoveMode", 2, false, &COptions::DiceMoveMode, 0},
        {"DiceMoveMode", -1, false, &COptions::DiceMoveMode, 0},
        {"DiceMoveMode", 1, true, &COptions::DiceMoveMode, 0},
        {"File1LoadEnabled", 3, false, &COptions::File1LoadEnabled, 3},
        {"File1LoadEnabled", 1, true, &COptions::File1LoadEnabled, 0},
        {"ShowColMarkers", 0, false, &COptions::ShowColMarkers, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.stored) + (c.asText ? " as text" : ""));
        if (c.asText)
            config.WriteString(c.name, std::to_string(c.stored).c_str());
        else
            config.WriteDword(c.name, c.stored);
        // Drops what the previous row read: the first row leaves DiceMoveMode at 1, which must not
        // carry over into the second, where 0 is expected.
        Options().SetDefaults();
        Options().Load();
        EXPECT_EQ(c.read, Options().*c.field);
    }
}

TEST_P(OptionsTest, SavingWritesTheCommonValuesAndOnlyCrevasseWritesMarkers)
{
    Options().Load();
    Options().DiceMoveMode = 1;
    Options().File1LoadEnabled = 1;
    Options().ShowHints = 1;
    Options().Save();
    EXPECT_EQ(1, config.ReadDword("ShowHints"));
    EXPECT_FALSE(Stored("DiceMoveMode"));
    EXPECT_FALSE(Stored("File1LoadEnabled"));
    EXPECT_EQ(Game().savesMarkers, Stored("ShowColMarkers"));
    if (Game().savesMarkers)
    {
        EXPECT_EQ(1, config.ReadDword("ShowColMarkers"));
    }
}

// A plain TEST without the fixture, because it needs g_pApplication to be null.
TEST(OptionsWithoutApplication, NothingIsReadOrWritten)
{
    ASSERT_EQ(nullptr, g_pApplication);
    AOptionsNonesuch nonesuch;
    AOptionsCrevasse crevasse;
    for (COptions* options : {static_cast<COptions*>(&nonesuch), static_cast<COptions*>(&crevasse)})
    {
        // 5 differs from the 0 that Load gives both fields when nothing valid is stored, so a
        // reset to defaults would show.
        options->DiceMoveMode = 5;
        options->File1LoadEnabled = 5;
        options->LoadGameOptions();
        options->SaveGameOptions();
        EXPECT_EQ(5, options->DiceMoveMode);
        EXPECT_EQ(5, options->File1LoadEnabled);
    }
}

TEST_P(OptionsTest, ControlsStandWhereTheGamePutsThem)
{
    CSceneOptions* options = Open();
    EXPECT_EQ(SceneKindOptions, options->kind);
    ASSERT_NE(nullptr, options->pasBackground->GetImage());
    // The expected places include the scene origin and the bounds do not, hence the subtraction.
    EXPECT_EQ(Game().ok.x - OriginX, options->pButtonOK->GetBounds().left);
    EXPECT_EQ(Game().ok.y - OriginY, options->pButtonOK->GetBounds().top);
    EXPECT_EQ(Game().cancel.x - OriginX, options->pButtonCancel->GetBounds().left);
    EXPECT_EQ(Game().cancel.y - OriginY, options->pButtonCancel->GetBounds().top);
    EXPECT_EQ(622 - OriginX, options->GetRadio(119)->GetBounds().left);
    EXPECT_EQ(nullptr, options->GetRadio(103)) << "no column markers";
    ASSERT_NE(nullptr, options->pEditInitials->label.font);
    EXPECT_EQ(351, options->pEditInitials->GetY().Floor());
    ASSERT_NE(nullptr, options->pSliderEffects->GetImage());
}

TEST_P(OptionsTest, RadiosStartFromTheStoredHints)
{
    const struct
    {
        int showHints; // -2: not stored
        const char* pressed;
    } cases[] = {{-2, "117"}, {2, "117"}, {1, "118"}, {0, "119"}, {7, "119"}, {-1, "119"}};
    // The row with nothing stored has to come first, since the entry written by a later row stays
    // in the config for the rest of the test.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.showHints);
        if (c.showHints != -2)
            config.WriteDword("ShowHints", c.showHints);
        // Owned here so that each scene is deleted before the next row opens another.
        std::unique_ptr<CSceneOptions> options(Open());
        EXPECT_EQ(c.pressed, Pressed(options.get()));
    }
}

TEST_P(OptionsTest, OkSavesTheChosenHintsAndTheGameAppliesThem)
{
    config.WriteDword("ShowHints", 2);
    CSceneOptions* options = Open();
    // The caption of "hints off" selects its radio.
    Click(660, 295);
    EXPECT_EQ("119", Pressed(options));
    // Moves on from 119 so that the saved value must be 1, the last choice, and not the 0 that
    // belongs to 119.
    Press(118);
    EXPECT_EQ("118", Pressed(options));
    ClickActor(options->pButtonOK);
    EXPECT_EQ(1, config.ReadDword("ShowHints"));
    EXPECT_EQ(1, Options().ShowHints);
    EXPECT_EQ(Game().savesMarkers, Stored("ShowColMarkers"));
    EXPECT_EQ(1, game->applied);
    EXPECT_EQ(1u, game->volumes.size());
    EXPECT_TRUE(RunUntilGameOnTop());
}

TEST_P(OptionsTest, CancelKeepsEveryValue)
{
    config.WriteDword("ShowHints", 2);
    config.WriteDword("SFX", 57);
    // Taken before the scene opens, so an entry added by merely opening it would be noticed too.
    const std::vector<std::string> before = config.Names();
    CSceneOptions* options = Open();
    Press(119);
    Press('Z');
    ClickActor(options->pButtonCancel);
    EXPECT_TRUE(options->IsFadingOut());
    Press(13); // nothing is stored during the fade-out either
    EXPECT_TRUE(RunUntilGameOnTop());
    // Equal names only show that no entry was added or removed; the two reads after it show that
    // the values stayed the same.
    EXPECT_EQ(before, config.Names());
    EXPECT_EQ(2, config.ReadDword("ShowHints"));
    EXPECT_EQ(57, config.ReadDword("SFX"));
    EXPECT_EQ(0, game->applied);
    EXPECT_TRUE(game->volumes.empty());
}

// The parameters are addresses, so the case objects must outlive the test run.
INSTANTIATE_TEST_SUITE_P(Games, OptionsTest, ::testing::Values(&NonesuchCase(), &CrevasseCase()), GameName);
} // namespace
