/*
 * Reads chain levels and proves that each one can be played before it is accepted. Parse fills the
 * numbers, checks the window against the play grid, reads both boards through one row reader with
 * a different character test for each, and finally links and places the chain as a trial.
 * MakeChain does that same work later for a caller that wants the chain itself.
 */
#include "ALevelTether.h"

#include <cstring>

#include "CFileException.h"
#include "CFileMM.h"
#include "MFileMMIO.h"

using namespace SnarlData;

const LevelTable ALevelTether::kTable = {ALevelTether::Entry, "Tether/AGameTether", 1179, 1185, 1207};

namespace
{
// Character i of a target row: a die code, then a link character.
int IsTargetCharacter(char c, int i)
{
    // A cell takes two characters: in a row of three cells, positions 0, 2 and 4 hold die codes
    // and 1, 3 and 5 hold link digits.
    return i % 2 == 0 ? TetherRules::IsChainCode(c) : c >= '0' && c <= '9';
}

// A start row: a row and a column, each one hexadecimal digit.
int IsStartCharacter(char c, int)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

int InRange(int v, int low, int high)
{
    return v >= low && v <= high;
}
} // namespace

ALevelTether::ALevelTether()
{
    std::memset(this, 0, sizeof *this);
}

void ALevelTether::Refuse()
{
    throw CFileException(kTable.source, kTable.levelLine);
}

void ALevelTether::ReadBoard(MFileMMIO& file, char board[BoardRows][RowChars], int (*valid)(char, int))
{
    // Two characters per cell, so the widest window of 6 columns gives 12, which leaves the row's
    // closing zero in place.
    const int width = 2 * targetCols;
    for (int r = 0; r < targetRows; ++r)
    {
        // The first row is a data line; the others are read as they stand.
        char line[LineLimit];
        const int length = r == 0 ? ReadDataLine(file, line, sizeof line) : ReadPlainLine(file, line, sizeof line);
        if (length != width)
            Refuse();
        for (int i = 0; i < width; ++i)
            if (!valid(line[i], i))
                Refuse();
        std::memcpy(board[r], line, width);
    }
}

void ALevelTether::Parse(MFileMMIO& file)
{
    for (int r = 0; r < BoardRows; ++r)
    {
        std::memset(startBoard[r], '0', RowChars - 1);
        std::memset(targetBoard[r], '0', RowChars - 1);
        startBoard[r][RowChars - 1] = 0;
        targetBoard[r][RowChars - 1] = 0;
    }

    ReadHead(file);
    targetY0 = ReadNumber(file);
    targetX0 = ReadNumber(file);
    playY0 = ReadNumber(file);
    playX0 = ReadNumber(file);
    playRows = ReadNumber(file);
    playCols = ReadNumber(file);
    targetRowOffset = ReadNumber(file);
    targetColOffset = ReadNumber(file);
    rowPitch = ReadNumber(file);
    colPitch = ReadNumber(file);
    for (int& n : numbers3)
        n = ReadNumber(file);

    using TetherRules::MaxCols;
    using TetherRules::MaxPlaySize;
    using TetherRules::MaxRows;
    // These tests must precede ReadBoard, which uses the sizes as array bounds. With 8 play rows
    // and 5 target rows, the row offset may be 0 to 3; a window larger than the grid makes the
    // upper limit negative, so no offset passes.
    if (!InRange(targetRows, 1, MaxRows) || !InRange(targetCols, 1, MaxCols) ||
        !InRange(playRows, 1, MaxPlaySize) || !InRange(playCols, 1, MaxPlaySize) ||
        !InRange(targetRowOffset, 0, playRows - targetRows) || !InRange(targetColOffset, 0, playCols - targetCols))
        Refuse();

    ReadBoard(file, targetBoard, IsTargetCharacter);
    ReadBoard(file, startBoard, IsStartCharacter);
    char last[LineLimit];
    ReadDataLine(file, last, sizeof last);

    // The chain is built here just to test the boards and is then dropped.
    TetherRules::Chain chain;
    if (!MakeChain(&chain))
        Refuse();
}

int ALevelTether::MakeChain(TetherRules::Chain* chain) const
{
    if (!TetherRules::LinkChain(chain, targetBoard, targetRows, targetCols))
        return 0;
    if (!TetherRules::PlaceChain(chain, startBoard, targetCols, playRows, playCols))
    {
        // The chain was linked before placing failed, so it is linked again from no board instead
        // of being handed back half made.
        TetherRules::LinkChain(chain, nullptr, 0, 0);
        return 0;
    }
    TetherRules::SelectStartLead(chain);
    return 1;
}

int ALevelTether::LoadTable(CFileMM& file, ALevelTether levels[MaxLevels])
{
    return LoadLevels(file, levels);
}
