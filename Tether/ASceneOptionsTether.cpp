/*
 * Runs the inherited options scene on its own once-built layout and passes initials loading to the
 * game.
 */
#include "ASceneOptionsTether.h"

#include "AGameTether.h"

ASceneOptionsTether::ASceneOptionsTether(CScreen* owner, CGame* gameScene, CFix ox, CFix oy)
    : ASceneOptionsSnarl(owner, gameScene, ox, oy, TetherLayout(), 0)
{
}

const CSceneOptions::Layout& ASceneOptionsTether::TetherLayout()
{
    static const Layout layout = VariantLayout(98, 0);
    return layout;
}

void ASceneOptionsTether::LoadGameInitials()
{
    // Any other game type casts to null and loads nothing.
    if (AGameTether* tether = dynamic_cast<AGameTether*>(game))
        tether->LoadInitials();
}
