/*
 * Tests the chunk reader and writer on real files in a temporary folder. Each fixture test starts
 * from a good.mm written through CFileIFF, which is then read back through CFileMM or damaged at a
 * known offset to see which error is raised. A container is a group holding a map of entry
 * offsets, followed by the entries' chunks. Reading goes from SeekEntry to Descend, the reads and
 * a matching Ascend. Errors are compared as "source:number" texts from FileErrorOf, which gives
 * "none" when nothing was raised.
 */
#include "CFileIFF.h"
#include "CFileMM.h"

#include <windows.h>

#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "CFilePath.h"
#include "ByteStrings.h"
#include "TempFolder.h"

namespace
{
// Gives the text expected for an error raised in CFileIFF: 189 becomes "common/CFileIFF:189". The
// number tells the raising places apart, so a test can pin down which check fired.
std::string IffError(int line)
{
    return "common/CFileIFF:" + std::to_string(line);
}

std::string MmError(int line)
{
    return "common/CFileMM:" + std::to_string(line);
}

// Entry 0: two pictures of 101 and 100 bytes; entry 1: an 'anim' holding
// the same two; entry 2: a 3-byte sound.
const std::vector<EntryWriter> kEntries = {
    [](CFileIFF& f) {
        // An odd and an even size, so both the padded and the unpadded case occur. The two start
        // with different letters, so that mixing them up shows.
        WriteChunk(f, ChunkIdRgba, Payload(101));
        WriteChunk(f, ChunkIdRgba, Payload(100, 'A'));
    },
    [](CFileIFF& f) {
        f.BeginChunk(ChunkIdAnim);
        f.WriteInt32(2);
        WriteChunk(f, ChunkIdRgba, Payload(101));
        WriteChunk(f, ChunkIdRgba, Payload(100, 'A'));
        f.EndChunk();
    },
    [](CFileIFF& f) { WriteChunk(f, ChunkIdWave, "xyz"); },
};

class ChunkFileTest : public ::testing::Test
{
protected:
    void SetUp() override { WriteMmFile(folder.Path("good.mm"), kEntries); }

    CFilePath PathOf(const char* name) const { return CFilePath(folder.Dir().c_str(), name); }

    // good.mm with bytes replaced at an offset, saved under name.
    void Patch(const char* name, size_t at, const std::string& bytes)
    {
        // The replacement has the length of what it replaces, so the later offsets in the file
        // stay valid.
        std::string data = folder.ReadFile("good.mm");
        data.replace(at, bytes.size(), bytes);
        folder.WriteFile(name, data);
    }

    // Reads one whole chunk at the current position and leaves the file behind its padding. For a
    // size of 101, 102 bytes are left at first and 1 after the read; Ascend has to skip that one,
    // or the next Descend would start on the padding byte.
    std::string ChunkData(CFileMM& file, int expectedId)
    {
        CChunkHeader header;
        file.Descend(&header);
        EXPECT_EQ(header.id, expectedId);
        // The bytes left reach the chunk's padded end.
        EXPECT_EQ(file.BytesLeft(), (header.size + 1) & ~1);
        std::string data(header.size, '\0');
        file.Read(&data[0], header.size);
        EXPECT_EQ(file.BytesLeft(), header.size & 1);
        file.Ascend();
        return data;
    }

    TempFolder folder;
};
} // namespace

TEST(ChunkIds, LettersStandReversedInTheFile)
{
    int id = ChunkIdRiff;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&id), 4), "FFIR");
    id = ChunkIdMap;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&id), 4), " pam");
}

TEST_F(ChunkFileTest, WriterLaysOutTheContainerByteForByte)
{
    std::string data = folder.ReadFile("good.mm");
    ASSERT_GE(data.size(), 36u);
    EXPECT_EQ(data.substr(0, 4), "FFIR");
    // The group's size leaves out its own 8-byte header but counts the form type.
    EXPECT_EQ(ReadLe32(data, 4), static_cast<int>(data.size()) - 8);
    EXPECT_EQ(data.substr(8, 4), "LFMM");
    EXPECT_EQ(data.substr(12, 4), " pam");
    // The count takes 4 bytes and the three offsets 12, so the map's data ends at 20 + 16 = 36,
    // where entry 0 starts.
    EXPECT_EQ(ReadLe32(data, 16), 4 + 4 * 3);
    EXPECT_EQ(ReadLe32(data, 20), 3);

    int entry0 = ReadLe32(data, 24);
    EXPECT_EQ(entry0, 36);
    EXPECT_EQ(data.substr(entry0, 4), "abgr");
    EXPECT_EQ(ReadLe32(data, entry0 + 4), 101);
    // The odd picture is followed by one zero byte; the next chunk is even.
    EXPECT_EQ(data[entry0 + 8 + 101], '\0');
    EXPECT_EQ(data.substr(entry0 + 8 + 102, 4), "abgr");

    int entry1 = ReadLe32(data, 28);
    // The 101-byte picture takes 8 + 101 + 1 = 110 bytes and the 100-byte one 8 + 100 = 108, which
    // puts entry 1 at 254.
    EXPECT_EQ(entry1, entry0 + 110 + 108);
    EXPECT_EQ(data.substr(entry1, 4), "mina");
    // The size of the outer chunk covers the count and both inner chunks with their headers and
    // padding: 222.
    EXPECT_EQ(ReadLe32(data, entry1 + 4), 4 + 110 + 108);
    EXPECT_EQ(ReadLe32(data, entry1 + 8), 2);

    int entry2 = ReadLe32(data, 32);
    EXPECT_EQ(data.substr(entry2, 4), "evaw");
    // The 3-byte sound is padded to 4, and the group's size covers that byte too.
    EXPECT_EQ(static_cast<int>(data.size()), entry2 + 8 + 4);
}

TEST_F(ChunkFileTest, ReaderWalksEntriesAndNestedChunks)
{
    CFileMM file;
    ASSERT_EQ(file.Open(PathOf("good.mm"), 2), 0);
    EXPECT_EQ(file.entryCount, 3);

    file.SeekEntry(1);
    CChunkHeader anim;
    file.Descend(&anim);
    EXPECT_EQ(anim.id, ChunkIdAnim);
    EXPECT_EQ(file.lastChunkSize, 222);
    int count = 0;
    // The count has to be read first: the inner chunks start right behind it.
    EXPECT_EQ(file.ReadInt32(&count), 4);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(ChunkData(file, ChunkIdRgba), Payload(101));
    EXPECT_EQ(file.Tell() % 2, 0);
    EXPECT_EQ(ChunkData(file, ChunkIdRgba), Payload(100, 'A'));
    file.Ascend();

    // Entries are read from their start in any order.
    file.SeekEntry(0);
    EXPECT_EQ(ChunkData(file, ChunkIdRgba), Payload(101));
    EXPECT_EQ(ChunkData(file, ChunkIdRgba), Payload(100, 'A'));
    // Nothing stops at the end of an entry. The entries lie back to back, so reading on from entry
    // 0 runs into the chunks of entries 1 and 2.
    EXPECT_EQ(ChunkData(file, ChunkIdAnim).size(), 222u);
    EXPECT_EQ(ChunkData(file, ChunkIdWave), "xyz");
    file.SeekEntry(2);
    EXPECT_EQ(ChunkData(file, ChunkIdWave), "xyz");

    EXPECT_EQ(file.Close(), 0);
    EXPECT_EQ(file.IsOpen(), 0);
}

TEST_F(ChunkFileTest, EntryIndexOutsideTheMapRaises)
{
    CFileMM file;
    ASSERT_EQ(file.Open(PathOf("good.mm"), 2), 0);
    for (int i : {3, -1, 1000})
        EXPECT_EQ(FileErrorOf([&] { file.SeekEntry(i); }), MmError(152)) << i;
    // A file that was never opened has no entries, so even index 0 is out of range.
    CFileMM unopened;
    EXPECT_EQ(FileErrorOf([&] { unopened.SeekEntry(0); }), MmError(152));
}

TEST_F(ChunkFileTest, WrongHeadersCloseTheFileAndRaise)
{
    struct Case
    {
        const char* name;
        size_t at;
        std::string bytes;
        std::string error;
    } cases[] = {
        {"form.mm", 8, "LFMX", MmError(84)},
        {"notmap.mm", 12, " paX", MmError(92)},
        // The map announces more offsets than its chunk holds.
        {"count.mm", 20, Le32(4), MmError(92)},
        {"hugecount.mm", 20, Le32(0x40000000), MmError(92)},
        {"negcount.mm", 20, Le32(-1), MmError(92)},
        {"tinymap.mm", 16, Le32(2), MmError(92)},
    };
    for (const Case& c : cases)
    {
        Patch(c.name, c.at, c.bytes);
        CFileMM file;
        EXPECT_EQ(FileErrorOf([&] { file.Open(PathOf(c.name), 2); }), c.error) << c.name;
        EXPECT_EQ(file.IsOpen(), 0) << c.name;
        // The failed open must leave no entry count behind that would make index 0 look valid.
        EXPECT_EQ(FileErrorOf([&] { file.SeekEntry(0); }), MmError(152)) << c.name;
    }
}

TEST_F(ChunkFileTest, AMapWithRoomToSpareReadsOnlyItsCount)
{
    // count 2 in a map sized for 3: the third offset is never an entry.
    Patch("short.mm", 20, Le32(2));
    CFileMM file;
    ASSERT_EQ(file.Open(PathOf("short.mm"), 2), 0);
    EXPECT_EQ(file.entryCount, 2);
    EXPECT_EQ(FileErrorOf([&] { file.SeekEntry(2); }), MmError(152));
    file.SeekEntry(1);
    EXPECT_EQ(ChunkData(file, ChunkIdAnim).size(), 222u);
}

TEST_F(ChunkFileTest, EveryTruncationRaisesAFileError)
{
    std::string data = folder.ReadFile("good.mm");
    // Tries each length from 0 to one byte short of the whole file. Even a cut that loses just the
    // sound's padding byte is caught by Open, because the group's size no longer fits the file.
    for (size_t cut = 0; cut < data.size(); ++cut)
    {
        folder.WriteFile("cut.mm", data.substr(0, cut));
        CFileMM file;
        std::string error = FileErrorOf([&] { file.Open(PathOf("cut.mm"), 2); });
        EXPECT_EQ(error, IffError(189)) << cut;
        // A half-opened file closes cleanly.
        EXPECT_EQ(FileErrorOf([&] { file.Close(); }), "none") << cut;
        EXPECT_EQ(file.IsOpen(), 0);
    }
}

TEST_F(ChunkFileTest, ChunksMustEndInsideTheirParent)
{
    std::string data = folder.ReadFile("good.mm");
    int entry1 = ReadLe32(data, 28);
    struct Case
    {
        const char* name;
        size_t at;
        int size;
    } cases[] = {
        // The first picture in 'anim' claims more than the 'anim' holds.
        {"inner.mm", static_cast<size_t>(entry1 + 12 + 4), 300},
        // The sound claims bytes past the end of the file.
        {"last.mm", static_cast<size_t>(ReadLe32(data, 32) + 4), 5},
        {"negative.mm", static_cast<size_t>(ReadLe32(data, 32) + 4), -8},
    };
    for (const Case& c : cases)
    {
        Patch(c.name, c.at, Le32(c.size));
        CFileMM file;
        // Open succeeds because the group and the map are intact; a bad size inside an entry
        // surfaces when Descend reaches it.
        ASSERT_EQ(file.Open(PathOf(c.name), 2), 0) << c.name;
        std::string error = FileErrorOf([&] {
            for (int e = 0; e < file.entryCount; ++e)
            {
                file.SeekEntry(e);
                CChunkHeader outer;
                file.Descend(&outer);
                if (outer.id == ChunkIdAnim)
                {
                    int count;
                    file.ReadInt32(&count);
                    // A null header is accepted when the caller needs only the move into the
                    // chunk.
                    file.Descend(nullptr);
                    file.Ascend();
                }
                file.Ascend();
            }
        });
        EXPECT_EQ(error, IffError(189)) << c.name;
    }
}

TEST_F(ChunkFileTest, DescendPastTheLastChunkAndAscendWithoutAChunkRaise)
{
    CFileMM file;
    ASSERT_EQ(file.Open(PathOf("good.mm"), 2), 0);
    file.SeekEntry(2);
    file.Descend(nullptr);
    file.Ascend();
    // Fewer than 8 bytes before the end of the file.
    EXPECT_EQ(FileErrorOf([&] { file.Descend(nullptr); }), IffError(189));
    // Open has already descended into the group, so one more Ascend is legal here and the one
    // after it is not.
    file.Ascend();   // the group
    EXPECT_EQ(FileErrorOf([&] { file.Ascend(); }), IffError(211));
    EXPECT_EQ(file.Close(), 0);
}

TEST_F(ChunkFileTest, EndChunkWithoutABegunChunkRaises)
{
    CFileIFF file(ChunkIdRiff, ChunkIdMmfl);
    ASSERT_EQ(file.OpenGroup(PathOf("w.mm"), 5), 0);
    // OpenGroup begins the group as a chunk, so this ends it with a size of 4, which is the form
    // type alone. Nothing is begun after that.
    file.EndChunk();   // the group
    EXPECT_EQ(FileErrorOf([&] { file.EndChunk(); }), IffError(144));
    EXPECT_EQ(file.Close(), 0);
    EXPECT_EQ(folder.ReadFile("w.mm"), "FFIR" + Le32(4) + "LFMM");
}

TEST_F(ChunkFileTest, BigEndianGroupsStoreSizesBigEndian)
{
    const int form = ChunkId("FORM");
    const int test = ChunkId("TEST");
    {
        CFileIFF file(form, test);
        // The FORM id given to the constructor selects the swapped byte order; the container's own
        // id leaves sizes little-endian, as the layout test shows.
        EXPECT_EQ(file.swapBytes, 1);
        ASSERT_EQ(file.OpenGroup(PathOf("be.iff"), 5), 0);
        WriteChunk(file, ChunkIdRgba, "abc");
        file.BeginChunk(ChunkIdAnim);
        file.WriteInt32(0x01020304);
        file.EndChunk();
        file.Close();
    }
    std::string data = folder.ReadFile("be.iff");
    // The size 0x1C is 28: 4 for the form type, 12 for the padded 3-byte chunk and 12 for the
    // 4-byte one. Sizes and values are swapped, but the letters of the ids still stand reversed.
    std::string expected = std::string("MROF") + std::string("\0\0\0\x1C", 4) + "TSET" + "abgr" +
                           std::string("\0\0\0\x03", 4) + "abc" + std::string(1, '\0') + "mina" +
                           std::string("\0\0\0\x04", 4) + "\x01\x02\x03\x04";
    EXPECT_EQ(data, expected);

    CFileIFF reader(form, test);
    ASSERT_EQ(reader.OpenGroup(PathOf("be.iff"), 2), 0);
    EXPECT_EQ(reader.groupId, form);
    EXPECT_EQ(reader.formType, test);
    CChunkHeader header;
    reader.Descend(&header);
    EXPECT_EQ(header.size, 3);
    reader.Ascend();
    reader.Descend(&header);
    EXPECT_EQ(header.id, ChunkIdAnim);
    int value = 0;
    reader.ReadValue(&value, 4);
    EXPECT_EQ(value, 0x01020304);
    reader.Close();

    // Read as the asset container, the big-endian sizes do not fit the file.
    CFileMM container;
    // Read little-endian, the bytes 00 00 00 1C mean 0x1C000000, far more than the file holds.
    EXPECT_EQ(FileErrorOf([&] { container.Open(PathOf("be.iff"), 2); }), IffError(189));
}

TEST_F(ChunkFileTest, OpeningAnOpenContainerLeavesItUsable)
{
    CFileMM file;
    ASSERT_EQ(file.Open(PathOf("good.mm"), 2), 0);
    file.SeekEntry(2);
    file.Descend(nullptr);
    // Mode 5 would empty good.mm, so the error has to come before the file is touched.
    EXPECT_EQ(FileErrorOf([&] { file.Open(PathOf("good.mm"), 5); }), "win32/MFileMMIO:59");
    EXPECT_EQ(file.entryCount, 3);
    file.Ascend();
    EXPECT_EQ(FileErrorOf([&] { file.Close(); }), "none");
    // Still the file it was: a write-mode close would have patched it.
    CFileMM again;
    ASSERT_EQ(again.Open(PathOf("good.mm"), 2), 0);
    EXPECT_EQ(again.entryCount, 3);
}

TEST_F(ChunkFileTest, ProbeModeOpensNothing)
{
    CFileMM file;
    // Mode 9 only reports whether the file exists: 0 if it does, 8 if not.
    EXPECT_EQ(file.Open(PathOf("good.mm"), 9), 0);
    EXPECT_EQ(file.IsOpen(), 0);
    EXPECT_EQ(file.Open(PathOf("absent.mm"), 9), 8);
    EXPECT_EQ(file.entryCount, 0);
}

TEST_F(ChunkFileTest, ClosingFailuresNeverEscapeADestructor)
{
    // The handle is pulled from under the file: closing it can only fail.
    EXPECT_NO_THROW({
        CFileMM file;
        ASSERT_EQ(file.Open(PathOf("good.mm"), 2), 0);
        mmioClose(file.GetHandle(), 0);
        EXPECT_NE(FileErrorOf([&] { file.Close(); }), "none");
        EXPECT_EQ(file.IsOpen(), 0);
    });
    EXPECT_NO_THROW({
        CFileMM file;
        ASSERT_EQ(file.Open(PathOf("good.mm"), 2), 0);
        mmioClose(file.GetHandle(), 0);
    });
    // The writer still has its group begun when the destructor runs, so cleanup meets a dead
    // handle with work left to do.
    EXPECT_NO_THROW({
        CFileIFF writer(ChunkIdRiff, ChunkIdMmfl);
        ASSERT_EQ(writer.OpenGroup(PathOf("w.mm"), 5), 0);
        mmioClose(writer.GetHandle(), 0);
    });
}
