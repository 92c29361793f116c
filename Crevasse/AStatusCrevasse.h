#pragma once

#include "CSceneAssets.h"
#include "CStatus.h"
#include "CrevasseRules.h"

class ADiceCrevasse;
class CScore;

// Crevasse's panel: its own copy of the board, scored again after every
// landing and undo (a clash loses, the full board wins), the score and best
// score, a counter for every face and colour on the board, and the
// game-over picture.
class AStatusCrevasse : public CStatus
{
public:
    enum
    {
        Heights = CrevasseRules::HeightCount,
        Columns = CrevasseRules::ColumnCount,
        Faces = CrevasseRules::FaceCount,
        Colours = CrevasseRules::ColourCount
    };
    enum AssetRow
    {
        RowFullLine,
        RowDigits,
        RowGameOver
    };

    explicit AStatusCrevasse(CGame* game);
    ~AStatusCrevasse() override;

    void StartGame(int gameNumber, int continuing) override;
    void ShowGameOver() override;

    void PlaceDie(ADiceCrevasse* die, int height, int column);
    void RemoveDie(int height, int column);
    // The die's face and colour counters, at once.
    void CountDie(ADiceCrevasse* die, int delta);
    void EvaluateBoard();
    void SetBoardScore(int value);
    // Writes "BestScore" when the panel's score beats it.
    void UpdateBestScore();
    int GetBoardScore() const;
    ADiceCrevasse* GetDie(int height, int column) const;
    // The board as the rules read it.
    CrevasseRules::Board ReadBoard() const;

    static const std::vector<CSceneAssets::Item>& AssetRows();

    ADiceCrevasse* pBoard[Heights][Columns];
    int iFullRows;
    int iFullCols;
    CScore* pScoreNums[Faces];
    CScore* pScoreColors[Colours];

    // Shared by all panels, read by the game.
    static CSceneAssets assets;

private:
    void CreateScores();
};
