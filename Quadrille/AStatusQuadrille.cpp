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
#include "DeleteAndClear.h"

using namespace QuadrilleRules;

BSound* AStatusQuadrille::sounds[SoundCount] = {};
BSound* AStatusQuadrille::undoSound = nullptr;
CFont* AStatusQuadrille::digitFont = nullptr;
CSprite* AStatusQuadrille::gameOverImage = nullptr;
CSprite* AStatusQuadrille::ladderImage = nullptr;
CSprite* AStatusQuadrille::highlightImage = nullptr;
CSpriteArray* AStatusQuadrille::cellFrames = nullptr;
CSpriteArray* AStatusQuadrille::undoFrames = nullptr;

namespace
{
const unsigned kYellow = 0xFFFFFF00u;
const unsigned kBoxColour = 0xFF7F0000u;
const int kLeftMarkerX = 224;
const int kRightMarkerX = 406;
const int kMarkerStartY = 559;

AGameQuadrille* GameOf(CGame* game)
{
    return static_cast<AGameQuadrille*>(game);
}

CScore* MakeNumber(CScene* scene, CStatus* owner, int x, int y, int command)
{
    static char empty[] = "";
    CLabelText caption = {empty, 8, 0, 0, AStatusQuadrille::digitFont, 1, kYellow, 1, 0};
    CLabelStyle style = {CLabelStyle::KindLabel, command, command != 0, 0, 0, 0};
    return new CScore(scene, owner, CFix3(CFix(x), CFix(y), CFix(100)), &caption, &style, 5);
}
} // namespace

AStatusQuadrille::AStatusQuadrille(CGame* owner)
    : CStatus(owner), pLeftSubtotal(nullptr), pRightSubtotal(nullptr), pScoreCell{}, pUndo(nullptr),
      lastScoredCell(-1), bColourBonus(0), bUndone(0), leftLevelReached{}, rightLevelReached{},
      bFirstPlaceSounded(0), bTopTenSounded(0), totals{}
{
    CScene* scene = owner;
    score = MakeNumber(scene, this, 385, 69, 0);
    bestScore = MakeNumber(scene, this, 506, 69, 0);
    bestScore->SetValue(ReadBestScore(0));

    pLeftMarker = new CActorSprite(scene, CFix(kLeftMarkerX), CFix(kMarkerStartY), CFix(350), ladderImage, 0);
    pRightMarker = new CActorSprite(scene, CFix(kRightMarkerX), CFix(kMarkerStartY), CFix(350), ladderImage, 0);
    pLeftMarker->Hide();
    pRightMarker->Hide();

    // A press on the left subtotal opens the second-half help like its toggle.
    pLeftSubtotal = MakeNumber(scene, this, 113, 519, AGameQuadrille::KeySecondHalfHelp);
    pRightSubtotal = MakeNumber(scene, this, 687, 519, AGameQuadrille::KeyNew);

    for (int k = 0; k < CellCount; ++k)
    {
        const int left = k < CellCount / 2;
        const int row = k % (CellCount / 2);
        const CRect box = {left ? 14 : 588, 24 + 80 * row, left ? 211 : 785, 95 + 80 * row};
        pScoreCell[k] = new AScoreCell(scene, FirstCell + k, left ? 112 : 686, 52 + 80 * row, box, digitFont,
                                       cellFrames, highlightImage);
    }

    pasGameOver = new CActorSprite(scene, CFix(270), CFix(401), CFix(200), gameOverImage, 0);
    pasGameOver->Hide();

    static char empty[] = "";
    CLabelText line = {empty, 40, 0, 0, nullptr, 0, 0xFFFFFFFFu, 0, 0};
    CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    message1 = new CEditBox(scene, CFix(400), CFix(592), CFix(100), &line, &plain);
    message1->SetReadOnly(1);
    message2 = new CEditBox(scene, CFix(320), CFix(250), CFix(100), &line, &plain);
    message2->Hide();

    CLabelText undoCaption = {empty, 8, 0, 0, nullptr, 0, kYellow, 1, 0};
    CLabelStyle undoStyle = {CLabelStyle::KindPush, AGameQuadrille::KeyUndo, 1, kBoxColour, 0, 0};
    pUndo = new CActorButton(&undoCaption, &undoStyle, scene, CFix(100), CFix(100), CFix(80), undoFrames, 0);
    pUndo->pinned = 1;
    pUndo->Hide();
    AScoreCell::SetUndoButton(pUndo);
}

AStatusQuadrille::~AStatusQuadrille()
{
    if (AScoreCell::GetUndoButton() == pUndo)
        AScoreCell::SetUndoButton(nullptr);
    delete pLeftSubtotal;
    delete pRightSubtotal;
}

// ---- assets -----------------------------------------------------------------------

int AStatusQuadrille::LoadStatusAssets(CFileMM* file)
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
    ladderImage = LoadSprite(file, 1);
    file->SeekEntry(45);
    if (LoadSound(&undoSound, file) != 0)
        return 18;
    highlightImage = LoadSprite(file, 1);
    cellFrames = LoadSpriteArray(file, 1);
    undoFrames = LoadSpriteArray(file, 1);
    return digitFont && cellFrames && undoFrames ? 0 : 18;
}

void AStatusQuadrille::FreeStatusAssets()
{
    for (BSound*& sound : sounds)
        DeleteAndClear(sound);
    DeleteAndClear(undoSound);
    DeleteAndClear(digitFont);
    DeleteAndClear(gameOverImage);
    DeleteAndClear(ladderImage);
    DeleteAndClear(highlightImage);
    DeleteAndClear(cellFrames);
    DeleteAndClear(undoFrames);
}

void AStatusQuadrille::SetSoundVolume(float volume)
{
    for (BSound* sound : sounds)
        if (sound)
            sound->SetVolume(volume);
    if (undoSound)
        undoSound->SetVolume(volume);
}

void AStatusQuadrille::PlayPanelSound(int which)
{
    if (which >= 0 && which < SoundCount && sounds[which])
        sounds[which]->Play(0);
}

void AStatusQuadrille::PlayUndoSound()
{
    if (undoSound)
        undoSound->Play(0);
}

void AStatusQuadrille::PlayFirstPlaceSound()
{
    PlayPanelSound(SoundFirstPlace);
    bFirstPlaceSounded = 1;
}

void AStatusQuadrille::PlayTopTenSound()
{
    PlayPanelSound(SoundTopTen);
    bTopTenSounded = 1;
}

// ---- scoring ----------------------------------------------------------------------

AScoreCell* AStatusQuadrille::GetCell(int cellId) const
{
    return cellId >= FirstCell && cellId <= LastCell ? pScoreCell[cellId - FirstCell] : nullptr;
}

int AStatusQuadrille::ScoreIntoCell(int cellId)
{
    AGameQuadrille* quadrille = GameOf(game);
    int faces[5], colours[5];
    if (!quadrille || !quadrille->GetLineFaces(faces) || !quadrille->GetLineColours(colours))
        return 0;
    AScoreCell* cell = GetCell(cellId);
    if (!cell)
        return 0;

    const CellScore scored = ScoreCell(cellId, faces, colours);
    bColourBonus = scored.bonus;
    const int lastLine = quadrille->IsLastLine();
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
    lastScoredCell = cellId - FirstCell;
    bUndone = 0;
    PlayPanelSound(ScoringSound(cellId, scored.value, lastLine));
    RecalcTotals();
    return 1;
}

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
    const int first = ReachLevel(reached, level);
    if (!marker)
        return;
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

    AGameQuadrille* quadrille = GameOf(game);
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
    if (value > stored)
    {
        WriteBestScore(value, 0);
        SetBestScore(value);
    }
    AGameQuadrille* quadrille = GameOf(game);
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

void AStatusQuadrille::ShowGameOver()
{
    if (pasGameOver)
        pasGameOver->Show();
}

void AStatusQuadrille::StartGame(int gameNumber, int isContinuing)
{
    bColourBonus = bUndone = bFirstPlaceSounded = bTopTenSounded = 0;
    lastScoredCell = -1;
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
    RecalcTotals();
    CStatus::StartGame(gameNumber, isContinuing);
}
