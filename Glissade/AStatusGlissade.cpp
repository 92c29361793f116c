#include "AStatusGlissade.h"

#include "AGameGlissade.h"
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
#include "GlissadeRules.h"
#include "DeleteAndClear.h"

BSound* AStatusGlissade::sounds[SoundCount] = {};
CFont* AStatusGlissade::digitFont = nullptr;

namespace
{
const unsigned kYellow = 0xFFFFFF00u;
const unsigned kMessageColour = 0xFFAFFF00u;
const int kImmediateStep = 25;
const int kCountStep = 10;

AGameGlissade* GameOf(CGame* game)
{
    return static_cast<AGameGlissade*>(game);
}

CScore* MakeScore(CScene* scene, CStatus* owner, int x, int y, int z, CFont* font, int alignX, int value)
{
    static char zero[] = "0";
    CLabelText caption = {zero, 8, alignX, 0, font, 0, kYellow, 1, 0};
    CLabelStyle style = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    CScore* number = new CScore(scene, owner, CFix3(CFix(x), CFix(y), CFix(z)), &caption, &style, 5);
    number->SetValue(value);
    return number;
}

CEditBox* MakeMessageLine(CScene* scene, int x, int y)
{
    static char empty[] = "";
    CLabelText line = {empty, 64, 0, 0, nullptr, 2, kMessageColour, 1, 0};
    CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0xFF7F007Fu, 0, 0};
    return new CEditBox(scene, CFix(x), CFix(y), CFix(100), &line, &plain);
}
} // namespace

AStatusGlissade::AStatusGlissade(CGame* owner)
    : CStatus(owner), triplesTaken(0), pDiceTriplesLeft(nullptr), pasGameOver(nullptr), bFirstPlaceSounded(0),
      bTopTenSounded(0)
{
    CScene* scene = owner;
    score = MakeScore(scene, this, 385, 51, 100, digitFont, 1, 0);
    bestScore = MakeScore(scene, this, 506, 51, 100, digitFont, 1, ReadBestScore(1));
    pDiceTriplesLeft = MakeScore(scene, this, 599, 357, 200, nullptr, 0, TriplesLeftAtStart);
    ShowTriplesLeft(0);

    pasGameOver = new CActorSprite(scene, CFix(275), CFix(300), CFix(200), sharedImages[0], 0);
    pasGameOver->Hide();

    message1 = MakeMessageLine(scene, 400, 592);
    message1->SetReadOnly(1);
    message2 = MakeMessageLine(scene, 320, 250);
    message2->Hide();
}

AStatusGlissade::~AStatusGlissade()
{
    FreeStatusAssets();
    delete pDiceTriplesLeft;
}

// ---- assets -----------------------------------------------------------------------

int AStatusGlissade::LoadStatusAssets(CFileMM* file)
{
    FreeStatusAssets();
    if (!file)
        return 68;
    file->SeekEntry(37);
    for (BSound*& sound : sounds)
        if (LoadSound(&sound, file) != 0)
            return 68;
    file->SeekEntry(42);
    digitFont = LoadFont('0', file, 1, 0);
    file->SeekEntry(62);
    sharedImages[0] = LoadSprite(file, 1);
    return 0;
}

void AStatusGlissade::FreeStatusAssets()
{
    for (BSound*& sound : sounds)
        DeleteAndClear(sound);
    DeleteAndClear(digitFont);
    FreeSharedImages();
}

void AStatusGlissade::SetSoundVolume(float volume)
{
    for (BSound* sound : sounds)
        if (sound)
            sound->SetVolume(volume);
}

void AStatusGlissade::PlayPanelSound(int which)
{
    if (which >= 0 && which < SoundCount && sounds[which])
        sounds[which]->Play(0);
}

void AStatusGlissade::PlayFirstPlaceSound()
{
    PlayPanelSound(SoundFirstPlace);
    bFirstPlaceSounded = 1;
}

void AStatusGlissade::PlayTopTenSound()
{
    PlayPanelSound(SoundTopTen);
    bTopTenSounded = 1;
}

// ---- the game ---------------------------------------------------------------------

void AStatusGlissade::StartGame(int gameNumber, int isContinuing)
{
    bFirstPlaceSounded = bTopTenSounded = 0;
    triplesTaken = 0;
    if (pasGameOver)
        pasGameOver->Hide();
    ShowTriplesLeft(0);
    if (pDiceTriplesLeft)
    {
        pDiceTriplesLeft->SetValue(TriplesLeftAtStart);
        pDiceTriplesLeft->Update();
    }
    // Points the last game was still counting in are not this game's.
    if (score)
    {
        score->pending = 0;
        score->step = 0;
    }
    SetScore(GlissadeRules::StartScore);
    CStatus::StartGame(gameNumber, isContinuing);
}

void AStatusGlissade::Tick(int dt)
{
    CStatus::Tick(dt);
}

void AStatusGlissade::ShowTriplesLeft(int flag)
{
    CActorButton* label = pDiceTriplesLeft ? pDiceTriplesLeft->GetLabel() : nullptr;
    if (!label)
        return;
    if (flag)
        label->Show();
    else
        label->Hide();
}

void AStatusGlissade::DecrementTriplesLeft()
{
    if (!pDiceTriplesLeft || pDiceTriplesLeft->GetValue() <= 0)
        return;
    pDiceTriplesLeft->AddPoints(-1, 0, kImmediateStep);
    pDiceTriplesLeft->Update();
}

int AStatusGlissade::GetTriplesLeft() const
{
    return pDiceTriplesLeft ? pDiceTriplesLeft->GetValue() : 0;
}

void AStatusGlissade::FlushPendingPoints()
{
    if (!score || score->step == 0 || score->pending == 0)
        return;
    const int rest = score->pending;
    score->pending = 0;
    score->step = 0;
    score->AddPoints(rest, 0, kImmediateStep);
}

void AStatusGlissade::ScoreTriple(int bSameSuit)
{
    AGameGlissade* glissade = GameOf(game);
    if (!score || !glissade)
        return;
    const GlissadeRules::TripleScore points =
        GlissadeRules::ScoreTriple(bSameSuit, triplesTaken, glissade->IsGameOverNow());
    if (points.points == 0)
        return;
    if (!points.immediate)
    {
        AddPoints(points.points, 1, kCountStep);
        return;
    }
    FlushPendingPoints();
    AddPoints(points.points, 0, kImmediateStep);
    AddPoints(points.bonus, 0, kImmediateStep);
    if (points.won)
    {
        glissade->GameWon(0);
        ShowGameOver();
    }
}

int AStatusGlissade::UpdateBestScore()
{
    AGameGlissade* glissade = GameOf(game);
    if (!score)
        return 0;
    const int value = GetScore();
    const int recordAll = glissade && glissade->bRecordAll;
    if (value > ReadBestScore(1) || recordAll)
    {
        WriteBestScore(value, 1);
        SetBestScore(value);
    }
    if (recordAll || (glissade && glissade->bRecordPlayer))
    {
        PlayFirstPlaceSound();
        return 1;
    }
    if (glissade && glissade->bRecordTopTen)
    {
        PlayTopTenSound();
        return 1;
    }
    return 0;
}

void AStatusGlissade::MarkLost(int, int)
{
    PlayPanelSound(SoundLost);
    if (pasGameOver)
        pasGameOver->Show();
}

void AStatusGlissade::ShowGameOver()
{
    UpdateBestScore();
    if (pasGameOver)
        pasGameOver->Show();
}
