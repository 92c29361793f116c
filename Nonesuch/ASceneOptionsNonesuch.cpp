/*
 * Hands the shared options scene a hints layout that is built on first use and then kept.
 */
#include "ASceneOptionsNonesuch.h"

ASceneOptionsNonesuch::ASceneOptionsNonesuch(CScreen* owner, CGame* gameScene, CFix ox, CFix oy)
    : CSceneOptions(owner, gameScene, ox, oy, NonesuchLayout())
{
}

const CSceneOptions::Layout& ASceneOptionsNonesuch::NonesuchLayout()
{
    static const Layout layout = HintsLayout(63, 9, {280, 445}, {410, 445}, {285, 351}, 0);
    return layout;
}
