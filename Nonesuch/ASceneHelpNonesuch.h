#pragma once

#include "CSceneHelp.h"

// Nonesuch's help: the about page (97) and Return (120); every other key
// leaves too.
class ASceneHelpNonesuch : public CSceneHelp
{
public:
    ASceneHelpNonesuch(CScreen* screen, CFix originX, CFix originY);

    static const Layout& NonesuchLayout();
};
