/*
 * Gives the shared statistics scene Plummet's layout and policy, and offers the game static calls
 * that count and record without a scene object.
 */
#include "ASceneStatsPlummet.h"

namespace
{
CStatsStore PlummetStore()
{
    // Fetched anew for each call and not kept, because the store belongs to the difficulty of the
    // moment, which may change between two calls.
    return CStatsStore::ForProgram(CStatsPolicy::Plummet());
}
} // namespace

ASceneStatsPlummet::ASceneStatsPlummet(CScreen* owner, CGame* owningGame, CFix ox, CFix oy)
    : CSceneStats(owner, owningGame, ox, oy, PlummetLayout(), CStatsPolicy::Plummet())
{
}

const CSceneStats::Layout& ASceneStatsPlummet::PlummetLayout()
{
    // Reset on 'R', back on Enter; the counters stand right-aligned in one column.
    static const Layout layout = SharedLayout(48, 11, 82, 13, 0, {510, 386, 1}, {510, 410, 1}, {510, 434, 1});
    return layout;
}

int ASceneStatsPlummet::IsFirstGame()
{
    return PlummetStore().IsFirstGame();
}

void ASceneStatsPlummet::CountGameStarted()
{
    PlummetStore().CountGameStarted();
}

void ASceneStatsPlummet::RecordGameEnd(int score, int won, int* rankAll, int* rankPlayer)
{
    PlummetStore().RecordGameEnd(score, won, rankAll, rankPlayer);
}

void ASceneStatsPlummet::CountGameWon()
{
    PlummetStore().CountGameWon();
}
