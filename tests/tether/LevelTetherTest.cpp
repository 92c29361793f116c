// The chain levels: the chain level parser on the Part's layout and on
// malformed records, the level table's counts, and the shipped levels with
// their kept answers played through the chain model.
#include "Snarl/ALevelTether.h"
#include "Snarl/SnarlData.h"
#include "Tether/TetherRules.h"

#include "snarl/LevelFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace levelfiles;
using namespace TetherRules;

namespace
{
// A 2 x 3 chain level in the file's order: the window's numbers come before
// the play grid's, the target board before the start board.
std::vector<std::string> ChainLines()
{
    // Comment lines are entries like the others, so adding or removing one shifts the indices in
    // ChainLine. The board rows pair a die code with a link digit, while the start rows hold a
    // hexadecimal row and column for each node.
    return {
        "# a chain level", "1", "2", "3", "4", "Chain\\rone", "Steer it home", "5", "6", "40", "40",
        "# window rows, columns", "2", "3", "150", "48", "64", "330", "9", "10", " offsets", "1", "2", "44",
        "44", "7", "8", "9", "# target board", "A1B8C9", "F1E8D6", "# start cells", "555657", "676665",
        "end",
    };
}

// Places in the vector from ChainLines, counted from 0 with the comment entries included: the
// window's row count "2" is entry 12. Tests overwrite these entries to spoil one field and leave
// the rest valid.
enum ChainLine
{
    LineRows = 12,
    LineCols = 13,
    LinePlayRows = 18,
    LinePlayCols = 19,
    LineRowOffset = 21,
    LineColOffset = 22,
    LineTarget0 = 29,
    LineTarget1 = 30,
    LineStart0 = 32,
    LineStart1 = 33
};

// The first chunk holds the level count and each level follows in a chunk of its own. A given
// count replaces the true one, so the header can disagree with the chunks behind it.
Entry ChainEntry(const std::vector<std::vector<std::string>>& levels, const std::string& count = "")
{
    Entry entry = {{Text({count.empty() ? std::to_string(levels.size()) : count})}};
    for (const auto& lines : levels)
        entry.push_back({Text(lines)});
    return entry;
}

// A data file with the chain entry at 2, as the program's.
std::string LoadError(const Entry& entry, std::vector<ALevelTether>* out = nullptr)
{
    DataFile data({{{Text({"1"})}}, {{Text({"0"})}}, entry});
    CFileMM file;
    EXPECT_EQ(0, file.Open(data.Path(), 1));
    // LoadTable gets a bare pointer, so the table has room for the full MaxLevels whatever count
    // the file states. It is copied to out even when loading raised an error; "none" means that it
    // raised nothing.
    std::vector<ALevelTether> levels(SnarlData::MaxLevels);
    const std::string error = ErrorOf([&] { ALevelTether::LoadTable(file, levels.data()); });
    if (out)
        *out = levels;
    return error;
}

TEST(TetherLevelParser, ReadsThePartsLayout)
{
    std::vector<ALevelTether> levels;
    ASSERT_EQ("none", LoadError(ChainEntry({ChainLines()}), &levels));
    const ALevelTether& l = levels[0];
    EXPECT_EQ(4, l.numbers1[3]);
    // The file spells the break as a backslash and an r, and the parser turns the two into one
    // carriage return.
    EXPECT_STREQ("Chain\rone", l.title);
    EXPECT_STREQ("Steer it home", l.text2);
    EXPECT_EQ(6, l.numbers2[1]);
    EXPECT_EQ(40, l.dieWidth);
    EXPECT_EQ(40, l.dieHeight);
    EXPECT_EQ(2, l.targetRows);
    EXPECT_EQ(3, l.targetCols);
    // Positions come as y before x: 150 and 48 place the target window, 64 and 330 the play grid.
    EXPECT_EQ(150, l.targetY0);
    EXPECT_EQ(48, l.targetX0);
    EXPECT_EQ(64, l.playY0);
    EXPECT_EQ(330, l.playX0);
    EXPECT_EQ(9, l.playRows);
    EXPECT_EQ(10, l.playCols);
    EXPECT_EQ(1, l.targetRowOffset);
    EXPECT_EQ(2, l.targetColOffset);
    EXPECT_EQ(44, l.rowPitch);
    EXPECT_EQ(44, l.colPitch);
    EXPECT_EQ(9, l.numbers3[2]);
    // Short rows are filled up with '0' to 12 characters, and rows the file does not have are '0'
    // throughout.
    EXPECT_STREQ("A1B8C9000000", l.targetBoard[0]);
    EXPECT_STREQ("F1E8D6000000", l.targetBoard[1]);
    EXPECT_STREQ("000000000000", l.targetBoard[2]);
    EXPECT_STREQ("555657000000", l.startBoard[0]);
    EXPECT_STREQ("676665000000", l.startBoard[1]);
    EXPECT_STREQ("000000000000", l.startBoard[5]);

    Chain chain;
    ASSERT_EQ(1, l.MakeChain(&chain));
    EXPECT_EQ(6, chain.count);
    EXPECT_EQ(NodeIndex(0, 0), LeadNode(chain));
    // Start pairs belong to the nodes in chain order, not in board order. The chain runs right,
    // down and back left, so node (1, 0) is the sixth and takes the last pair, 65: row 6, column
    // 5.
    EXPECT_EQ(5, chain.node[NodeIndex(0, 0)].row);
    EXPECT_EQ(5, chain.node[NodeIndex(1, 0)].col);
    EXPECT_FALSE(IsChainOnTarget(chain, l.targetBoard, 2, 3, l.targetRowOffset, l.targetColOffset));
}

TEST(TetherLevelParser, CountsAndChunkIdsRaiseTheirLines)
{
    // A single valid level follows the false count, so the error comes from the count itself:
    // zero, negative, or one more than the 25 levels shipped.
    for (const char* count : {"0", "-1", "26"})
        EXPECT_EQ("Tether/AGameTether:1185", LoadError(ChainEntry({ChainLines()}, count))) << count;
    Entry header = ChainEntry({ChainLines()});
    header[0].id = ChunkIdMidi;
    EXPECT_EQ("Tether/AGameTether:1179", LoadError(header));
    Entry level = ChainEntry({ChainLines()});
    // A wrong id on a level chunk raises the same line as bad level content, while one on the
    // count chunk has a line of its own.
    level[1].id = ChunkIdAnim;
    EXPECT_EQ("Tether/AGameTether:1207", LoadError(level));
}

TEST(TetherLevelParser, MalformedLevelsRaiseTheLevelLine)
{
    // Each case changes one or two entries of a level that otherwise loads. Offset 8 is the first
    // too large either way: 8 + 2 window rows pass the 9 play rows, and 8 + 3 columns pass the 10.
    // In "links that end early" the walk from A stops at B with four cells unvisited; in "links
    // that loop" A, B, E and F form a ring. The start pair 96 names row 9 of a grid whose last row
    // is 8.
    const std::vector<std::pair<const char*, std::vector<std::pair<int, std::string>>>> cases = {
        {"no window rows", {{LineRows, "0"}}},
        {"seven window columns", {{LineCols, "7"}}},
        {"no play rows", {{LinePlayRows, "0"}}},
        {"a play grid of 17 columns", {{LinePlayCols, "17"}}},
        {"the window below the grid", {{LineRowOffset, "8"}}},
        {"the window right of the grid", {{LineColOffset, "8"}}},
        {"a window offset above the grid", {{LineRowOffset, "-1"}}},
        {"a short target row", {{LineTarget0, "A1B8C"}}},
        {"a long target row", {{LineTarget1, "F1E8D6A1"}}},
        {"a target row past 12 characters", {{LineTarget1, std::string(40, 'A')}}},
        {"a code outside the table", {{LineTarget0, "A1B8g9"}}},
        {"a link that is no digit", {{LineTarget1, "F1E8Dx"}}},
        {"a comment between target rows is a row", {{LineTarget1, "# F1E8D6"}}},
        {"links that end early", {{LineTarget0, "A1B3C2"}}},
        {"links that loop", {{LineTarget0, "A1B9C2"}, {LineTarget1, "F4E6D0"}}},
        {"a short start row", {{LineStart1, "6766"}}},
        {"a start cell that is no hexadecimal pair", {{LineStart0, "55565G"}}},
        {"a start cell twice", {{LineStart1, "676656"}}},
        {"start cells apart", {{LineStart1, "676664"}}},
        {"a start cell past the grid", {{LineStart0, "559657"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first);
        std::vector<std::string> lines = ChainLines();
        for (const auto& change : c.second)
            lines[change.first] = change.second;
        EXPECT_EQ("Tether/AGameTether:1207", LoadError(ChainEntry({lines})));
    }
}

TEST(TetherLevelParser, AChunkShortOfLinesDoesNotReadTheNextLevel)
{
    std::vector<std::string> shortLevel = ChainLines();
    // Drops the second start row and "end". The full level in the next chunk would supply lines to
    // a parser that read past the chunk's end.
    shortLevel.resize(LineStart1);
    EXPECT_EQ("Tether/AGameTether:1207", LoadError(ChainEntry({shortLevel, ChainLines()})));
}

// ---- the shipped levels ------------------------------------------------------

class ShippedChainLevels : public ShippedLevels<ALevelTether>
{
};

TEST_F(ShippedChainLevels, TwentyFiveGrowingWindowsOnOneGrid)
{
    ASSERT_EQ(25, count);
    EXPECT_EQ(3, levels[0].targetRows * levels[0].targetCols);
    EXPECT_EQ(6, levels[24].targetRows);
    EXPECT_EQ(6, levels[24].targetCols);
    for (int i = 0; i < count; ++i)
    {
        SCOPED_TRACE(i);
        const ALevelTether& l = levels[i];
        if (i > 0)
        {
            // Equal sizes are allowed, so a window may keep its cell count from one level to the
            // next but never shrink.
            EXPECT_GE(l.targetRows * l.targetCols, levels[i - 1].targetRows * levels[i - 1].targetCols);
        }
        EXPECT_EQ(levels[0].playX0, l.playX0);
        EXPECT_EQ(levels[0].playY0, l.playY0);
        EXPECT_EQ(levels[0].playRows, l.playRows);
        EXPECT_EQ(levels[0].playCols, l.playCols);
        EXPECT_EQ(levels[0].rowPitch, l.rowPitch);
        EXPECT_EQ(l.rowPitch, l.colPitch);
        EXPECT_EQ(levels[0].targetX0, l.targetX0);
        EXPECT_EQ(levels[0].targetY0, l.targetY0);

        // The link walk reaches end B over every window cell.
        Chain chain;
        ASSERT_EQ(1, l.MakeChain(&chain));
        EXPECT_EQ(l.targetRows * l.targetCols, chain.count);
        int walked = 0;
        int last = NoNode;
        // last trails n by one step, so after the loop it holds the final node, which has to be
        // end B. Comparing walked with count shows that no cell was left off the chain.
        for (int n = chain.endA; n != NoNode; n = chain.node[n].next, ++walked)
            last = n;
        EXPECT_EQ(chain.count, walked);
        EXPECT_EQ(chain.endB, last);
        EXPECT_FALSE(IsChainOnTarget(chain, l.targetBoard, l.targetRows, l.targetCols, l.targetRowOffset,
                                     l.targetColOffset));
        // Codes repeat only where the window has more cells than there are codes.
        std::set<char> codes;
        for (int r = 0; r < l.targetRows; ++r)
            for (int c = 0; c < l.targetCols; ++c)
                codes.insert(l.targetBoard[r][2 * c]);
        // The codes are A to X and a to f, 30 in all. A 2 x 3 window must therefore show 6
        // different ones and a 6 x 6 window all 30.
        EXPECT_EQ(std::min(30, l.targetRows * l.targetCols), static_cast<int>(codes.size()));
    }
}

TEST_F(ShippedChainLevels, TheKeptAnswersSolveEveryLevelUnderTheMoveRules)
{
    const auto answers = ShippedAnswers("chain");
    ASSERT_EQ(static_cast<size_t>(count), answers.size());
    for (int i = 0; i < count; ++i)
    {
        SCOPED_TRACE(i);
        const ALevelTether& l = levels[i];
        Chain chain;
        ASSERT_EQ(1, l.MakeChain(&chain));
        ASSERT_FALSE(answers[i].empty());
        for (const std::string& word : answers[i])
        {
            // An answer is a list of one-letter words: S hands the lead to the other end, L, U and
            // R are moves, and any other letter is taken as down.
            ASSERT_EQ(1u, word.size());
            const char k = word[0];
            if (k == 'S')
            {
                SwitchLead(&chain);
                continue;
            }
            const int key = k == 'L' ? KeyLeft : k == 'U' ? KeyUp : k == 'R' ? KeyRight : KeyDown;
            // A refused move returns 0 and stops the test here, so an answer cannot pass by
            // leaning on moves the rules ignore.
            ASSERT_EQ(1, MoveChain(&chain, key, l.playRows, l.playCols)) << "move " << k;
            for (int n = chain.endA; n != NoNode; n = chain.node[n].next)
                ASSERT_GE(LinkFrameOf(chain, n), 0) << "neighbours stay side by side";
        }
        EXPECT_TRUE(IsChainOnTarget(chain, l.targetBoard, l.targetRows, l.targetCols, l.targetRowOffset,
                                    l.targetColOffset));
        // On target every link shows the target's link character.
        for (int n = chain.endA; n != NoNode; n = chain.node[n].next)
            EXPECT_EQ(l.targetBoard[n / MaxCols][2 * (n % MaxCols) + 1] - '0', LinkFrameOf(chain, n));
    }
}
} // namespace
