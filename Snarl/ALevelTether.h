#pragma once

#include "SnarlData.h"
#include "Tether/TetherRules.h"

class CFileMM;
class MFileMMIO;

// One chain level: the target window's dice and links, the chain's start
// cells on the play grid, and where both are drawn.
class ALevelTether : public SnarlData::LevelHead
{
public:
    enum
    {
        BoardRows = TetherRules::MaxRows,
        RowChars = TetherRules::RowChars, // 12 characters and a zero
        Entry = 2                         // of the data file
    };
    // What a malformed data file raises, with the source "Tether/AGameTether".
    static const SnarlData::LevelTable kTable;

    ALevelTether();

    // Reads one level from the file's position. Every row of both boards
    // starts as 12 '0'. Raises the level line when the window is not 1..6
    // each way, the play grid not 1..16, the window leaves the grid, a row
    // is not two valid characters per cell, the target's links are not one
    // chain through every window cell, or the start's cells repeat, leave the
    // grid or are not side by side for neighbouring nodes.
    void Parse(MFileMMIO& file);

    // The data file's chain levels into levels[0..count-1]; returns the count.
    static int LoadTable(CFileMM& file, ALevelTether levels[SnarlData::MaxLevels]);

    // The chain of this level, linked and on its start cells; 0 without one.
    int MakeChain(TetherRules::Chain* chain) const;

    // numbers1, title, text2, numbers2, dieWidth, dieHeight, targetRows and
    // targetCols come first, from LevelHead.
    int playRows, playCols;
    int targetRowOffset, targetColOffset;
    int targetY0, targetX0;
    int playY0, playX0;
    int rowPitch, colPitch;
    int numbers3[3];
    char startBoard[BoardRows][RowChars];
    char targetBoard[BoardRows][RowChars];

private:
    void ReadBoard(MFileMMIO& file, char board[BoardRows][RowChars], int (*valid)(char, int));
    [[noreturn]] static void Refuse();
};
