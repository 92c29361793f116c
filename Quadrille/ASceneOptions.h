#pragma once

#include "CSceneOptions.h"

// Quadrille's options: hints (99 blinking, 100 on, 101 off) and line
// markers (103 on, 104 off), their captions on 117, 118, 119, 97 and 98.
class ASceneOptions : public CSceneOptions
{
public:
    ASceneOptions(CScreen* screen, CGame* game, CFix originX, CFix originY);

    static const Layout& QuadrilleLayout();
};
