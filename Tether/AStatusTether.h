#pragma once

#include "CStatus.h"

class BSound;
class CActorSprite;
class CFileMM;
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

    explicit AStatusTether(CGame* game);
    ~AStatusTether() override;

    void MarkWon(int player) override;
    void ShowGameOver() override;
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

    static int LoadStatusAssets(CFileMM* file);
    static void FreeStatusAssets();
    static void SetSoundVolume(float volume);

    int bFlag1;
    int bFlag2;
    int bBeatBest;
    int bNewBest;
    CActorSprite* pasGameOver;
    CActorSprite* pasSolved;
    CScore* pRound;

    static BSound* sounds[SoundCount];
    static CFont* digitFont;
    static CSprite* gameOverImage;
    static CSprite* solvedImage;

private:
    void ClearFlags();
    static void PlayPanelSound(int which);
};
