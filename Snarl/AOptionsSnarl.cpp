/*
 * Moves game 6's option fields to and from the registry, one DWORD value per field. Loading
 * supplies a default with each read; saving leaves out File1LoadEnabled.
 */
#include "AOptionsSnarl.h"

#include "BApplication.h"
#include "MRegistry.h"

namespace
{
const char* const kConfig = "Config";

MRegistry* Registry()
{
    // Without an application there is no registry to use, and both callers then return with the
    // fields unchanged.
    return GetApplication() ? MRegistry::Get(HKEY_LOCAL_MACHINE) : nullptr;
}
} // namespace

void AOptionsSnarl::LoadGameOptions()
{
    MRegistry* registry = Registry();
    if (!registry)
        return;
    registry->ReadDword(&ShowRings, "ShowRings", 1, kConfig);
    registry->ReadDword(&FrameDiceInPlace, "FrameDiceInPlace", 0, kConfig);
    registry->ReadDword(&DiceMoveMode, "DiceMoveMode", 0, kConfig);
    registry->ReadDword(&UseRingMode, "UseRingMode", 1, kConfig);
    registry->ReadDword(&File1LoadEnabled, "File1LoadEnabled", 0, kConfig);
}

void AOptionsSnarl::SaveGameOptions()
{
    MRegistry* registry = Registry();
    if (!registry)
        return;
    registry->WriteDword("ShowRings", ShowRings, kConfig);
    registry->WriteDword("FrameDiceInPlace", FrameDiceInPlace, kConfig);
    registry->WriteDword("UseRingMode", UseRingMode, kConfig);
    registry->WriteDword("DiceMoveMode", DiceMoveMode, kConfig);
}
