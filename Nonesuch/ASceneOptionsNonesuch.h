#pragma once

#include "CSceneOptions.h"

// Nonesuch's options: volumes, initials and the three hint radios (117 to
// 119), no column markers.
class ASceneOptionsNonesuch : public CSceneOptions
{
public:
    ASceneOptionsNonesuch(CScreen* screen, CGame* game, CFix originX, CFix originY);

    static const Layout& NonesuchLayout();
};
