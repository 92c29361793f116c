/*
 * Checks typed registry reads and writes below a test key in HKEY_LOCAL_MACHINE, so the process
 * needs the right to write there. TestApplication holds the current application key and MRegistry
 * works below whichever key that is, so switching, reopening or clearing it changes where the next
 * call goes. A read that fails must return an error and still put the caller's default in the
 * output. The fixture removes both test keys before and after each of its tests, so no stored
 * value passes from one to the next.
 */
#include "MRegistry.h"

#include "support/TestApplication.h"

#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace
{
const char testMaker[] = "KestrovaTestMaker";
const char testApp[] = "RegistryTest";
const char otherApp[] = "RegistryTestOther";

// A fresh HKLM\Software\KestrovaTestMaker\RegistryTest opened as the
// application key, removed again afterwards.
class MRegistryTest : public ::testing::Test
{
protected:
    // Leftovers of an interrupted run are removed first. This must come before OpenAppKey, or the
    // key just opened would be the one deleted.
    void SetUp() override
    {
        DeleteTestRegistryKey(testMaker, otherApp);
        DeleteTestRegistryKey(testMaker, testApp);
        ASSERT_EQ(app.OpenAppKey(), ERROR_SUCCESS);
        registry = MRegistry::Get(HKEY_LOCAL_MACHINE);
        ASSERT_NE(registry, nullptr);
    }
    void TearDown() override
    {
        // The instance is shared through MRegistry::Get, so it is deleted here to give the next
        // test a new one. The application lets go of its key before that key is deleted.
        delete registry;
        app.SetCurrentKey(nullptr);
        DeleteTestRegistryKey(testMaker, otherApp);
        DeleteTestRegistryKey(testMaker, testApp);
    }

    // Writes a raw value into ...\RegistryTest\Config.
    void SetRaw(const char* name, DWORD type, const void* data, DWORD size)
    {
        HKEY config = nullptr;
        ASSERT_EQ(MRegistry::CreateKey(app.GetCurrentKey(), &config, "Config"), ERROR_SUCCESS);
        // The size is stored as given, so a test can leave out a string's terminator or give a
        // value a type that WriteDword and WriteString would not. A failed ASSERT here leaves only
        // this helper, not the calling test.
        ASSERT_EQ(RegSetValueExA(config, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
        RegCloseKey(config);
    }

    // Asks Windows directly and not through MRegistry, so the answer does not rest on the code
    // under test. The path is relative to HKEY_LOCAL_MACHINE.
    static bool KeyExists(const std::string& path)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    TestApplication app{testMaker, testApp};
    MRegistry* registry = nullptr;
};
} // namespace

TEST_F(MRegistryTest, AppKeyIsCreatedWritableAndAWriteCreatesConfig)
{
    const std::string appPath = std::string("Software\\") + testMaker + "\\" + testApp;
    EXPECT_TRUE(KeyExists(appPath));
    EXPECT_FALSE(KeyExists(appPath + "\\Config"));

    EXPECT_EQ(registry->WriteDword("Difficulty", 2, "Config"), ERROR_SUCCESS);
    EXPECT_TRUE(KeyExists(appPath + "\\Config"));
    int value = 0;
    // The default 9 differs from the stored 2, so a read that fell back to it would show.
    EXPECT_EQ(registry->ReadDword(&value, "Difficulty", 9, "Config"), ERROR_SUCCESS);
    EXPECT_EQ(value, 2);
}

TEST_F(MRegistryTest, RoundTrips)
{
    // A DWORD is unsigned, so the negative numbers check that the sign survives: -1 is stored as
    // 0xFFFFFFFF and must come back as -1. 42 is not in the list and would give away a default.
    const int numbers[] = {0, 1, -1, 123456789, INT_MIN};
    for (int n : numbers)
    {
        ASSERT_EQ(registry->WriteDword("Number", n, "Config"), ERROR_SUCCESS);
        int read = 42;
        EXPECT_EQ(registry->ReadDword(&read, "Number", 42, "Config"), ERROR_SUCCESS);
        EXPECT_EQ(read, n);
    }

    ASSERT_EQ(registry->WriteString("mmpath", "C:\\games\\kestrova\\", "Config"), ERROR_SUCCESS);
    char text[64];
    EXPECT_EQ(registry->ReadString(text, "mmpath", "none", "Config", sizeof(text)), ERROR_SUCCESS);
    EXPECT_STREQ(text, "C:\\games\\kestrova\\");

    // An empty string is a stored value and not a missing one, so the default "AAA" must not
    // appear.
    ASSERT_EQ(registry->WriteString("Initials", "", "Config"), ERROR_SUCCESS);
    EXPECT_EQ(registry->ReadString(text, "Initials", "AAA", "Config", sizeof(text)), ERROR_SUCCESS);
    EXPECT_STREQ(text, "");
}

TEST_F(MRegistryTest, MissingValuesAndKeysGiveTheDefault)
{
    int value = 0;
    // Nothing has created Config in this test yet, so the key is missing here as well as the
    // value.
    EXPECT_NE(registry->ReadDword(&value, "Nothing", 17, "Config"), ERROR_SUCCESS);
    EXPECT_EQ(value, 17);
    EXPECT_NE(registry->ReadDword(&value, "Nothing", -3, "NoSuchKey"), ERROR_SUCCESS);
    EXPECT_EQ(value, -3);

    // Creates Config, so that the next read fails for want of the value alone.
    registry->WriteDword("Something", 1, "Config");
    char text[8] = "xxxxxxx";
    EXPECT_NE(registry->ReadString(text, "Nothing", "dflt", "Config", sizeof(text)), ERROR_SUCCESS);
    EXPECT_STREQ(text, "dflt");
    // A default longer than the buffer is cut and terminated.
    EXPECT_NE(registry->ReadString(text, "Nothing", "a default too long", "NoSuchKey", sizeof(text)),
              ERROR_SUCCESS);
    EXPECT_STREQ(text, "a defau");
}

TEST_F(MRegistryTest, DwordReadOfAnotherTypeGivesTheDefault)
{
    const DWORD four = 4;
    const unsigned short two = 5;
    struct Case
    {
        const char* name;
        DWORD type;
        const void* data;
        DWORD size;
    };
    // FourBytesOfText and Binary4 have exactly the size of a DWORD, so only a check of the type
    // can reject them. The others are also too short or too long.
    const Case cases[] = {
        {"ShortText", REG_SZ, "0", 2},
        {"LongText", REG_SZ, "12345678", 9},
        {"FourBytesOfText", REG_SZ, "123", 4},
        {"Binary4", REG_BINARY, &four, 4},
        {"Binary2", REG_BINARY, &two, 2},
    };
    for (const Case& c : cases)
    {
        SetRaw(c.name, c.type, c.data, c.size);
        int value = 0;
        EXPECT_NE(registry->ReadDword(&value, c.name, 77, "Config"), ERROR_SUCCESS) << c.name;
        EXPECT_EQ(value, 77) << c.name;
    }
}

TEST_F(MRegistryTest, StringReadOfAnotherTypeGivesTheDefault)
{
    // A number where initials should be must not show as its raw bytes.
    const DWORD letters = 0x00434241; // "ABC" read as bytes
    // In little-endian order the bytes are 41 42 43 00, a properly terminated "ABC". A read that
    // ignored the type would succeed.
    SetRaw("InitialsAsNumber", REG_DWORD, &letters, 4);
    SetRaw("InitialsAsBytes", REG_BINARY, "XYZ", 4);
    for (const char* name : {"InitialsAsNumber", "InitialsAsBytes"})
    {
        char text[8] = "xxxxxxx";
        EXPECT_NE(registry->ReadString(text, name, "???", "Config", sizeof(text)), ERROR_SUCCESS) << name;
        EXPECT_STREQ(text, "???") << name;
    }
}

TEST_F(MRegistryTest, StringReadIsAlwaysTerminated)
{
    // Stored without its terminator.
    SetRaw("Bare", REG_SZ, "abc", 3);
    char text[8];
    std::memset(text, 'x', sizeof(text));
    // Only three bytes are stored and text[3] held an 'x', so the terminator must have been added
    // by the read.
    EXPECT_EQ(registry->ReadString(text, "Bare", "d", "Config", sizeof(text)), ERROR_SUCCESS);
    EXPECT_STREQ(text, "abc");

    // Exactly filling the buffer without a terminator does not fit.
    SetRaw("Full", REG_SZ, "abcdefgh", 8);
    std::memset(text, 'x', sizeof(text));
    EXPECT_NE(registry->ReadString(text, "Full", "d", "Config", sizeof(text)), ERROR_SUCCESS);
    EXPECT_STREQ(text, "d");

    // Seven characters and the terminator fit exactly.
    registry->WriteString("Seven", "abcdefg", "Config");
    EXPECT_EQ(registry->ReadString(text, "Seven", "d", "Config", sizeof(text)), ERROR_SUCCESS);
    EXPECT_STREQ(text, "abcdefg");

    // Eleven characters and the terminator need 12 bytes, and the buffer has 8. A stored string
    // that does not fit is replaced by the default, whereas a default that does not fit is cut.
    registry->WriteString("Long", "abcdefghijk", "Config");
    EXPECT_NE(registry->ReadString(text, "Long", "d", "Config", sizeof(text)), ERROR_SUCCESS);
    EXPECT_STREQ(text, "d");
}

TEST_F(MRegistryTest, DeleteValue)
{
    registry->WriteDword("Keep", 1, "Config");
    // The key name comes first here and the value name second, the reverse of the read and write
    // calls. Both are plain strings, so the compiler will not notice a swap.
    EXPECT_EQ(registry->DeleteValue("Config", "NotThere"), ERROR_FILE_NOT_FOUND);
    int value = 0;
    EXPECT_EQ(registry->ReadDword(&value, "Keep", 0, "Config"), ERROR_SUCCESS);
    EXPECT_EQ(value, 1);

    EXPECT_EQ(registry->DeleteValue("Config", "Keep"), ERROR_SUCCESS);
    EXPECT_NE(registry->ReadDword(&value, "Keep", 5, "Config"), ERROR_SUCCESS);
    EXPECT_EQ(value, 5);
}

TEST_F(MRegistryTest, SwitchAppKeyMovesReadsAndWritesToTheSiblingKey)
{
    registry->WriteDword("Where", 1, "Config");
    // The registry object is not told of the switch. It must look up the application's current key
    // on each call for the next read to miss.
    ASSERT_EQ(app.SwitchAppKey(otherApp), ERROR_SUCCESS);
    int value = 0;
    registry->ReadDword(&value, "Where", 0, "Config");
    EXPECT_EQ(value, 0);
    registry->WriteDword("Where", 2, "Config");

    // Back on the first key the value is still 1, so the 2 above went to the sibling and did not
    // overwrite it.
    ASSERT_EQ(app.OpenAppKey(), ERROR_SUCCESS);
    registry->ReadDword(&value, "Where", 0, "Config");
    EXPECT_EQ(value, 1);
}

TEST_F(MRegistryTest, WithoutAKeyReadsGiveDefaultsAndWritesFail)
{
    // With no application key there is nothing to work below, so writes must report an error and
    // reads must still fill in the default.
    app.SetCurrentKey(nullptr);
    EXPECT_NE(registry->WriteDword("Lost", 1, "Config"), ERROR_SUCCESS);
    int value = 0;
    EXPECT_NE(registry->ReadDword(&value, "Lost", 8, "Config"), ERROR_SUCCESS);
    EXPECT_EQ(value, 8);
}

// Runs without the fixture and opens no application key, since creating and deleting the instance
// needs none.
TEST(MRegistryInstance, OneInstanceUntilDeleted)
{
    MRegistry* first = MRegistry::Get(HKEY_LOCAL_MACHINE);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(MRegistry::Get(HKEY_LOCAL_MACHINE), first);
    EXPECT_EQ(first->GetRoot(), HKEY_LOCAL_MACHINE);
    delete first;
    EXPECT_EQ(MRegistry::Instance(), nullptr);
}
