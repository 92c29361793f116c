#pragma once

#include "COptions.h"

// Plummet's options: the common values and, under "Config" of the game's
// key, "Difficulty" again with its own default, "DiceMoveMode",
// "NumDiceSuits" and "File1LoadEnabled". Glissade keeps the same values.
class AOptionsPlummet : public COptions
{
public:
    // Difficulty 0 or 1 (default 0; any other stored value means 1, so the
    // statistics letter and the best score's letter always agree),
    // DiceMoveMode 0 or 1 (default 0), NumDiceSuits 2 or 3 (default 2),
    // File1LoadEnabled as stored (default 0). A value of another type reads
    // as its default; nothing is read without an application.
    void LoadGameOptions() override;
    // Writes "NumDiceSuits" only; the common save writes the difficulty.
    void SaveGameOptions() override;
};
