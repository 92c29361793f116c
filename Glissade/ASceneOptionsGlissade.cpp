#include "ASceneOptionsGlissade.h"

const CSceneOptions::Layout& ASceneOptionsGlissade::GlissadeLayout()
{
    using A = CSceneAssets;
    static const Layout layout = {
        {A::Surface(63), A::Array(9), A::Array(9), A::Array(9), A::Texture(9), A::DigitFont(25)},
        0, // background
        1, // OK
        2, // Cancel
        3, // radio
        4, // slider thumb
        5, // initials font
        {280, 445},
        {410, 445},
        {{&COptions::ShowHints, {{117, 277, 279, 2}, {118, 443, 279, 1}, {119, 622, 279, 0}}, 2}},
        {{298, 283, 410, 306, 117, 117}, {459, 283, 586, 306, 118, 118}, {634, 283, 685, 306, 119, 119}},
        {395, 102}, // sound effects
        {395, 171}, // music
        {285, 351}, // initials
        1,
    };
    return layout;
}

ASceneOptionsGlissade::ASceneOptionsGlissade(CScreen* owner, CGame* gameScene, CFix ox, CFix oy)
    : CSceneOptions(owner, gameScene, ox, oy, GlissadeLayout())
{
}
