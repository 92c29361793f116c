/*
 * Routes game starts and results into the statistics store: the static recorders build a
 * short-lived store from Crevasse's policy for the call, while the page itself is the base scene
 * given the same policy.
 */
#include "ASceneStatsCrevasse.h"

#include "CStatsRegistryConfig.h"

namespace
{
CStatsStore CrevasseStore()
{
    return CStatsStore::ForProgram(CStatsPolicy::Crevasse());
}
} // namespace

ASceneStatsCrevasse::ASceneStatsCrevasse(CScreen* owner, CGame* owningGame, CFix ox, CFix oy)
    : CSceneStats(owner, owningGame, ox, oy, CrevasseLayout(), CStatsPolicy::Crevasse())
{
}

const CSceneStats::Layout& ASceneStatsCrevasse::CrevasseLayout()
{
    // Reset on 'R', back on Enter; the counters stand right-aligned in one column.
    static const Layout layout = SharedLayout(48, 11, 82, 13, 0, {510, 386, 1}, {510, 410, 1}, {510, 434, 1});
    return layout;
}

int ASceneStatsCrevasse::IsFirstGame()
{
    return CrevasseStore().IsFirstGame();
}

void ASceneStatsCrevasse::CountGameStarted()
{
    CrevasseStore().CountGameStarted();
}

void ASceneStatsCrevasse::RecordGameEnd(int score, int won, int* rankAll, int* rankPlayer)
{
    CrevasseStore().RecordGameEnd(score, won, rankAll, rankPlayer);
}

// The same buffer holds first the giver's counter name, then the receiver's. The giver's count
// stops at 0, and a receiver's count of 0 or less becomes 1: counts of 3 and 0 end as 2 and 1.
void ASceneStatsCrevasse::MoveGameStart(const char* from, const char* to)
{
    const CStatsPolicy policy = CStatsPolicy::Crevasse();
    CStatsRegistry& registry = CStatsRegistryConfig::Program();
    char name[CStatsStore::NameSize];
    CStatsStore(policy, registry, from, 0).CounterName(name, policy.started, CStatsStore::ScopePlayer);
    const int left = registry.ReadDword(name, 0);
    registry.WriteDword(name, left > 0 ? left - 1 : 0);
    CStatsStore(policy, registry, to, 0).CounterName(name, policy.started, CStatsStore::ScopePlayer);
    const int arrived = registry.ReadDword(name, 0);
    registry.WriteDword(name, arrived > 0 ? arrived + 1 : 1);
}
