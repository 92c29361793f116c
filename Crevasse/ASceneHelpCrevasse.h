#pragma once

#include "CSceneHelp.h"

// Crevasse's help: the one-page help over Crevasse's pictures.
class ASceneHelpCrevasse : public CSceneHelp
{
public:
    ASceneHelpCrevasse(CScreen* screen, CFix originX, CFix originY);

    static const Layout& CrevasseLayout();
};
