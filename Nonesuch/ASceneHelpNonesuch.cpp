#include "ASceneHelpNonesuch.h"

ASceneHelpNonesuch::ASceneHelpNonesuch(CScreen* owner, CFix ox, CFix oy)
    : CSceneHelp(owner, ox, oy, NonesuchLayout())
{
}

CSceneHelp::Layout ASceneHelpNonesuch::OnePageLayout(CSceneAssets::Item background, int buttonsEntry,
                                                     CSceneAssets::Item page)
{
    using A = CSceneAssets;
    return {
        {background, A::Array(buttonsEntry), A::Array(buttonsEntry), page},
        0,
        {{97, 88, 512, 1}, {120, 216, 512, 2}},
        {{97, 261, 77, 3}},
        120,
        0,
        1,
    };
}

const CSceneHelp::Layout& ASceneHelpNonesuch::NonesuchLayout()
{
    static const Layout layout = OnePageLayout(CSceneAssets::Surface(64), 64, CSceneAssets::Texture(68));
    return layout;
}
