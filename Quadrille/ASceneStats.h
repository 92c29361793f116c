#pragma once

#include "CSceneStats.h"

// Quadrille's statistics page over the game; its static operations are the
// game's statistics store.
class ASceneStats : public CSceneStats
{
public:
    ASceneStats(CScreen* screen, CGame* game, CFix originX, CFix originY);

    // The store under Quadrille's names.
    static int IsFirstGame();
    static void CountGameStarted();
    // Ranks 0-9 in the top tens, or -1.
    static void RecordGameEnd(int score, int* rankAll, int* rankPlayer);

    static const Layout& QuadrilleLayout();

protected:
    // Quadrille's page under another layout and policy.
    ASceneStats(CScreen* screen, CGame* game, CFix originX, CFix originY, const Layout& layout,
                const CStatsPolicy& policy);
};
