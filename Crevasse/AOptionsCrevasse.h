#pragma once

#include "Nonesuch/AOptionsNonesuch.h"

// Crevasse's options: loaded as Nonesuch's; saving writes "ShowColMarkers"
// of the common values, which nothing in Crevasse changes.
class AOptionsCrevasse : public AOptionsNonesuch
{
public:
    void SaveGameOptions() override;
};
