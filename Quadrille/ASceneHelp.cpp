#include "ASceneHelp.h"

const ASceneHelp::Layout& ASceneHelp::QuadrilleLayout()
{
    using A = CSceneAssets;
    // Buttons and pages name their pictures by position in the asset list, counted from 0: the
    // about button's 1 is the first Array(2), page A's 5 is the first Surface(13). Inserting or
    // moving an asset means renumbering these rows.
    static const Layout layout = {
        {A::Surface(12), A::Array(2), A::Array(2), A::Array(13), A::Array(13), A::Surface(13), A::Surface(13),
         A::Texture(21)},
        0, // background
        // about, page B, back, page A
        {{97, 88, 512, 1}, {98, 206, 428, 4}, {27, 216, 512, 2}, {100, 94, 428, 3}},
        // the about page, page A, page B
        {{97, 261, 77, 7}, {100, 92, 120, 5}, {98, 92, 120, 6}},
        27, // back on Esc
        1,
        0,
    };
    return layout;
}

ASceneHelp::ASceneHelp(CScreen* owner, CFix ox, CFix oy) : CSceneHelp(owner, ox, oy, QuadrilleLayout()) {}
