/*
 * Turns the text chunks of the level data into lines, numbers and level records. ReadPlainLine
 * does the actual reading; ReadDataLine filters comments on top of it, and ReadNumber and ReadText
 * take one data line each. Fields are therefore known only by their order, and each reader must
 * consume exactly its own lines. LoadLevelTable walks the chunks and leaves the content of each
 * level to the caller's parse.
 */
#include "SnarlData.h"

#include <cstring>

#include "CFileException.h"
#include "CFileIFF.h"
#include "CFileMM.h"
#include "MStrings.h"

namespace SnarlData
{
namespace
{
int IsSeparator(char c)
{
    return c == '\r' || c == '\n' || c == '\0';
}

int IsComment(const char* line)
{
    return line[0] == '#' || line[0] == ' ';
}
} // namespace

int ReadPlainLine(MFileMMIO& file, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return -1;
    buffer[0] = 0;
    // Only what the chunk holds: a short chunk never reads into the next one.
    int left = file.BytesLeft();
    // -1 means no character of a line has been seen yet, which tells leading separators from the
    // one that ends the line.
    int length = -1;
    char c;
    while (left > 0)
    {
        file.Read(&c, 1);
        --left;
        if (IsSeparator(c))
        {
            if (length >= 0)
                break;
            continue;
        }
        if (length < 0)
            length = 0;
        if (length < size - 1)
            buffer[length] = c;
        // Counts on past the buffer's end: with size 4, "abcdef" stores "abc" and returns 6, and
        // the next call starts after the whole line.
        ++length;
    }
    buffer[length < 0 ? 0 : length < size - 1 ? length : size - 1] = 0;
    return length;
}

int ReadDataLine(MFileMMIO& file, char* buffer, int size)
{
    for (;;)
    {
        const int length = ReadPlainLine(file, buffer, size);
        if (length < 0 || !IsComment(buffer))
            return length;
    }
}

int ReadNumber(MFileMMIO& file)
{
    char line[LineLimit];
    // At the end of the chunk the line is left empty, which converts to 0.
    ReadDataLine(file, line, sizeof line);
    return MStrings::ToInt(line);
}

void ReadText(MFileMMIO& file, char* field, int size)
{
    ReadDataLine(file, field, size);
}

void ApplyTitleEscape(char* title)
{
    if (!title || std::strlen(title) < 2)
        return;
    for (char* p = title; p[0] && p[1]; ++p)
        if (p[0] == '\\' && p[1] == 'r')
        {
            p[0] = '\r';
            // Closes the gap in place, terminator included; the ranges overlap, hence memmove. The
            // 8 characters of Up\rDown become 7.
            std::memmove(p + 1, p + 2, std::strlen(p + 2) + 1);
            return;
        }
}

void LevelHead::ReadHead(MFileMMIO& file)
{
    // These values still have to be read to reach the title line.
    for (int& n : numbers1)
        n = ReadNumber(file);
    ReadText(file, title, sizeof title);
    ApplyTitleEscape(title);
    ReadText(file, text2, sizeof text2);
    for (int& n : numbers2)
        n = ReadNumber(file);
    dieWidth = ReadNumber(file);
    dieHeight = ReadNumber(file);
    targetRows = ReadNumber(file);
    targetCols = ReadNumber(file);
}

int LoadLevelTable(CFileMM& file, const LevelTable& table, const std::function<void(int)>& parse)
{
    CChunkHeader header;
    file.SeekEntry(table.entry);
    file.Descend(&header);
    if (header.id != ChunkIdFile)
        throw CFileException(table.source, table.chunkLine);
    const int count = ReadNumber(file);
    // The table has room for MaxLevels records.
    if (count < 1 || count > MaxLevels)
        throw CFileException(table.source, table.countLine);
    // Leaves the header chunk so that the next Descend opens the first level chunk.
    file.Ascend();
    for (int i = 0; i < count; ++i)
    {
        file.Descend(&header);
        if (header.id != ChunkIdFile)
            throw CFileException(table.source, table.levelLine);
        parse(i);
        file.Ascend();
    }
    return count;
}
} // namespace SnarlData
