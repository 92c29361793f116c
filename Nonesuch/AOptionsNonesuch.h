#pragma once

#include "COptions.h"

class MRegistry;

// Nonesuch's options: the common values and, under "Config" of the game's
// key, "DiceMoveMode" and "File1LoadEnabled". Crevasse loads the same way.
class AOptionsNonesuch : public COptions
{
public:
    // DiceMoveMode 0 or 1 (default 0; any other value reads as 0),
    // File1LoadEnabled as stored (default 0). A value of another type reads
    // as its default; nothing is read without an application.
    void LoadGameOptions() override;
    // Nothing of the game's own is written.
    void SaveGameOptions() override;

protected:
    // The registry of the current key, or null without an application.
    static MRegistry* GameRegistry();
};
