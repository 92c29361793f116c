#pragma once

#include "CSceneHelp.h"

// Quadrille's help: pages about (97), A (100) and B (98), back on Esc.
class ASceneHelp : public CSceneHelp
{
public:
    ASceneHelp(CScreen* screen, CFix originX, CFix originY);

    static const Layout& QuadrilleLayout();
};
