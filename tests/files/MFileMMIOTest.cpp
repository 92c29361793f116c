/*
 * Tests the file class underneath the chunk files: joining paths, open modes, byte order, text
 * lines, seeking and the error raised by each failing operation. Most tests put known bytes into a
 * temporary folder, open them through the fixture's file object and compare results and positions.
 * That one object is reused within a test, so it must be closed before the next open, which would
 * raise otherwise. Expected errors are built by MmioError and compared with what FileErrorOf
 * caught.
 */
#include "MFileMMIO.h"

#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "CFilePath.h"
#include "TempFolder.h"

namespace
{
const std::string kMissing = "none";

std::string MmioError(int line)
{
    return "win32/MFileMMIO:" + std::to_string(line);
}

class MFileMMIOTest : public ::testing::Test
{
protected:
    // Writes bytes to name in the folder and opens it for reading.
    void OpenWith(const std::string& bytes, const char* name = "data.txt", int byteOrder = 1)
    {
        folder.WriteFile(name, bytes);
        // Opens in mode 1. A failing ASSERT leaves just this helper, not the test that called it.
        ASSERT_EQ(file.OpenFile(folder.Path(name).c_str(), 1, byteOrder), 0);
    }

    // The folder is declared first, so the file object is destroyed before it.
    TempFolder folder;
    MFileMMIO file;
};
} // namespace

TEST(MFileMMIOPath, JoinsDirectoryAndNameWithOneBackslash)
{
    struct Case
    {
        const char* dir;
        const char* name;
        const char* joined;
    } cases[] = {
        {".", "kestrovaassets.mm", ".\\kestrovaassets.mm"},
        {".\\", "kestrovaassets.mm", ".\\kestrovaassets.mm"},
        {"c:\\games\\", "a.mm", "c:\\games\\a.mm"},
        {"c:/games/", "a.mm", "c:/games/a.mm"},
        {"", "a.mm", "a.mm"},
    };
    for (const Case& c : cases)
    {
        char out[600];
        // A backslash is added only when the directory is not empty and does not already end in
        // either kind of slash; slashes already there are not converted.
        MFileMMIO::JoinPath(CFilePath(c.dir, c.name), out, sizeof out);
        EXPECT_STREQ(out, c.joined) << c.dir;
    }
}

TEST(MFileMMIOPath, JoinIsBoundedByTheOutputBuffer)
{
    char out[8];
    std::memset(out, 'x', sizeof out);
    // The limit of 6 is below the real buffer size: five characters and the terminator fit, and
    // the 'x' at index 6 shows that nothing was written beyond them.
    MFileMMIO::JoinPath(CFilePath("abc", "defghijk"), out, 6);
    EXPECT_STREQ(out, "abc\\d");
    EXPECT_EQ(out[6], 'x');
}

TEST(MFileMMIOPath, OpensThroughDotAndSlashes)
{
    TempFolder folder(true);
    folder.MakeSubfolder("sub");
    folder.WriteFile("sub\\x.mm", "abc");
    MFileMMIO file;
    // The "." resolves only if the temporary folder is the current directory. The name may bring a
    // subfolder and forward slashes of its own.
    EXPECT_EQ(file.Open(CFilePath(".", "sub/x.mm"), 2, 1), 0);
    EXPECT_EQ(file.GetLength(), 3);
    file.Close();
    EXPECT_EQ(file.Open(CFilePath(".\\sub\\", "x.mm"), 1, 1), 0);
    EXPECT_EQ(file.IsOpen(), 1);
}

TEST_F(MFileMMIOTest, ProbeModeNeverLeavesAFileOpenAndNeverRaises)
{
    folder.WriteFile("here.mm", "x");
    EXPECT_EQ(file.OpenFile(folder.Path("missing.mm").c_str(), 9, 1), 8);
    EXPECT_EQ(file.IsOpen(), 0);
    EXPECT_EQ(file.OpenFile(folder.Path("here.mm").c_str(), 9, 1), 0);
    EXPECT_EQ(file.IsOpen(), 0);
    // A file that stays closed can be opened at once.
    EXPECT_EQ(file.OpenFile(folder.Path("here.mm").c_str(), 1, 1), 0);
}

TEST_F(MFileMMIOTest, OpenFailuresRaiseTheirLines)
{
    std::string missing = folder.Path("missing.mm");
    // These modes need an existing file. 5 and 7 create one and 9 only probes, so they are left
    // out.
    for (int mode : {1, 2, 3, 4, 6, 8})
        EXPECT_EQ(FileErrorOf([&] { file.OpenFile(missing.c_str(), mode, 1); }), MmioError(109)) << mode;
    EXPECT_EQ(file.IsOpen(), 0);

    // A folder exists but is no file: the existence test passes, the open fails.
    std::string sub = folder.MakeSubfolder("dir.mm");
    sub.pop_back();
    EXPECT_EQ(FileErrorOf([&] { file.OpenFile(sub.c_str(), 2, 1); }), MmioError(117));
    EXPECT_EQ(file.IsOpen(), 0);

    folder.WriteFile("a.mm", "abc");
    ASSERT_EQ(file.OpenFile(folder.Path("a.mm").c_str(), 2, 1), 0);
    // The refusal must leave the first file open, as the next check shows.
    EXPECT_EQ(FileErrorOf([&] { file.OpenFile(folder.Path("a.mm").c_str(), 1, 1); }), MmioError(59));
    EXPECT_EQ(file.IsOpen(), 1);
}

TEST_F(MFileMMIOTest, CreateModesEmptyAnExistingFile)
{
    for (int mode : {5, 7})
    {
        // If the old bytes were kept, writing three letters over them would leave "new contents".
        folder.WriteFile("w.bin", "old contents");
        ASSERT_EQ(file.OpenFile(folder.Path("w.bin").c_str(), mode, 1), 0);
        EXPECT_EQ(file.WriteString("new"), 0);
        file.Close();
        EXPECT_EQ(folder.ReadFile("w.bin"), "new") << mode;
    }
}

TEST_F(MFileMMIOTest, ByteOrderDecidesHowValuesAreWrittenAndRead)
{
    struct Case
    {
        int byteOrder;
        // Order 0 puts the highest byte first, 1 and 2 the lowest.
        const char* int32Bytes;
        const char* int16Bytes;
    } cases[] = {
        {0, "\x01\x02\x03\x04", "\x03\x04"},
        {1, "\x04\x03\x02\x01", "\x04\x03"},
        {2, "\x04\x03\x02\x01", "\x04\x03"},
    };
    for (const Case& c : cases)
    {
        ASSERT_EQ(file.OpenFile(folder.Path("o.bin").c_str(), 5, c.byteOrder), 0);
        file.WriteInt32(0x01020304);
        file.WriteDWord(0x01020304);
        // Values too wide for the type lose their upper bits: 0x7F0304 is written as 0x0304, and
        // 0x1AB below as 0xAB.
        file.WriteInt16(0x7F0304);
        file.WriteByte(0x1AB);
        file.Close();
        std::string expected = std::string(c.int32Bytes, 4) + std::string(c.int32Bytes, 4) +
                               std::string(c.int16Bytes, 2) + "\xAB";
        EXPECT_EQ(folder.ReadFile("o.bin"), expected) << c.byteOrder;

        ASSERT_EQ(file.OpenFile(folder.Path("o.bin").c_str(), 1, c.byteOrder), 0);
        int value = 0;
        EXPECT_EQ(file.ReadInt32(&value), 4);
        EXPECT_EQ(value, 0x01020304);
        value = 0;
        // ReadValue has to undo the byte order just as ReadInt32 does; it reads the bytes that
        // WriteDWord wrote.
        EXPECT_EQ(file.ReadValue(&value, 4), 4);
        EXPECT_EQ(value, 0x01020304);
        file.Close();
    }

    // Any other byte-order value keeps the flag as it was.
    folder.WriteFile("k.bin", "x");
    // Set by hand to the value that order 1 would not leave, so a reset by the open would show.
    file.swapBytes = 1;
    file.OpenFile(folder.Path("k.bin").c_str(), 1, 3);
    EXPECT_EQ(file.swapBytes, 1);
}

TEST_F(MFileMMIOTest, ReadLineStopsOneShortOfItsBuffer)
{
    OpenWith("abcdefghijklmnopqrst\nnext\r\nabcdefgh\n");
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    // A size of 10 allows nine characters and the terminator. The rest of the line stays in the
    // file for the next call.
    EXPECT_EQ(file.ReadLine(buffer, 10), 9);
    EXPECT_STREQ(buffer, "abcdefghi");
    for (int i = 10; i < 16; ++i)
        EXPECT_EQ(buffer[i], '#') << i;

    // The newline is stored but not counted: 11 characters are reported and 12 are in the buffer.
    EXPECT_EQ(file.ReadLine(buffer, 16), 11);
    EXPECT_STREQ(buffer, "jklmnopqrst\n");
    // The carriage return counts like any other byte.
    EXPECT_EQ(file.ReadLine(buffer, 16), 5);
    EXPECT_STREQ(buffer, "next\r\n");
    // A newline that just fits stays in the buffer before the terminator.
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(file.ReadLine(buffer, 10), 8);
    EXPECT_STREQ(buffer, "abcdefgh\n");
    EXPECT_EQ(buffer[10], '#');
    EXPECT_EQ(file.ReadLine(buffer, 16), 0);
    EXPECT_STREQ(buffer, "");
    buffer[0] = 'q';
    // A size of 1 has room for the terminator alone.
    EXPECT_EQ(file.ReadLine(buffer, 1), 0);
    EXPECT_EQ(buffer[0], 0);
}

TEST_F(MFileMMIOTest, ReadTextLineSkipsEmptyLinesAndCountsThem)
{
    OpenWith("\r\n\r\nfirst line\r\n\nsecond\rlast");
    char buffer[32];
    // The result counts the bytes consumed, not the text length: 4 for the two empty lines, 10
    // letters and the '\r' that ends the line. Its '\n' is left and counted by the next call as
    // part of the 2 skipped bytes.
    EXPECT_EQ(file.ReadTextLine(buffer), 4 + 10 + 1);
    EXPECT_STREQ(buffer, "first line");
    EXPECT_EQ(file.ReadTextLine(buffer), 2 + 6 + 1);
    EXPECT_STREQ(buffer, "second");
    // The end of the data ends the last line.
    EXPECT_EQ(file.ReadTextLine(buffer), 4);
    EXPECT_STREQ(buffer, "last");
    EXPECT_EQ(file.ReadTextLine(buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(MFileMMIOTest, ReadTextLineCutsALongLineAtItsBuffer)
{
    OpenWith("0123456789ABCDEF\nnext\n");
    // The guard directly follows the row, so a write past the eighth byte would change it.
    struct
    {
        char row[8];
        char guard[8];
    } record;
    std::memset(&record, '#', sizeof record);
    // All 16 characters and the newline are consumed although only seven are kept. Passing the
    // array without a size still respects its 8 bytes.
    EXPECT_EQ(file.ReadTextLine(record.row), 17);
    EXPECT_STREQ(record.row, "0123456");
    EXPECT_EQ(std::string(record.guard, 8), "########");
    // The rest of the long line is dropped, so lines stay in step.
    EXPECT_EQ(file.ReadTextLine(record.row, sizeof record.row), 5);
    EXPECT_STREQ(record.row, "next");
}

TEST_F(MFileMMIOTest, SeekTellAndLength)
{
    OpenWith("0123456789");
    // The second argument picks the origin: 0 is the start, 1 the current position and 2 the end.
    EXPECT_EQ(file.Seek(0, 2), 10);
    EXPECT_EQ(file.IsEof(), 1);
    EXPECT_EQ(file.Seek(4, 0), 4);
    EXPECT_EQ(file.Seek(2, 1), 6);
    EXPECT_EQ(file.Tell(), 6);
    EXPECT_EQ(file.GetLength(), 10);
    // GetLength must not move the position, and neither may BytesLeft or IsEof below.
    EXPECT_EQ(file.Tell(), 6);
    EXPECT_EQ(file.BytesLeft(), 4);
    EXPECT_EQ(file.IsEof(), 0);
    EXPECT_EQ(file.Tell(), 6);
    EXPECT_EQ(FileErrorOf([&] { file.Seek(-5, 0); }), MmioError(157));
}

TEST_F(MFileMMIOTest, ShortReadsRaiseOrReportByOperation)
{
    OpenWith("abcdef");
    char buffer[8];
    EXPECT_EQ(FileErrorOf([&] { file.Read(buffer, 8); }), MmioError(177));
    // A failed read may have moved the position, so each attempt starts again from the beginning.
    file.Seek(0, 0);
    EXPECT_EQ(FileErrorOf([&] { file.ReadBytes(buffer, 7); }), MmioError(189));
    file.Seek(0, 0);
    EXPECT_EQ(file.ReadBytes(buffer, 6), 6);

    // ReadInt32 only raises on a read error: a short read reports its count.
    file.Seek(4, 0);
    int value = -1;
    EXPECT_EQ(file.ReadInt32(&value), 2);
    // The two bytes that were read fill the low half and the rest is zero; nothing of the old -1
    // remains.
    EXPECT_EQ(value, 'e' | ('f' << 8));
    EXPECT_EQ(file.ReadInt32(&value), 0);
    EXPECT_EQ(value, 0);
}

TEST_F(MFileMMIOTest, WritesWithoutAnOpenFileRaise)
{
    // The file is never opened here. Each operation has its own number, so the error tells which
    // write was tried.
    const char bytes[2] = {1, 2};
    struct Case
    {
        int line;
        std::function<void()> write;
    } cases[] = {
        {287, [&] { file.Write(bytes, 2); }},
        {299, [&] { file.WriteBlock(bytes, 2); }},
        {311, [&] { file.WriteString("xy"); }},
        {325, [&] { file.WriteDWord(7); }},
        {336, [&] { file.WriteByte(7); }},
        {350, [&] { file.WriteInt16(7); }},
        {364, [&] { file.WriteInt32(7); }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileErrorOf(c.write), MmioError(c.line));
    EXPECT_EQ(FileErrorOf([&] { file.Flush(); }), MmioError(374));
}

TEST_F(MFileMMIOTest, CloseReleasesTheHandle)
{
    OpenWith("abc");
    EXPECT_NE(file.GetHandle(), nullptr);
    EXPECT_EQ(file.Close(), 0);
    EXPECT_EQ(file.GetHandle(), nullptr);
    EXPECT_EQ(file.IsOpen(), 0);
    // Closing a file that is already closed is allowed and reports success.
    EXPECT_EQ(file.Close(), 0);

    // A failed close still lets the handle go.
    OpenWith("abc", "other.txt");
    // Closes the handle behind the object's back, so that its own Close fails.
    mmioClose(file.GetHandle(), 0);
    EXPECT_EQ(FileErrorOf([&] { file.Close(); }), MmioError(127));
    EXPECT_EQ(file.IsOpen(), 0);
}
