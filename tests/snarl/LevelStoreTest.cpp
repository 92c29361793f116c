// Game 6's level statistics: the value names, started and finished levels,
// the solved marks and their count, the player list, and the two variants
// kept apart.
#include "Snarl/ASceneStatsSnarl.h"

#include "SnarlStoreFixture.h"

#include <string>

using namespace snarlstore;

namespace
{
using LevelStoreTest = SnarlStoreTest;
using S = ASceneStatsSnarl;

// The two variants under test. Value names built for kA carry the letter A and those for kB the
// letter B, so a store entry shows which variant wrote it.
const char* const kA = ASceneStatsSnarl::kRing;
const char* const kB = ASceneStatsSnarl::kChain;

// Pins the exact text of the names, because the later tests read and write the store by literal
// names such as "ABCLA7".
TEST_F(LevelStoreTest, ValueNamesCarryTheInitialsAndTheVariantLetter)
{
    // Most of the name makers take no initials and use the current ones, so these must be set
    // first. SolvedValueName is the exception: its row passes "XY" and gets "XYLA49" although the
    // player is ABC.
    SetInitials("ABC");
    struct
    {
        // The makers differ in their parameters, so each row wraps one in a lambda without
        // captures, which converts to this plain function pointer. The lambdas return a
        // std::string because their buffer is gone once they return.
        std::string (*make)(const char* variant);
        const char* ring;
        const char* chain;
    } cases[] = {
        {[](const char* v) {
             char n[S::NameSize];
             S::PlayerSolvedValueName(n, 7, v);
             return std::string(n);
         },
         "ABCLA7", "ABCLB7"},
        {[](const char* v) {
             char n[S::NameSize];
             S::SolvedValueName(n, "XY", 49, v);
             return std::string(n);
         },
         "XYLA49", "XYLB49"},
        {[](const char* v) {
             char n[S::NameSize];
             S::PlayerListValueName(n, 0, v);
             return std::string(n);
         },
         "InitsA0", "InitsB0"},
        {[](const char* v) {
             char n[S::NameSize];
             // The middle argument picks the counter: 0 names the current player's own, 1 the
             // total over all players, where "All" stands in the name and the initials are left
             // out.
             S::LevelsStartedValueName(n, 0, v);
             return std::string(n);
         },
         "ABCLevelsStartedA", "ABCLevelsStartedB"},
        {[](const char* v) {
             char n[S::NameSize];
             S::LevelsStartedValueName(n, 1, v);
             return std::string(n);
         },
         "LevelsStartedAllA", "LevelsStartedAllB"},
        {[](const char* v) {
             char n[S::NameSize];
             S::LevelsFinishedValueName(n, 0, v);
             return std::string(n);
         },
         "ABCLevelsFinishedA", "ABCLevelsFinishedB"},
        {[](const char* v) {
             char n[S::NameSize];
             S::LevelsFinishedValueName(n, 1, v);
             return std::string(n);
         },
         "LevelsFinishedAllA", "LevelsFinishedAllB"},
        {[](const char* v) {
             char n[S::NameSize];
             S::BestScoreValueName(n, v);
             return std::string(n);
         },
         "BestScoreA", "BestScoreB"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.ring, c.make(kA));
        EXPECT_EQ(c.chain, c.make(kB));
    }
    // The ring variant is the default.
    char n[S::NameSize];
    S::PlayerSolvedValueName(n, 3);
    EXPECT_STREQ("ABCLA3", n);
}

// A start does three things at once: it raises the player's counter, raises the total, and puts
// the player on the list unless already there.
TEST_F(LevelStoreTest, StartingCountsAndListsThePlayerOnce)
{
    SetInitials("ABC");
    S::CountLevelStarted();
    S::CountLevelStarted();
    EXPECT_EQ(2, Value("ABCLevelsStartedA"));
    EXPECT_EQ(2, Value("LevelsStartedAllA"));
    EXPECT_EQ("ABC", Text("InitsA0"));
    // The fixture's Text gives "-" for a value that is not stored, so this shows that the second
    // start took no further slot.
    EXPECT_EQ("-", Text("InitsA1"));

    SetInitials("XYZ");
    S::CountLevelStarted();
    EXPECT_EQ(1, Value("XYZLevelsStartedA"));
    // The total goes on over both players, 2 starts by ABC and 1 by XYZ, while XYZ's own counter
    // begins at 1.
    EXPECT_EQ(3, Value("LevelsStartedAllA"));
    EXPECT_EQ("XYZ", Text("InitsA1")) << "a second player goes to the first empty slot";
    // Value gives -2 for a value that is not stored. The chain total is therefore missing, not
    // merely 0.
    EXPECT_EQ(-2, Value("LevelsStartedAllB"));
}

TEST_F(LevelStoreTest, AddingWalksToTheFirstEmptySlotAndStopsAtTheInitials)
{
    SetInitials("KIM");
    struct
    {
        const char* what;
        // Entry k is the text of slot k. In the "gap" row "zpq" counts as an empty slot, so the
        // walk ends at slot 1, KIM is written there, and the KIM in slot 2 is never reached and
        // stays as a second copy.
        std::vector<const char*> before;
        std::vector<const char*> after;
    } cases[] = {
        {"empty list", {}, {"KIM"}},
        {"listed first", {"KIM", "ABC"}, {"KIM", "ABC"}},
        {"listed later", {"ABC", "KIM"}, {"ABC", "KIM"}},
        {"appended", {"ABC", "XYZ"}, {"ABC", "XYZ", "KIM"}},
        // A slot after the gap is not part of the list.
        {"gap", {"ABC", "zpq", "KIM"}, {"ABC", "KIM", "KIM"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The rows share one store, so the slots of the row before must go first. Four are enough:
        // the longest list has three entries and the slot behind it is checked too.
        for (int k = 0; k < 4; ++k)
            Delete(("InitsA" + std::to_string(k)).c_str());
        for (size_t k = 0; k < c.before.size(); ++k)
            WriteText(("InitsA" + std::to_string(k)).c_str(), c.before[k]);
        S::AddPlayerToList();
        for (size_t k = 0; k < c.after.size(); ++k)
            EXPECT_EQ(c.after[k], Text(("InitsA" + std::to_string(k)).c_str())) << k;
        // The slot behind the expected list must still be missing, which shows that no second
        // entry was appended.
        EXPECT_EQ("-", Text(("InitsA" + std::to_string(c.after.size())).c_str()));
    }
}

TEST_F(LevelStoreTest, FinishingTwiceCountsTwiceAndSolvesOnce)
{
    SetInitials("ABC");
    // The second argument says whether the level was solved. Both finished counters rise on each
    // call, but the level's mark is set to 1 and not added to, so it is still 1 after the second
    // call.
    S::RecordLevelFinished(7, 1);
    S::RecordLevelFinished(7, 1);
    EXPECT_EQ(2, Value("ABCLevelsFinishedA"));
    EXPECT_EQ(2, Value("LevelsFinishedAllA"));
    EXPECT_EQ(1, Value("ABCLA7"));
    EXPECT_TRUE(S::IsLevelSolved(7));
    EXPECT_EQ(1, S::CountSolvedLevels("ABC"));

    // Finished without solving (a puzzle in place of level 0).
    S::RecordLevelFinished(0, 0);
    EXPECT_EQ(3, Value("ABCLevelsFinishedA"));
    // An unsolved finish leaves the mark unwritten; a stored 0 would read as 0 here, not -2.
    EXPECT_EQ(-2, Value("ABCLA0"));
    EXPECT_FALSE(S::IsLevelSolved(0));
    EXPECT_EQ(-2, Value("ABCLevelsStartedA")) << "finishing starts nothing";
    EXPECT_EQ("-", Text("InitsA0")) << "only a start lists the player";
}

TEST_F(LevelStoreTest, SolvedLevelsAreCountedOverZeroTo49)
{
    SetInitials("ABC");
    struct
    {
        const char* name;
        int value;
    } stored[] = {
        {"ABCLA0", 1}, {"ABCLA24", 1}, {"ABCLA49", 3}, // counted
        {"ABCLA50", 1}, {"ABCLA-1", 1},                 // outside the range
        {"ABCLA5", 0},  {"ABCLA6", -4},                 // not above 0
        {"ABCLB8", 1},  {"XYZLA9", 1},                  // another variant or player
    };
    for (const auto& s : stored)
        Write(s.name, s.value);
    // Levels 0, 24 and 49 count. Level 49 holds 3 but still adds only one, since levels are
    // counted and not their values summed.
    EXPECT_EQ(3, S::CountSolvedLevels("ABC"));
    EXPECT_EQ(1, S::CountSolvedLevels("ABC", kB));
    EXPECT_EQ(1, S::CountSolvedLevels("XYZ"));
    EXPECT_EQ(0, S::CountSolvedLevels("KIM"));
    EXPECT_TRUE(S::IsLevelSolved(24));
    EXPECT_FALSE(S::IsLevelSolved(5));
    // The two readers differ on negative values: level 6 holds -4, so it is solved here but was
    // left out of the count above, which takes only values above 0.
    EXPECT_TRUE(S::IsLevelSolved(6)) << "any value but 0 marks the level";
    EXPECT_FALSE(S::IsLevelSolved(8));
    EXPECT_TRUE(S::IsLevelSolved(8, kB));
    // A value of the wrong type reads as not solved.
    WriteText("ABCLA1", "1");
    EXPECT_FALSE(S::IsLevelSolved(1));
    EXPECT_EQ(3, S::CountSolvedLevels("ABC"));
}

TEST_F(LevelStoreTest, TheVariantsNeverSeeEachOthersValues)
{
    SetInitials("ABC");
    S::CountLevelStarted(kB);
    S::RecordLevelFinished(2, 1, kB);
    // Comparing the whole store also catches a stray write under a ring name. Texts appear in
    // quotes and numbers without, and "Initials" has no variant letter because both variants share
    // it.
    const std::map<std::string, std::string> chain = {
        {"Initials", "\"ABC\""},        {"ABCLevelsStartedB", "1"}, {"LevelsStartedAllB", "1"},
        {"ABCLevelsFinishedB", "1"},    {"LevelsFinishedAllB", "1"}, {"ABCLB2", "1"},
        {"InitsB0", "\"ABC\""},
    };
    EXPECT_EQ(chain, AllValues());
    EXPECT_FALSE(S::IsLevelSolved(2));
    EXPECT_EQ(0, S::CountSolvedLevels("ABC"));
    EXPECT_EQ(1, S::CountSolvedLevels("ABC", kB));
}

TEST_F(LevelStoreTest, RemovingAPlayerAndCompactingMovesTheOthersUp)
{
    WriteText("InitsA0", "ABC");
    WriteText("InitsA1", "XYZ");
    WriteText("InitsA2", "KIM");
    SetInitials("ABC");
    // Starts at -1 so that the 0 expected below can only come from the call.
    int index = -1;
    S::RemovePlayerFromList(&index);
    EXPECT_EQ(0, index);
    // Removing leaves a gap and reports its slot; compacting takes that slot and moves the later
    // entries up. The calls belong together in this order, because a list with a gap ends at the
    // gap for whoever walks it.
    S::CompactPlayerList(index);
    EXPECT_EQ("XYZ", Text("InitsA0"));
    EXPECT_EQ("KIM", Text("InitsA1"));
    EXPECT_EQ("-", Text("InitsA2"));

    // Not listed: the slot after the first empty one, and nothing deleted.
    SetInitials("MAX");
    S::RemovePlayerFromList(&index);
    // Slots 0 and 1 are taken and slot 2 is the first empty one, so the index is 3. Compacting
    // from there finds nothing to move and the list stays whole.
    EXPECT_EQ(3, index);
    S::CompactPlayerList(index);
    EXPECT_EQ("XYZ", Text("InitsA0"));
    EXPECT_EQ("KIM", Text("InitsA1"));
}

TEST_F(LevelStoreTest, TheBestPlayerHasTheMostSolvedLevelsAndTheEarlierKeepsATie)
{
    // The "x" shows that an empty list clears the buffer and does not leave it as it was.
    char best[S::InitialsSize] = "x";
    EXPECT_EQ(0, S::FindBestPlayer(best));
    EXPECT_STREQ("", best);
    WriteText("InitsA0", "ABC");
    WriteText("InitsA1", "XYZ");
    WriteText("InitsA2", "KIM");
    Write("XYZLA1", 1);
    Write("XYZLA2", 1);
    Write("KIMLA3", 1);
    Write("KIMLA4", 1);
    Write("ABCLB1", 1);
    // ABC has 0 solved ring levels, XYZ and KIM 2 each. A later player must have more to take
    // over, so XYZ stays. ABC's only mark belongs to the chain variant and does not help here.
    EXPECT_EQ(2, S::FindBestPlayer(best));
    EXPECT_STREQ("XYZ", best);
    // Candidates come from the list and not from the marks: ABCLB1 is stored, but without an
    // "InitsB" entry nobody is looked at.
    EXPECT_EQ(0, S::FindBestPlayer(best, kB)) << "the chain list is empty";
}
} // namespace
