/*
 * Sets up the statistics page and offers static calls that record a game without a page object.
 * Page and store take their names from the same policy.
 */
#include "ASceneStatsGlissade.h"

namespace
{
CStatsStore GlissadeStore()
{
    // Made anew for each call, so no store is kept here from one game or difficulty to the next.
    return CStatsStore::ForProgram(CStatsPolicy::Glissade());
}
} // namespace

ASceneStatsGlissade::ASceneStatsGlissade(CScreen* owner, CGame* owningGame, CFix ox, CFix oy)
    : CSceneStats(owner, owningGame, ox, oy, GlissadeLayout(), CStatsPolicy::Glissade())
{
}

const CSceneStats::Layout& ASceneStatsGlissade::GlissadeLayout()
{
    // Reset on 'R', back on Enter; the counters stand right-aligned in one column.
    static const Layout layout = SharedLayout(48, 11, 82, 13, 0, {510, 386, 1}, {510, 410, 1}, {510, 434, 1});
    return layout;
}

int ASceneStatsGlissade::IsFirstGame()
{
    return GlissadeStore().IsFirstGame();
}

void ASceneStatsGlissade::CountGameStarted()
{
    GlissadeStore().CountGameStarted();
}

void ASceneStatsGlissade::RecordGameEnd(int score, int won, int* rankAll, int* rankPlayer)
{
    GlissadeStore().RecordGameEnd(score, won, rankAll, rankPlayer);
}

void ASceneStatsGlissade::CountGameWon()
{
    GlissadeStore().CountGameWon();
}
