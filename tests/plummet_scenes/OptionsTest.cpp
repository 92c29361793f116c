// The options object both games share: defaults, stored values out of
// range or of the wrong type, and what saving writes.
#include "GamesFixture.h"

#include "COptions.h"

using namespace plummetscenes;

namespace
{
using OptionsTest = GamesTest;

// Fills the fields with 7 first, a value that none of the expected defaults has, so a field that
// loading skipped would show.
TEST_P(OptionsTest, MissingValuesReadAsTheGameDefaults)
{
    COptions& options = Options();
    options.Difficulty = options.DiceMoveMode = options.NumDiceSuits = options.File1LoadEnabled = 7;
    LoadOptions();
    EXPECT_EQ(0, options.Difficulty) << "the game reads it again with its own default";
    EXPECT_EQ(0, options.DiceMoveMode);
    EXPECT_EQ(2, options.NumDiceSuits);
    EXPECT_EQ(0, options.File1LoadEnabled);
    EXPECT_EQ(-2, Value("Difficulty")) << "loading writes nothing";
}

// Runs table rows against one registry key and one options object. Rows with the same name
// overwrite each other's value, so only the latest one counts.
TEST_P(OptionsTest, StoredValuesOutOfRangeOrOfTheWrongTypeGiveDefaults)
{
    struct Case
    {
        const char* name;
        int stored;
        bool asText;
        // A pointer to member lets one loop check whichever field the row names.
        int COptions::*field;
        int read;
        // The best score's value name at that difficulty.
        const char* best;
    };
    // The fields treat bad numbers differently: Difficulty 2, 3 and -1 become 1, while
    // DiceMoveMode 2 becomes 0 and NumDiceSuits 7 becomes 2. Text gives the default even when its
    // digits would be valid: NumDiceSuits "3" reads as 2.
    const Case cases[] = {
        {"Difficulty", 0, false, &COptions::Difficulty, 0, "BestScoreA"},
        {"Difficulty", 1, false, &COptions::Difficulty, 1, "BestScoreB"},
        {"Difficulty", 2, false, &COptions::Difficulty, 1, "BestScoreB"},
        {"Difficulty", 3, false, &COptions::Difficulty, 1, "BestScoreB"},
        {"Difficulty", -1, false, &COptions::Difficulty, 1, "BestScoreB"},
        {"Difficulty", 1, true, &COptions::Difficulty, 0, "BestScoreA"},
        {"DiceMoveMode", 1, false, &COptions::DiceMoveMode, 1, nullptr},
        {"DiceMoveMode", 2, false, &COptions::DiceMoveMode, 0, nullptr},
        {"DiceMoveMode", -1, false, &COptions::DiceMoveMode, 0, nullptr},
        {"DiceMoveMode", 1, true, &COptions::DiceMoveMode, 0, nullptr},
        {"NumDiceSuits", 3, false, &COptions::NumDiceSuits, 3, nullptr},
        {"NumDiceSuits", 7, false, &COptions::NumDiceSuits, 2, nullptr},
        {"NumDiceSuits", -3, false, &COptions::NumDiceSuits, 2, nullptr},
        {"NumDiceSuits", 3, true, &COptions::NumDiceSuits, 2, nullptr},
        {"File1LoadEnabled", 1, false, &COptions::File1LoadEnabled, 1, nullptr},
        {"File1LoadEnabled", 1, true, &COptions::File1LoadEnabled, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.stored) + (c.asText ? " as text" : ""));
        // Writing under the same name replaces the type along with the data, so a text row hides
        // the number an earlier row stored.
        if (c.asText)
            WriteText(c.name, std::to_string(c.stored).c_str());
        else
            Write(c.name, c.stored);
        LoadOptions();
        EXPECT_EQ(c.read, Options().*c.field);
        if (c.best)
        {
            char name[32];
            BestScoreValueName(name, 1);
            EXPECT_STREQ(c.best, name) << "the best score's letter agrees with the statistics'";
        }
    }
}

// Sets four fields to values other than their defaults, but only Difficulty and NumDiceSuits may
// reach the registry; the other two must still read as missing, -2.
TEST_P(OptionsTest, SavingWritesTheSuitsAndTheCommonValuesOnly)
{
    LoadOptions();
    COptions& options = Options();
    options.Difficulty = 1;
    options.NumDiceSuits = 3;
    options.DiceMoveMode = 1;
    options.File1LoadEnabled = 1;
    options.Save();
    EXPECT_EQ(1, Value("Difficulty"));
    EXPECT_EQ(3, Value("NumDiceSuits"));
    EXPECT_EQ(-2, Value("DiceMoveMode"));
    EXPECT_EQ(-2, Value("File1LoadEnabled"));

    // A second object can know the saved values only from the registry. Its DiceMoveMode is 0
    // although the first object holds 1, because that value was not stored.
    std::unique_ptr<COptions> again(Game().makeOptions());
    again->Load();
    EXPECT_EQ(1, again->Difficulty);
    EXPECT_EQ(3, again->NumDiceSuits);
    EXPECT_EQ(0, again->DiceMoveMode);
}

// The generator puts the game's name into the test name, so a failure shows at once which game it
// belongs to.
INSTANTIATE_TEST_SUITE_P(Games, OptionsTest, ::testing::Values(&PlummetCase(), &GlissadeCase()),
                         [](const ::testing::TestParamInfo<const GameCase*>& info) { return info.param->name; });

// Uses a plain TEST without the fixture, so no GamesApp is created here. Both calls must then
// leave the fields alone: the 5 would turn into 0 or 2 if defaults were applied.
TEST(OptionsWithoutApplication, NothingIsReadOrWritten)
{
    for (const GameCase* c : {&PlummetCase(), &GlissadeCase()})
    {
        SCOPED_TRACE(c->name);
        std::unique_ptr<COptions> options(c->makeOptions());
        options->Difficulty = options->DiceMoveMode = options->NumDiceSuits = 5;
        options->LoadGameOptions();
        options->SaveGameOptions();
        EXPECT_EQ(5, options->Difficulty);
        EXPECT_EQ(5, options->DiceMoveMode);
        EXPECT_EQ(5, options->NumDiceSuits);
    }
}
} // namespace
