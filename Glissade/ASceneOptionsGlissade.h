#pragma once

#include "CSceneOptions.h"

// Glissade's options: the volumes, the hint radios (117 blinking, 118 on,
// 119 off; each caption posts its radio's code) and the initials.
class ASceneOptionsGlissade : public CSceneOptions
{
public:
    ASceneOptionsGlissade(CScreen* screen, CGame* game, CFix originX, CFix originY);

    static const Layout& GlissadeLayout();
};
