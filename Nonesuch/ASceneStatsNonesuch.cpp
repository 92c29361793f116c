/*
 * Binds the shared statistics page and the game's static calls to one policy, so both work under
 * the same rules. Each static call builds a temporary store for its one operation.
 */
#include "ASceneStatsNonesuch.h"

namespace
{
CStatsStore NonesuchStore()
{
    return CStatsStore::ForProgram(CStatsPolicy::Nonesuch());
}
} // namespace

ASceneStatsNonesuch::ASceneStatsNonesuch(CScreen* owner, CGame* owningGame, CFix ox, CFix oy)
    : ASceneStats(owner, owningGame, ox, oy, NonesuchLayout(), CStatsPolicy::Nonesuch())
{
}

const ASceneStats::Layout& ASceneStatsNonesuch::NonesuchLayout()
{
    // The lambda runs once and edits a copy, so Quadrille's own layout stays unchanged.
    static const Layout layout = [] {
        Layout l = QuadrilleLayout();
        l.resetCode = 82;
        l.backCode = 13;
        l.backShowsPressed = 0;
        return l;
    }();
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
