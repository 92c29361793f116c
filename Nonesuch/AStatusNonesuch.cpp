#include "AStatusNonesuch.h"

#include "AGameNonesuch.h"
#include "AScoreCellNonesuch.h"
#include "BSound.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CFileMM.h"
#include "CFont.h"
#include "COptions.h"
#include "CScore.h"
#include "CScreen.h"
#include "CSprite.h"
#include "DeleteAndClear.h"

BSound* AStatusNonesuch::sounds[SoundCount] = {};
CFont* AStatusNonesuch::digitFont = nullptr;
CSprite* AStatusNonesuch::gameOverImage = nullptr;

namespace
{
typedef NonesuchRules R;

const unsigned kYellow = 0xFFFFFF00u;

AGameNonesuch* GameOf(CGame* game)
{
    return static_cast<AGameNonesuch*>(game);
}

CScore* MakeNumber(CScene* scene, CStatus* owner, int x, int y, int command)
{
    static char empty[] = "";
    CLabelText caption = {empty, 8, 0, 0, AStatusNonesuch::digitFont, 1, kYellow, 1, 0};
    CLabelStyle style = {CLabelStyle::KindLabel, command, 0, 0, 0, 0};
    return new CScore(scene, owner, CFix3(CFix(x), CFix(y), CFix(100)), &caption, &style, 5);
}
} // namespace

AStatusNonesuch::AStatusNonesuch(CGame* owner)
    : CStatus(owner), pLeftSubtotal(nullptr), pRightSubtotal(nullptr), pScoreCell{}, pasGameOver(nullptr),
      bFirstPlaceSounded(0), bTopTenSounded(0), bUndone(0), sheet{}
{
    CScene* scene = owner;
    score = MakeNumber(scene, this, 385, 69, 0);
    bestScore = MakeNumber(scene, this, 506, 69, 0);
    bestScore->SetValue(ReadBestScore(0));

    static char empty[] = "";
    const CLabelText cellCaption = {empty, 4, 0, 0, digitFont, 1, kYellow, 1, 0};
    const CLabelStyle cellStyle = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    for (int i = 0; i < CellCount; ++i)
    {
        const int rowCell = i < R::Rows;
        const int line = i % R::Rows;
        pScoreCell[i] = new AScoreCellNonesuch(&cellCaption, &cellStyle, scene, CFix(rowCell ? 112 : 686),
                                               CFix(466 - 56 * line), digitFont, rowCell);
    }
    HideScoreCells();

    pLeftSubtotal = MakeNumber(scene, this, 170, 516, 109);
    pRightSubtotal = MakeNumber(scene, this, 745, 516, 110);

    pasGameOver = new CActorSprite(scene, CFix(270), CFix(497), CFix(200), gameOverImage, 0);
    pasGameOver->Hide();

    CLabelText line = {empty, 40, 0, 0, nullptr, 0, 0xFFFFFFFFu, 0, 0};
    CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    message1 = new CEditBox(scene, CFix(400), CFix(592), CFix(100), &line, &plain);
    message1->SetReadOnly(1);
    message2 = new CEditBox(scene, CFix(320), CFix(250), CFix(100), &line, &plain);
    message2->Hide();
}

AStatusNonesuch::~AStatusNonesuch()
{
    delete pLeftSubtotal;
    delete pRightSubtotal;
}

// ---- assets -----------------------------------------------------------------------

int AStatusNonesuch::LoadStatusAssets(CFileMM* file)
{
    FreeStatusAssets();
    if (!file)
        return 18;
    file->SeekEntry(37);
    for (BSound*& sound : sounds)
        if (LoadSound(&sound, file) != 0)
            return 68;
    file->SeekEntry(42);
    digitFont = LoadFont('0', file, 1, 0);
    gameOverImage = LoadSprite(file, 1);
    if (AScoreCellNonesuch::LoadCellAssets(file) != 0)
        return 18;
    return digitFont ? 0 : 18;
}

void AStatusNonesuch::FreeStatusAssets()
{
    for (BSound*& sound : sounds)
        DeleteAndClear(sound);
    DeleteAndClear(digitFont);
    DeleteAndClear(gameOverImage);
    AScoreCellNonesuch::FreeCellAssets();
}

void AStatusNonesuch::SetSoundVolume(float volume)
{
    for (BSound* sound : sounds)
        if (sound)
            sound->SetVolume(volume);
    AScoreCellNonesuch::SetSoundVolume(volume);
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

void AStatusNonesuch::ShowChange(const R::SheetChange& change, int bSound)
{
    for (int i = 0; i < CellCount; ++i)
        if ((change.cells & (1 << i)) && pScoreCell[i])
            pScoreCell[i]->ShowLine(sheet.cells[i], bSound && i < R::Rows);
    if (!change.complete)
        return;
    int left = 0, right = 0;
    SumCellValues(&left, &right);
    ShowTotals(left, right);
}

void AStatusNonesuch::ScoreRow()
{
    AGameNonesuch* nonesuch = GameOf(game);
    if (!nonesuch)
        return;
    ShowChange(R::ScoreRow(nonesuch->ReadBoard(), sheet), 1);
}

void AStatusNonesuch::UndoLastScore()
{
    AGameNonesuch* nonesuch = GameOf(game);
    if (!nonesuch)
        return;
    const R::SheetChange change = R::UndoLastScore(nonesuch->ReadBoard(), sheet);
    ShowChange(change, 0);
    if (change.complete)
        bUndone = 1;
}

int AStatusNonesuch::IsLastCellDone() const
{
    return !pScoreCell[R::Rows - 1] || pScoreCell[R::Rows - 1]->IsCountDone();
}

int AStatusNonesuch::AreAllCellsDone() const
{
    for (const AScoreCellNonesuch* cell : pScoreCell)
        if (cell && !cell->IsCountDone())
            return 0;
    return 1;
}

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
    ShowTotals(left, right);
    CStatus::Tick(dt);
}

void AStatusNonesuch::StartGame(int gameNumber, int isContinuing)
{
    bFirstPlaceSounded = bTopTenSounded = bUndone = 0;
    if (pasGameOver)
        pasGameOver->Hide();
    ClearScoreCells();
    ShowTotals(0, 0);
    CStatus::StartGame(gameNumber, isContinuing);
}

void AStatusNonesuch::ShowGameOver()
{
    UpdateBestScore();
    if (pasGameOver)
        pasGameOver->Show();
}

int AStatusNonesuch::UpdateBestScore()
{
    AGameNonesuch* nonesuch = GameOf(game);
    const int value = GetScore();
    const R::BestScoreStep step =
        R::UpdateBestScore(ReadBestScore(0), value, nonesuch ? nonesuch->bRecordAll : 0,
                           nonesuch ? nonesuch->bRecordPlayer : 0, nonesuch ? nonesuch->bRecordTopTen : 0);
    if (step.storeBest)
    {
        WriteBestScore(value, 0);
        SetBestScore(value);
    }
    if (step.sound == SoundFirstPlace)
        bFirstPlaceSounded = 1;
    else if (step.sound == SoundTopTen)
        bTopTenSounded = 1;
    if (sounds[step.sound])
        sounds[step.sound]->Play(0);
    return step.result;
}
