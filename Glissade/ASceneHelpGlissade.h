#pragma once

#include "Quadrille/ASceneHelp.h"

// Glissade's help: the help page (entry 104), the about page (entry 110)
// on 97, and every other key-up leaves.
class ASceneHelpGlissade : public ASceneHelp
{
public:
    ASceneHelpGlissade(CScreen* screen, CFix originX, CFix originY);

    static const Layout& GlissadeLayout();
};
