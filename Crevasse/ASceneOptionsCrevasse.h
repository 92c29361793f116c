#pragma once

#include "CSceneOptions.h"

// Crevasse's options: the hints page with OK and Cancel a little further left.
class ASceneOptionsCrevasse : public CSceneOptions
{
public:
    ASceneOptionsCrevasse(CScreen* screen, CGame* game, CFix originX, CFix originY);

    static const Layout& CrevasseLayout();
};
