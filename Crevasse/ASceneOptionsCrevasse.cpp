/*
 * Feeds the shared options scene a hints layout that is built once, on first use, then returned by
 * reference.
 */
#include "ASceneOptionsCrevasse.h"

ASceneOptionsCrevasse::ASceneOptionsCrevasse(CScreen* owner, CGame* gameScene, CFix ox, CFix oy)
    : CSceneOptions(owner, gameScene, ox, oy, CrevasseLayout())
{
}

const CSceneOptions::Layout& ASceneOptionsCrevasse::CrevasseLayout()
{
    static const Layout layout = HintsLayout(63, 9, {275, 445}, {405, 445}, {285, 351}, 0);
    return layout;
}
