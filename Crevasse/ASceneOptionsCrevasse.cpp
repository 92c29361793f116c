/*
 * Builds the options scene on the shared page, from a layout that is made on first use and then
 * reused.
 */
#include "ASceneOptionsCrevasse.h"

#include "Nonesuch/ASceneOptionsNonesuch.h"

ASceneOptionsCrevasse::ASceneOptionsCrevasse(CScreen* owner, CGame* gameScene, CFix ox, CFix oy)
    : ASceneOptions(owner, gameScene, ox, oy, CrevasseLayout())
{
}

const ASceneOptions::Layout& ASceneOptionsCrevasse::CrevasseLayout()
{
    static const Layout layout = ASceneOptionsNonesuch::HintsLayout({275, 445}, {405, 445});
    return layout;
}
