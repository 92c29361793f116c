// The ring levels: the data-line reader, the ring level parser on the
// Part's layout and on malformed records, the level table's counts, the
// puzzle file, and the levels the build ships.
#include "Snarl/ALevelSnarl.h"
#include "Snarl/SnarlData.h"
#include "Snarl/SnarlRules.h"

#include "LevelFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace levelfiles;

namespace
{
// Both boards hold the same 25 codes, A to X and one '0'. The start is the target shifted by one
// place, so the two differ in every cell and a parser that swapped them would be caught.
const char kTarget[] = "ABCDEFGHIJKLMNOPQRSTUVWX0";
const char kStart[] = "BCDEFGHIJKLMNOPQRSTUVWX0A";

// A ring level chunk's lines; fields can be replaced by index before use.
std::vector<std::string> RingLines()
{
    // The two backslashes in the title are one character in the data, so the parser gets a
    // backslash and an r, not a carriage return. Comment lines stand at the top, between two
    // numbers and between the boards, so skipping is tested in each place.
    return {
        "# a ring level", "1", "2", "3", "4", "Ring\\rone", "Second text", "5", "6", "40", "40", "5", "5",
        "300", "50", " a comment stands before any number", "352", "470", "7", "8", "34", "34", "9", "10",
        kTarget, "# the start board", kStart, "end",
    };
}

// The index in RingLines() of each field's line.
enum RingLine
{
    // The indexes count the comment lines too: the target board is at 24 because comments stand at
    // 0 and 15. A line added to or taken out of RingLines() shifts every index after it.
    LineTitle = 5,
    LineText2 = 6,
    LineRows = 11,
    LineCols = 12,
    LineTarget = 24,
    LineStart = 26,
    LineEnd = 27
};

// Chunk 0 holds the count and chunk i + 1 holds level i. An empty count means the true number of
// levels; a given one is written as it stands, so it may disagree with the chunks that follow.
Entry RingEntry(const std::vector<std::vector<std::string>>& levels, const std::string& count = "")
{
    Entry entry = {{Text({"# level count", count.empty() ? std::to_string(levels.size()) : count})}};
    for (const auto& lines : levels)
        entry.push_back({Text(lines)});
    return entry;
}

// A data file whose only entry is the given one.
std::string LoadError(const Entry& entry, std::vector<ALevelSnarl>* out = nullptr, int* count = nullptr)
{
    // Declared before file, so it is destroyed after it: the temporary file is deleted only once
    // the reader is gone.
    DataFile data({entry});
    CFileMM file;
    EXPECT_EQ(0, file.Open(data.Path(), 1));
    // LoadTable gets a bare pointer without a size, so the table has room for MaxLevels records
    // whatever the entry's count says.
    std::vector<ALevelSnarl> levels(SnarlData::MaxLevels);
    int n = 0;
    // When LoadTable throws, the assignment never happens and n stays 0.
    const std::string error = ErrorOf([&] { n = ALevelSnarl::LoadTable(file, levels.data()); });
    if (out)
        *out = levels;
    if (count)
        *count = n;
    return error;
}

TEST(SnarlLevelParser, ReadsThePartsLayoutTargetBoardFirst)
{
    std::vector<ALevelSnarl> levels;
    int count = 0;
    std::vector<std::string> second = RingLines();
    // Two escape pairs in one title: the first must be converted and the second must stay as two
    // characters.
    second[LineTitle] = "Two\\r pairs \\r here";
    ASSERT_EQ("none", LoadError(RingEntry({RingLines(), second}), &levels, &count));
    ASSERT_EQ(2, count);
    const ALevelSnarl& l = levels[0];
    EXPECT_EQ(1, l.numbers1[0]);
    EXPECT_EQ(4, l.numbers1[3]);
    EXPECT_STREQ("Ring\rone", l.title);
    EXPECT_STREQ("Second text", l.text2);
    EXPECT_EQ(5, l.numbers2[0]);
    EXPECT_EQ(6, l.numbers2[1]);
    EXPECT_EQ(40, l.dieWidth);
    EXPECT_EQ(40, l.dieHeight);
    EXPECT_EQ(5, l.targetRows);
    EXPECT_EQ(5, l.targetCols);
    EXPECT_EQ(300, l.targetY0);
    EXPECT_EQ(50, l.targetX0);
    EXPECT_EQ(352, l.playY0);
    EXPECT_EQ(470, l.playX0);
    EXPECT_EQ(7, l.numbers3[0]);
    EXPECT_EQ(8, l.numbers3[1]);
    EXPECT_EQ(34, l.rowPitch);
    EXPECT_EQ(34, l.colPitch);
    EXPECT_EQ(9, l.numbers4[0]);
    EXPECT_EQ(10, l.numbers4[1]);
    EXPECT_STREQ(kTarget, l.targetBoard);
    EXPECT_STREQ(kStart, l.startBoard);
    // Only the first pair becomes a carriage return.
    EXPECT_STREQ("Two\r pairs \\r here", levels[1].title);
    EXPECT_EQ(0, levels[2].targetRows) << "records past the count stay as they were";
}

// The escape is applied in place and shortens the text by one character, so each case needs a
// writable array. The lone backslash checks that the terminator after it is not taken for the
// second half of a pair.
TEST(SnarlLevelParser, TitleEscapeNeedsTwoCharacters)
{
    char one[] = "\\";
    SnarlData::ApplyTitleEscape(one);
    EXPECT_STREQ("\\", one);
    char pair[] = "\\r";
    SnarlData::ApplyTitleEscape(pair);
    EXPECT_STREQ("\r", pair);
    char late[] = "ab\\rc\\r";
    SnarlData::ApplyTitleEscape(late);
    EXPECT_STREQ("ab\rc\\r", late);
}

TEST(SnarlLevelParser, OverlongTextsAreCutToTheirFields)
{
    std::vector<std::string> lines = RingLines();
    lines[LineTitle] = std::string(40, 't');
    lines[LineText2] = std::string(90, 'u');
    std::vector<ALevelSnarl> levels;
    ASSERT_EQ("none", LoadError(RingEntry({lines}), &levels));
    // 40 characters are cut to 31 and, below, 90 to 63. Comparing with a std::string reads the
    // field up to its terminator, so a cut text left without one would fail too.
    EXPECT_EQ(std::string(31, 't'), levels[0].title);
    EXPECT_EQ(std::string(63, 'u'), levels[0].text2);
    EXPECT_EQ(5, levels[0].targetRows) << "the rest of a long line is not the next field";
}

TEST(SnarlLevelParser, CountsOutsideOneTo25RaiseTheCountLine)
{
    for (const char* count : {"0", "-1", "26", "x"})
    {
        SCOPED_TRACE(count);
        // Level chunks follow; the count alone decides.
        EXPECT_EQ("Snarl/AGameSnarl:703", LoadError(RingEntry({RingLines(), RingLines()}, count)));
    }
    // The largest count accepted, to pin the limit from inside: 25 loads, while 26 above is
    // refused.
    std::vector<std::vector<std::string>> full(25, RingLines());
    int n = 0;
    EXPECT_EQ("none", LoadError(RingEntry(full), nullptr, &n));
    EXPECT_EQ(25, n);
}

TEST(SnarlLevelParser, ChunksThatAreNoFileChunksRaiseTheirLines)
{
    // The header and the level chunk are checked separately: a wrong id in chunk 0 raises 697,
    // while one in a level chunk raises 725, the same line as a malformed record.
    Entry header = RingEntry({RingLines()});
    header[0].id = ChunkIdWave;
    EXPECT_EQ("Snarl/AGameSnarl:697", LoadError(header));
    Entry level = RingEntry({RingLines()});
    level[1].id = ChunkIdRgba;
    EXPECT_EQ("Snarl/AGameSnarl:725", LoadError(level));
    // A count above the chunks there are runs out of the container.
    EXPECT_EQ("common/CFileIFF:189", LoadError(RingEntry({RingLines()}, "3")));
}

// One way to spoil a level: the line of RingLines() at this index is replaced by text, and all the
// others stay valid. The what string only names the case in a failure message.
struct Malformed
{
    const char* what;
    int line;
    std::string text;
};

TEST(SnarlLevelParser, MalformedRecordsRaiseTheLevelLine)
{
    // The wrong-code cases keep the length at 25, by dropping one code and adding another, so only
    // the code itself can be the reason for the refusal. The wrong-length cases use only valid
    // codes.
    const Malformed cases[] = {
        {"target board of 24 codes", LineTarget, std::string(kTarget).substr(1)},
        {"target board of 26 codes", LineTarget, std::string(kTarget) + "A"},
        {"start board far too long", LineStart, std::string(300, 'A')},
        {"a '6' in the start board", LineStart, std::string(kStart).substr(0, 24) + "6"},
        {"a chain code in the target board", LineTarget, "a" + std::string(kTarget).substr(1)},
        {"four rows", LineRows, "4"},
        {"six columns", LineCols, "6"},
        {"no column count", LineCols, "five"},
    };
    for (const Malformed& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = RingLines();
        lines[c.line] = c.text;
        EXPECT_EQ("Snarl/AGameSnarl:725", LoadError(RingEntry({lines})));
    }
}

TEST(SnarlLevelParser, AChunkShortOfLinesDoesNotReadTheNextLevel)
{
    std::vector<std::string> shortLevel = RingLines();
    shortLevel.resize(LineStart);
    EXPECT_EQ("Snarl/AGameSnarl:725", LoadError(RingEntry({shortLevel, RingLines()})));

    // Only the closing line missing: the level is whole.
    std::vector<std::string> noEnd = RingLines();
    noEnd.pop_back();
    std::vector<ALevelSnarl> levels;
    ASSERT_EQ("none", LoadError(RingEntry({noEnd, RingLines()}), &levels));
    EXPECT_STREQ(kStart, levels[0].startBoard);
    EXPECT_STREQ("Ring\rone", levels[1].title);
}

TEST(SnarlLevelParser, LinesEndWithCrLfOrEitherAlone)
{
    std::string text;
    const char* ends[] = {"\r", "\n", "\r\n", "\n\r\n"};
    int i = 0;
    for (const std::string& line : RingLines())
        text += line + ends[i++ % 4];
    std::vector<ALevelSnarl> levels;
    ASSERT_EQ("none", LoadError({{Text({"1"})}, {text}}, &levels));
    EXPECT_STREQ(kTarget, levels[0].targetBoard);
    EXPECT_EQ(34, levels[0].colPitch);
}

// ---- the puzzle file -------------------------------------------------------

class PuzzleFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The start board is preset to kTarget while the puzzle text carries kStart, so a read
        // that changes the record shows. The copy of sizeof kTarget bytes includes the terminator.
        std::strcpy(record.title, "data level 1");
        std::memcpy(record.startBoard, kTarget, sizeof kTarget);
    }
    int Read(const std::string& name, const std::string& bytes)
    {
        // The PlainFile constructor's stream closes before the constructor returns, so the bytes
        // are written out before the read. The file is deleted when Read returns.
        PlainFile file(name, bytes);
        return ALevelSnarl::ReadPuzzleFile(file.Path(name), &record);
    }
    void ExpectRecordKept()
    {
        EXPECT_STREQ("data level 1", record.title);
        EXPECT_STREQ(kTarget, record.startBoard);
    }
    ALevelSnarl record;
};

// What follows the first dot must be exactly puz, in lower case: kq2.b.puz gives b.puz and
// kq4.puz.txt gives puz.txt, and both are turned away.
TEST_F(PuzzleFileTest, TheNameMustHavePuzAfterItsFirstDot)
{
    const std::string puzzle = Text(RingLines());
    struct
    {
        const char* name;
        int result;
    } names[] = {
        {"kq1.puz", ALevelSnarl::PuzzleRead},
        {"kq2.b.puz", ALevelSnarl::PuzzleNotNamed},
        {"KQ3.PUZ", ALevelSnarl::PuzzleNotNamed},
        {"kq4.puz.txt", ALevelSnarl::PuzzleNotNamed},
        {"puz", ALevelSnarl::PuzzleRead}, // no dot: the whole name is compared
    };
    for (const auto& n : names)
    {
        // Resets the record by hand, since gtest calls SetUp only once per test. Without it the
        // level read from kq1.puz would still be there when kq2.b.puz is checked.
        SetUp();
        EXPECT_EQ(n.result, Read(n.name, puzzle)) << n.name;
        if (n.result == ALevelSnarl::PuzzleRead)
        {
            EXPECT_STREQ("Ring\rone", record.title) << n.name;
            EXPECT_STREQ(kStart, record.startBoard) << n.name;
        }
        else
            ExpectRecordKept();
    }
}

TEST_F(PuzzleFileTest, RefusedFilesLeaveTheRecord)
{
    const std::string puzzle = Text(RingLines());
    std::string noise(3000, '\0');
    // A fixed formula gives the same bytes on every run: 13, then 151, and so on, zero bytes among
    // them.
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919u + 13u) % 251u);
    // A complete, valid level stands at the front, so a reader that looked only at the beginning
    // would accept the file.
    std::string huge = puzzle + std::string(1024 * 1024, '#');
    // Half of the puzzle text ends inside the comment before 352, so the truncated file has
    // neither board.
    struct
    {
        const char* what;
        std::string bytes;
    } files[] = {
        {"truncated", puzzle.substr(0, puzzle.size() / 2)},
        {"1 MB", huge},
        {"random bytes", noise},
        {"empty", ""},
    };
    for (const auto& f : files)
    {
        SCOPED_TRACE(f.what);
        EXPECT_EQ(ALevelSnarl::PuzzleRefused, Read("kqbad.puz", f.bytes));
        // The record is not reset between these files, so a change made by one of them would also
        // show in the later rounds.
        ExpectRecordKept();
    }
    // A file that is not there.
    PlainFile other("kqother.puz", puzzle);
    // The object other serves only to supply the temporary folder: Path joins it with a name this
    // test never writes.
    EXPECT_EQ(ALevelSnarl::PuzzleRefused, ALevelSnarl::ReadPuzzleFile(other.Path("kqmissing.puz"), &record));
    ExpectRecordKept();
}

// ---- the shipped levels ------------------------------------------------------

class ShippedRingLevels : public ShippedLevels<ALevelSnarl>
{
};

TEST_F(ShippedRingLevels, TwentyFiveLevelsOnOneGeometry)
{
    ASSERT_EQ(25, count);
    for (int i = 0; i < count; ++i)
    {
        SCOPED_TRACE(i);
        const ALevelSnarl& l = levels[i];
        EXPECT_EQ(l.rowPitch, l.colPitch) << "a drag of d by d follows the sides";
        EXPECT_EQ(levels[0].rowPitch, l.rowPitch);
        EXPECT_EQ(levels[0].playX0, l.playX0);
        EXPECT_EQ(levels[0].playY0, l.playY0);
        EXPECT_EQ(levels[0].targetX0, l.targetX0);
        EXPECT_EQ(levels[0].targetY0, l.targetY0);
        EXPECT_STRNE(l.targetBoard, l.startBoard);
        // Sorting both boards compares how often each code occurs, whatever its place. Turning
        // rings only moves codes, so a board with different codes could never be solved.
        std::string a = l.targetBoard, b = l.startBoard;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << "the start is a rearrangement of the target";
        EXPECT_GT(std::strlen(l.title), 0u);
        // A title starting with '#' or a space would mean that a comment line had been taken for
        // the title.
        EXPECT_NE('#', l.title[0]);
        EXPECT_NE(' ', l.title[0]);
    }
    // Level 1 is one step of one ring away.
    bool oneStep = false;
    // Rings are numbered from 1. Each ring is tried once in each direction, and one match is
    // enough.
    for (int r = 1; r <= SnarlRules::RingCount; ++r)
        for (int step : {SnarlRules::StepClockwise, SnarlRules::StepCounterClockwise})
        {
            char board[SnarlRules::CellCount + 1];
            // RotateRing changes the board in place, so every try starts from a fresh copy,
            // terminator included.
            std::memcpy(board, levels[0].startBoard, sizeof board);
            SnarlRules::RotateRing(board, r, step);
            oneStep = oneStep || SnarlRules::IsBoardSolved(board, levels[0].targetBoard);
        }
    EXPECT_TRUE(oneStep);
}

TEST_F(ShippedRingLevels, TheKeptAnswersSolveEveryLevel)
{
    const auto answers = ShippedAnswers("ring");
    // ShippedAnswers sizes its result by the highest level number plus one, counting from 0. This
    // check must come before the loop, which indexes answers by level.
    ASSERT_EQ(static_cast<size_t>(count), answers.size());
    for (int i = 0; i < count; ++i)
    {
        SCOPED_TRACE(i);
        char board[SnarlRules::CellCount + 1];
        std::memcpy(board, levels[i].startBoard, sizeof board);
        // A level number skipped in the answers file leaves an empty entry, which is caught here.
        ASSERT_FALSE(answers[i].empty());
        for (const std::string& step : answers[i])
        {
            // A step is a ring digit and a direction: 2+ turns ring 2 clockwise, and any other
            // second character turns it the other way. The steps build on one another on the same
            // board, so their order matters.
            ASSERT_EQ(2u, step.size()) << step;
            SnarlRules::RotateRing(board, step[0] - '0',
                                   step[1] == '+' ? SnarlRules::StepClockwise : SnarlRules::StepCounterClockwise);
        }
        EXPECT_TRUE(SnarlRules::IsBoardSolved(board, levels[i].targetBoard)) << board;
    }
}
} // namespace
