/*
 * Ties the shared statistics page and its store to one policy, so that the page and the static
 * operations are set up alike.
 */
#include "ASceneStatsNonesuch.h"

namespace
{
// Each operation makes a fresh store and drops it afterwards, so no state stays here between
// calls.
CStatsStore NonesuchStore()
{
    return CStatsStore::ForProgram(CStatsPolicy::Nonesuch());
}
} // namespace

ASceneStatsNonesuch::ASceneStatsNonesuch(CScreen* owner, CGame* owningGame, CFix ox, CFix oy)
    : CSceneStats(owner, owningGame, ox, oy, NonesuchLayout(), CStatsPolicy::Nonesuch())
{
}

const CSceneStats::Layout& ASceneStatsNonesuch::NonesuchLayout()
{
    // Reset on 'R', back on Enter.
    static const Layout layout = SharedLayout(10, 10, 82, 13, 0, {446, 386, 2}, {527, 410, 2}, {527, 434, 2});
    return layout;
}

int ASceneStatsNonesuch::IsFirstGame()
{
    return NonesuchStore().IsFirstGame();
}

void ASceneStatsNonesuch::CountGameStarted()
{
    NonesuchStore().CountGameStarted();
}

void ASceneStatsNonesuch::RecordGameEnd(int score, int* rankAll, int* rankPlayer)
{
    NonesuchStore().RecordGameEnd(score, 0, rankAll, rankPlayer);
}
