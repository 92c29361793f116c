#pragma once

#include "CSceneAssets.h"
#include "CStatus.h"

#include <vector>

class BSound;
class CActorSprite;
class CFont;
class CScore;
class CSprite;

// The ring game's panel: score (solved levels x 1000), the best score
// ("BestScoreA"), the level number with the level's solved mark, and the
// game-over picture. It plays the solved or new-best sound and stores a
// beaten best.
class AStatusSnarl : public CStatus
{
public:
    // The rows of the panel's asset table.
    enum AssetRow
    {
        RowNewBestSound,
        RowSolvedSound,
        RowDigits,
        RowGameOver,
        RowSolved
    };

    explicit AStatusSnarl(CGame* game);
    ~AStatusSnarl() override;

    // A level was solved: the score from the solved levels, the best
    // score, the level display.
    void MarkWon(int player) override;
    void Tick(int dt) override;
    void StartGame(int gameNumber, int continuing) override;

    void InitDefaults();
    void CreateScores();
    void CreateGameOverPicture();
    void CreateSolvedPicture();
    void CreateMessageLines();

    // The level number (level + 1) and, when the player has solved it, the
    // solved mark.
    void ShowLevel(int level);
    // Stores a higher score; 1 when it did. Plays the new-best sound when
    // it beat a best above 0, else the solved sound.
    int UpdateBestScore();
    void StoreBestScore(int score);
    int IsNewBest() const { return bNewBest; }

    static const std::vector<CSceneAssets::Item>& AssetRows();

    // Cleared by StartGame; the last two are set by a new best above 0.
    int bFlag1;
    int bFlag2;
    int bNewBestShown;
    int bNewBest;
    CActorSprite* pasSolved;
    CScore* pRound;

    // Shared by all panels, read by the game; the sounds and the digits
    // are kept in the pointers below as well.
    static CSceneAssets assets;
    static BSound* newBestSound;
    static BSound* solvedSound;
    static CFont* digitFont;
};
