/*
 * Hands the shared help scene a one-page layout, built on first use and reused by later help
 * scenes.
 */
#include "ASceneHelpNonesuch.h"

ASceneHelpNonesuch::ASceneHelpNonesuch(CScreen* owner, CFix ox, CFix oy)
    : CSceneHelp(owner, ox, oy, NonesuchLayout())
{
}

const CSceneHelp::Layout& ASceneHelpNonesuch::NonesuchLayout()
{
    static const Layout layout =
        OnePageLayout(CSceneAssets::Surface(64), 64, CSceneAssets::Texture(68), 88, 216, 512);
    return layout;
}
