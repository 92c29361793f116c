#include "ASceneOptionsNonesuch.h"

ASceneOptionsNonesuch::ASceneOptionsNonesuch(CScreen* owner, CGame* gameScene, CFix ox, CFix oy)
    : CSceneOptions(owner, gameScene, ox, oy, NonesuchLayout())
{
}

CSceneOptions::Layout ASceneOptionsNonesuch::HintsLayout(Point ok, Point cancel)
{
    using A = CSceneAssets;
    return {
        {A::Surface(63), A::Array(9), A::Array(9), A::Array(9), A::Texture(9), A::DigitFont(25)},
        0, // background
        1, // OK
        2, // Cancel
        3, // radio
        4, // slider thumb
        5, // initials font
        ok,
        cancel,
        // Any stored value but 2 and 1 shows hints off.
        {{&COptions::ShowHints, {{117, 277, 279, 2}, {118, 443, 279, 1}, {119, 622, 279, 0}}, 2}},
        // The captions post their radio's own code.
        {{298, 283, 410, 306, 117, 117}, {459, 283, 586, 306, 118, 118}, {634, 283, 685, 306, 119, 119}},
        {395, 102}, // sound effects
        {395, 171}, // music
        {285, 351}, // initials
        0,
    };
}

const CSceneOptions::Layout& ASceneOptionsNonesuch::NonesuchLayout()
{
    static const Layout layout = HintsLayout({280, 445}, {410, 445});
    return layout;
}
