#pragma once

#include "CSceneAssets.h"
#include "CStatus.h"

#include <vector>

class BSound;
class CActorSprite;
class CFont;
class CSprite;

// The chain game's panel: score (solved levels x 1000), the best score
// "BestScoreB", the level number and the level's solved mark.
class AStatusTether : public CStatus
{
public:
    enum
    {
        SoundNewBest = 0,
        SoundSolved = 1,
        SoundCount = 2,
        LevelPoints = 1000
    };
    // The rows of the panel's asset table.
    enum AssetRow
    {
        RowNewBestSound,
        RowSolvedSound,
        RowDigits,
        RowGameOver,
        RowSolved
    };

    explicit AStatusTether(CGame* game);
    ~AStatusTether() override;

    void MarkWon(int player) override;
    void Tick(int dt) override;
    void StartGame(int gameNumber, int continuing) override;

    // The level's number and, when the player has solved it, its mark.
    void ShowLevel(int level);
    // A score above the stored best is stored (new-best sound when that was
    // above 0, else the solved sound); 1 when it was.
    int UpdateBestScore();
    void StoreBestScore(int score);
    int IsNewBest() const { return bNewBest; }
    int GetShownLevel() const;
    CActorSprite* GetSolvedMark() const { return pasSolved; }

    static const std::vector<CSceneAssets::Item>& AssetRows();

    int bFlag1;
    int bFlag2;
    int bBeatBest;
    int bNewBest;
    CActorSprite* pasSolved;
    CScore* pRound;

    // Shared by all panels, read by the game; the sounds and the digits
    // are kept in the pointers below as well.
    static CSceneAssets assets;
    static BSound* sounds[SoundCount];
    static CFont* digitFont;

private:
    void ClearFlags();
    static void PlayPanelSound(int which);
};
