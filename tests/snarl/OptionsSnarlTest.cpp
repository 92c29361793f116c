// Game 6's options: the five values, their defaults, values of the wrong
// type, and what saving writes.
#include "SnarlStoreFixture.h"

#include <string>

using namespace snarlstore;

namespace
{
using OptionsSnarlTest = SnarlStoreTest;

// Ties a stored value's name to the member it loads into and to its default. The pointer to member
// lets one loop set and check all the fields.
struct Field
{
    const char* name;
    int COptions::*field;
    int def;
};

const Field kFields[] = {
    {"ShowRings", &COptions::ShowRings, 1},
    {"FrameDiceInPlace", &COptions::FrameDiceInPlace, 0},
    {"DiceMoveMode", &COptions::DiceMoveMode, 0},
    {"UseRingMode", &COptions::UseRingMode, 1},
    {"File1LoadEnabled", &COptions::File1LoadEnabled, 0},
};

TEST_F(OptionsSnarlTest, MissingValuesReadTheirDefaultsAndLoadingWritesNothing)
{
    // 7 is no field's default, so a field that load skipped would still show 7.
    for (const Field& f : kFields)
        app.options.*f.field = 7;
    app.options.LoadGameOptions();
    for (const Field& f : kFields)
        EXPECT_EQ(f.def, app.options.*f.field) << f.name;
    EXPECT_TRUE(AllValues().empty());
}

TEST_F(OptionsSnarlTest, EachValueReadsIntoItsOwnFieldAndTextReadsAsTheDefault)
{
    // Distinct stored numbers show a value read into another field.
    int stored = 20;
    // The fields get 20 to 24 in table order, and the check below counts up in the same order.
    for (const Field& f : kFields)
        Write(f.name, stored++);
    app.options.LoadGameOptions();
    stored = 20;
    for (const Field& f : kFields)
        EXPECT_EQ(stored++, app.options.*f.field) << f.name;

    // The text replaces the number under the same name. It is not converted: "5" gives the
    // default, not 5, and the field does not keep its earlier 20 to 24 either.
    for (const Field& f : kFields)
        WriteText(f.name, "5");
    app.options.LoadGameOptions();
    for (const Field& f : kFields)
        EXPECT_EQ(f.def, app.options.*f.field) << f.name << " stored as text";
}

TEST_F(OptionsSnarlTest, SavingWritesFourValuesButNeverFileLoading)
{
    // Each field is set to the opposite of its default, so the stored values cannot be mistaken
    // for defaults.
    app.options.ShowRings = 0;
    app.options.FrameDiceInPlace = 1;
    app.options.DiceMoveMode = 1;
    app.options.UseRingMode = 0;
    app.options.File1LoadEnabled = 1;
    app.options.SaveGameOptions();
    const std::map<std::string, std::string> expected = {
        {"ShowRings", "0"}, {"FrameDiceInPlace", "1"}, {"DiceMoveMode", "1"}, {"UseRingMode", "0"}};
    EXPECT_EQ(expected, AllValues());

    // A stored "File1LoadEnabled" survives a save and comes back.
    Write("File1LoadEnabled", 1);
    // Memory now says 0 and the store 1, so a save that wrote this field would show.
    app.options.File1LoadEnabled = 0;
    app.options.SaveGameOptions();
    EXPECT_EQ(1, Value("File1LoadEnabled"));
    app.options.LoadGameOptions();
    EXPECT_EQ(1, app.options.File1LoadEnabled);
    // The default is 1, so this 0 was read back from the save.
    EXPECT_EQ(0, app.options.UseRingMode);
}

// Uses no fixture, so there is no application to supply a store. Load must then leave the fields
// alone and not even set defaults: ShowRings stays 7 and does not become 1.
TEST(OptionsSnarlNoApplication, NothingIsReadOrWritten)
{
    AOptionsSnarl options;
    options.ShowRings = 7;
    options.LoadGameOptions();
    options.SaveGameOptions();
    EXPECT_EQ(7, options.ShowRings);
}
} // namespace
