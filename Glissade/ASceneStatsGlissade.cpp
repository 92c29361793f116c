#include "ASceneStatsGlissade.h"

#include "Plummet/ASceneStatsPlummet.h"

namespace
{
CStatsStore GlissadeStore()
{
    return CStatsStore::ForProgram(CStatsPolicy::Glissade());
}
} // namespace

ASceneStatsGlissade::ASceneStatsGlissade(CScreen* owner, CGame* owningGame, CFix ox, CFix oy)
    : CSceneStats(owner, owningGame, ox, oy, ASceneStatsPlummet::PlummetLayout(), CStatsPolicy::Glissade())
{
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
