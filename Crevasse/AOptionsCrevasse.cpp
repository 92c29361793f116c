/*
 * Saves one option to the game's registry; with no registry at hand it writes nothing.
 */
#include "AOptionsCrevasse.h"

#include "MRegistry.h"

void AOptionsCrevasse::SaveGameOptions()
{
    if (MRegistry* registry = GameRegistry())
        registry->WriteDword("ShowColMarkers", ShowColMarkers, "Config");
}
