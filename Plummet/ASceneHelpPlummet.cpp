/*
 * Shows a one-page help scene by passing CSceneHelp a layout that is built once, on first use.
 */
#include "ASceneHelpPlummet.h"

const CSceneHelp::Layout& ASceneHelpPlummet::PlummetLayout()
{
    static const Layout layout = OnePageLayout(CSceneAssets::Surface(49), 2, CSceneAssets::Texture(54), 278, 402, 512);
    return layout;
}

ASceneHelpPlummet::ASceneHelpPlummet(CScreen* owner, CFix ox, CFix oy) : CSceneHelp(owner, ox, oy, PlummetLayout())
{
}
