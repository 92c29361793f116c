/*
 * Gives the shared help scene this variant's layout, built on first use and then reused.
 */
#include "ASceneHelpTether.h"

ASceneHelpTether::ASceneHelpTether(CScreen* owner, CFix ox, CFix oy) : ASceneHelp(owner, ox, oy, TetherLayout()) {}

const ASceneHelp::Layout& ASceneHelpTether::TetherLayout()
{
    static const Layout layout = ASceneHelpSnarl::VariantLayout(99, 284, 400);
    return layout;
}
