#pragma once

#include "CSceneHelp.h"

// The front end's help page with its about page; opened by the main menu.
// Any key released but the About button's leaves it.
class ASceneHelpKestrova : public CSceneHelp
{
public:
    // Help page (entry 1), About (97) and Return (120) buttons (entry 2),
    // the about page (entry 4).
    static const Layout& FrontendLayout();

    ASceneHelpKestrova(CScreen* screen, CFix originX, CFix originY);
};
