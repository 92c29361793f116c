#include "ASceneHelpCrevasse.h"

#include "Nonesuch/ASceneHelpNonesuch.h"

ASceneHelpCrevasse::ASceneHelpCrevasse(CScreen* owner, CFix ox, CFix oy)
    : CSceneHelp(owner, ox, oy, CrevasseLayout())
{
}

const CSceneHelp::Layout& ASceneHelpCrevasse::CrevasseLayout()
{
    static const Layout layout =
        ASceneHelpNonesuch::OnePageLayout(CSceneAssets::Surface(76), 2, CSceneAssets::Texture(81));
    return layout;
}
