#include "ASceneHelpPlummet.h"

const CSceneHelp::Layout& ASceneHelpPlummet::PlummetLayout()
{
    using A = CSceneAssets;
    static const Layout layout = {
        {A::Surface(49), A::Array(2), A::Array(2), A::Texture(54)},
        0, // background
        // about, return
        {{97, 278, 512, 1}, {120, 402, 512, 2}},
        {{97, 261, 77, 3}},
        120,
        0,
        1,
    };
    return layout;
}

ASceneHelpPlummet::ASceneHelpPlummet(CScreen* owner, CFix ox, CFix oy) : CSceneHelp(owner, ox, oy, PlummetLayout())
{
}
