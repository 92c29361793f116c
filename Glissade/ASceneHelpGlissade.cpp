#include "ASceneHelpGlissade.h"

const CSceneHelp::Layout& ASceneHelpGlissade::GlissadeLayout()
{
    using A = CSceneAssets;
    static const Layout layout = {
        {A::Surface(104), A::Array(2), A::Array(2), A::Texture(110)},
        0, // help page
        // about, return
        {{97, 278, 512, 1}, {120, 402, 512, 2}},
        {{97, 261, 77, 3}},
        120,
        0,
        1,
    };
    return layout;
}

ASceneHelpGlissade::ASceneHelpGlissade(CScreen* owner, CFix ox, CFix oy)
    : CSceneHelp(owner, ox, oy, GlissadeLayout())
{
}
