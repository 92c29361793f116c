#pragma once

#include "Snarl/ASceneHelpSnarl.h"

// The chain variant's help: the ring variant's scene with its own page.
class ASceneHelpTether : public CSceneHelp
{
public:
    ASceneHelpTether(CScreen* screen, CFix originX, CFix originY);

    static const Layout& TetherLayout();
};
