#include "ASceneOptionsCrevasse.h"

#include "Nonesuch/ASceneOptionsNonesuch.h"

ASceneOptionsCrevasse::ASceneOptionsCrevasse(CScreen* owner, CGame* gameScene, CFix ox, CFix oy)
    : CSceneOptions(owner, gameScene, ox, oy, CrevasseLayout())
{
}

const CSceneOptions::Layout& ASceneOptionsCrevasse::CrevasseLayout()
{
    static const Layout layout = ASceneOptionsNonesuch::HintsLayout({275, 445}, {405, 445});
    return layout;
}
