#pragma once

#include "CSceneHelp.h"

// Glissade's help: the help page (entry 104), the about page (entry 110)
// on 97, and every other key-up leaves.
class ASceneHelpGlissade : public CSceneHelp
{
public:
    ASceneHelpGlissade(CScreen* screen, CFix originX, CFix originY);

    static const Layout& GlissadeLayout();
};
