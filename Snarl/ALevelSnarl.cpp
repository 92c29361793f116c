/*
 * Reads ring levels from text lines into fixed-size records. Parse takes the head, the positions
 * and pitches, then both boards, and throws CFileException on a board it can't accept. LoadTable
 * hands the data file to the shared LoadLevels, while ReadPuzzleFile runs Parse on a separate file
 * and turns the exception into a result code.
 */
#include "ALevelSnarl.h"

#include <cstring>

#include "AssetFiles.h"
#include "CFileException.h"
#include "CFileMM.h"
#include "CFilePath.h"
#include "MFileMMIO.h"
#include "SnarlRules.h"

using namespace SnarlData;

const LevelTable ALevelSnarl::kTable = {ALevelSnarl::Entry, "Snarl/AGameSnarl", 697, 703, 725};

ALevelSnarl::ALevelSnarl()
{
    // Zeroes the inherited head along with the members, so the class can't take virtual functions
    // or members with constructors of their own.
    std::memset(this, 0, sizeof *this);
}

void ALevelSnarl::ReadBoard(MFileMMIO& file, char* board)
{
    char line[LineLimit];
    const int length = ReadDataLine(file, line, sizeof line);
    // The length test comes before the loop so that all 25 characters it checks, and the later
    // copy takes, were really read.
    if (length != SnarlRules::CellCount)
        throw CFileException(kTable.source, kTable.levelLine);
    for (int i = 0; i < SnarlRules::CellCount; ++i)
        if (!SnarlRules::IsRingCode(line[i]))
            throw CFileException(kTable.source, kTable.levelLine);
    std::memcpy(board, line, SnarlRules::CellCount);
    board[SnarlRules::CellCount] = 0;
}

void ALevelSnarl::Parse(MFileMMIO& file)
{
    std::memset(startBoard, '0', SnarlRules::CellCount);
    std::memset(targetBoard, '0', SnarlRules::CellCount);
    startBoard[SnarlRules::CellCount] = 0;
    targetBoard[SnarlRules::CellCount] = 0;

    ReadHead(file);
    // The boards hold 25 dice.
    if (targetRows != SnarlRules::BoardSize || targetCols != SnarlRules::BoardSize)
        throw CFileException(kTable.source, kTable.levelLine);
    targetY0 = ReadNumber(file);
    targetX0 = ReadNumber(file);
    playY0 = ReadNumber(file);
    playX0 = ReadNumber(file);
    for (int& n : numbers3)
        n = ReadNumber(file);
    rowPitch = ReadNumber(file);
    colPitch = ReadNumber(file);
    for (int& n : numbers4)
        n = ReadNumber(file);
    // The target board precedes the start board in the file, the reverse of their order in the
    // class.
    ReadBoard(file, targetBoard);
    ReadBoard(file, startBoard);
    char last[LineLimit];
    ReadDataLine(file, last, sizeof last);
}

int ALevelSnarl::LoadTable(CFileMM& file, ALevelSnarl levels[MaxLevels])
{
    return LoadLevels(file, levels);
}

int ALevelSnarl::ReadPuzzleFile(const CFilePath& path, ALevelSnarl* level)
{
    if (!HasExtension(path.name, "puz"))
        return PuzzleNotNamed;
    MFileMMIO file;
    // Parsing into a local record keeps *level untouched when an exception comes halfway through.
    ALevelSnarl read;
    try
    {
        if (file.Open(path, 1, 1) != 0 || !file.IsOpen())
            return PuzzleRefused;
        const int length = file.GetLength();
        if (length < 0 || length > MaxPuzzleBytes)
        {
            file.Close();
            return PuzzleRefused;
        }
        read.Parse(file);
        file.Close();
    }
    catch (const CFileException&)
    {
        // The destructor closes the file.
        return PuzzleRefused;
    }
    if (level)
        *level = read;
    return PuzzleRead;
}
