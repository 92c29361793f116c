#pragma once

#include "CStatus.h"

class CActorSprite;
class CFont;
class CSceneAssets;
class CScore;

// The panel of both variants of game 6: score (solved levels x 1000), the
// best score, the level number with the level's solved mark, the game-over
// picture and the message line. A variant places them, hands its digits,
// pictures and stored best, and keeps its own best-score rule.
class AStatusLevels : public CStatus
{
public:
    enum
    {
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
    struct Places
    {
        int scoreX, scoreY;
        int bestX, bestY;
        int levelX, levelY;
        int solvedX, solvedY;
    };

    // pictures: the variant's loaded table; variant: the store's letter.
    AStatusLevels(CGame* game, const Places& places, CFont* digits, const CSceneAssets& pictures, int storedBest,
                  const char* variant);
    ~AStatusLevels() override;

    // A level was solved: the score from the solved levels, the best
    // score, the level display.
    void MarkWon(int player) override;
    void Tick(int dt) override;
    void StartGame(int gameNumber, int continuing) override;

    // The level number (level + 1) and, when the player has solved it, the
    // solved mark.
    void ShowLevel(int level);
    // Stores a higher score; 1 when it did.
    virtual int UpdateBestScore() = 0;
    int IsNewBest() const { return bNewBest; }

    // Cleared by StartGame; the last two are set by a new best above 0.
    int bFlag1;
    int bFlag2;
    int bBeatBest;
    int bNewBest;
    CActorSprite* pasSolved;
    CScore* pRound;

protected:
    // The mark shows for a level the player has solved.
    virtual int IsMarkedSolved(int level) const;
    const char* variant;
};
