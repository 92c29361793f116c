#pragma once

#include "CSceneHelp.h"

// Plummet's help: the rules on the background (entry 49), the about page
// (entry 54) on 97, and every other key-up leaves.
class ASceneHelpPlummet : public CSceneHelp
{
public:
    ASceneHelpPlummet(CScreen* screen, CFix originX, CFix originY);

    static const Layout& PlummetLayout();
};
