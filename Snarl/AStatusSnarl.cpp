/*
 * Gives the shared panel the ring variant's places, assets and best-score rule. The assets, sounds
 * and font are static, so panels share them, and AssetRows names the pointers that loading fills.
 * After a win, UpdateBestScore compares the panel's score with the stored best, saves it if asked
 * to and plays one of two sounds.
 */
#include "AStatusSnarl.h"

#include "ActorCalls.h"
#include "AGameSnarl.h"
#include "ASceneStatsSnarl.h"
#include "COptions.h"
#include "CScore.h"
#include "SnarlRules.h"

CSceneAssets AStatusSnarl::assets;
BSound* AStatusSnarl::newBestSound = nullptr;
BSound* AStatusSnarl::solvedSound = nullptr;
CFont* AStatusSnarl::digitFont = nullptr;

// The font and pictures are taken from the static members here, so the asset table has to be
// loaded before a panel is constructed.
AStatusSnarl::AStatusSnarl(CGame* owner)
    : AStatusLevels(owner, {394, 69, 507, 69, 399, 429, 367, 450}, digitFont, assets, ReadBestScoreA(),
                    ASceneStatsSnarl::kRing)
{
}

int AStatusSnarl::IsMarkedSolved(int level) const
{
    const AGameSnarl* snarl = AGameSnarl::Current();
    // A puzzle in place of level 0 is not the data file's level 0.
    const int puzzle = snarl && snarl->IsPuzzleLevel(level);
    return !puzzle && AStatusLevels::IsMarkedSolved(level);
}

int AStatusSnarl::UpdateBestScore()
{
    if (!score)
        return 0;
    const SnarlRules::BestScoreOutcome outcome = SnarlRules::CompareWithBest(score->GetValue(), ReadBestScoreA());
    if (outcome.store)
        StoreBestScore(score->GetValue());
    if (outcome.newBest)
    {
        PlayOnce(newBestSound);
        bBeatBest = bNewBest = 1;
    }
    else
        PlayOnce(solvedSound);
    return outcome.store;
}

void AStatusSnarl::StoreBestScore(int value)
{
    WriteBestScoreA(value);
    SetBestScore(value);
}

// ---- assets -----------------------------------------------------------------------

const std::vector<CSceneAssets::Item>& AStatusSnarl::AssetRows()
{
    using A = CSceneAssets;
    // The order must match AssetRow, because the base constructor picks the game-over and solved
    // pictures by those indexes.
    static const std::vector<A::Item> rows = {A::Wave(37).Into(&newBestSound), A::Wave(75).Into(&solvedSound),
                                              A::PanelFont(42).Into(&digitFont), A::Texture(62), A::Texture(96)};
    return rows;
}
