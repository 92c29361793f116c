#pragma once

#include "CSceneStats.h"

// Plummet's statistics page and store: the shared page on entry 48, the
// names lettered "A" or "B" by Difficulty, the won games as the second
// counter and scores capped at "99999" in the lists.
class ASceneStatsPlummet : public CSceneStats
{
public:
    ASceneStatsPlummet(CScreen* screen, CGame* game, CFix originX, CFix originY);

    // The store under Plummet's names, of the difficulty of the moment.
    static int IsFirstGame();
    static void CountGameStarted();
    // A won game is also counted in "GamesWon".
    static void RecordGameEnd(int score, int won, int* rankAll, int* rankPlayer);
    static void CountGameWon();

    // Back on Enter, reset on 'R', Esc does nothing.
    static const Layout& PlummetLayout();
};
