#include "ASceneHelpSnarl.h"

ASceneHelpSnarl::ASceneHelpSnarl(CScreen* owner, CFix ox, CFix oy) : CSceneHelp(owner, ox, oy, SnarlLayout()) {}

CSceneHelp::Layout ASceneHelpSnarl::VariantLayout(int backgroundEntry, int aboutX, int backX)
{
    using A = CSceneAssets;
    return {
        {A::Surface(backgroundEntry), A::Array(2), A::Array(2), A::Texture(94)},
        0,
        {{97, aboutX, 500, 1}, {120, backX, 500, 2}},
        {{97, 261, 77, 3}},
        120,
        0,
        1,
    };
}

const CSceneHelp::Layout& ASceneHelpSnarl::SnarlLayout()
{
    static const Layout layout = VariantLayout(86, 158, 274);
    return layout;
}
