#pragma once

#include "CSceneStats.h"

// Crevasse's statistics page: the shared page under Crevasse's names, its
// own background and controls, and the won games as the second counter.
class ASceneStatsCrevasse : public CSceneStats
{
public:
    ASceneStatsCrevasse(CScreen* screen, CGame* game, CFix originX, CFix originY);

    static int IsFirstGame();
    static void CountGameStarted();
    // A won game also counts in "GamesWon". Ranks 0-9 in the top tens, or -1.
    static void RecordGameEnd(int score, int won, int* rankAll, int* rankPlayer);
    // A game counted as started under one player's initials goes to
    // another's: the two players' started counts, not all players'.
    static void MoveGameStart(const char* from, const char* to);

    static const Layout& CrevasseLayout();
};
