#pragma once

#include <functional>

class CFileMM;
class MFileMMIO;

// Reading game 6's level text: lines of a chunk of the data file (or of a
// puzzle file), comment lines, numbers, the title's escape, and the walk over
// an entry's header and level chunks that both variants share.
namespace SnarlData
{
enum
{
    MaxLevels = 25,
    LineLimit = 256 // a line longer than this is read to its end and cut
};

// One line of what the file has left (a container's innermost chunk, or a
// plain file): CR, LF and zero bytes in front are skipped and the line runs
// to the next one of them. At most size - 1 characters are stored, always
// terminated. Returns the line's whole length, or -1 when nothing is left.
int ReadPlainLine(MFileMMIO& file, char* buffer, int size);
// The same, skipping comment lines (first character '#' or a blank).
int ReadDataLine(MFileMMIO& file, char* buffer, int size);
// The number at the start of the next data line; 0 without one.
int ReadNumber(MFileMMIO& file);
// The next data line into a text field of size bytes, cut to fit.
void ReadText(MFileMMIO& file, char* field, int size);
// The first backslash-'r' pair of a title of 2 or more characters becomes
// one carriage return; later pairs stay.
void ApplyTitleEscape(char* title);

// The first fields of both variants' level records, read in this order.
struct LevelHead
{
    enum
    {
        TitleSize = 32,
        TextSize = 64
    };
    int numbers1[4]; // read, not used
    char title[TitleSize];
    char text2[TextSize];
    int numbers2[2]; // read, not used
    int dieWidth, dieHeight;
    int targetRows, targetCols;

    // The four numbers, the title (with its escape) and the second text (both
    // cut to their fields), two numbers, the die size and the window size.
    void ReadHead(MFileMMIO& file);
};

// Where an entry's levels are and what its faults raise
// (CFileException(source, line)).
struct LevelTable
{
    int entry;
    const char* source;
    int chunkLine; // the header chunk is no 'file' chunk
    int countLine; // the count is outside 1..MaxLevels
    int levelLine; // a level chunk is no 'file' chunk, or its level is malformed
};

// Seeks the entry, reads the count from its header chunk and calls
// parse(index) inside each of the count level chunks. Returns the count.
int LoadLevelTable(CFileMM& file, const LevelTable& table, const std::function<void(int)>& parse);

// The entry of a level class (with its kTable and Parse) into levels; each
// record is replaced only once its level has been read whole.
template <class Level>
int LoadLevels(CFileMM& file, Level* levels)
{
    return LoadLevelTable(file, Level::kTable, [&](int i) {
        Level level;
        level.Parse(file);
        levels[i] = level;
    });
}
} // namespace SnarlData
