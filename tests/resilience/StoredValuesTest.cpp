// Registry values left by older or other programs, read through the real
// registry: the wrong type, out of range, longer than the buffer that holds
// them, or missing. Each reads as its default or is clamped, and no read
// writes past its buffer.
#include "AssetFiles.h"
#include "CFileMM.h"
#include "COptions.h"
#include "CStatsPolicy.h"
#include "CStatsRegistryConfig.h"
#include "CStatsStore.h"
#include "MMessageDialog.h"
#include "MOpenDialog.h"
#include "MRegistry.h"
#include "CActorButton.h"
#include "CActorSlider.h"
#include "CNumber.h"
#include "CScene.h"
#include "Quadrille/AGameQuadrille.h"
#include "Quadrille/AStatusQuadrille.h"
#include "frontend/ASceneMain.h"
#include "frontend/ASceneOptionsKestrova.h"
#include "support/KeyedTestApplication.h"
#include "support/program/ProgramFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace
{
// A stored value as another program may have left it.
struct Raw
{
    bool present;
    DWORD type;
    std::string bytes;
    // Written through the wide API (bytes are UTF-16 as they stand).
    bool wide;
};

Raw Missing()
{
    return {false, REG_NONE, "", false};
}
Raw Bytes(DWORD type, const std::string& bytes)
{
    // A plain literal ends at its first zero byte, so bytes after a zero need std::string with an
    // explicit length: std::string("AB\0CD\0", 6) keeps all six.
    return {true, type, bytes, false};
}
Raw Dword(int v)
{
    // Copies the int's own memory, four bytes with the lowest first: 5 becomes 05 00 00 00.
    return Bytes(REG_DWORD, std::string(reinterpret_cast<const char*>(&v), sizeof v));
}
// Text with its terminator.
Raw Text(const std::string& s, DWORD type = REG_SZ)
{
    // The one-character string is needed because appending the literal "\0" would add nothing.
    // Text("ABC") stores four bytes.
    return Bytes(type, s + std::string(1, '\0'));
}
Raw Wide(const std::string& utf16)
{
    // The bytes are stored without an added terminator or a check for whole pairs, so a case can
    // end in half a character.
    return {true, REG_SZ, utf16, true};
}

std::string Describe(const Raw& raw)
{
    if (!raw.present)
        return "missing";
    std::string text = "type " + std::to_string(raw.type) + ", " + std::to_string(raw.bytes.size()) + " bytes";
    if (raw.bytes.size() <= 16)
    {
        text += " \"";
        for (char c : raw.bytes)
        {
            char hex[8];
            // Without the cast a byte such as 0xC4 would be a negative char and print as eight hex
            // digits.
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
            text += c >= 32 && c < 127 ? std::string(1, c) : std::string(hex);
        }
        text += "\"";
    }
    return text;
}

// Stores raw as the value name under HKLM\path (or deletes the value when
// it is missing).
void PutRaw(const std::string& path, const char* name, const Raw& raw)
{
    HKEY config = nullptr;
    // A fatal failure here returns from PutRaw alone, and the calling test goes on.
    ASSERT_EQ(ERROR_SUCCESS,
              RegCreateKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &config, nullptr));
    if (!raw.present)
    {
        RegDeleteValueA(config, name);
    }
    else if (raw.wide)
    {
        const std::wstring wideName(name, name + std::strlen(name));
        EXPECT_EQ(ERROR_SUCCESS,
                  RegSetValueExW(config, wideName.c_str(), 0, raw.type, reinterpret_cast<const BYTE*>(raw.bytes.data()),
                                 static_cast<DWORD>(raw.bytes.size())));
    }
    else
    {
        EXPECT_EQ(ERROR_SUCCESS,
                  RegSetValueExA(config, name, 0, raw.type, reinterpret_cast<const BYTE*>(raw.bytes.data()),
                                 static_cast<DWORD>(raw.bytes.size())));
    }
    RegCloseKey(config);
}

// The application global with a key of its own and a plain COptions.
class ValuesApp : public KeyedTestApplication
{
public:
    ValuesApp() : KeyedTestApplication("KestrovaValuesTest", "Values") {}
    ~ValuesApp() override { ResetOptions(); }
    COptions* GetOptions() override
    {
        if (!g_pOptions)
            g_pOptions = new (std::nothrow) COptions;
        return g_pOptions;
    }
};

class StoredValues : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window mode is static state of COptions, so a mode left by an earlier test must not
        // reach this one.
        COptions::ResetRunWindowMode();
        ASSERT_NE(nullptr, MRegistry::Get(HKEY_LOCAL_MACHINE));
    }
    void TearDown() override
    {
        delete MRegistry::Instance();
        COptions::ResetRunWindowMode();
    }

    // Stores raw under "Config" (or deletes the value when it is missing).
    void Put(const char* name, const Raw& raw) { PutRaw(app.KeyPath() + "\\Config", name, raw); }
    // The stored number, or -99 when the value is missing or not a number.
    long Number(const char* name)
    {
        // A stored -99 would look the same as a missing value, so no case expects it.
        int value = -99;
        MRegistry::Get(HKEY_LOCAL_MACHINE)->ReadDword(&value, name, -99, "Config");
        return value;
    }
    // Removes the whole Config key, so a case starts without values left by the one before. Put
    // creates the key again.
    void Clear()
    {
        HKEY key = nullptr;
        if (MRegistry::OpenKey(app.GetCurrentKey(), &key, nullptr) == ERROR_SUCCESS)
        {
            RegDeleteKeyA(key, "Config");
            RegCloseKey(key);
        }
    }

    ValuesApp app;
};

// The wrong types every kind of value is tried with.
const std::string kLong(300, 'W');
// More than 65535 bytes, so a length cut to 16 bits would turn 70000 into 4464.
const std::string kHuge(70000, 'H');

// ---- numbers: the reading rule every number of the program goes through ------------

TEST_F(StoredValues, ANumberReadsOnlyFromAFourByteDwordElseItsDefault)
{
    // value is the number expected in the output; read tells whether the call reports success. A
    // rejected value gives 17 with an error code, so the caller can tell a default from a stored
    // number.
    struct Case
    {
        Raw raw;
        int value;
        bool read;
    };
    // Both the type and the size must match. The four bytes 05 00 00 00 read as 5 under REG_DWORD
    // but as 17 under REG_BINARY or REG_NONE, and eight bytes under REG_DWORD also give 17.
    // Negative and extreme ints pass unchanged, so range checks belong to the callers.
    const Case cases[] = {
        {Missing(), 17, false},
        {Dword(5), 5, true},
        {Dword(-1), -1, true},
        {Dword(INT_MIN), INT_MIN, true},
        {Dword(INT_MAX), INT_MAX, true},
        {Text("5"), 17, false},
        {Text("123"), 17, false},
        {Text(kLong), 17, false},
        {Text(kHuge), 17, false},
        {Text("5", REG_EXPAND_SZ), 17, false},
        {Bytes(REG_MULTI_SZ, std::string("5\0\0", 3)), 17, false},
        {Bytes(REG_BINARY, std::string("\x05\0\0\0", 4)), 17, false},
        {Bytes(REG_BINARY, "\x05"), 17, false},
        {Bytes(REG_BINARY, kHuge), 17, false},
        {Bytes(REG_DWORD, ""), 17, false},
        {Bytes(REG_DWORD, "\x05\0"), 17, false},
        {Bytes(REG_DWORD, std::string("\x05\0\0\0\0\0\0\0", 8)), 17, false},
        {Bytes(REG_QWORD, std::string("\x05\0\0\0\0\0\0\0", 8)), 17, false},
        {Bytes(REG_DWORD_BIG_ENDIAN, std::string("\0\0\0\x05", 4)), 17, false},
        {Bytes(REG_NONE, std::string("\x05\0\0\0", 4)), 17, false},
    };
    MRegistry* registry = MRegistry::Get(HKEY_LOCAL_MACHINE);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Describe(c.raw));
        Put("Number", c.raw);
        // The read fills its int and nothing beside it.
        struct
        {
            // value sits between two guards in one struct, so an eight-byte write would change
            // after. It starts at 0, which makes a 17 proof that the call wrote the default.
            int before, value, after;
        } slot = {0x5A5A5A5A, 0, 0x5A5A5A5A};
        const long result = registry->ReadDword(&slot.value, "Number", 17, "Config");
        EXPECT_EQ(c.value, slot.value);
        EXPECT_EQ(c.read, result == ERROR_SUCCESS);
        EXPECT_EQ(0x5A5A5A5A, slot.before);
        EXPECT_EQ(0x5A5A5A5A, slot.after);
        // The second reader takes a key that is already open and must follow the same rule.
        int fromKey = 0;
        HKEY key = nullptr;
        ASSERT_EQ(ERROR_SUCCESS, MRegistry::OpenKey(app.GetCurrentKey(), &key, "Config"));
        registry->ReadDwordFromKey(key, &fromKey, "Number", 17);
        RegCloseKey(key);
        EXPECT_EQ(c.value, fromKey) << "the read on an open key";
    }
}

// ---- texts: initials (8 bytes) and the asset folder (256 bytes) --------------------

TEST_F(StoredValues, ATextReadsOnlyWhenItFitsItsBufferElseItsDefault)
{
    // Each value is read twice, once per buffer size, because the same text can fit one and not
    // the other.
    struct Case
    {
        Raw raw;
        // For an 8-byte buffer and for a 256-byte one; null: the default.
        const char* small;
        const char* large;
    };
    // With its terminator this text takes exactly 8 bytes, the most the small buffer can hold.
    const std::string seven = "ABCDEFG";
    // Stored with or without a terminator it is too long for 8 bytes, since the reader needs room
    // to end the text itself.
    const std::string eight = "ABCDEFGH";
    // 255 characters and a terminator fill the 256-byte buffer exactly; one character more gives
    // the default.
    const std::string big255(255, 'p');
    const std::string big256(256, 'q');
    // A text ends at its first zero, so AB\0CD\0 reads as AB, and a value stored without a
    // terminator gets one. The type counts, not just the bytes: the number 0x00434241 is ABC and a
    // zero in memory, yet it reads as the default. REG_EXPAND_SZ is taken as text, REG_MULTI_SZ is
    // not.
    const Case cases[] = {
        {Missing(), nullptr, nullptr},
        {Text("ABC"), "ABC", "ABC"},
        {Text(""), "", ""},
        {Bytes(REG_SZ, ""), "", ""},
        {Bytes(REG_SZ, "ABC"), "ABC", "ABC"},
        {Text(seven), "ABCDEFG", "ABCDEFG"},
        {Text(eight), nullptr, "ABCDEFGH"},
        {Bytes(REG_SZ, eight), nullptr, "ABCDEFGH"},
        {Text(big255), nullptr, big255.c_str()},
        {Text(big256), nullptr, nullptr},
        {Bytes(REG_SZ, big256), nullptr, nullptr},
        {Text(kHuge), nullptr, nullptr},
        {Bytes(REG_SZ, std::string("AB\0CD\0", 6)), "AB", "AB"},
        {Text("\xC4\xD6\xDC"), "\xC4\xD6\xDC", "\xC4\xD6\xDC"},
        {Text("ABC", REG_EXPAND_SZ), "ABC", "ABC"},
        {Bytes(REG_MULTI_SZ, std::string("ABC\0DEF\0\0", 9)), nullptr, nullptr},
        {Dword(0x00434241), nullptr, nullptr},
        {Bytes(REG_BINARY, std::string("XYZ\0", 4)), nullptr, nullptr},
        {Bytes(REG_BINARY, kHuge), nullptr, nullptr},
        {Bytes(REG_NONE, std::string("XYZ\0", 4)), nullptr, nullptr},
        // Written by a Unicode program: an odd byte count, and a text too
        // long for either buffer.
        {Wide(std::string("A\0B\0C", 5)), "AB", "AB"},
        {Wide(std::string(600, 'x')), nullptr, nullptr},
    };
    MRegistry* registry = MRegistry::Get(HKEY_LOCAL_MACHINE);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Describe(c.raw));
        Put("Text", c.raw);
        for (int size : {8, 256})
        {
            SCOPED_TRACE("a buffer of " + std::to_string(size));
            const char* expected = size == 8 ? c.small : c.large;
            // The 64 extra bytes belong to the vector but not to the size passed on, so a short
            // overrun lands in them and is seen instead of damaging other memory.
            std::vector<char> buffer(size + 64, '#');
            const long result = registry->ReadString(buffer.data(), "Text", "dflt", "Config", size);
            EXPECT_STREQ(expected ? expected : "dflt", buffer.data());
            if (expected)
                EXPECT_EQ(ERROR_SUCCESS, result);
            else
                EXPECT_NE(ERROR_SUCCESS, result);
            EXPECT_EQ(std::string(64, '#'), std::string(buffer.data() + size, 64)) << "written past the buffer";
        }
    }
}

// ---- the common options -----------------------------------------------------------

TEST_F(StoredValues, CommonOptionsReadAsTheirDefaultOrAreClamped)
{
    struct Case
    {
        const char* name;
        int COptions::*field;
        Raw raw;
        int expected;
    };
    // The corrections differ by option. A volume outside its range goes to the nearest limit, so
    // 101 gives 100 and -2 gives -1; Difficulty and Players fall back to 1 instead. A value of the
    // wrong type gives the default whatever it holds: binary 0x32 is 50, but Music reads as 100.
    const Case cases[] = {
        // Difficulty: 0, 1 or 2, else the reading default 1.
        {"Difficulty", &COptions::Difficulty, Dword(0), 0},
        {"Difficulty", &COptions::Difficulty, Dword(2), 2},
        {"Difficulty", &COptions::Difficulty, Dword(3), 1},
        {"Difficulty", &COptions::Difficulty, Dword(-1), 1},
        {"Difficulty", &COptions::Difficulty, Dword(INT_MAX), 1},
        {"Difficulty", &COptions::Difficulty, Text("2"), 1},
        // The volumes: limited to -1 (off) .. 100.
        {"Music", &COptions::Music, Dword(-1), -1},
        {"Music", &COptions::Music, Dword(0), 0},
        {"Music", &COptions::Music, Dword(55), 55},
        {"Music", &COptions::Music, Dword(101), 100},
        {"Music", &COptions::Music, Dword(INT_MAX), 100},
        {"Music", &COptions::Music, Dword(-2), -1},
        {"Music", &COptions::Music, Dword(INT_MIN), -1},
        {"Music", &COptions::Music, Bytes(REG_BINARY, std::string("\x32\0\0\0", 4)), 100},
        {"SFX", &COptions::SFX, Dword(250), 100},
        {"SFX", &COptions::SFX, Dword(-100), -1},
        {"SFX", &COptions::SFX, Text(kLong), 100},
        // Full screen for any nonzero value.
        {"Fullscreen", &COptions::Fullscreen, Dword(0), 0},
        {"Fullscreen", &COptions::Fullscreen, Dword(1), 1},
        {"Fullscreen", &COptions::Fullscreen, Dword(7), 1},
        {"Fullscreen", &COptions::Fullscreen, Dword(-1), 1},
        {"Fullscreen", &COptions::Fullscreen, Text("0"), 1},
        // Players: the status panel keeps marks for up to four.
        {"Players", &COptions::Players, Dword(1), 1},
        {"Players", &COptions::Players, Dword(4), 4},
        {"Players", &COptions::Players, Dword(0), 1},
        {"Players", &COptions::Players, Dword(5), 1},
        {"Players", &COptions::Players, Dword(-3), 1},
        {"Players", &COptions::Players, Bytes(REG_QWORD, std::string("\x02\0\0\0\0\0\0\0", 8)), 1},
        // Hints: 0, 1 or 2; another level is off, as the options scenes show
        // it; a value that is no number is the reading default 2.
        {"ShowHints", &COptions::ShowHints, Dword(0), 0},
        {"ShowHints", &COptions::ShowHints, Dword(1), 1},
        {"ShowHints", &COptions::ShowHints, Dword(2), 2},
        {"ShowHints", &COptions::ShowHints, Dword(3), 0},
        {"ShowHints", &COptions::ShowHints, Dword(-1), 0},
        {"ShowHints", &COptions::ShowHints, Dword(INT_MIN), 0},
        {"ShowHints", &COptions::ShowHints, Bytes(REG_DWORD, ""), 2},
        {"ShowHints", &COptions::ShowHints, Text("1"), 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + ": " + Describe(c.raw));
        Clear();
        Put(c.name, c.raw);
        COptions options;
        options.Load();
        EXPECT_EQ(c.expected, options.*c.field);
        // Saving writes back what was read: a sound value.
        options.Save();
        // Read back from the registry, so Music stored as -2 has to come back as -1 and not as its
        // old value.
        EXPECT_EQ(c.expected, Number(c.name));
    }
}

// The window mode of a run is static and follows Load. Each stored value here gives full screen:
// the text 0 and the four zero bytes are not numbers, so the default 1 applies, and 9 becomes 1.
TEST_F(StoredValues, TheRunsWindowModeComesFromTheValueAsRead)
{
    const Raw raws[] = {Text("0"), Dword(9), Bytes(REG_BINARY, std::string(4, '\0'))};
    for (const Raw& raw : raws)
    {
        SCOPED_TRACE(Describe(raw));
        COptions::ResetRunWindowMode();
        Put("Fullscreen", raw);
        COptions options;
        options.Load();
        EXPECT_EQ(1, COptions::IsRunFullscreen());
    }
}

TEST_F(StoredValues, InitialsThatDoNotFitReadAsNoneAndOverwriteNothing)
{
    struct Case
    {
        Raw raw;
        // As Load reads them, and as GetInitials (the score lists') does.
        const char* loaded;
        const char* player;
    };
    const Case cases[] = {
        {Missing(), "", "???"},
        {Text("ABC"), "ABC", "ABC"},
        {Text("ABCDEFG"), "ABCDEFG", "ABCDEFG"},
        {Text("ABCDEFGH"), "", "???"},
        {Bytes(REG_SZ, "ABCDEFGH"), "", "???"},
        {Text(kHuge), "", "???"},
        {Dword(0x00434241), "", "???"},
        {Bytes(REG_BINARY, std::string("XYZ\0", 4)), "", "???"},
        {Bytes(REG_MULTI_SZ, std::string("AB\0\0", 4)), "", "???"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Describe(c.raw));
        Put("Initials", c.raw);
        COptions options;
        // Serves as a guard: Load must leave this field alone, and the check below would show a
        // write that ran on from Initials.
        options.ShowColMarkers = 0x5A5A5A5A;
        options.Load();
        EXPECT_STREQ(c.loaded, options.Initials);
        EXPECT_STREQ(c.player, options.GetInitials());
        EXPECT_EQ(0x5A5A5A5A, options.ShowColMarkers) << "written past the initials";
    }
}

// ---- best scores --------------------------------------------------------------------

TEST_F(StoredValues, ABestScoreThatCannotHaveBeenEarnedReadsAsNone)
{
    // INT_MAX is accepted, so there is no upper limit; a negative number or a value of another
    // type gives 0. The bytes d2 04 00 00 are 1234, but here they are not stored as a REG_DWORD.
    struct Case
    {
        Raw raw;
        int best;
    };
    const Case cases[] = {
        {Missing(), 0},
        {Dword(1234), 1234},
        {Dword(INT_MAX), INT_MAX},
        {Dword(-1), 0},
        {Dword(INT_MIN), 0},
        {Text("1234"), 0},
        {Bytes(REG_BINARY, std::string("\xd2\x04\0\0", 4)), 0},
        {Bytes(REG_QWORD, std::string("\xd2\x04\0\0\0\0\0\0", 8)), 0},
    };
    ASSERT_NE(nullptr, GetAppOptions());
    GetAppOptions()->Difficulty = 1;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Describe(c.raw));
        // The same value goes under all three names, so each reader has to give the same answer
        // whichever name it uses.
        for (const char* name : {"BestScore", "BestScoreA", "BestScoreB"})
            Put(name, c.raw);
        EXPECT_EQ(c.best, ReadBestScore(0));
        EXPECT_EQ(c.best, ReadBestScore(1)) << "BestScoreB";
        EXPECT_EQ(c.best, ReadBestScoreA());
        EXPECT_EQ(c.best, ReadBestScoreB());
    }
}

// ---- statistics, score lists and level statistics ---------------------------------

class StoredStats : public StoredValues
{
protected:
    CStatsStore Store(const CStatsPolicy& policy = CStatsPolicy::Quadrille(), int difficulty = 1)
    {
        return CStatsStore(policy, CStatsRegistryConfig::Program(), "ABC", difficulty);
    }
    static std::string Name(const CStatsStore& store, bool initials, int mode, int i)
    {
        char name[CStatsStore::NameSize];
        if (initials)
            store.InitialsValueName(name, mode, i);
        else
            store.ScoreValueName(name, mode, i);
        return name;
    }
};

TEST_F(StoredStats, CountersReadAsZeroUnlessTheyAreCountsAndCountOnSoundly)
{
    // read is the counter before the game start and afterStart the stored number after it. A bad
    // value counts as 0, so -6 becomes 1 after one game, while INT_MAX stays where it is instead
    // of overflowing to a negative number.
    struct Case
    {
        Raw raw;
        int read;
        int afterStart;
    };
    const Case cases[] = {
        {Missing(), 0, 1},
        {Dword(6), 6, 7},
        {Dword(-6), 0, 1},
        {Dword(INT_MIN), 0, 1},
        {Dword(INT_MAX), INT_MAX, INT_MAX},
        {Text("6"), 0, 1},
        {Text(kLong), 0, 1},
        {Bytes(REG_BINARY, std::string("\x06\0\0\0", 4)), 0, 1},
        {Bytes(REG_DWORD, "\x06"), 0, 1},
    };
    // Quadrille's plain names, and Plummet's lettered ones.
    const CStatsPolicy policies[] = {CStatsPolicy::Quadrille(), CStatsPolicy::Plummet()};
    for (const CStatsPolicy& policy : policies)
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(policy.letterRule ? "lettered: " : "plain: ") + Describe(c.raw));
            Clear();
            CStatsStore store = Store(policy);
            char player[CStatsStore::NameSize], all[CStatsStore::NameSize];
            store.CounterName(player, "GamesStarted", CStatsStore::ScopePlayer);
            store.CounterName(all, "GamesStarted", CStatsStore::ScopeAll);
            // The player's counter and the one for all players get the same value, since one game
            // start has to raise both.
            Put(player, c.raw);
            Put(all, c.raw);
            EXPECT_EQ(c.read, store.ReadCounter("GamesStarted", CStatsStore::ScopePlayer));
            EXPECT_EQ(c.read, store.ReadView(0).started);
            store.CountGameStarted();
            EXPECT_EQ(c.afterStart, Number(player));
            EXPECT_EQ(c.afterStart, Number(all));
        }
}

TEST_F(StoredStats, ListEntriesWithBadValuesAreEmptyOrCappedAndTheListStaysInBounds)
{
    struct Case
    {
        // Initials and score are judged separately: a bad score leaves the entry in place with an
        // empty score text, and bad initials leave a score that still ranks.
        Raw initials;
        Raw score;
        // The entry exists (its initials read as a player's).
        int exists;
        // The score as listed, and as ranked (a missing one ranks as 0).
        const char* listed;
        int rankedAs;
    };
    // The listed score is four characters wide and capped at 9999, while ranking uses the full
    // number. Lowercase zpq does not read as a player. The number 0x004d494b has the bytes of KIM
    // and a zero, but is no text.
    const Case cases[] = {
        {Text("KIM"), Dword(250), 1, " 250", 250},
        {Text("KIM"), Dword(INT_MAX), 1, "9999", INT_MAX},
        {Text("KIM"), Dword(-250), 1, "", 0},
        {Text("KIM"), Text("250"), 1, "", 0},
        {Text("KIM"), Bytes(REG_BINARY, std::string("\xfa\0\0\0", 4)), 1, "", 0},
        {Text("KIM"), Missing(), 1, "", 0},
        {Text("ABCDEFG"), Dword(250), 1, " 250", 250},
        {Text("ABCDEFGH"), Dword(250), 0, " 250", 250},
        {Text(kHuge), Dword(250), 0, " 250", 250},
        {Dword(0x004d494b), Dword(250), 0, " 250", 250},
        {Bytes(REG_BINARY, std::string("KIM\0", 4)), Dword(250), 0, " 250", 250},
        {Text("zpq"), Dword(250), 0, " 250", 250},
        {Missing(), Dword(250), 0, " 250", 250},
    };
    for (int mode : {CStatsStore::TopAll, CStatsStore::LastPlayer})
        for (const Case& c : cases)
        {
            SCOPED_TRACE("mode " + std::to_string(mode) + ": initials " + Describe(c.initials) + ", score " +
                         Describe(c.score));
            Clear();
            CStatsStore store = Store();
            Put(Name(store, true, mode, 0).c_str(), c.initials);
            Put(Name(store, false, mode, 0).c_str(), c.score);
            EXPECT_EQ(c.exists, store.EntryExists(mode, 0));
            char score[CStatsStore::TextSize], initials[CStatsStore::InitialsSize + 8];
            // The eight bytes after InitialsSize are a guard; ListLineTexts may fill just the part
            // before them.
            std::memset(initials, '#', sizeof initials);
            store.ListLineTexts(mode, 0, score, initials);
            EXPECT_STREQ(c.listed, score);
            EXPECT_EQ(std::string(8, '#'), std::string(initials + CStatsStore::InitialsSize, 8));
            EXPECT_LE(std::strlen(initials), 7u);
            // With a single entry stored, a new score of 100 comes second (rank 1) behind 250 and
            // first (rank 0) when the entry ranks as 0.
            EXPECT_EQ(c.rankedAs > 100 ? 1 : 0, store.FindListRank(mode, 100));
        }
}

TEST_F(StoredStats, AGameEndOverGarbageWritesSoundListsAndLeavesValuesPastTheirEndAlone)
{
    CStatsStore store = Store();
    // Every list name holds something bad, in turn; the eleventh entries
    // and an entry 0 hold good-looking values no list may take up.
    const Raw bad[] = {Text("300"), Dword(-5), Bytes(REG_BINARY, kHuge), Text(kHuge), Dword(INT_MAX)};
    // k runs on over initials and scores, so both kinds of name meet all five bad values. The
    // first entry gets the text 300 and -5; the fifth gets the huge text as its initials and
    // INT_MAX as its score.
    int k = 0;
    for (int mode = CStatsStore::TopAll; mode <= CStatsStore::LastPlayer; ++mode)
        for (int i = 0; i < CStatsStore::ListLength; ++i)
        {
            Put(Name(store, true, mode, i).c_str(), bad[k++ % 5]);
            Put(Name(store, false, mode, i).c_str(), bad[k++ % 5]);
        }
    for (const char* name : {"TSI11All", "TS11All", "TSI0All", "TS0All", "ABCLSI11", "ABCLS11"})
        Put(name, std::string(name).find("SI") != std::string::npos ? Text("OLD") : Dword(9000));
    // Stored as text, 12 is not a count. If it were taken up, the finished games would become 13
    // and the average would move away from 300.
    for (const char* name : {"ABCGamesFinished", "GamesFinishedAll", "ABCAverageScore", "RemainderAll"})
        Put(name, Text("12"));

    // Starts below the ranks the checks accept, so an output that was not written fails them.
    int rankAll = -2, rankPlayer = -2;
    store.RecordGameEnd(300, 0, &rankAll, &rankPlayer);
    // The exact place is left open, because an INT_MAX score in the old list still ranks above
    // 300.
    EXPECT_GE(rankAll, 0);
    EXPECT_LE(rankAll, 9);
    EXPECT_GE(rankPlayer, 0);
    EXPECT_LE(rankPlayer, 9);
    EXPECT_EQ(1, Number("ABCGamesFinished"));
    EXPECT_EQ(1, Number("GamesFinishedAll"));
    EXPECT_EQ(300, Number("ABCAverageScore")) << "the first finished game is the average";
    EXPECT_EQ(0, Number("RemainderAll"));

    // The game is in each list once, with its score.
    for (int mode = CStatsStore::TopAll; mode <= CStatsStore::LastPlayer; ++mode)
    {
        SCOPED_TRACE("mode " + std::to_string(mode));
        int mine = 0;
        for (int i = 0; i < CStatsStore::ListLength; ++i)
        {
            char score[CStatsStore::TextSize], initials[CStatsStore::InitialsSize];
            store.ListLineTexts(mode, i, score, initials);
            if (std::strcmp(initials, "ABC") == 0)
            {
                ++mine;
                EXPECT_STREQ(" 300", score) << i;
            }
        }
        // A count of 1 catches both a game left out and one entered twice.
        EXPECT_EQ(1, mine);
    }
    // Still 9000: recording the game has not changed a score outside the lists' range.
    for (const char* name : {"TS11All", "TS0All", "ABCLS11"})
        EXPECT_EQ(9000, Number(name)) << name;
}

TEST_F(StoredStats, LevelStatisticsCountOnlySolvedLevelsOfTheirRangeAndListedPlayers)
{
    struct Case
    {
        Raw raw;
        // At most 1, because level 7 is the one level stored inside the counted range. A stored
        // INT_MAX also counts once: a positive number marks a solved level and is not added up.
        int solved;
    };
    const Case cases[] = {
        {Dword(1), 1},
        {Dword(INT_MAX), 1},
        {Dword(0), 0},
        {Dword(-1), 0},
        {Dword(INT_MIN), 0},
        {Text("1"), 0},
        {Bytes(REG_BINARY, std::string("\x01\0\0\0", 4)), 0},
        {Missing(), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Describe(c.raw));
        Clear();
        CStatsStore store = Store(CStatsPolicy::Snarl());
        char name[CStatsStore::NameSize];
        store.SolvedValueName(name, "ABC", 7);
        Put(name, c.raw);
        // Levels past the counted range stay out of every count.
        store.SolvedValueName(name, "ABC", 50);
        Put(name, Dword(1));
        // A level number below zero is written by hand as well; it must stay out just as level 50
        // does.
        Put("ABCLA-1", Dword(1));
        EXPECT_EQ(c.solved, store.CountSolvedLevels("ABC"));
    }

    // The player list ends at its first slot that does not read as a player.
    struct Slot
    {
        Raw raw;
        // True when this value must stop the walk through the player list, hiding the players
        // behind it.
        bool ends;
    };
    const Slot slots[] = {
        {Text("KIM"), false},
        {Text("ABCDEFG"), false},
        {Text("zpq"), true},
        {Text("ABCDEFGH"), true},
        {Text(kHuge), true},
        {Dword(0x004d494b), true},
        {Bytes(REG_BINARY, "KIM"), true},
        {Missing(), true},
    };
    for (const Slot& s : slots)
    {
        SCOPED_TRACE(Describe(s.raw));
        Clear();
        CStatsStore store = Store(CStatsPolicy::Snarl());
        // ZOE has solved one level and MAX, two slots later, has solved two. If slot 1 ends the
        // list, MAX is not reached: the best is ZOE with 1 level and a best score of 1000. If slot
        // 1 reads as a player, MAX wins with 2 levels and 2000.
        Put("InitsA0", Text("ZOE"));
        Put("ZOELA1", Dword(1));
        Put("InitsA1", s.raw);
        Put("InitsA2", Text("MAX"));
        Put("MAXLA1", Dword(1));
        Put("MAXLA2", Dword(1));
        char best[CStatsStore::InitialsSize + 8];
        std::memset(best, '#', sizeof best);
        const int count = store.FindBestPlayer(best);
        EXPECT_EQ(s.ends ? 1 : 2, count);
        EXPECT_STREQ(s.ends ? "ZOE" : "MAX", best);
        EXPECT_EQ(std::string(8, '#'), std::string(best + CStatsStore::InitialsSize, 8));
        EXPECT_EQ(s.ends ? 1000 : 2000, store.ResetBestScore());
    }
}

// ---- the asset folder -----------------------------------------------------------------

int AnswerBox(HWND, const char*, const char*, UINT)
{
    return IDOK;
}

int dialogsShown = 0;

BOOL CancelDialog(OPENFILENAMEA*)
{
    // Returning FALSE is how the file dialog reports a cancel; the count shows how often the
    // program asked.
    ++dialogsShown;
    return FALSE;
}

TEST_F(StoredValues, AnAssetFolderThatDoesNotFitReadsAsTheDefaultFolder)
{
    struct Case
    {
        Raw raw;
        // The folder read; null: the default one.
        const char* dir;
    };
    const std::string fits(255, 'd');
    // An empty text is a valid folder and stays empty, unlike a missing value. 0x003a43 has the
    // bytes of C: followed by zeros, but a number is not taken as a path.
    const Case cases[] = {
        {Missing(), nullptr},
        {Text("C:\\games\\kestrova\\"), "C:\\games\\kestrova\\"},
        {Text(fits), fits.c_str()},
        {Text(std::string(256, 'd')), nullptr},
        {Bytes(REG_SZ, std::string(256, 'd')), nullptr},
        {Text(kHuge), nullptr},
        {Dword(0x003a43), nullptr},
        {Bytes(REG_BINARY, "C:\\games\\"), nullptr},
        {Bytes(REG_MULTI_SZ, std::string("C:\\\0\0", 5)), nullptr},
        {Text(""), ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Describe(c.raw));
        Put("mmpath", c.raw);
        const CFilePath path = GetAssetPath("kestrovaassets.mm", ".\\default\\");
        EXPECT_STREQ(c.dir ? c.dir : ".\\default\\", path.dir);
        EXPECT_STREQ("kestrovaassets.mm", path.name);
    }

    // A folder too long for a path: the open fails, the user is asked, and a
    // cancel gives up cleanly.
    MMessageDialog::SetBoxFunction(&AnswerBox);
    MOpenDialog::SetDialogFunction(&CancelDialog);
    dialogsShown = 0;
    // The folder is read in full, but with the 18-character file name it makes 273 characters,
    // past the 260 of MAX_PATH, so the file cannot be opened there.
    Put("mmpath", Text(fits));
    CFileMM file;
    EXPECT_EQ(6, OpenAssetFile(&file, "kestrovamissing.mm", nullptr, ".\\"));
    EXPECT_EQ(1, dialogsShown);
    EXPECT_FALSE(file.IsOpen());
    // The hooks are global, so they must not stay set for later tests.
    MMessageDialog::SetBoxFunction(nullptr);
    MOpenDialog::SetDialogFunction(nullptr);
}
// ---- the whole program over bad values --------------------------------------------

class BadValuesProgram : public programtest::ProgramFixture
{
protected:
    BadValuesProgram() : ProgramFixture("Quadrille") {}
    void Put(const char* key, const char* name, const Raw& raw) { PutRaw(ConfigPath(key), name, raw); }
    ASceneMain* Menu() const { return dynamic_cast<ASceneMain*>(Scene()); }
    // The waits use this because the menu can still be fading in or lie under another scene, such
    // as the options.
    bool MenuOnTop() const { return Menu() && Menu()->IsFadeInDone() && CScene::GetTop() == Menu(); }
};

// Runs the program from its start through the options and one roll, with bad values under two
// keys. Kestrova holds the front end's settings and Quadrille the game's, and each part must
// correct its own when it reads them and write sound ones back.
TEST_F(BadValuesProgram, TheMenuItsOptionsAndAGameRunOverThemAndWriteSoundValues)
{
    // The front end's values (the window mode stays windowed: the test's
    // display cannot go full screen).
    Put("Kestrova", "Music", Dword(5000));
    Put("Kestrova", "SFX", Text("loud"));
    Put("Kestrova", "Difficulty", Dword(-7));
    Put("Kestrova", "Players", Dword(99));
    Put("Kestrova", "ShowHints", Bytes(REG_BINARY, std::string("\x02\0\0\0", 4)));
    Put("Kestrova", "Initials", Text(kLong));
    Put("Kestrova", "mmpath", Dword(12));
    // The game's options, statistics, lists and best score.
    Put("Quadrille", "Music", Dword(-40));
    Put("Quadrille", "Players", Dword(0));
    Put("Quadrille", "Initials", Dword(0x00434241));
    Put("Quadrille", "DiceMoveMode", Dword(77));
    Put("Quadrille", "ShowColMarkers", Text("yes"));
    Put("Quadrille", "BestScore", Dword(-500));
    Put("Quadrille", "GamesStartedAll", Dword(-5));
    Put("Quadrille", "???GamesStarted", Text("3"));
    Put("Quadrille", "TSI1All", Dword(0x41414141));
    Put("Quadrille", "TS1All", Text("900"));
    Put("Quadrille", "LSI1All", Text(kHuge));
    Put("Quadrille", "LS1All", Dword(INT_MAX));

    ASSERT_EQ(1, app->Init()) << LastMessageBox();
    ASSERT_TRUE(RunUntil([&] { return MenuOnTop(); }, 100)) << "the menu did not open";
    EXPECT_EQ(1, app->GetOptions()->Players);

    // The front end's options show the limited volume and save sound values.
    Key('O');
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<ASceneOptionsKestrova*>(CScene::GetTop()) != nullptr; }, 300));
    ASceneOptionsKestrova* options = dynamic_cast<ASceneOptionsKestrova*>(CScene::GetTop());
    ASSERT_TRUE(RunUntil([&] { return options->IsFadeInDone() != 0; }));
    // The stored 5000 was limited to 100 on loading, so the slider has to stand where 100 puts it.
    EXPECT_EQ(ASceneOptionsKestrova::SliderFromMusic(100), options->pSliderMusic->GetValue());
    Key(VK_RETURN);
    ASSERT_TRUE(RunUntil([&] { return MenuOnTop(); }, 300)) << "the options did not close";
    // Closing the options has written corrected values over the bad ones: 5000 is limited to 100,
    // while the text loud, -7 and 99 give 100, 1 and 1.
    EXPECT_EQ(100, ReadDword("Music", "Kestrova"));
    EXPECT_EQ(100, ReadDword("SFX", "Kestrova"));
    EXPECT_EQ(1, ReadDword("Difficulty", "Kestrova"));
    EXPECT_EQ(1, ReadDword("Players", "Kestrova"));
    // This 2 is the default for a value that is no number, not the 2 in the stored bytes.
    EXPECT_EQ(2, ReadDword("ShowHints", "Kestrova"));
    EXPECT_EQ(0, ReadDword("Fullscreen", "Kestrova"));
    EXPECT_EQ("", ReadString("Initials", "Kestrova"));

    // The game opens and plays; what it writes is sound.
    Key('A');
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<AGameQuadrille*>(Scene()) != nullptr; }, 300));
    AGameQuadrille* game = dynamic_cast<AGameQuadrille*>(Scene());
    // The roll key is sent after the intro is over and the roll button exists and is visible.
    ASSERT_TRUE(RunUntil([&] { return !game->intro && game->pRoll && !game->pRoll->IsHidden(); }));
    ASSERT_NE(nullptr, game->GetStatus()->bestScore);
    EXPECT_EQ(0, game->GetStatus()->bestScore->GetValue()) << "a negative best score reads as none";
    // The game's own -40 is limited to -1; the 100 of the front end does not carry over.
    EXPECT_EQ(-1, app->GetOptions()->Music);
    Key(VK_RETURN);
    ASSERT_TRUE(RunUntil([&] { return game->IsCurrentRowLanded() && !game->IsCurrentRowRolling(); }));
    EXPECT_EQ(1, game->GetRollCount());
    EXPECT_EQ("???", ReadString("Initials"));
    // The text 3 and the -5 both counted as 0, so one started game makes each counter 1.
    EXPECT_EQ(1, ReadDword("???GamesStarted"));
    EXPECT_EQ(1, ReadDword("GamesStartedAll"));
    Key(VK_ESCAPE);
    Key('Y');
    ASSERT_TRUE(RunUntil([&] { return MenuOnTop(); }, 300)) << "the game did not go back to the menu";
    EXPECT_EQ("", LastMessageBox());
}
} // namespace
