#pragma once

#include "COptions.h"

// Game 6's options, shared by its ring and chain variants: under "Config"
// of the game's key, "ShowRings", "FrameDiceInPlace", "DiceMoveMode",
// "UseRingMode" and "File1LoadEnabled".
class AOptionsSnarl : public COptions
{
public:
    // Reads the five values in that order, with the defaults 1, 0, 0, 1 and
    // 0; a missing value or one of another type reads as its default.
    // Nothing is read without an application.
    void LoadGameOptions() override;
    // Writes "ShowRings", "FrameDiceInPlace", "UseRingMode" and
    // "DiceMoveMode"; "File1LoadEnabled" is only ever set by hand.
    void SaveGameOptions() override;
};
