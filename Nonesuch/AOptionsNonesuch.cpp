/*
 * Reads two registry values into the options object and narrows DiceMoveMode to 0 or 1. Without an
 * application, loading returns early and both members keep their earlier values.
 */
#include "AOptionsNonesuch.h"

#include "BApplication.h"
#include "MRegistry.h"

MRegistry* AOptionsNonesuch::GameRegistry()
{
    return GetApplication() ? MRegistry::Get(HKEY_LOCAL_MACHINE) : nullptr;
}

void AOptionsNonesuch::LoadGameOptions()
{
    MRegistry* registry = GameRegistry();
    if (!registry)
        return;
    registry->ReadDword(&DiceMoveMode, "DiceMoveMode", 0, "Config");
    registry->ReadDword(&File1LoadEnabled, "File1LoadEnabled", 0, "Config");
    // Only mode 1 adds click-to-move; any other mode is dragging only.
    if (DiceMoveMode != 1)
        DiceMoveMode = 0;
}

void AOptionsNonesuch::SaveGameOptions()
{
}
