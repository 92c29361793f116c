/*
 * Builds the score panel around the grid and keeps it in step with the twelve score cells. A
 * scoring command reads the current line from the game, computes a value, puts it into a free cell
 * and recalculates; an undo frees that cell and recalculates the same way. RecalcTotals is the
 * centre: it derives subtotals, ladder markers and score from the cells alone and ends the game
 * once all are filled. The cells share one undo button, which the panel creates and registers with
 * their class.
 */
#include "AStatusQuadrille.h"

#include "AGameQuadrille.h"
#include "AScoreCell.h"
#include "BSound.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CFileMM.h"
#include "CFont.h"
#include "COptions.h"
#include "CScore.h"
#include "CScreen.h"
#include "CSprite.h"
#include "CSpriteA.h"

using namespace QuadrilleRules;

CSceneAssets AStatusQuadrille::assets;

namespace
{
const unsigned kYellow = 0xFFFFFF00u;
const unsigned kBoxColour = 0xFF7F0000u;
const int kLeftMarkerX = 224;
const int kRightMarkerX = 406;
const int kMarkerStartY = 559;

// Command 0 gives a plain number; any other command makes the number clickable and is sent by it.
CStatus::ScoreLook NumberLook(int command)
{
    CStatus::ScoreLook look;
    look.font = AStatusQuadrille::assets.Font(AStatusQuadrille::RowDigits);
    look.command = command;
    look.clickable = command != 0;
    return look;
}
} // namespace

AStatusQuadrille::AStatusQuadrille(CGame* owner)
    : CStatus(owner, &assets), pLeftSubtotal(nullptr), pRightSubtotal(nullptr), pScoreCell{}, pUndo(nullptr),
      lastScoredCell(-1), bColourBonus(0), bUndone(0), leftLevelReached{}, rightLevelReached{},
      totals{}
{
    CScene* scene = owner;
    score = MakeScore(385, 69, NumberLook(0));
    bestScore = MakeScore(506, 69, NumberLook(0));
    bestScore->SetValue(ReadBestScore(0));

    pLeftMarker = new CActorSprite(scene, CFix(kLeftMarkerX), CFix(kMarkerStartY), CFix(350), assets.Picture(RowLadder), 0);
    pRightMarker = new CActorSprite(scene, CFix(kRightMarkerX), CFix(kMarkerStartY), CFix(350), assets.Picture(RowLadder), 0);
    pLeftMarker->Hide();
    pRightMarker->Hide();

    // A press on the left subtotal opens the second-half help like its toggle.
    pLeftSubtotal = MakeScore(113, 519, NumberLook(AGameQuadrille::KeySecondHalfHelp));
    pRightSubtotal = MakeScore(687, 519, NumberLook(AGameQuadrille::KeyNew));

    for (int k = 0; k < CellCount; ++k)
    {
        // The first six cells form the left column, the rest the right, 80 pixels apart. For k =
        // 7, row is 1, the box is (588, 104) to (785, 175) and the value sits at (686, 132).
        const int left = k < CellCount / 2;
        const int row = k % (CellCount / 2);
        const CRect box = {left ? 14 : 588, 24 + 80 * row, left ? 211 : 785, 95 + 80 * row};
        pScoreCell[k] = new AScoreCell(scene, FirstCell + k, left ? 112 : 686, 52 + 80 * row, box,
                                       assets.Font(RowDigits), assets.Frames(RowCells), assets.Picture(RowHighlight));
    }

    MakeGameOver(270, 401, assets.Picture(RowGameOver));
    MakeMessageLines();

    // Static, so the caption pointer stays valid after the constructor returns.
    static char empty[] = "";
    CLabelText undoCaption = {empty, 8, 0, 0, nullptr, 0, kYellow, 1, 0};
    CLabelStyle undoStyle = {CLabelStyle::KindPush, AGameQuadrille::KeyUndo, 1, kBoxColour, 0, 0};
    pUndo = new CActorButton(&undoCaption, &undoStyle, scene, CFix(100), CFix(100), CFix(80), assets.Frames(RowUndoFrames), 0);
    pUndo->pinned = 1;
    pUndo->Hide();
    AScoreCell::SetUndoButton(pUndo);
}

AStatusQuadrille::~AStatusQuadrille()
{
    // The button pointer is shared by the whole class, so it is cleared only while it still names
    // this panel's button; a later panel may have registered its own.
    if (AScoreCell::GetUndoButton() == pUndo)
        AScoreCell::SetUndoButton(nullptr);
    delete pLeftSubtotal;
    delete pRightSubtotal;
}

// ---- assets -----------------------------------------------------------------------

const std::vector<CSceneAssets::Item>& AStatusQuadrille::AssetRows()
{
    using A = CSceneAssets;
    static const std::vector<A::Item> rows = {
        A::Wave(37).Times(SoundCount), A::PanelFont(42).Required(), A::Texture(42),
        A::Texture(42),                 A::Wave(45),                A::Texture(45),
        A::Array(45).Required(),        A::Array(45).Required()};
    return rows;
}

void AStatusQuadrille::PlayUndoSound()
{
    if (BSound* sound = assets.Sound(RowUndoSound))
        sound->Play(0);
}

// ---- scoring ----------------------------------------------------------------------

AScoreCell* AStatusQuadrille::GetCell(int cellId) const
{
    return cellId >= FirstCell && cellId <= LastCell ? pScoreCell[cellId - FirstCell] : nullptr;
}

// Returns 1 only when the value went into the cell. A line with a missing or rolling die, or an id
// outside the cell range, is refused before anything changes.
int AStatusQuadrille::ScoreIntoCell(int cellId)
{
    AGameQuadrille* quadrille = GameAs<AGameQuadrille>();
    int faces[5], colours[5];
    if (!quadrille || !quadrille->GetLineFaces(faces) || !quadrille->GetLineColours(colours))
        return 0;
    AScoreCell* cell = GetCell(cellId);
    if (!cell)
        return 0;

    const CellScore scored = ScoreCell(cellId, faces, colours);
    bColourBonus = scored.bonus;
    const int lastLine = quadrille->IsLastLine();
    // A filled cell refuses the value, so the bonus is dropped and the last scored cell stays as
    // it was for undo.
    if (!cell->Apply(scored.value, lastLine))
    {
        bColourBonus = 0;
        return 0;
    }
    if (bColourBonus)
    {
        PlayPanelSound(SoundColourBonus);
        bColourBonus = 0;
        cell->Blink();
    }
    // Kept as an index from 0, not as the command id, because undo uses it directly in pScoreCell.
    // It is set before RecalcTotals, which may end the game.
    lastScoredCell = cellId - FirstCell;
    bUndone = 0;
    PlayPanelSound(ScoringSound(cellId, scored.value, lastLine));
    RecalcTotals();
    return 1;
}

// Only one step can be undone: lastScoredCell is kept afterwards, but a second call finds the cell
// already free, so Clear returns 0 and nothing changes.
int AStatusQuadrille::UndoLastScore()
{
    if (lastScoredCell < 0 || !pScoreCell[lastScoredCell] || !pScoreCell[lastScoredCell]->Clear())
        return 0;
    PlayUndoSound();
    RecalcTotals();
    bUndone = 1;
    return 1;
}

void AStatusQuadrille::ShowLadder(CActorSprite* marker, int level, int* reached)
{
    // Called before the marker check so the reached levels are tracked even without a marker; the
    // result decides whether the sound and blink play.
    const int first = ReachLevel(reached, level);
    if (!marker)
        return;
    // An undo can lower the level while the marker is still blinking, so the blink is stopped as
    // well.
    if (level < 1)
    {
        marker->StopBlink();
        marker->Hide();
        return;
    }
    marker->MoveToXY(marker->GetX(), CFix(LadderY(level)));
    marker->Show();
    if (first)
    {
        PlayPanelSound(SoundLevel);
        marker->Blink(3, 38, 38);
    }
}

void AStatusQuadrille::RecalcTotals()
{
    int values[CellCount], filled[CellCount];
    for (int k = 0; k < CellCount; ++k)
    {
        // A missing cell counts as unfilled with value 0.
        values[k] = pScoreCell[k] ? pScoreCell[k]->GetValue() : 0;
        filled[k] = pScoreCell[k] && pScoreCell[k]->IsFilled();
    }
    totals = ComputeTotals(values, filled);
    if (pLeftSubtotal)
        pLeftSubtotal->SetValue(totals.left);
    if (pRightSubtotal)
        pRightSubtotal->SetValue(totals.right);
    ShowLadder(pLeftMarker, totals.leftLevel, leftLevelReached);
    ShowLadder(pRightMarker, totals.rightLevel, rightLevelReached);
    SetScore(totals.score);

    AGameQuadrille* quadrille = GameAs<AGameQuadrille>();
    // Skipped when the game is already over, so a later recalculation does not repeat the ending.
    // UpdateBestScore comes last because it reads the game's record flags, which must be set by
    // then.
    if (totals.allFilled && quadrille && !quadrille->gameOver)
    {
        quadrille->GameWon(0);
        ShowGameOver();
        quadrille->GameOver();
        UpdateBestScore();
    }
}

int AStatusQuadrille::UpdateBestScore()
{
    const int value = totals.score;
    const int stored = ReadBestScore(0);
    // Only a strictly higher score is stored; equalling the best writes nothing.
    if (value > stored)
    {
        WriteBestScore(value, 0);
        SetBestScore(value);
    }
    AGameQuadrille* quadrille = GameAs<AGameQuadrille>();
    // One sound plays, for the highest record: overall, then player, then top ten. The return
    // value follows these flags, not whether a new best score was stored above.
    if (quadrille && quadrille->bRecordAll)
    {
        PlayFirstPlaceSound();
        return 1;
    }
    if (quadrille && quadrille->bRecordPlayer)
    {
        PlayFirstPlaceSound();
        return 1;
    }
    if (quadrille && quadrille->bRecordTopTen)
    {
        PlayTopTenSound();
        return 1;
    }
    PlayPanelSound(SoundNoRecord);
    return 0;
}

void AStatusQuadrille::Tick(int dt)
{
    if (pLeftSubtotal)
        pLeftSubtotal->Update();
    if (pRightSubtotal)
        pRightSubtotal->Update();
    CStatus::Tick(dt);
}

void AStatusQuadrille::StartGame(int gameNumber, int isContinuing)
{
    bColourBonus = bUndone = bFirstPlaceSounded = bTopTenSounded = 0;
    lastScoredCell = -1;
    // The arrays are indexed by level from 0 to LevelCount inclusive. They are cleared before
    // RecalcTotals so that levels count as new again in this game.
    for (int l = 0; l <= LevelCount; ++l)
        leftLevelReached[l] = rightLevelReached[l] = 0;
    for (AScoreCell* cell : pScoreCell)
        if (cell)
        {
            cell->Hide();
            cell->HideHighlight();
        }
    if (pasGameOver)
        pasGameOver->Hide();
    if (pLeftMarker)
        pLeftMarker->Hide();
    if (pRightMarker)
        pRightMarker->Hide();
    // The cells were only hidden above, so this sums whatever values they hold now; they must be
    // reset beforehand for the totals to start at zero.
    RecalcTotals();
    CStatus::StartGame(gameNumber, isContinuing);
}
