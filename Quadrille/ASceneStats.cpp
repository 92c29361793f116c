/*
 * Binds the shared statistics page and store to one policy, CStatsPolicy::Quadrille(). The public
 * constructor gives it to the page, while the static operations need no page object and go
 * straight to the store.
 */
#include "ASceneStats.h"

namespace
{
// Makes a new store for each call, so nothing is cached here between operations.
CStatsStore QuadrilleStore()
{
    return CStatsStore::ForProgram(CStatsPolicy::Quadrille());
}
} // namespace

const ASceneStats::Layout& ASceneStats::QuadrilleLayout()
{
    static const Layout layout = SharedLayout(10, 10, 98, 27, 1, {446, 386, 2}, {527, 410, 2}, {527, 434, 2});
    return layout;
}

ASceneStats::ASceneStats(CScreen* owner, CGame* owningGame, CFix ox, CFix oy)
    : ASceneStats(owner, owningGame, ox, oy, QuadrilleLayout(), CStatsPolicy::Quadrille())
{
}

ASceneStats::ASceneStats(CScreen* owner, CGame* owningGame, CFix ox, CFix oy, const Layout& layout,
                         const CStatsPolicy& policy)
    : CSceneStats(owner, owningGame, ox, oy, layout, policy)
{
}

int ASceneStats::IsFirstGame()
{
    return QuadrilleStore().IsFirstGame();
}

void ASceneStats::CountGameStarted()
{
    QuadrilleStore().CountGameStarted();
}

void ASceneStats::RecordGameEnd(int score, int* rankAll, int* rankPlayer)
{
    QuadrilleStore().RecordGameEnd(score, 0, rankAll, rankPlayer);
}
