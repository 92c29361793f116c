#pragma once

#include "CSceneAssets.h"
#include "CStatus.h"
#include "QuadrilleRules.h"

#include <vector>

class AScoreCell;
class CActorButton;
class CActorSprite;
class CScore;

// Quadrille's panel: the twelve score cells, the subtotals with their
// multiplier ladders, score and best score, the game-over picture and the
// undo button. ScoreIntoCell scores the game's current line into a cell.
class AStatusQuadrille : public CStatus
{
public:
    enum
    {
        SoundCount = 18
    };
    enum AssetRow
    {
        RowSounds,
        RowDigits,
        RowGameOver,
        RowLadder,
        RowUndoSound,
        RowHighlight,
        RowCells,
        RowUndoFrames
    };

    explicit AStatusQuadrille(CGame* game);
    ~AStatusQuadrille() override;

    // The subtotals are numbers of this panel: they redraw with the score.
    void Tick(int dt) override;
    void StartGame(int gameNumber, int continuing) override;
    int ScoreIntoCell(int cellId) override;

    // 1 when the last scoring was undone.
    int UndoLastScore();
    // Writes "BestScore" when beaten and plays the end sound; 1 when the
    // first-place or top-ten sound played.
    int UpdateBestScore();
    void RecalcTotals();
    AScoreCell* GetCell(int cellId) const;
    int GetTotalScore() const { return totals.score; }
    int IsUndone() const { return bUndone; }

    static const std::vector<CSceneAssets::Item>& AssetRows();
    static void PlayUndoSound();

    CScore* pLeftSubtotal;
    CScore* pRightSubtotal;
    AScoreCell* pScoreCell[QuadrilleRules::CellCount];
    CActorSprite* pLeftMarker;
    CActorSprite* pRightMarker;
    CActorButton* pUndo;
    int lastScoredCell;
    int bColourBonus;
    int bUndone;
    int leftLevelReached[QuadrilleRules::LevelCount + 1];
    int rightLevelReached[QuadrilleRules::LevelCount + 1];
    QuadrilleRules::Totals totals;

    // Shared by all panels, read by the game.
    static CSceneAssets assets;

private:
    void ShowLadder(CActorSprite* marker, int level, int* reached);
};
