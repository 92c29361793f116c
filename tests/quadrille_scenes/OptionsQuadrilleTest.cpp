// Quadrille's own option values: defaults, values out of range or of the
// wrong type, and what saving writes.
#include "ScenesFixture.h"

#include "Quadrille/AOptionsQuadrille.h"
#include "MApplication.h"

#include <string>

using namespace quadrillescenes;

namespace
{
class OptionsQuadrilleTest : public ::testing::Test
{
protected:
    ScenesApp app;
    ConfigKey config;
};

TEST_F(OptionsQuadrilleTest, MissingValuesReadAsTheirDefaults)
{
    AOptionsQuadrille& options = app.options;
    // 7 is no default of these fields, so the checks below pass only if Load itself assigns all
    // three.
    options.DiceMoveMode = 7;
    options.ShowColMarkers = 7;
    options.File1LoadEnabled = 7;
    options.Load();
    EXPECT_EQ(0, options.DiceMoveMode);
    EXPECT_EQ(1, options.ShowColMarkers);
    EXPECT_EQ(0, options.File1LoadEnabled);
    EXPECT_TRUE(config.Names().empty()) << "loading writes nothing";
}

TEST_F(OptionsQuadrilleTest, StoredValuesOutOfRangeOrOfTheWrongTypeGiveDefaults)
{
    struct Case
    {
        const char* name;
        // A negative value goes through the DWORD and has to be rejected by the range check after
        // reading.
        int stored;      // as a DWORD; asText stores it as a string
        bool asText;
        // A pointer to member lets one loop check three different fields.
        int AOptionsQuadrille::*field;
        int read;
    };
    // DiceMoveMode falls back to 0 for 2 and -1, and ShowColMarkers to 1 for 5 and -1.
    // File1LoadEnabled has no such limit at 1: a stored 3 is read as 3. Text is not converted: "0"
    // for ShowColMarkers gives the default 1.
    const Case cases[] = {
        {"DiceMoveMode", 1, false, &AOptionsQuadrille::DiceMoveMode, 1},
        {"DiceMoveMode", 2, false, &AOptionsQuadrille::DiceMoveMode, 0},
        {"DiceMoveMode", -1, false, &AOptionsQuadrille::DiceMoveMode, 0},
        {"DiceMoveMode", 1, true, &AOptionsQuadrille::DiceMoveMode, 0},
        {"ShowColMarkers", 0, false, &AOptionsQuadrille::ShowColMarkers, 0},
        {"ShowColMarkers", 5, false, &AOptionsQuadrille::ShowColMarkers, 1},
        {"ShowColMarkers", -1, false, &AOptionsQuadrille::ShowColMarkers, 1},
        {"ShowColMarkers", 0, true, &AOptionsQuadrille::ShowColMarkers, 1},
        {"File1LoadEnabled", 3, false, &AOptionsQuadrille::File1LoadEnabled, 3},
        {"File1LoadEnabled", 1, true, &AOptionsQuadrille::File1LoadEnabled, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.stored) + (c.asText ? " as text" : ""));
        // Cases with the same name overwrite one stored value, and its type may change between
        // them.
        if (c.asText)
            config.WriteString(c.name, std::to_string(c.stored).c_str());
        else
            config.WriteDword(c.name, c.stored);
        // A new object for each case keeps the field read before from passing for this one.
        AOptionsQuadrille options;
        options.Load();
        EXPECT_EQ(c.read, options.*c.field);
    }
}

TEST_F(OptionsQuadrilleTest, SavingWritesOnlyTheMarkersOfTheGameValues)
{
    AOptionsQuadrille& options = app.options;
    options.Load();
    // All three differ from their defaults 1, 0 and 0, so a value that was saved can be told from
    // one that was not.
    options.ShowColMarkers = 0;
    options.DiceMoveMode = 1;
    options.File1LoadEnabled = 1;
    options.Save();
    EXPECT_EQ(0, config.ReadDword("ShowColMarkers"));
    // Not the 1 set above: Save did not store that field's value.
    EXPECT_EQ(-2, config.ReadDword("DiceMoveMode"));
    EXPECT_EQ(-2, config.ReadDword("File1LoadEnabled"));

    // A second object sees only what was stored: the markers stay 0, while DiceMoveMode is back at
    // 0 although 1 was set before saving.
    AOptionsQuadrille again;
    again.Load();
    EXPECT_EQ(0, again.ShowColMarkers);
    EXPECT_EQ(0, again.DiceMoveMode);
}

// A plain TEST without the fixture, so no ScenesApp is built here.
TEST(OptionsQuadrilleWithoutApplication, NothingIsReadOrWritten)
{
    // Stops the test if an application is still registered, since the checks below would then
    // prove nothing.
    ASSERT_EQ(nullptr, g_pApplication);
    AOptionsQuadrille options;
    // 5 is neither a default nor, for the first two fields, in range, so any load would change it.
    options.DiceMoveMode = 5;
    options.ShowColMarkers = 5;
    options.File1LoadEnabled = 5;
    options.LoadGameOptions();
    options.SaveGameOptions();
    EXPECT_EQ(5, options.DiceMoveMode);
    EXPECT_EQ(5, options.ShowColMarkers);
    EXPECT_EQ(5, options.File1LoadEnabled);
}
} // namespace
