#pragma once

#include "AStatusLevels.h"
#include "CSceneAssets.h"

#include <vector>

class BSound;
class CFont;

// The ring game's panel: the level panel under "BestScoreA". It plays the
// solved or new-best sound and stores a beaten best; a puzzle in place of
// level 0 shows no solved mark.
class AStatusSnarl : public AStatusLevels
{
public:
    explicit AStatusSnarl(CGame* game);

    // Stores a higher score; 1 when it did. Plays the new-best sound when
    // it beat a best above 0, else the solved sound.
    int UpdateBestScore() override;
    void StoreBestScore(int score);

    static const std::vector<CSceneAssets::Item>& AssetRows();

    // Shared by all panels, read by the game; the sounds and the digits
    // are kept in the pointers below as well.
    static CSceneAssets assets;
    static BSound* newBestSound;
    static BSound* solvedSound;
    static CFont* digitFont;

protected:
    int IsMarkedSolved(int level) const override;
};
