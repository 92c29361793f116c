// The level-data file the build makes: the entries the front end opens and
// game 6 reads, laid out as its line reader takes them.
#include "CFileIFF.h"
#include "CFileMM.h"
#include "CFilePath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The next line that is not a comment ('#' or a blank first).
std::string DataLine(CFileMM& file)
{
    char line[256];
    // Running out of lines yields an empty string, which the tests use to notice a chunk that ends
    // too early.
    do
    {
        if (file.ReadTextLine(line) == 0)
            return std::string();
    } while (line[0] == '#' || line[0] == ' ');
    return line;
}

// Takes the next line as it stands, so a board row beginning with a blank or '#' is not skipped as
// a comment.
std::string PlainLine(CFileMM& file)
{
    char line[256];
    file.ReadTextLine(line);
    return line;
}

bool IsRingCode(char c)
{
    return (c >= 'A' && c <= 'X') || (c >= '0' && c <= '5');
}

class DataFileTest : public ::testing::Test
{
protected:
    // The path is relative, so the tests must run from the folder that holds the data file.
    void SetUp() override { ASSERT_EQ(0, file.Open(CFilePath(".\\", "kestrovadata00.mm"), 2)); }

    // Enters the next chunk, which must be a 'file' chunk.
    void EnterFileChunk()
    {
        CChunkHeader header;
        file.Descend(&header);
        ASSERT_EQ(ChunkIdFile, header.id);
    }
    // The first chunk of an entry holds its level count. Leaving it with Ascend puts the file at
    // the first level's chunk, ready for EnterFileChunk. A missing or non-numeric count becomes 0,
    // which the callers reject.
    int EnterEntry(int entry)
    {
        file.SeekEntry(entry);
        EnterFileChunk();
        const int count = std::atoi(DataLine(file).c_str());
        file.Ascend();
        return count;
    }

    CFileMM file;
};

TEST_F(DataFileTest, RingLevelsHoldTwoBoardsOf25Codes)
{
    // Entries 0 and 2 are read by these tests, so at least three must exist.
    ASSERT_GE(file.entryCount, 3);
    const int count = EnterEntry(0);
    ASSERT_GE(count, 1);
    ASSERT_LE(count, 25);
    for (int level = 0; level < count; ++level)
    {
        SCOPED_TRACE(level);
        EnterFileChunk();
        std::vector<std::string> lines;
        for (int i = 0; i < 25; ++i)
            lines.push_back(DataLine(file));
        // Fields 10 and 11 give a 5 by 5 board, which matches the 25 codes required of each board
        // line.
        EXPECT_EQ("5", lines[10]);
        EXPECT_EQ("5", lines[11]);
        EXPECT_LE(lines[4].size(), 31u);
        EXPECT_LE(lines[5].size(), 63u);
        for (const std::string& board : {lines[22], lines[23]})
        {
            ASSERT_EQ(25u, board.size()) << board;
            for (char c : board)
                EXPECT_TRUE(IsRingCode(c)) << board;
        }
        EXPECT_FALSE(lines[24].empty()) << "the closing line is inside the chunk";
        file.Ascend();
    }
}

TEST_F(DataFileTest, ChainLevelsHoldOneOpenChainOverTheirWindow)
{
    const int count = EnterEntry(2);
    ASSERT_GE(count, 1);
    ASSERT_LE(count, 25);
    for (int level = 0; level < count; ++level)
    {
        SCOPED_TRACE(level);
        EnterFileChunk();
        std::vector<std::string> fields;
        for (int i = 0; i < 25; ++i)
            fields.push_back(DataLine(file));
        const int rows = std::atoi(fields[10].c_str());
        const int cols = std::atoi(fields[11].c_str());
        ASSERT_GE(rows, 1);
        ASSERT_LE(rows, 6);
        ASSERT_GE(cols, 1);
        ASSERT_LE(cols, 6);
        std::vector<std::string> target, start;
        // The first row of a board may follow comment lines, so DataLine finds it; the remaining
        // rows come directly after it.
        target.push_back(DataLine(file));
        for (int r = 1; r < rows; ++r)
            target.push_back(PlainLine(file));
        start.push_back(DataLine(file));
        for (int r = 1; r < rows; ++r)
            start.push_back(PlainLine(file));
        EXPECT_FALSE(DataLine(file).empty());

        int ends = 0;
        for (int r = 0; r < rows; ++r)
        {
            // Each cell takes two characters, so a board of 3 columns has rows of 6.
            ASSERT_EQ(static_cast<size_t>(2 * cols), target[r].size()) << target[r];
            ASSERT_EQ(static_cast<size_t>(2 * cols), start[r].size()) << start[r];
            for (int c = 0; c < cols; ++c)
            {
                // The second character of a cell is its link digit: column 2 has it at index 5.
                // Digits 0 to 3 count as chain ends, and the whole target board must have exactly
                // two.
                const char link = target[r][2 * c + 1];
                EXPECT_TRUE(link >= '0' && link <= '9') << target[r];
                ends += link <= '3';
            }
        }
        EXPECT_EQ(2, ends) << "one open chain has two ends";
        file.Ascend();
    }
}
} // namespace
