#include "ASceneHelpKestrova.h"

const CSceneHelp::Layout& ASceneHelpKestrova::FrontendLayout()
{
    using A = CSceneAssets;
    static const Layout layout = {
        {A::Surface(1), A::Array(2), A::Array(2), A::Texture(4)},
        0, // help page
        {{97, 278, 512, 1}, {120, 402, 512, 2}},
        {{97, 261, 77, 3}},
        120, // Return
        0,
        1,
    };
    return layout;
}

ASceneHelpKestrova::ASceneHelpKestrova(CScreen* owner, CFix ox, CFix oy) : CSceneHelp(owner, ox, oy, FrontendLayout())
{
    canSuspend = 0;
}
