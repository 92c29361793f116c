#pragma once

#include "COptions.h"

// Quadrille's options: the common values and, under "Config" of the game's
// key, "DiceMoveMode", "ShowColMarkers" and "File1LoadEnabled".
class AOptionsQuadrille : public COptions
{
public:
    // DiceMoveMode 0 or 1 (default 0), ShowColMarkers 0 or 1 (default 1;
    // any other nonzero value means on), File1LoadEnabled as stored (default
    // 0). A value of another type reads as its default; nothing is read
    // without an application.
    void LoadGameOptions() override;
    // Writes "ShowColMarkers" only: nothing in the program changes the others.
    void SaveGameOptions() override;
};
