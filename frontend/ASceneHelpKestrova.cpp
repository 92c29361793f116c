/*
 * Sets up the front end's help page from a layout that is built on first use and then shared.
 */
#include "ASceneHelpKestrova.h"

const CSceneHelp::Layout& ASceneHelpKestrova::FrontendLayout()
{
    static const Layout layout = OnePageLayout(CSceneAssets::Surface(1), 2, CSceneAssets::Texture(4), 278, 402, 512);
    return layout;
}

ASceneHelpKestrova::ASceneHelpKestrova(CScreen* owner, CFix ox, CFix oy) : CSceneHelp(owner, ox, oy, FrontendLayout())
{
    canSuspend = 0;
}
