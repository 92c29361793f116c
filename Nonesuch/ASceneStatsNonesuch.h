#pragma once

#include "CSceneStats.h"

// Nonesuch's statistics page: the shared page under Nonesuch's names, with
// reset on 'R' and back on Enter. Its static operations are the game's store.
class ASceneStatsNonesuch : public CSceneStats
{
public:
    ASceneStatsNonesuch(CScreen* screen, CGame* game, CFix originX, CFix originY);

    static int IsFirstGame();
    static void CountGameStarted();
    // Ranks 0-9 in the top tens, or -1.
    static void RecordGameEnd(int score, int* rankAll, int* rankPlayer);

    static const Layout& NonesuchLayout();
};
