/*
 * Supplies the options page's fixed layout and passes it with the owner and game scene to the
 * shared base scene; it adds no behaviour.
 */
#include "ASceneOptions.h"

const ASceneOptions::Layout& ASceneOptions::QuadrilleLayout()
{
    // Button entries end with the option value they stand for, caption boxes with their button's
    // id: caption 117 belongs to button 99.
    static const Layout layout = {
        8, // background
        8, // controls
        {280, 445},
        {410, 445},
        {{&COptions::ShowHints, {{99, 277, 279, 2}, {100, 443, 279, 1}, {101, 622, 279, 0}}, 2},
         {&COptions::ShowColMarkers, {{103, 277, 331, 1}, {104, 443, 331, 0}}, 0}},
        {{298, 283, 410, 306, 117, 99},
         {459, 283, 586, 306, 118, 100},
         {634, 283, 685, 306, 119, 101},
         {298, 335, 363, 358, 97, 103},
         {459, 335, 518, 358, 98, 104}},
        {395, 102}, // sound effects
        {395, 171}, // music
        {285, 399}, // initials
        0,
    };
    return layout;
}

ASceneOptions::ASceneOptions(CScreen* owner, CGame* gameScene, CFix ox, CFix oy)
    : CSceneOptions(owner, gameScene, ox, oy, QuadrilleLayout())
{
}
