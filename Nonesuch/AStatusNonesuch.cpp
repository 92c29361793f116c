/*
 * Runs the score panel: it passes the game's board to the rules, which score into the sheet, and
 * then shows the cells they mark as changed. The sheet holds the result at once, whereas the
 * totals on screen are summed at every tick from what the cells show, so they climb with the
 * factor dice. StartGame empties both sides, and the best score is settled when the game over
 * display is asked for.
 */
#include "AStatusNonesuch.h"

#include "AGameNonesuch.h"
#include "AScoreCellNonesuch.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CFileMM.h"
#include "CFont.h"
#include "COptions.h"
#include "CScore.h"
#include "CScreen.h"
#include "CSprite.h"
#include "DeleteAndClear.h"

CSceneAssets AStatusNonesuch::assets;

namespace
{
typedef NonesuchRules R;

const unsigned kYellow = 0xFFFFFF00u;

CFont* DigitFont()
{
    return AStatusNonesuch::assets.Font(AStatusNonesuch::RowDigits);
}

// The subtotals carry a command but take no clicks.
CStatus::ScoreLook NumberLook(int command)
{
    CStatus::ScoreLook look;
    look.font = DigitFont();
    look.command = command;
    return look;
}
} // namespace

AStatusNonesuch::AStatusNonesuch(CGame* owner)
    : CStatus(owner, &assets), pLeftSubtotal(nullptr), pRightSubtotal(nullptr), pScoreCell{}, bUndone(0), sheet{}
{
    CScene* scene = owner;
    score = MakeScore(385, 69, NumberLook(0));
    bestScore = MakeScore(506, 69, NumberLook(0));
    bestScore->SetValue(ReadBestScore(0));

    static char empty[] = "";
    const CLabelText cellCaption = {empty, 4, 0, 0, DigitFont(), 1, kYellow, 1, 0};
    const CLabelStyle cellStyle = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    for (int i = 0; i < CellCount; ++i)
    {
        const int rowCell = i < R::Rows;
        const int line = i % R::Rows;
        pScoreCell[i] = new AScoreCellNonesuch(&cellCaption, &cellStyle, scene, CFix(rowCell ? 112 : 686),
                                               CFix(466 - 56 * line), DigitFont(), rowCell);
    }
    HideScoreCells();

    pLeftSubtotal = MakeScore(170, 516, NumberLook(109));
    pRightSubtotal = MakeScore(745, 516, NumberLook(110));

    MakeGameOver(270, 497, assets.Picture(RowGameOver));
    MakeMessageLines();
}

AStatusNonesuch::~AStatusNonesuch()
{
    delete pLeftSubtotal;
    delete pRightSubtotal;
}

// ---- assets -----------------------------------------------------------------------

const std::vector<CSceneAssets::Item>& AStatusNonesuch::AssetRows()
{
    using A = CSceneAssets;
    static const std::vector<A::Item> rows = {A::Wave(37).Times(SoundCount), A::PanelFont(42).Required(),
                                              A::Texture(42), A::Wave(74).Times(AScoreCellNonesuch::SoundCount),
                                              A::Array(46).Required()};
    return rows;
}

// ---- scoring ----------------------------------------------------------------------

int AStatusNonesuch::SumFaces(const int values[], int n)
{
    return R::SumFaces(values, n);
}

int AStatusNonesuch::CountDistinctFaces(const int values[], int n)
{
    return R::CountDistinctFaces(values, n);
}

int AStatusNonesuch::CountDistinctColours(const int values[], int n)
{
    return R::CountDistinctColours(values, n);
}

AScoreCellNonesuch* AStatusNonesuch::GetCell(int index) const
{
    return index >= 0 && index < CellCount ? pScoreCell[index] : nullptr;
}

// The cells field is a bit mask by cell index: 65 has bits 0 and 6 set and so redraws row 0 and
// column 1. Column cells are kept silent even when sound is asked for, so rescoring the columns
// adds no count sounds to the row's own.
void AStatusNonesuch::ShowChange(const R::SheetChange& change, int bSound)
{
    for (int i = 0; i < CellCount; ++i)
        if ((change.cells & (1 << i)) && pScoreCell[i])
            pScoreCell[i]->ShowLine(sheet.cells[i], bSound && i < R::Rows);
    // An incomplete change leaves the totals to the next Tick.
    if (!change.complete)
        return;
    int left = 0, right = 0;
    SumCellValues(&left, &right);
    ShowTotals(left, right);
}

void AStatusNonesuch::ScoreRow()
{
    AGameNonesuch* nonesuch = GameAs<AGameNonesuch>();
    if (!nonesuch)
        return;
    // The rules run first, as the argument, so the sheet already holds the new line when
    // ShowChange reads it. The board is read afresh for each scoring.
    ShowChange(R::ScoreRow(nonesuch->ReadBoard(), sheet), 1);
}

void AStatusNonesuch::UndoLastScore()
{
    AGameNonesuch* nonesuch = GameAs<AGameNonesuch>();
    if (!nonesuch)
        return;
    const R::SheetChange change = R::UndoLastScore(nonesuch->ReadBoard(), sheet);
    ShowChange(change, 0);
    // Raised only when the rules report a complete undo; StartGame lowers it again.
    if (change.complete)
        bUndone = 1;
}

int AStatusNonesuch::IsLastCellDone() const
{
    // This looks at the last row's cell, not the last column's, and a missing cell counts as done.
    return !pScoreCell[R::Rows - 1] || pScoreCell[R::Rows - 1]->IsCountDone();
}

int AStatusNonesuch::AreAllCellsDone() const
{
    for (const AScoreCellNonesuch* cell : pScoreCell)
        if (cell && !cell->IsCountDone())
            return 0;
    return 1;
}

// These are the values on display, which lag behind the sheet while dice are counting. Use
// GetSheetTotal where the settled result is needed.
void AStatusNonesuch::SumCellValues(int* left, int* right) const
{
    int values[CellCount];
    for (int i = 0; i < CellCount; ++i)
        values[i] = pScoreCell[i] ? pScoreCell[i]->GetValue() : 0;
    R::SumCellValues(values, left, right);
}

int AStatusNonesuch::GetSheetTotal() const
{
    int values[CellCount], left = 0, right = 0;
    R::SheetValues(sheet, values);
    R::SumCellValues(values, &left, &right);
    return left + right;
}

void AStatusNonesuch::ShowTotals(int left, int right)
{
    for (CNumber* number : {static_cast<CNumber*>(pLeftSubtotal), static_cast<CNumber*>(pRightSubtotal),
                            static_cast<CNumber*>(score)})
        if (number)
        {
            // The score is the number that matches neither subtotal, so it takes the sum: left 200
            // and right 150 show 350.
            number->SetValue(number == pLeftSubtotal ? left : number == pRightSubtotal ? right : left + right);
            number->Update();
        }
}

void AStatusNonesuch::HideScoreCells()
{
    for (AScoreCellNonesuch* cell : pScoreCell)
        if (cell)
            cell->Hide();
}

// The cells and the sheet must be emptied together. With only the cells cleared, GetSheetTotal
// would still report the old lines.
void AStatusNonesuch::ClearScoreCells()
{
    for (AScoreCellNonesuch* cell : pScoreCell)
        if (cell)
            cell->Clear();
    R::ClearSheet(sheet);
}

// ---- the game's course ----------------------------------------------------------------

void AStatusNonesuch::Tick(int dt)
{
    int left = 0, right = 0;
    SumCellValues(&left, &right);
    // The score is rewritten here at every tick, so a value set on it elsewhere lasts only until
    // the next one.
    ShowTotals(left, right);
    CStatus::Tick(dt);
}

void AStatusNonesuch::StartGame(int gameNumber, int isContinuing)
{
    bFirstPlaceSounded = bTopTenSounded = bUndone = 0;
    if (pasGameOver)
        pasGameOver->Hide();
    // Cells are cleared before the totals go to 0, because Tick sums the cells again and would
    // bring old values back.
    ClearScoreCells();
    ShowTotals(0, 0);
    CStatus::StartGame(gameNumber, isContinuing);
}

void AStatusNonesuch::ShowGameOver()
{
    UpdateBestScore();
    CStatus::ShowGameOver();
}

int AStatusNonesuch::UpdateBestScore()
{
    AGameNonesuch* nonesuch = GameAs<AGameNonesuch>();
    const int value = GetScore();
    // The stored best is read before anything is written, so the rules compare the new score with
    // the old record. Without a Nonesuch game the three record flags go in as 0.
    const R::BestScoreStep step =
        R::UpdateBestScore(ReadBestScore(0), value, nonesuch ? nonesuch->bRecordAll : 0,
                           nonesuch ? nonesuch->bRecordPlayer : 0, nonesuch ? nonesuch->bRecordTopTen : 0);
    if (step.storeBest)
    {
        WriteBestScore(value, 0);
        SetBestScore(value);
    }
    // The rules' choice of sound is passed on whether or not a new best was stored.
    PlayPanelSound(step.sound);
    return step.result;
}
