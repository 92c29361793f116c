/*
 * Runs the chain game's score panel and decides when its score replaces the stored best. The asset
 * rows name the static slots for sounds and digit font, which all panels share. Updating the best
 * score compares, stores if higher, then plays one sound.
 */
#include "AStatusTether.h"

#include "ASceneStatsTether.h"
#include "BSound.h"
#include "COptions.h"
#include "CScore.h"

CSceneAssets AStatusTether::assets;
BSound* AStatusTether::sounds[SoundCount] = {};
CFont* AStatusTether::digitFont = nullptr;

AStatusTether::AStatusTether(CGame* owner)
    : AStatusLevels(owner, {182, 46, 288, 46, 187, 453, 155, 474}, digitFont, assets, ReadBestScoreB(),
                    ASceneStatsSnarl::kChain)
{
}

// ---- assets -----------------------------------------------------------------------

const std::vector<CSceneAssets::Item>& AStatusTether::AssetRows()
{
    using A = CSceneAssets;
    static const std::vector<A::Item> rows = {A::Wave(37).Into(sounds + SoundNewBest),
                                              A::Wave(75).Into(sounds + SoundSolved),
                                              A::PanelFont(42).Into(&digitFont), A::Texture(62), A::Texture(96)};
    return rows;
}

void AStatusTether::PlayPanelSound(int which)
{
    // An empty slot stays silent.
    if (which >= 0 && which < SoundCount && sounds[which])
        sounds[which]->Play(0);
}

// ---- the panel --------------------------------------------------------------------

int AStatusTether::GetShownLevel() const
{
    // Rounds count from 1 and levels from 0: round 5 gives 4.
    return pRound ? pRound->GetValue() - 1 : -1;
}

int AStatusTether::UpdateBestScore()
{
    // Read before storing, because the sound choice below needs the old best.
    const int best = ReadBestScoreB();
    if (!score)
        return 0;
    // A tie stores nothing and returns 0.
    if (GetScore() > best)
    {
        StoreBestScore(GetScore());
        // With an old best of 0, a score of 50 is stored without setting the flags.
        if (best > 0)
        {
            PlayPanelSound(SoundNewBest);
            bBeatBest = bNewBest = 1;
        }
        else
        {
            PlayPanelSound(SoundSolved);
        }
        return 1;
    }
    PlayPanelSound(SoundSolved);
    return 0;
}

void AStatusTether::StoreBestScore(int value)
{
    WriteBestScoreB(value);
    SetBestScore(value);
}
