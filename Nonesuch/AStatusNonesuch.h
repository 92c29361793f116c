#pragma once

#include "CSceneAssets.h"
#include "CStatus.h"
#include "NonesuchRules.h"

class AScoreCellNonesuch;
class CScore;

// Nonesuch's panel: score and best score, the two subtotals and the ten
// score cells (five rows on the left, five columns on the right). It scores
// the game's active row, takes the last scoring back and, at the end,
// writes the best score and plays the end sound.
class AStatusNonesuch : public CStatus
{
public:
    enum
    {
        CellCount = NonesuchRules::CellCount,
        SoundPlainEnd = 2,
        SoundCount = 4
    };
    // The rows of the panel's asset table; the score cells' follow.
    enum AssetRow
    {
        RowSounds,
        RowDigits,
        RowGameOver,
        RowCellSounds,
        RowCellFrames
    };

    explicit AStatusNonesuch(CGame* game);
    ~AStatusNonesuch() override;

    void Tick(int dt) override;
    void StartGame(int gameNumber, int continuing) override;
    void ShowGameOver() override;

    void ScoreRow();
    void UndoLastScore();
    int IsLastCellDone() const;
    // Every cell has stopped counting.
    int AreAllCellsDone() const;
    void SumCellValues(int* left, int* right) const;
    void ShowTotals(int left, int right);
    // Writes "BestScore" when beaten and plays the end sound; 1 when the
    // first-place or top-ten sound played.
    int UpdateBestScore();
    void HideScoreCells();
    void ClearScoreCells();
    AScoreCellNonesuch* GetCell(int index) const;
    // The score the cells hold once they have counted up.
    int GetSheetTotal() const;

    static int SumFaces(const int values[], int n);
    static int CountDistinctFaces(const int values[], int n);
    static int CountDistinctColours(const int values[], int n);

    static const std::vector<CSceneAssets::Item>& AssetRows();

    CScore* pLeftSubtotal;
    CScore* pRightSubtotal;
    AScoreCellNonesuch* pScoreCell[CellCount];
    int bUndone;
    NonesuchRules::Sheet sheet;

    // Shared by all panels, read by the game.
    static CSceneAssets assets;

private:
    void ShowChange(const NonesuchRules::SheetChange& change, int bSound);
};
