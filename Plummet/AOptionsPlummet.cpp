/*
 * Loads and saves the game's own options through the machine-wide registry key, folding the
 * difficulty, move mode and suit count into two legal values each. Without an application both
 * calls do nothing, so the members keep the values they had.
 */
#include "AOptionsPlummet.h"

#include "BApplication.h"
#include "MRegistry.h"

namespace
{
const char* const kConfig = "Config";

MRegistry* Registry()
{
    return GetApplication() ? MRegistry::Get(HKEY_LOCAL_MACHINE) : nullptr;
}
} // namespace

void AOptionsPlummet::LoadGameOptions()
{
    MRegistry* registry = Registry();
    if (!registry)
        return;
    registry->ReadDword(&Difficulty, "Difficulty", 0, kConfig);
    registry->ReadDword(&DiceMoveMode, "DiceMoveMode", 0, kConfig);
    registry->ReadDword(&NumDiceSuits, "NumDiceSuits", 2, kConfig);
    registry->ReadDword(&File1LoadEnabled, "File1LoadEnabled", 0, kConfig);
    // Only two deals exist; a third letter ("C") would split the best score
    // from the statistics.
    if (Difficulty != 0)
        Difficulty = 1;
    if (DiceMoveMode != 1)
        DiceMoveMode = 0;
    // A stored 0 or 7 becomes 2; only an exact 3 survives.
    if (NumDiceSuits != 3)
        NumDiceSuits = 2;
}

void AOptionsPlummet::SaveGameOptions()
{
    if (MRegistry* registry = Registry())
        registry->WriteDword("NumDiceSuits", NumDiceSuits, kConfig);
}
