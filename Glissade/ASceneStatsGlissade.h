#pragma once

#include "CSceneStats.h"

// Glissade's statistics page and store: the shared page on entry 48 over
// Glissade's names, lettered "A" or "B" by Difficulty, with the won games.
class ASceneStatsGlissade : public CSceneStats
{
public:
    ASceneStatsGlissade(CScreen* screen, CGame* game, CFix originX, CFix originY);

    // The store under Glissade's names, of the difficulty of the moment.
    static int IsFirstGame();
    static void CountGameStarted();
    // A won game is also counted in "GamesWon".
    static void RecordGameEnd(int score, int won, int* rankAll, int* rankPlayer);
    static void CountGameWon();

    static const Layout& GlissadeLayout();
};
