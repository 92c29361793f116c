#pragma once

#include "Quadrille/ASceneHelp.h"

// Crevasse's help: Nonesuch's one-page help over Crevasse's pictures.
class ASceneHelpCrevasse : public ASceneHelp
{
public:
    ASceneHelpCrevasse(CScreen* screen, CFix originX, CFix originY);

    static const Layout& CrevasseLayout();
};
