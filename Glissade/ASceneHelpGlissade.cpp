/*
 * Builds the help scene from one layout, a local static made on the first call and shared by later
 * scenes.
 */
#include "ASceneHelpGlissade.h"

const CSceneHelp::Layout& ASceneHelpGlissade::GlissadeLayout()
{
    // The help page is the background.
    static const Layout layout =
        OnePageLayout(CSceneAssets::Surface(104), 2, CSceneAssets::Texture(110), 278, 402, 512);
    return layout;
}

ASceneHelpGlissade::ASceneHelpGlissade(CScreen* owner, CFix ox, CFix oy)
    : CSceneHelp(owner, ox, oy, GlissadeLayout())
{
}
