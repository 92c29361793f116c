#pragma once

#include "Quadrille/ASceneOptions.h"

// Crevasse's options: Nonesuch's page with OK and Cancel a little further left.
class ASceneOptionsCrevasse : public ASceneOptions
{
public:
    ASceneOptionsCrevasse(CScreen* screen, CGame* game, CFix originX, CFix originY);

    static const Layout& CrevasseLayout();
};
