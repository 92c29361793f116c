/*
 * Supplies the one-page help scene with its layout, building the ring variant's once on first use
 * and sharing it between later scenes.
 */
#include "ASceneHelpSnarl.h"

ASceneHelpSnarl::ASceneHelpSnarl(CScreen* owner, CFix ox, CFix oy) : CSceneHelp(owner, ox, oy, SnarlLayout()) {}

CSceneHelp::Layout ASceneHelpSnarl::VariantLayout(int backgroundEntry, int aboutX, int backX)
{
    return OnePageLayout(CSceneAssets::Surface(backgroundEntry), 2, CSceneAssets::Texture(94), aboutX, backX, 500);
}

const CSceneHelp::Layout& ASceneHelpSnarl::SnarlLayout()
{
    static const Layout layout = VariantLayout(86, 158, 274);
    return layout;
}
