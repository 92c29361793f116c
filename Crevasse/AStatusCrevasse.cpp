/*
 * Keeps a pointer to the die in each cell and turns the cells into a score. PlaceDie and RemoveDie
 * change the cells and CountDie the counters, neither doing the other's work; EvaluateBoard then
 * copies the cells into a rules record and acts on the outcome. The score display is itself the
 * store of the current score, so GetBoardScore reads it back. The assets must be loaded before a
 * panel is constructed, because the constructor takes the digit font and the game-over picture
 * from them.
 */
#include "AStatusCrevasse.h"

#include "ADiceCrevasse.h"
#include "AGameCrevasse.h"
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
#include "DeleteAndClear.h"

#include <initializer_list>

using Rules = CrevasseRules;

CSceneAssets AStatusCrevasse::assets;

namespace
{
CStatus::ScoreLook DisplayLook(int digits, int owned)
{
    CStatus::ScoreLook look;
    look.font = AStatusCrevasse::assets.Font(AStatusCrevasse::RowDigits);
    look.digits = digits;
    look.owned = owned;
    return look;
}

void Show(CScore* display, int value)
{
    if (!display)
        return;
    display->SetValue(value);
    display->Update();
}
} // namespace

AStatusCrevasse::AStatusCrevasse(CGame* owner)
    : CStatus(owner), pBoard{}, iFullRows(0), iFullCols(0), pScoreNums{}, pScoreColors{}
{
    CreateScores();
    MakeGameOver(274, 532, assets.Picture(RowGameOver));
    MakeMessageLines();
}

AStatusCrevasse::~AStatusCrevasse()
{
    assets.Free();
    for (CScore*& counter : pScoreNums)
        DeleteAndClear(counter);
    for (CScore*& counter : pScoreColors)
        DeleteAndClear(counter);
}

void AStatusCrevasse::CreateScores()
{
    score = MakeScore(385, 56, DisplayLook(5, 1));
    bestScore = MakeScore(506, 56, DisplayLook(5, 1));
    bestScore->SetValue(ReadBestScore(0));
    // The counters are no score: they leave the panel's marks alone.
    for (int i = 0; i < Faces; ++i)
        pScoreNums[i] = MakeScore(166, 327 + 36 * i, DisplayLook(2, 0));
    // Counter i stands 36 pixels below the one before it: colour 3 is at y 327 + 108 = 435.
    for (int i = 0; i < Colours; ++i)
        pScoreColors[i] = MakeScore(741, 327 + 36 * i, DisplayLook(2, 0));
}

// ---- assets -----------------------------------------------------------------------

const std::vector<CSceneAssets::Item>& AStatusCrevasse::AssetRows()
{
    using A = CSceneAssets;
    // The order must follow AssetRow, whose values index these rows: RowDigits is 1, the panel
    // font.
    static const std::vector<A::Item> rows = {A::Wave(39), A::PanelFont(42).Required(), A::Texture(62)};
    return rows;
}

// ---- the board --------------------------------------------------------------------

ADiceCrevasse* AStatusCrevasse::GetDie(int height, int column) const
{
    // Null for a place off the board too, which lets EvaluateBoard look up the -1 places of an
    // evaluation without a pair.
    return height >= 0 && height < Heights && column >= 0 && column < Columns ? pBoard[height][column] : nullptr;
}

void AStatusCrevasse::PlaceDie(ADiceCrevasse* die, int height, int column)
{
    if (height >= 0 && height < Heights && column >= 0 && column < Columns)
        pBoard[height][column] = die;
}

void AStatusCrevasse::RemoveDie(int height, int column)
{
    PlaceDie(nullptr, height, column);
}

void AStatusCrevasse::CountDie(ADiceCrevasse* die, int delta)
{
    if (!die)
        return;
    // Faces count from 1, the array from 0: face 6 uses pScoreNums[5], and face 0 gives -1, which
    // selects no counter.
    const int face = die->GetDieFace() - 1;
    const int colour = die->GetColour();
    for (CScore* counter : {face >= 0 && face < Faces ? pScoreNums[face] : nullptr,
                            colour >= 0 && colour < Colours ? pScoreColors[colour] : nullptr})
        if (counter)
        {
            counter->AddPoints(delta, 0, 0);
            counter->Update();
        }
}

Rules::Board AStatusCrevasse::ReadBoard() const
{
    Rules::Board board = Rules::EmptyBoard();
    for (int h = 0; h < Heights; ++h)
        for (int k = 0; k < Columns; ++k)
            if (const ADiceCrevasse* die = pBoard[h][k])
                board.cells[h][k] = die->GetCell();
    return board;
}

void AStatusCrevasse::EvaluateBoard()
{
    AGameCrevasse* crevasse = GameAs<AGameCrevasse>();
    // Without a game the drop count is 0, so a full board cannot win, since the rules ask for 25.
    const Rules::Evaluation e = Rules::EvaluateBoard(ReadBoard(), crevasse ? crevasse->iDropCount : 0);
    if (e.outcome == Rules::Lost)
    {
        // Both cursors blink over the last clashing pair.
        if (const ADiceCrevasse* die = GetDie(e.selected.height, e.selected.column))
            ADiceCrevasse::MoveSelectCursor(die->GetX(), die->GetY());
        if (const ADiceCrevasse* other = GetDie(e.conflicting.height, e.conflicting.column))
            ADiceCrevasse::MoveConflictCursor(other->GetX(), other->GetY());
        ADiceCrevasse::ShowSelectCursor(0, 1);
        ADiceCrevasse::ShowConflictCursor(1);
        MarkLost(0, 0);
        if (crevasse)
            crevasse->GameLost(0, 0);
        ShowGameOver();
        return;
    }
    // The tally carries the previous line counts and score into the rules, which update this copy
    // from the new evaluation. The full-line members are written back only when play goes on.
    Rules::Tally tally = {iFullRows, iFullCols, GetBoardScore()};
    const int newLine = Rules::TakeEvaluation(tally, e);
    if (e.outcome == Rules::Won)
    {
        // The bonus must be on the display before ShowGameOver, whose best-score check reads it
        // there.
        SetBoardScore(tally.score);
        MarkWon(0);
        if (crevasse)
            crevasse->GameWon(0);
        ShowGameOver();
        return;
    }
    BSound* fullLine = assets.Sound(RowFullLine);
    if (newLine && fullLine)
        fullLine->Play(0);
    iFullRows = tally.fullRows;
    iFullCols = tally.fullCols;
    SetBoardScore(tally.score);
}

void AStatusCrevasse::SetBoardScore(int value)
{
    Show(score, value);
}

int AStatusCrevasse::GetBoardScore() const
{
    return score ? score->GetValue() : 0;
}

// ---- a game -----------------------------------------------------------------------

void AStatusCrevasse::StartGame(int gameNumber, int continuing)
{
    // The cells just forget their dice; no die is deleted here.
    iFullRows = iFullCols = 0;
    for (auto& row : pBoard)
        for (ADiceCrevasse*& cell : row)
            cell = nullptr;
    if (pasGameOver)
        pasGameOver->Hide();
    for (CScore* counter : pScoreNums)
        Show(counter, 0);
    for (CScore* counter : pScoreColors)
        Show(counter, 0);
    Show(score, 0);
    CStatus::StartGame(gameNumber, continuing);
}

void AStatusCrevasse::ShowGameOver()
{
    // Saves a new best first, while the final score is still on the display.
    UpdateBestScore();
    CStatus::ShowGameOver();
}

void AStatusCrevasse::UpdateBestScore()
{
    const int best = ReadBestScore(0);
    const int value = GetBoardScore();
    // A tie writes nothing: with 1500 stored, 1500 returns here, while 1510 is saved and shown.
    if (value <= best)
        return;
    WriteBestScore(value, 0);
    if (bestScore)
    {
        bestScore->SetValue(value);
        bestScore->Update();
    }
}
