#include "AOptionsQuadrille.h"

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

void AOptionsQuadrille::LoadGameOptions()
{
    MRegistry* registry = Registry();
    if (!registry)
        return;
    registry->ReadDword(&DiceMoveMode, "DiceMoveMode", 0, kConfig);
    registry->ReadDword(&ShowColMarkers, "ShowColMarkers", 1, kConfig);
    registry->ReadDword(&File1LoadEnabled, "File1LoadEnabled", 0, kConfig);
    // Only mode 1 adds the right-click swap; any other mode is the default.
    if (DiceMoveMode != 1)
        DiceMoveMode = 0;
    // The markers are on for any nonzero value, and are stored back as 1.
    ShowColMarkers = ShowColMarkers != 0 ? 1 : 0;
}

void AOptionsQuadrille::SaveGameOptions()
{
    if (MRegistry* registry = Registry())
        registry->WriteDword("ShowColMarkers", ShowColMarkers, kConfig);
}
