/*
 * Gives the common options scene its hints layout, built on the first call and returned by
 * reference after that.
 */
#include "ASceneOptionsGlissade.h"

const CSceneOptions::Layout& ASceneOptionsGlissade::GlissadeLayout()
{
    static const Layout layout = HintsLayout(63, 9, {280, 445}, {410, 445}, {285, 351}, 1);
    return layout;
}

ASceneOptionsGlissade::ASceneOptionsGlissade(CScreen* owner, CGame* gameScene, CFix ox, CFix oy)
    : CSceneOptions(owner, gameScene, ox, oy, GlissadeLayout())
{
}
