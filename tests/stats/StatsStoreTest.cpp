// The statistics store against an in-memory registry: the names of every
// game's policy, the lists and their ranks, the averages, the player reset,
// the display texts, and what bad stored values turn into.
#include "FakeStatsRegistry.h"

#include "CStatsPolicy.h"
#include "CStatsStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Entries = std::vector<std::pair<std::string, int>>;

// Every test gets its own empty registry. Stores made within one test share it, so one store sees
// what another has written.
class StatsStoreTest : public ::testing::Test
{
protected:
    // The defaults describe the common case: Quadrille's plain names without a letter, for player
    // ABC.
    CStatsStore Store(const CStatsPolicy& policy = CStatsPolicy::Quadrille(), const char* initials = "ABC",
                      int difficulty = 1)
    {
        return CStatsStore(policy, registry, initials, difficulty);
    }

    // This helper and the two after it ask the store for the name instead of spelling it out, so
    // the same test code also works for policies that add a letter.
    static std::string ScoreName(const CStatsStore& store, int mode, int i)
    {
        char name[CStatsStore::NameSize];
        store.ScoreValueName(name, mode, i);
        return name;
    }
    static std::string InitialsName(const CStatsStore& store, int mode, int i)
    {
        char name[CStatsStore::NameSize];
        store.InitialsValueName(name, mode, i);
        return name;
    }
    static std::string Counter(const CStatsStore& store, const char* base, int scope)
    {
        char name[CStatsStore::NameSize];
        store.CounterName(name, base, scope);
        return name;
    }

    // The list of the mode holds these entries from its first one on.
    void Fill(const CStatsStore& store, int mode, const Entries& entries)
    {
        // Slots after the last given entry keep what they held; clear the registry first when a
        // shorter list has to replace a longer one. The values are set without counting, so write
        // counts show only what the store does.
        for (size_t i = 0; i < entries.size(); ++i)
        {
            registry.SetText(InitialsName(store, mode, static_cast<int>(i)), entries[i].first);
            registry.SetDword(ScoreName(store, mode, static_cast<int>(i)), entries[i].second);
        }
    }
    // The existing entries of the list, in order; a hole shows as "_".
    Entries List(const CStatsStore& store, int mode)
    {
        Entries entries;
        for (int i = 0; i < CStatsStore::ListLength; ++i)
        {
            const std::string initials = registry.Text(InitialsName(store, mode, i));
            const int score = registry.Number(ScoreName(store, mode, i));
            // Only a slot with neither initials nor score is passed over; one with just half an
            // entry is kept, with "_" or -99 for the missing half. The result does not tell where
            // the wholly missing slots were.
            if (initials == "-" && score == -99)
                continue;
            entries.push_back({initials == "-" ? "_" : initials, score});
        }
        return entries;
    }
    void SetCounters(const CStatsStore& store, const char* base, int player, int all)
    {
        // Both scopes are set together because a game end and a reset work on the player's value
        // and the all-players value side by side.
        registry.SetDword(Counter(store, base, CStatsStore::ScopePlayer), player);
        registry.SetDword(Counter(store, base, CStatsStore::ScopeAll), all);
    }

    FakeStatsRegistry registry;
};

// ---- names --------------------------------------------------------------------------

struct NameCase
{
    const char* game;
    CStatsPolicy policy;
    const char* initials;
    int difficulty;
    // "counter", "list", "best", "player", "solved"
    const char* kind;
    const char* base;
    // The meaning depends on kind: a scope for "counter", a list for "score" and "initials", a
    // place in the player list for "player" and a level for "solved".
    int a;
    // The position in the list, counted from 0; used by "score" and "initials" only.
    int b;
    const char* expected;
};

std::string NameOf(CStatsStore& store, const NameCase& c)
{
    // The "?" shows up in the comparison when no branch matched or the store left the buffer
    // alone. A refused name is expected to be empty, which is different from untouched.
    char out[CStatsStore::NameSize] = "?";
    const std::string kind = c.kind;
    if (kind == "counter")
        store.CounterName(out, c.base, c.a);
    else if (kind == "score")
        store.ScoreValueName(out, c.a, c.b);
    else if (kind == "initials")
        store.InitialsValueName(out, c.a, c.b);
    else if (kind == "best")
        store.BestScoreValueName(out);
    else if (kind == "player")
        store.PlayerListValueName(out, c.a);
    else if (kind == "solved")
        store.SolvedValueName(out, c.base, c.a);
    return out;
}

TEST_F(StatsStoreTest, EveryGameNamesItsValuesByItsPolicy)
{
    // The policies differ in whether names end in a letter and in how it is chosen: none for
    // Quadrille, Nonesuch and Crevasse, by Difficulty for Plummet and Glissade, and fixed for
    // Snarl (A) and Tether (B).
    const CStatsPolicy q = CStatsPolicy::Quadrille(), p = CStatsPolicy::Plummet(), g = CStatsPolicy::Glissade();
    const CStatsPolicy c = CStatsPolicy::Crevasse(), n = CStatsPolicy::Nonesuch();
    const CStatsPolicy s = CStatsPolicy::Snarl(), t = CStatsPolicy::Tether();
    const int P = CStatsStore::ScopePlayer, A = CStatsStore::ScopeAll;
    // A player's name starts with the initials, one for all players carries "All", and a letter
    // comes last. List positions are stored counted from 1: Plummet at Difficulty 0 turns position
    // 2 of the all-players top ten into "TSI" + "3" + "All" + "A". Levels and player-list places
    // keep counting from 0, as in "ABCLA7" and "InitsA0".
    const NameCase cases[] = {
        {"Quadrille", q, "ABC", 1, "counter", "GamesStarted", P, 0, "ABCGamesStarted"},
        {"Quadrille", q, "ABC", 0, "counter", "GamesFinished", A, 0, "GamesFinishedAll"},
        {"Quadrille", q, "ABC", 1, "counter", "AverageScore", A, 0, "AverageScoreAll"},
        {"Quadrille", q, "ABC", 1, "counter", "Remainder", P, 0, "ABCRemainder"},
        {"Quadrille", q, "ABC", 1, "score", nullptr, CStatsStore::TopAll, 0, "TS1All"},
        {"Quadrille", q, "ABC", 1, "initials", nullptr, CStatsStore::TopAll, 2, "TSI3All"},
        {"Quadrille", q, "ABC", 1, "score", nullptr, CStatsStore::LastAll, 9, "LS10All"},
        {"Quadrille", q, "ABC", 1, "score", nullptr, CStatsStore::TopPlayer, 4, "ABCTS5"},
        {"Quadrille", q, "ABC", 1, "initials", nullptr, CStatsStore::LastPlayer, 9, "ABCLSI10"},
        {"Quadrille", q, "ABC", 0, "best", nullptr, 0, 0, "BestScore"},
        {"Quadrille", q, "ABCDEFG", 1, "counter", "GamesFinished", P, 0, "ABCDEFGGamesFinished"},
        {"Quadrille", q, "ABCDEFG", 1, "initials", nullptr, CStatsStore::LastPlayer, 9, "ABCDEFGLSI10"},
        // Names past the lists are never made.
        {"Quadrille", q, "ABC", 1, "score", nullptr, CStatsStore::TopAll, 10, ""},
        {"Quadrille", q, "ABC", 1, "score", nullptr, CStatsStore::TopAll, -1, ""},
        {"Quadrille", q, "ABC", 1, "initials", nullptr, 4, 0, ""},
        {"Nonesuch", n, "ABC", 1, "score", nullptr, CStatsStore::LastPlayer, 0, "ABCLS1"},
        {"Crevasse", c, "ABC", 1, "counter", "GamesWon", P, 0, "ABCGamesWon"},
        {"Crevasse", c, "ABC", 2, "counter", "GamesWon", A, 0, "GamesWonAll"},
        {"Crevasse", c, "ABC", 2, "best", nullptr, 0, 0, "BestScore"},
        {"Plummet", p, "ABC", 0, "counter", "GamesStarted", P, 0, "ABCGamesStartedA"},
        {"Plummet", p, "ABC", 0, "counter", "GamesStarted", A, 0, "GamesStartedAllA"},
        {"Plummet", p, "ABC", 0, "score", nullptr, CStatsStore::TopPlayer, 0, "ABCTS1A"},
        {"Plummet", p, "ABC", 0, "initials", nullptr, CStatsStore::TopAll, 2, "TSI3AllA"},
        {"Plummet", p, "ABC", 1, "counter", "GamesFinished", A, 0, "GamesFinishedAllB"},
        {"Plummet", p, "ABC", 1, "initials", nullptr, CStatsStore::LastPlayer, 9, "ABCLSI10B"},
        {"Plummet", p, "ABC", 0, "counter", "GamesWon", P, 0, "ABCGamesWonA"},
        {"Plummet", p, "ABC", 0, "counter", "GamesWon", A, 0, "GamesWonAllA"},
        {"Plummet", p, "ABC", 0, "best", nullptr, 0, 0, "BestScoreA"},
        {"Plummet", p, "ABC", 1, "best", nullptr, 0, 0, "BestScoreB"},
        {"Glissade", g, "ABC", 0, "score", nullptr, CStatsStore::TopPlayer, 2, "ABCTS3A"},
        {"Glissade", g, "ABC", 0, "score", nullptr, CStatsStore::TopAll, 2, "TS3AllA"},
        {"Glissade", g, "ABC", 0, "initials", nullptr, CStatsStore::TopPlayer, 2, "ABCTSI3A"},
        // Difficulty 2: statistics letter "B", best-score letter "C".
        {"Glissade", g, "ABC", 2, "score", nullptr, CStatsStore::TopAll, 0, "TS1AllB"},
        {"Glissade", g, "ABC", 2, "best", nullptr, 0, 0, "BestScoreC"},
        {"Snarl", s, "ABC", 1, "counter", "LevelsStarted", P, 0, "ABCLevelsStartedA"},
        {"Snarl", s, "ABC", 1, "counter", "LevelsStarted", A, 0, "LevelsStartedAllA"},
        {"Snarl", s, "ABC", 1, "counter", "LevelsFinished", P, 0, "ABCLevelsFinishedA"},
        {"Snarl", s, "ABC", 1, "player", nullptr, 0, 0, "InitsA0"},
        {"Snarl", s, "ABC", 1, "solved", "ABC", 7, 0, "ABCLA7"},
        {"Snarl", s, "ABC", 0, "best", nullptr, 0, 0, "BestScoreA"},
        {"Tether", t, "ABC", 1, "solved", "ABC", 7, 0, "ABCLB7"},
        {"Tether", t, "ABC", 1, "player", nullptr, 0, 0, "InitsB0"},
        {"Tether", t, "XYZ", 0, "counter", "LevelsFinished", A, 0, "LevelsFinishedAllB"},
        {"Tether", t, "ABC", 2, "best", nullptr, 0, 0, "BestScoreB"},
    };
    for (const NameCase& c : cases)
    {
        // Policy, initials and Difficulty are given when a store is made, so each row needs a
        // store of its own.
        CStatsStore store(c.policy, registry, c.initials, c.difficulty);
        EXPECT_EQ(c.expected, NameOf(store, c)) << c.game << " " << c.kind << " " << c.a << " " << c.b;
    }
}

TEST_F(StatsStoreTest, PoliciesNameTheirCountersAndDisplay)
{
    struct Case
    {
        const char* game;
        CStatsPolicy policy;
        const char* started;
        // Null where the game keeps no count of won games.
        const char* won;
        // The first score that no longer fits the display: with 10000 the highest one shown is
        // 9999.
        int cap;
        int showWon;
    };
    const Case cases[] = {
        {"Quadrille", CStatsPolicy::Quadrille(), "GamesStarted", nullptr, 10000, 0},
        {"Nonesuch", CStatsPolicy::Nonesuch(), "GamesStarted", nullptr, 10000, 0},
        {"Crevasse", CStatsPolicy::Crevasse(), "GamesStarted", "GamesWon", 10000, 1},
        {"Plummet", CStatsPolicy::Plummet(), "GamesStarted", "GamesWon", 100000, 1},
        {"Glissade", CStatsPolicy::Glissade(), "GamesStarted", "GamesWon", 100000, 1},
        {"Snarl", CStatsPolicy::Snarl(), "LevelsStarted", nullptr, 10000, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.game);
        EXPECT_STREQ(c.started, c.policy.started);
        // Compares presence first, so that a won counter appearing in or vanishing from a policy
        // fails too; the name is compared only where there is one.
        EXPECT_EQ(c.won == nullptr, c.policy.won == nullptr);
        if (c.won)
        {
            EXPECT_STREQ(c.won, c.policy.won);
        }
        EXPECT_EQ(c.cap, c.policy.displayCap);
        EXPECT_EQ(c.showWon, c.policy.showWon);
        // These initials stand for an empty slot in every policy listed, so the list code can
        // treat them alike.
        EXPECT_STREQ("zpq", c.policy.emptyInitials);
    }
    EXPECT_STREQ("LevelsFinished", CStatsPolicy::Tether().finished);
    // The levels are numbered 0 to 49.
    EXPECT_EQ(50, CStatsPolicy::Tether().levels.length);
}

// ---- ranks and lists ------------------------------------------------------------------

TEST_F(StatsStoreTest, RankIsTheFirstLowerEntryAndTiesGoBelow)
{
    CStatsStore store = Store();
    Fill(store, CStatsStore::TopAll, {{"XYZ", 500}, {"KIM", 300}, {"MAX", 300}, {"XYZ", 100}});
    // The scores stand around each stored value. 300 goes below both entries of 300, to position
    // 3; 100 and 1 are below everything and take the first free position, 4. A 0 gets no rank
    // although there is room.
    const std::pair<int, int> cases[] = {{600, 0}, {501, 0}, {500, 1}, {301, 1}, {300, 3},
                                         {101, 3}, {100, 4}, {1, 4},   {0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, store.FindListRank(CStatsStore::TopAll, c.first)) << c.first;

    Fill(store, CStatsStore::TopPlayer,
         {{"ABC", 900}, {"ABC", 800}, {"ABC", 700}, {"ABC", 600}, {"ABC", 500}, {"ABC", 400}, {"ABC", 300},
          {"ABC", 200}, {"ABC", 150}, {"ABC", 100}});
    // Position 10 would be needed for a tie with the tenth entry, and the list ends at 9.
    EXPECT_EQ(-1, store.FindListRank(CStatsStore::TopPlayer, 100)) << "a full list keeps its tenth on a tie";
    EXPECT_EQ(9, store.FindListRank(CStatsStore::TopPlayer, 101));

    int rankAll = 7, rankPlayer = 7;
    // 300 ties in both lists: it goes below the two others at position 3 for all players, and
    // below the player's own 300 at position 7.
    store.RecordGameEnd(300, 0, &rankAll, &rankPlayer);
    EXPECT_EQ(3, rankAll);
    EXPECT_EQ(7, rankPlayer);
    const Entries all = {{"XYZ", 500}, {"KIM", 300}, {"MAX", 300}, {"ABC", 300}, {"XYZ", 100}};
    EXPECT_EQ(all, List(store, CStatsStore::TopAll));
    const Entries player = {{"ABC", 900}, {"ABC", 800}, {"ABC", 700}, {"ABC", 600}, {"ABC", 500},
                            {"ABC", 400}, {"ABC", 300}, {"ABC", 300}, {"ABC", 200}, {"ABC", 150}};
    EXPECT_EQ(player, List(store, CStatsStore::TopPlayer)) << "the tenth fell off";
}

TEST_F(StatsStoreTest, FirstGameLeadsThePlayersListButTheAllPlayersListOnlyWhenItBeatsTheBest)
{
    // 200 only ties with the best of all players and goes below it; 201 beats it. The player's own
    // list is empty in both cases, so either score leads there.
    for (const auto& c : std::vector<std::pair<int, int>>{{200, 1}, {201, 0}})
    {
        SCOPED_TRACE(c.first);
        // Without this the second round would find the finished game of the first, and IsFirstGame
        // would be 0.
        registry.values.clear();
        CStatsStore store = Store();
        Fill(store, CStatsStore::TopAll, {{"XYZ", 200}});
        EXPECT_EQ(1, store.IsFirstGame());
        int rankAll = 7, rankPlayer = 7;
        store.RecordGameEnd(c.first, 0, &rankAll, &rankPlayer);
        EXPECT_EQ(c.second, rankAll);
        EXPECT_EQ(0, rankPlayer);
        // The game end has counted a finished game, and that is what ends the first-game state.
        EXPECT_EQ(0, store.IsFirstGame());
    }
}

TEST_F(StatsStoreTest, AZeroEntersOnlyTheLastTenLists)
{
    CStatsStore store = Store();
    int rankAll = 7, rankPlayer = 7;
    store.RecordGameEnd(0, 0, &rankAll, &rankPlayer);
    EXPECT_EQ(-1, rankAll);
    EXPECT_EQ(-1, rankPlayer);
    EXPECT_TRUE(List(store, CStatsStore::TopAll).empty());
    EXPECT_TRUE(List(store, CStatsStore::TopPlayer).empty());
    const Entries last = {{"ABC", 0}};
    // A 0 is a valid entry here, unlike a missing score, so the slot has to exist with both its
    // halves.
    EXPECT_EQ(last, List(store, CStatsStore::LastAll));
    EXPECT_EQ(last, List(store, CStatsStore::LastPlayer));
    EXPECT_EQ(1, registry.Number("ABCGamesFinished"));
    EXPECT_EQ(1, registry.Number("GamesFinishedAll"));
    // No top-ten score to sum: the mean of one game of 0.
    EXPECT_EQ(0, registry.Number("ABCAverageScore"));
    EXPECT_EQ(0, registry.Number("RemainderAll"));
}

TEST_F(StatsStoreTest, GameEndWritesEachValueOnce)
{
    CStatsStore store = Store();
    store.CountGameStarted();
    int rankAll = 0, rankPlayer = 0;
    store.RecordGameEnd(420, 0, &rankAll, &rankPlayer);
    // Two counters for the start, two for the finish, a score and initials in four lists, and an
    // average with remainder for each of the two scopes: 2 + 2 + 8 + 4 = 16.
    for (const char* name : {"ABCGamesStarted", "GamesStartedAll", "ABCGamesFinished", "GamesFinishedAll", "TS1All",
                             "TSI1All", "ABCTS1", "ABCTSI1", "LS1All", "LSI1All", "ABCLS1", "ABCLSI1",
                             "ABCAverageScore", "ABCRemainder", "AverageScoreAll", "RemainderAll"})
        EXPECT_EQ(1, registry.Writes(name)) << name;
    // The total catches writes under names that the loop does not ask for.
    EXPECT_EQ(16, registry.TotalWrites()) << "nothing else, and no won count in Quadrille";
    EXPECT_EQ(420, registry.Number("TS1All"));
    EXPECT_EQ("ABC", registry.Text("LSI1All"));
    EXPECT_EQ(420, registry.Number("AverageScoreAll"));
}

TEST_F(StatsStoreTest, LastTenAreNewestFirstAndTheEleventhPushesTheOldestOut)
{
    CStatsStore store = Store();
    // The scores rise from 10 to 110, so the first game is both the oldest and the lowest. It
    // drops out of the last ten and of the top ten alike, and both lists end up with the same
    // order.
    for (int game = 1; game <= 11; ++game)
        store.RecordGameEnd(game * 10, 0, nullptr, nullptr);
    const Entries last = {{"ABC", 110}, {"ABC", 100}, {"ABC", 90}, {"ABC", 80}, {"ABC", 70},
                          {"ABC", 60},  {"ABC", 50},  {"ABC", 40}, {"ABC", 30}, {"ABC", 20}};
    EXPECT_EQ(last, List(store, CStatsStore::LastPlayer));
    EXPECT_EQ(last, List(store, CStatsStore::TopAll)) << "the ten best, best first";
    // The entry that falls off the end must not be written past the tenth slot.
    EXPECT_FALSE(registry.Has("TS11All"));
    EXPECT_FALSE(registry.Has("LS11"));
}

TEST_F(StatsStoreTest, AveragesAreExactUpToTenGamesAndRunningFromTheEleventh)
{
    struct Case
    {
        const char* what;
        // The game being recorded is counted before the average is made, so the divisor is one
        // more than this.
        int finished; // before the game
        int average;
        int remainder;
        Entries top;
        int score;
        int newAverage;
        int newRemainder;
    };
    // Eleventh game: 10 x 100 + 3 + 150 = 1153, over 11 gives 104, remainder 9. Third game: the
    // stored average is not used; 200 + 100 + 50 = 350 over 3 gives 116, remainder 2. First game:
    // 77 over 1. The remainder keeps the running sum exact although the average is a whole number.
    const Case cases[] = {
        {"eleventh game", 10, 100, 3, {}, 150, 104, 9},
        {"third game: sum of the top ten", 2, 0, 0, {{"ABC", 200}, {"ABC", 100}}, 50, 116, 2},
        {"first game", 0, 0, 0, {}, 77, 77, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        registry.values.clear();
        CStatsStore store = Store();
        // The player and all players get the same start values, so one expected result serves for
        // both scopes.
        SetCounters(store, "GamesFinished", c.finished, c.finished);
        SetCounters(store, "AverageScore", c.average, c.average);
        SetCounters(store, "Remainder", c.remainder, c.remainder);
        Fill(store, CStatsStore::TopAll, c.top);
        Fill(store, CStatsStore::TopPlayer, c.top);
        store.RecordGameEnd(c.score, 0, nullptr, nullptr);
        // Player names put the initials in front and all-players names put "All" behind; the
        // format places the base name accordingly.
        for (const char* who : {"ABC%s", "%sAll"})
        {
            char average[32], remainder[32];
            std::snprintf(average, sizeof average, who, "AverageScore");
            std::snprintf(remainder, sizeof remainder, who, "Remainder");
            EXPECT_EQ(c.newAverage, registry.Number(average)) << average;
            EXPECT_EQ(c.newRemainder, registry.Number(remainder)) << remainder;
        }
    }
}

TEST_F(StatsStoreTest, WonGamesCountOnlyWhereThePolicyHasThemAndUnderTheLetter)
{
    // Difficulty 0 gives the letter A in Plummet.
    CStatsStore plummet = Store(CStatsPolicy::Plummet(), "ABC", 0);
    plummet.RecordGameEnd(900, 1, nullptr, nullptr);
    // A lost game: it raises the finished count to 2 but leaves the won count at 1.
    plummet.RecordGameEnd(800, 0, nullptr, nullptr);
    EXPECT_EQ(1, registry.Number("ABCGamesWonA"));
    EXPECT_EQ(1, registry.Number("GamesWonAllA"));
    EXPECT_EQ(2, registry.Number("GamesFinishedAllA"));
    EXPECT_EQ(900, registry.Number("TS1AllA"));
    // Looks through everything that was written, so a name made without its letter is found
    // wherever it comes from. The value's own spelling is needed here, since the map's keys are in
    // lower case.
    for (const auto& value : registry.values)
        EXPECT_EQ('A', value.second.name.back()) << value.second.name << ": nothing without the letter";

    registry.values.clear();
    // The game is reported as won, yet Quadrille's policy has no counter for it, so the flag has
    // no effect.
    Store().RecordGameEnd(500, 1, nullptr, nullptr);
    EXPECT_FALSE(registry.Has("ABCGamesWon")) << "Quadrille keeps no won count";
    Store(CStatsPolicy::Crevasse()).RecordGameEnd(500, 1, nullptr, nullptr);
    EXPECT_EQ(1, registry.Number("GamesWonAll"));
}

TEST_F(StatsStoreTest, ZpqInitialsMarkAnEmptySlot)
{
    CStatsStore store = Store();
    Fill(store, CStatsStore::TopAll, {{"zpq", 900}, {"XYZ", 400}});
    // The initials decide, not the score: the slot counts as empty although 900 is stored in it.
    EXPECT_EQ(0, store.EntryExists(CStatsStore::TopAll, 0));
    EXPECT_EQ(1, store.EntryExists(CStatsStore::TopAll, 1));
    EXPECT_EQ(0, store.EntryExists(CStatsStore::TopAll, 2)) << "a missing one reads zpq";

    // Buffers of the sizes the store expects; it writes the score and the initials of one line
    // into them.
    char score[CStatsStore::TextSize], initials[CStatsStore::InitialsSize];
    store.ListLineTexts(CStatsStore::TopAll, 0, score, initials);
    EXPECT_STREQ("", initials);

    // The empty slot is not copied down by a shift ...
    store.ShiftListDown(CStatsStore::TopAll, 0);
    const Entries shifted = {{"zpq", 900}, {"XYZ", 400}, {"XYZ", 400}};
    EXPECT_EQ(shifted, List(store, CStatsStore::TopAll));
    // ... and compacting moves the entries up over it.
    registry.values.clear();
    Fill(store, CStatsStore::TopAll, {{"zpq", 900}, {"XYZ", 400}, {"KIM", 300}});
    // The slots left over at the end are deleted, otherwise KIM would still be listed a second
    // time in the third slot.
    store.CompactList(CStatsStore::TopAll);
    const Entries compacted = {{"XYZ", 400}, {"KIM", 300}};
    EXPECT_EQ(compacted, List(store, CStatsStore::TopAll));
}

// ---- player reset ---------------------------------------------------------------------

TEST_F(StatsStoreTest, ResetTakesThePlayerOutOfTheAllPlayersValues)
{
    CStatsStore store = Store();
    // The player's value comes first, then that of all players, which includes the player's share.
    SetCounters(store, "GamesStarted", 3, 7);
    SetCounters(store, "GamesFinished", 2, 4);
    SetCounters(store, "AverageScore", 150, 100);
    SetCounters(store, "Remainder", 1, 3);
    // The player's entries alternate with those of XYZ, so the reset has to take out single
    // entries and close the gaps, not just cut off an end.
    Fill(store, CStatsStore::TopAll, {{"ABC", 200}, {"XYZ", 150}, {"ABC", 100}, {"XYZ", 50}});
    Fill(store, CStatsStore::LastAll, {{"XYZ", 50}, {"ABC", 100}, {"XYZ", 150}, {"ABC", 200}});
    Fill(store, CStatsStore::TopPlayer, {{"ABC", 200}, {"ABC", 100}});
    Fill(store, CStatsStore::LastPlayer, {{"ABC", 100}, {"ABC", 200}});
    // This best score belongs to the player being reset and has to give way to the 150 of XYZ.
    registry.SetDword("BestScore", 200);

    EXPECT_EQ(150, store.ResetPlayerStats(0));

    // 4 x 100 + 3 - (2 x 150 + 1) = 102 over the two other games.
    EXPECT_EQ(51, registry.Number("AverageScoreAll"));
    EXPECT_EQ(0, registry.Number("RemainderAll"));
    EXPECT_EQ(2, registry.Number("GamesFinishedAll"));
    // Seven starts less the player's three.
    EXPECT_EQ(4, registry.Number("GamesStartedAll"));
    // This one stays as a written 0, while the player's other counters are deleted.
    EXPECT_EQ(0, registry.Number("ABCGamesStarted"));
    for (const char* gone : {"ABCGamesFinished", "ABCAverageScore", "ABCRemainder"})
        EXPECT_FALSE(registry.Has(gone)) << gone;
    const Entries top = {{"XYZ", 150}, {"XYZ", 50}};
    const Entries last = {{"XYZ", 50}, {"XYZ", 150}};
    // The remaining entries keep their order and move up to the front.
    EXPECT_EQ(top, List(store, CStatsStore::TopAll));
    EXPECT_EQ(last, List(store, CStatsStore::LastAll));
    EXPECT_TRUE(List(store, CStatsStore::TopPlayer).empty());
    EXPECT_TRUE(List(store, CStatsStore::LastPlayer).empty());
    EXPECT_EQ(150, registry.Number("BestScore"));
}

TEST_F(StatsStoreTest, ResetCases)
{
    struct Case
    {
        const char* what;
        int finP, finA, startedP, startedA;
        // 1 when the player's game is still running: its start is put back into both start counts
        // after the reset.
        int running;
        Entries top;
        // -99: deleted
        int averageAll;
        int finishedAll;
        int startedAll;
        int startedPlayer;
        int best;
    };
    // First row: the player has more games than all players together, so the differences stop at
    // 0. Second: 6 - 4 = 2 starts stay. Third: the same with the running game put back, 6 - 4 + 1
    // = 3. Fourth: 4 x 100 - 1 x 100 = 300 over the three other games gives 100, and 4 - 1 + 1 = 4
    // starts.
    const Case cases[] = {
        {"player has more finished games than all players", 5, 3, 5, 5, 0, {}, -99, 0, 0, 0, 0},
        {"player has all finished games", 3, 3, 4, 6, 0, {{"XYZ", 70}}, -99, 0, 2, 0, 70},
        {"a game is running", 3, 3, 4, 6, 1, {{"ABC", 90}, {"XYZ", 70}}, -99, 0, 3, 1, 70},
        {"others' games stay", 1, 4, 1, 4, 1, {{"ABC", 90}}, 100, 3, 4, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        registry.values.clear();
        CStatsStore store = Store();
        SetCounters(store, "GamesFinished", c.finP, c.finA);
        SetCounters(store, "GamesStarted", c.startedP, c.startedA);
        // The remainders are not stored here and count as 0, which keeps the sums round.
        SetCounters(store, "AverageScore", 100, 100);
        Fill(store, CStatsStore::TopAll, c.top);
        EXPECT_EQ(c.best, store.ResetPlayerStats(c.running));
        EXPECT_EQ(c.averageAll, registry.Number("AverageScoreAll"));
        // Average and remainder go together: with no finished game left, both are deleted, since
        // there is nothing to divide by.
        EXPECT_EQ(c.averageAll == -99, !registry.Has("RemainderAll"));
        EXPECT_EQ(c.finishedAll, registry.Number("GamesFinishedAll"));
        EXPECT_EQ(c.startedAll, registry.Number("GamesStartedAll"));
        EXPECT_EQ(c.startedPlayer, registry.Number("ABCGamesStarted"));
        EXPECT_EQ(c.best, registry.Number("BestScore")) << "0 when the list is empty";
    }
}

TEST_F(StatsStoreTest, ResetOfALetteredGameTouchesOnlyItsLetterAndWritesItsBestScoreName)
{
    // Two stores of the same player that differ only in Difficulty, and so in their letter, on the
    // same registry.
    CStatsStore plummetA = Store(CStatsPolicy::Plummet(), "ABC", 0);
    CStatsStore plummetB = Store(CStatsPolicy::Plummet(), "ABC", 1);
    SetCounters(plummetA, "GamesWon", 2, 5);
    SetCounters(plummetB, "GamesWon", 1, 4);
    Fill(plummetA, CStatsStore::TopAll, {{"ABC", 900}, {"XYZ", 800}});
    Fill(plummetB, CStatsStore::TopAll, {{"ABC", 990}});
    // The player's 900 leaves the A list, so the 800 of XYZ is the best one left.
    EXPECT_EQ(800, plummetA.ResetPlayerStats(0));
    // Five won games less the player's two.
    EXPECT_EQ(3, registry.Number("GamesWonAllA"));
    EXPECT_FALSE(registry.Has("ABCGamesWonA"));
    EXPECT_EQ(800, registry.Number("BestScoreA"));
    // From here the B values are checked to be just as they were set up, although the player is
    // the same.
    EXPECT_EQ(1, registry.Number("ABCGamesWonB"));
    EXPECT_EQ(4, registry.Number("GamesWonAllB"));
    EXPECT_EQ(990, registry.Number("TS1AllB"));
    // A best score written without its letter would belong to no Difficulty.
    EXPECT_FALSE(registry.Has("BestScore"));

    // Glissade at Difficulty 2: "BestScoreC" from the "B" list.
    CStatsStore glissade = Store(CStatsPolicy::Glissade(), "XYZ", 2);
    // Names carry no game, so this store finds the 990 left in the B list by the Plummet part
    // above. It belongs to ABC, and resetting XYZ does not remove it.
    EXPECT_EQ(990, glissade.ResetPlayerStats(0));
    EXPECT_EQ(990, registry.Number("BestScoreC"));
}

TEST_F(StatsStoreTest, LevelGamesTakeTheirBestScoreFromTheBestListedPlayer)
{
    CStatsStore snarl = Store(CStatsPolicy::Snarl());
    char best[CStatsStore::InitialsSize] = "?";
    // Without a listed player the result is 0 and the name is emptied, replacing the "?" put there
    // before.
    EXPECT_EQ(0, snarl.FindBestPlayer(best));
    EXPECT_STREQ("", best);

    registry.SetText("InitsA0", "ABC");
    registry.SetText("InitsA1", "XYZ");
    registry.SetText("InitsA2", "KIM");
    registry.SetText("InitsA4", "MAX"); // after the empty slot: not listed
    // ABC has two solved levels, XYZ three including the last possible one, 49, and KIM three. MAX
    // has four and would win if the search went on past the empty place.
    for (const char* solved : {"ABCLA0", "ABCLA3", "XYZLA1", "XYZLA2", "XYZLA49", "KIMLA5", "KIMLA6", "KIMLA7",
                               "MAXLA1", "MAXLA2", "MAXLA3", "MAXLA4"})
        registry.SetDword(solved, 1);
    registry.SetDword("KIMLA50", 1); // past the counted levels
    // A level counts by its value, not by being there: a stored 0 is unsolved.
    registry.SetDword("KIMLA8", 0);
    registry.SetDword("XYZLB9", 1); // the other variant
    EXPECT_EQ(2, snarl.CountSolvedLevels("ABC"));
    EXPECT_EQ(3, snarl.CountSolvedLevels("XYZ"));
    EXPECT_EQ(3, snarl.CountSolvedLevels("KIM"));
    EXPECT_EQ(3, snarl.FindBestPlayer(best));
    EXPECT_STREQ("XYZ", best) << "the earlier player keeps a tie";
    // Three solved levels at 1000 points each.
    EXPECT_EQ(3000, snarl.WriteResetBestScore());
    EXPECT_EQ(3000, registry.Number("BestScoreA"));

    CStatsStore tether = Store(CStatsPolicy::Tether());
    // Tether looks at its own B names. XYZ has a solved level there, but no "InitsB0" lists a
    // player, so there is nobody to count for.
    EXPECT_EQ(0, tether.WriteResetBestScore()) << "the chain variant has no listed player";
    EXPECT_EQ(0, registry.Number("BestScoreB"));
}

// ---- display --------------------------------------------------------------------------

TEST_F(StatsStoreTest, ListedScoresAreRightAlignedAndCapped)
{
    struct Case
    {
        int score;
        const char* quadrille;
        const char* plummet;
    };
    // A score below zero gives no text at all, while 0 is a real score. Both games pad to four
    // places; the cap alone differs, so 10000 becomes 9999 in Quadrille and stays as it is in
    // Plummet until 100000.
    const Case cases[] = {
        {-1, "", ""},
        {0, "   0", "   0"},
        {7, "   7", "   7"},
        {42, "  42", "  42"},
        {999, " 999", " 999"},
        {1234, "1234", "1234"},
        {9999, "9999", "9999"},
        {10000, "9999", "10000"},
        {12345, "9999", "12345"},
        {99999, "9999", "99999"},
        {100000, "9999", "99999"},
        {INT_MAX, "9999", "99999"},
    };
    CStatsStore quadrille = Store();
    CStatsStore plummet = Store(CStatsPolicy::Plummet());
    for (const Case& c : cases)
    {
        // One buffer serves both games, so the longest text, five digits and the ending zero, must
        // fit.
        char text[CStatsStore::TextSize];
        quadrille.FormatScore(text, c.score);
        EXPECT_STREQ(c.quadrille, text) << c.score;
        plummet.FormatScore(text, c.score);
        EXPECT_STREQ(c.plummet, text) << c.score;
    }
}

TEST_F(StatsStoreTest, ViewShowsCountersAndMeansOnlyWithFinishedGames)
{
    CStatsStore store = Store();
    SetCounters(store, "GamesStarted", 2, 5);
    // The argument chooses the scope: 1 reads the player's values, 0 those of all players.
    CStatsStore::View none = store.ReadView(1);
    EXPECT_EQ(2, none.started);
    EXPECT_EQ(0, none.second);
    // Two games are started but none is finished, so the page has to hide the means instead of
    // showing 0.
    EXPECT_EQ(0, none.showMeans);

    SetCounters(store, "GamesFinished", 3, 12);
    // The player's 999 is deliberately wrong for the list below, so showing it would reveal that
    // the stored average was used too early.
    SetCounters(store, "AverageScore", 999, 321);
    Fill(store, CStatsStore::TopPlayer, {{"ABC", 300}, {"ABC", 200}, {"ABC", 101}});
    Fill(store, CStatsStore::LastPlayer, {{"ABC", 101}, {"ABC", 300}, {"ABC", 200}});
    const CStatsStore::View player = store.ReadView(1);
    EXPECT_EQ(3, player.second);
    EXPECT_EQ(1, player.showMeans);
    // (300 + 200 + 101) / 3 = 601 / 3 = 200, with the fraction dropped.
    EXPECT_EQ(200, player.average) << "up to ten games: the mean of the top ten";
    EXPECT_EQ(200, player.topMean);
    EXPECT_EQ(200, player.lastMean);

    // Nine times 100 and one 90 give 990, so a mean over ten is 99, clearly apart from the stored
    // average of 321.
    Fill(store, CStatsStore::TopAll,
         {{"A", 100}, {"B", 100}, {"C", 100}, {"D", 100}, {"E", 100}, {"F", 100}, {"G", 100}, {"H", 100}, {"I", 100},
          {"J", 90}});
    // Only two scores though twelve games are finished: (50 + 60) / 10 = 11. The divisor follows
    // the finished games, up to ten, and not the entries found.
    Fill(store, CStatsStore::LastAll, {{"A", 50}, {"B", 60}});
    const CStatsStore::View all = store.ReadView(0);
    EXPECT_EQ(5, all.started);
    EXPECT_EQ(12, all.second);
    EXPECT_EQ(321, all.average) << "more than ten games: the stored average";
    EXPECT_EQ(99, all.topMean);
    EXPECT_EQ(11, all.lastMean) << "stops at the first missing score, divides by ten";

    CStatsStore plummet = Store(CStatsPolicy::Plummet(), "ABC", 0);
    // Finished and won differ, so the number shown tells which counter was read.
    SetCounters(plummet, "GamesFinished", 4, 4);
    SetCounters(plummet, "GamesWon", 1, 1);
    EXPECT_EQ(1, plummet.ReadView(1).second) << "Plummet shows the won games";
    EXPECT_EQ(1, plummet.ReadView(1).showMeans);
}

// ---- mended faults and bad stored values ------------------------------------------------

TEST_F(StatsStoreTest, InsertRefusesPositionsOutsideTheList)
{
    CStatsStore store = Store();
    Fill(store, CStatsStore::TopAll, {{"XYZ", 100}});
    // Just past the end, further past it, and below zero; -1 is also what a search returns when a
    // score gets no rank.
    for (int pos : {10, 11, -1, INT_MIN})
    {
        EXPECT_EQ(0, store.InsertListEntry(CStatsStore::TopAll, pos, 500)) << pos;
        EXPECT_EQ(0, store.InsertListEntry(CStatsStore::LastPlayer, pos, 500)) << pos;
    }
    // Refusal has to come before anything is moved or written. The entry from Fill is set directly
    // and does not count.
    EXPECT_EQ(0, registry.TotalWrites());
    EXPECT_FALSE(registry.Has("LS1All"));
    EXPECT_FALSE(registry.Has("TS11All"));
    // The last valid position is accepted even though the slots between it and the first entry are
    // empty.
    EXPECT_EQ(1, store.InsertListEntry(CStatsStore::TopAll, 9, 500));
    EXPECT_EQ(500, registry.Number("TS10All"));
}

TEST_F(StatsStoreTest, CountersBelowZeroCountAsZeroAndNoMeanDividesByZero)
{
    CStatsStore store = Store();
    // Values like these can only come from outside the store; each one must be read as 0 before
    // any sum or division.
    SetCounters(store, "GamesFinished", -1, -7);
    SetCounters(store, "GamesStarted", -3, INT_MIN);
    SetCounters(store, "AverageScore", -50, -50);
    EXPECT_EQ(1, store.IsFirstGame());
    const CStatsStore::View view = store.ReadView(1);
    EXPECT_EQ(0, view.started);
    EXPECT_EQ(0, view.second);
    EXPECT_EQ(0, view.showMeans);

    // Nothing finished: nothing to average, nothing written.
    store.UpdateAverage(100, 1);
    store.UpdateAverage(100, 0);
    EXPECT_EQ(0, registry.TotalWrites());

    store.CountGameStarted();
    store.RecordGameEnd(120, 0, nullptr, nullptr);
    // The count goes on from 0 and not from -3, so the first start gives 1. The same holds below
    // for the finished games.
    EXPECT_EQ(1, registry.Number("ABCGamesStarted"));
    EXPECT_EQ(1, registry.Number("GamesStartedAll"));
    EXPECT_EQ(1, registry.Number("ABCGamesFinished"));
    EXPECT_EQ(1, registry.Number("GamesFinishedAll"));
    // 120 / 1: the stored -50 has no part in it.
    EXPECT_EQ(120, registry.Number("ABCAverageScore"));
    EXPECT_EQ(120, registry.Number("AverageScoreAll"));

    // The running formula with a negative stored average and remainder.
    SetCounters(store, "GamesFinished", 10, 10);
    SetCounters(store, "AverageScore", -50, 100);
    SetCounters(store, "Remainder", -9, 3);
    store.RecordGameEnd(110, 0, nullptr, nullptr);
    // The average of -50 and the remainder of -9 count as 0, which leaves 110 / 11 = 10 and no
    // remainder.
    EXPECT_EQ(10, registry.Number("ABCAverageScore"));
    EXPECT_EQ(0, registry.Number("ABCRemainder"));
    // 110 + 3 + 10 x 100 over 11.
    EXPECT_EQ(101, registry.Number("AverageScoreAll"));
    EXPECT_EQ(2, registry.Number("RemainderAll"));
}

TEST_F(StatsStoreTest, BadStoredValuesGiveDefaults)
{
    CStatsStore store = Store();
    // Huge counters do not wrap, and averaging them does not overflow.
    SetCounters(store, "GamesStarted", INT_MAX, INT_MAX);
    // The player's count still has room for one, and the count of all players has none; both must
    // end at INT_MAX.
    SetCounters(store, "GamesFinished", INT_MAX - 1, INT_MAX);
    SetCounters(store, "AverageScore", INT_MAX, INT_MAX);
    SetCounters(store, "Remainder", INT_MAX, INT_MAX);
    store.CountGameStarted();
    EXPECT_EQ(INT_MAX, registry.Number("ABCGamesStarted"));
    EXPECT_EQ(INT_MAX, registry.Number("GamesStartedAll"));
    store.RecordGameEnd(INT_MAX, 0, nullptr, nullptr);
    EXPECT_EQ(INT_MAX, registry.Number("ABCGamesFinished"));
    EXPECT_EQ(INT_MAX, registry.Number("GamesFinishedAll"));
    // An overflow in the sum of average times games would usually show as a negative result, so
    // the check is for the sign and not for an exact number.
    EXPECT_GE(registry.Number("ABCAverageScore"), 0);
    EXPECT_GE(registry.Number("AverageScoreAll"), 0);
    EXPECT_EQ(0, store.ResetPlayerStats(0)) << "the player's own best went with the reset";
    // The player's finished games equal those of all players at INT_MAX, so taking them away
    // leaves exactly 0.
    EXPECT_EQ(0, registry.Number("GamesFinishedAll"));
    EXPECT_EQ(0, registry.Number("GamesStartedAll"));

    // Huge and negative listed scores; a number where initials should be;
    // initials longer than seven letters.
    registry.values.clear();
    Fill(store, CStatsStore::TopAll,
         {{"XYZ", INT_MAX}, {"KIM", INT_MAX}, {"MAX", -5}, {"ABCDEFGH", 700}, {"ZOE", 600}});
    // Replaces the text of the fifth slot with a number; the slot's score of 600 stays.
    registry.SetDword("TSI5All", 0x00454F5A);
    char score[CStatsStore::TextSize], initials[CStatsStore::InitialsSize];
    store.ListLineTexts(CStatsStore::TopAll, 0, score, initials);
    EXPECT_STREQ("9999", score);
    store.ListLineTexts(CStatsStore::TopAll, 2, score, initials);
    EXPECT_STREQ("", score) << "a negative score is a missing one";
    // The two halves of a line are judged apart: the score is blank, but the initials are still
    // shown.
    EXPECT_STREQ("MAX", initials);
    // Slot 3 has eight letters, which do not fit the initials buffer with their ending zero; slot
    // 4 has a number. Both reads give the default, which marks an empty slot.
    for (int i : {3, 4})
    {
        EXPECT_EQ(0, store.EntryExists(CStatsStore::TopAll, i)) << i;
        store.ListLineTexts(CStatsStore::TopAll, i, score, initials);
        EXPECT_STREQ("", initials) << i;
    }
    // The first two scores are higher than 1; the third, -5, counts as 0 and is the first lower
    // one.
    EXPECT_EQ(2, store.FindListRank(CStatsStore::TopAll, 1)) << "the negative score ranks as 0";
    // Ten finished games set the divisor to ten and keep the stored average out of the picture.
    SetCounters(store, "GamesFinished", 0, 10);
    // The third score ends the sum, so 700 and 600 behind it are left out. The expectation is
    // worked out in 64 bits because twice INT_MAX does not fit in an int.
    EXPECT_EQ(2LL * INT_MAX / 10, store.ReadView(0).topMean) << "the sum stops at the missing score";

    // A negative game score counts as 0: it enters the last-ten lists only.
    registry.values.clear();
    int rankAll = 7, rankPlayer = 7;
    // Treated just like a finished game with 0 points, including the missing rank in both top
    // tens.
    store.RecordGameEnd(-40, 0, &rankAll, &rankPlayer);
    EXPECT_EQ(-1, rankAll);
    EXPECT_EQ(-1, rankPlayer);
    EXPECT_EQ(0, registry.Number("LS1All"));
    EXPECT_EQ(0, registry.Number("ABCAverageScore"));
}

TEST_F(StatsStoreTest, SevenLetterInitialsKeepTheirOwnValues)
{
    // Seven letters are the longest initials a store keeps, so its names are the longest ones too.
    CStatsStore seven = Store(CStatsPolicy::Quadrille(), "ABCDEFG");
    seven.CountGameStarted();
    seven.RecordGameEnd(345, 0, nullptr, nullptr);
    EXPECT_EQ(1, registry.Number("ABCDEFGGamesStarted"));
    EXPECT_EQ("ABCDEFG", registry.Text("TSI1All"));
    // The initials appear both in the value's name and as its text; neither may be shortened.
    EXPECT_EQ("ABCDEFG", registry.Text("ABCDEFGLSI1"));
    char score[CStatsStore::TextSize], initials[CStatsStore::InitialsSize];
    seven.ListLineTexts(CStatsStore::TopAll, 0, score, initials);
    EXPECT_STREQ(" 345", score);
    EXPECT_STREQ("ABCDEFG", initials);

    // Longer initials are cut to seven letters.
    CStatsStore eight = Store(CStatsPolicy::Quadrille(), "ABCDEFGHIJ");
    EXPECT_STREQ("ABCDEFG", eight.GetInitials());
    eight.ResetPlayerStats(0);
    // The reset looks for the shortened initials in the all-players lists. Comparing with the full
    // ten letters would leave the entry in place.
    EXPECT_FALSE(registry.Has("TSI1All")) << "the seven-letter player's entry went with the reset";
}
} // namespace
