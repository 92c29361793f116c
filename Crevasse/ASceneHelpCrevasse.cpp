/*
 * Opens the shared help scene with one static layout, built on the first call and reused after
 * that.
 */
#include "ASceneHelpCrevasse.h"

ASceneHelpCrevasse::ASceneHelpCrevasse(CScreen* owner, CFix ox, CFix oy)
    : CSceneHelp(owner, ox, oy, CrevasseLayout())
{
}

const CSceneHelp::Layout& ASceneHelpCrevasse::CrevasseLayout()
{
    static const Layout layout = OnePageLayout(CSceneAssets::Surface(76), 2, CSceneAssets::Texture(81), 88, 216, 512);
    return layout;
}
