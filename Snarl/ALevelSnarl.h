#pragma once

#include "SnarlData.h"

class CFileMM;
class CFilePath;
class MFileMMIO;

// One ring level: two 5 x 5 boards of die codes and where they stand.
class ALevelSnarl : public SnarlData::LevelHead
{
public:
    enum
    {
        BoardChars = 26, // 25 codes and a zero
        Entry = 0        // of the data file
    };
    // What a malformed data file raises, with the source "Snarl/AGameSnarl".
    static const SnarlData::LevelTable kTable;

    ALevelSnarl();

    // Reads one level from the file's position (a level chunk or a puzzle
    // file). Both boards start as 25 '0'. A board that is not exactly 25
    // ring codes or a board size other than 5 x 5 raises the level line.
    void Parse(MFileMMIO& file);

    // The data file's ring levels into levels[0..count-1]; returns the count.
    static int LoadTable(CFileMM& file, ALevelSnarl levels[SnarlData::MaxLevels]);

    enum PuzzleResult
    {
        PuzzleRead = 0,
        PuzzleNotNamed = 1, // the name's extension is not "puz": nothing read
        PuzzleRefused = 2   // missing, unreadable, over MaxPuzzleBytes or malformed
    };
    enum
    {
        MaxPuzzleBytes = 64 * 1024
    };
    // A puzzle file: one level in the layout of a level chunk. Only a file
    // read whole and well-formed replaces *level.
    static int ReadPuzzleFile(const CFilePath& path, ALevelSnarl* level);

    // numbers1, title, text2, numbers2, dieWidth, dieHeight, targetRows and
    // targetCols come first, from LevelHead.
    int numbers3[2];
    int targetY0, targetX0;
    int playY0, playX0;
    int rowPitch, colPitch;
    int numbers4[2];
    char startBoard[BoardChars];
    char targetBoard[BoardChars];

private:
    void ReadBoard(MFileMMIO& file, char* board);
};
