/*
 * Feeds the base help scene a layout that is built on first use and then shared.
 */
#include "ASceneHelpTether.h"

ASceneHelpTether::ASceneHelpTether(CScreen* owner, CFix ox, CFix oy) : CSceneHelp(owner, ox, oy, TetherLayout()) {}

const CSceneHelp::Layout& ASceneHelpTether::TetherLayout()
{
    static const Layout layout = ASceneHelpSnarl::VariantLayout(99, 284, 400);
    return layout;
}
