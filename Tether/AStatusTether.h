#pragma once

#include "CSceneAssets.h"
#include "Snarl/AStatusLevels.h"

#include <vector>

class BSound;
class CActorSprite;
class CFont;

// The chain game's panel: the level panel under "BestScoreB".
class AStatusTether : public AStatusLevels
{
public:
    enum
    {
        SoundNewBest = 0,
        SoundSolved = 1,
        SoundCount = 2
    };

    explicit AStatusTether(CGame* game);

    // A score above the stored best is stored (new-best sound when that was
    // above 0, else the solved sound); 1 when it was.
    int UpdateBestScore() override;
    void StoreBestScore(int score);
    int GetShownLevel() const;
    CActorSprite* GetSolvedMark() const { return pasSolved; }

    static const std::vector<CSceneAssets::Item>& AssetRows();

    // Shared by all panels, read by the game; the sounds and the digits
    // are kept in the pointers below as well.
    static CSceneAssets assets;
    static BSound* sounds[SoundCount];
    static CFont* digitFont;

private:
    static void PlayPanelSound(int which);
};
