#pragma once

#include "Snarl/ASceneOptionsSnarl.h"

// The chain variant's options: game 6's page without the ring radios.
class ASceneOptionsTether : public ASceneOptionsSnarl
{
public:
    ASceneOptionsTether(CScreen* screen, CGame* game, CFix originX, CFix originY);

    static const Layout& TetherLayout();

protected:
    void LoadGameInitials() override;
};
