#include "ASceneStatsPlummet.h"

namespace
{
const CSceneStats::Layout kPlummet = {
    48, 11, 25,
    {201, 484, 0}, {201, 512, 0},
    {359, 483, 0}, 82,
    {473, 483, 0}, 13, 0,
    {223, 486, 341, 509}, {223, 518, 341, 540},
    {283, 34, 2},
    {152, 86, 2}, {242, 86, 2}, {481, 86, 2}, {571, 86, 2},
    {510, 386, 1}, {510, 410, 1}, {510, 434, 1},
    {220, 332, 1}, {549, 332, 1},
    {400, 238, 0},
};

CStatsStore PlummetStore()
{
    return CStatsStore::ForProgram(CStatsPolicy::Plummet());
}
} // namespace

ASceneStatsPlummet::ASceneStatsPlummet(CScreen* owner, CGame* owningGame, CFix ox, CFix oy)
    : CSceneStats(owner, owningGame, ox, oy, kPlummet, CStatsPolicy::Plummet())
{
}

const CSceneStats::Layout& ASceneStatsPlummet::PlummetLayout()
{
    return kPlummet;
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
