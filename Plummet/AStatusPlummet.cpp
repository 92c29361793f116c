#include "AStatusPlummet.h"

#include "AGamePlummet.h"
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
#include "PlummetRules.h"
#include "DeleteAndClear.h"

BSound* AStatusPlummet::sounds[SoundCount] = {};
CFont* AStatusPlummet::digitFont = nullptr;

namespace
{
const unsigned kYellow = 0xFFFFFF00u;

CScore* MakeNumber(CScene* scene, CStatus* owner, int x, int y, int depth)
{
    static char empty[] = "";
    CLabelText caption = {empty, 8, 0, 0, AStatusPlummet::digitFont, 1, kYellow, 1, 0};
    CLabelStyle style = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    return new CScore(scene, owner, CFix3(CFix(x), CFix(y), CFix(depth)), &caption, &style, 5);
}

void ShowLabel(CScore* number, int show)
{
    if (!number || !number->GetLabel())
        return;
    if (show)
        number->GetLabel()->Show();
    else
        number->GetLabel()->Hide();
}

CSprite*& GameOverImage()
{
    return CStatus::sharedImages[0];
}
} // namespace

AStatusPlummet::AStatusPlummet(CGame* owner)
    : CStatus(owner), pTopDiceRemain{}, pBotDiceRollsRemain(nullptr), pasGameOver(nullptr), runCount(0)
{
    CScene* scene = owner;
    score = MakeNumber(scene, this, 385, 51, 100);
    bestScore = MakeNumber(scene, this, 506, 51, 100);
    bestScore->SetValue(ReadBestScore(1));
    for (int c = 0; c < Houses; ++c)
    {
        pTopDiceRemain[c] = MakeNumber(scene, this, PlummetRules::ColumnX(c), 160, 200);
        ShowLabel(pTopDiceRemain[c], 0);
    }
    pBotDiceRollsRemain = MakeNumber(scene, this, 399, 553, 200);
    ShowLabel(pBotDiceRollsRemain, 0);

    pasGameOver = new CActorSprite(scene, CFix(275), CFix(300), CFix(200), GameOverImage(), 0);
    pasGameOver->Hide();

    static char empty[] = "";
    CLabelText line = {empty, 40, 0, 0, nullptr, 0, 0xFFFFFFFFu, 0, 0};
    CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    message1 = new CEditBox(scene, CFix(400), CFix(592), CFix(100), &line, &plain);
    message1->SetReadOnly(1);
    message2 = new CEditBox(scene, CFix(320), CFix(250), CFix(100), &line, &plain);
    message2->SetReadOnly(1);
    message2->Hide();
}

AStatusPlummet::~AStatusPlummet()
{
    for (CScore*& counter : pTopDiceRemain)
        DeleteAndClear(counter);
    DeleteAndClear(pBotDiceRollsRemain);
}

AGamePlummet* AStatusPlummet::Game() const
{
    return static_cast<AGamePlummet*>(game);
}

// ---- assets -----------------------------------------------------------------------

int AStatusPlummet::LoadStatusAssets(CFileMM* file)
{
    FreeStatusAssets();
    if (!file)
        return 68;
    int result = 0;
    file->SeekEntry(37);
    for (BSound*& sound : sounds)
        if (LoadSound(&sound, file) != 0)
            result = 68;
    file->SeekEntry(42);
    digitFont = LoadFont('0', file, 1, 0);
    file->SeekEntry(62);
    GameOverImage() = LoadSprite(file, 1);
    return result;
}

void AStatusPlummet::FreeStatusAssets()
{
    for (BSound*& sound : sounds)
        DeleteAndClear(sound);
    DeleteAndClear(digitFont);
    CStatus::FreeSharedImages();
}

void AStatusPlummet::SetSoundVolume(float volume)
{
    for (BSound* sound : sounds)
        if (sound)
            sound->SetVolume(volume);
}

void AStatusPlummet::PlayFirstPlaceSound()
{
    if (sounds[SoundFirstPlace])
        sounds[SoundFirstPlace]->Play(0);
}

void AStatusPlummet::PlayTopTenSound()
{
    if (sounds[SoundTopTen])
        sounds[SoundTopTen]->Play(0);
}

// ---- counters ---------------------------------------------------------------------

void AStatusPlummet::Redraw(CScore* number)
{
    if (number)
        number->Update();
}

void AStatusPlummet::TakeFromHouse(int column)
{
    if (column < 0 || column >= Houses || !pTopDiceRemain[column])
        return;
    pTopDiceRemain[column]->AddPoints(-1, 0, 25);
    Redraw(pTopDiceRemain[column]);
}

void AStatusPlummet::UseRoll()
{
    if (!pBotDiceRollsRemain)
        return;
    pBotDiceRollsRemain->AddPoints(-1, 0, 25);
    Redraw(pBotDiceRollsRemain);
}

int AStatusPlummet::GetHouseCount(int column) const
{
    return column >= 0 && column < Houses && pTopDiceRemain[column] ? pTopDiceRemain[column]->GetValue() : 0;
}

int AStatusPlummet::GetRollsLeft() const
{
    return pBotDiceRollsRemain ? pBotDiceRollsRemain->GetValue() : 0;
}

int AStatusPlummet::GetHouseTaken(int column) const
{
    const AGamePlummet* plummet = Game();
    if (!plummet || column < 0 || column >= Houses || !pTopDiceRemain[column])
        return 0;
    return plummet->board.setup.houseDiceCount / Houses - GetHouseCount(column);
}

int AStatusPlummet::GetRollsUsed() const
{
    const AGamePlummet* plummet = Game();
    if (!plummet || !pBotDiceRollsRemain)
        return 0;
    return plummet->board.setup.trayRows - GetRollsLeft();
}

// ---- the end of a game ---------------------------------------------------------------

void AStatusPlummet::AwardRunBonus(int bonus, int won)
{
    if (bonus <= 0)
        return;
    AddPoints(bonus, 0, 25);
    AGamePlummet* plummet = Game();
    if (won && plummet && !plummet->gameOver)
    {
        plummet->GameWon(0);
        ShowGameOver();
    }
}

void AStatusPlummet::StoreBestScoreByDifficulty(int value)
{
    WriteBestScore(value, 1);
    SetBestScore(value);
}

int AStatusPlummet::UpdateBestScore()
{
    const int value = GetScore();
    if (value > ReadBestScore(1))
        StoreBestScoreByDifficulty(value);
    const AGamePlummet* plummet = Game();
    if (!plummet)
        return 0;
    if (plummet->bRecordAll)
    {
        StoreBestScoreByDifficulty(value);
        PlayFirstPlaceSound();
        return 1;
    }
    if (plummet->bRecordPlayer)
    {
        PlayFirstPlaceSound();
        return 1;
    }
    if (plummet->bRecordTopTen)
    {
        PlayTopTenSound();
        return 1;
    }
    return 0;
}

void AStatusPlummet::ShowGameOver()
{
    UpdateBestScore();
    if (pasGameOver)
        pasGameOver->Show();
}

void AStatusPlummet::MarkLost(int, int)
{
    if (sounds[SoundLost])
        sounds[SoundLost]->Play(0);
    if (pasGameOver)
        pasGameOver->Show();
}

// ---- per game and per frame ------------------------------------------------------------

void AStatusPlummet::StartGame(int gameNumber, int isContinuing)
{
    runCount = 0;
    if (pasGameOver)
        pasGameOver->Hide();
    const AGamePlummet* plummet = Game();
    const PlummetRules::DealSetup setup = plummet ? plummet->board.setup : PlummetRules::DealFor(0);
    for (CScore* counter : pTopDiceRemain)
        if (counter)
        {
            counter->SetValue(setup.houseDiceCount / Houses);
            Redraw(counter);
            ShowLabel(counter, 1);
        }
    if (pBotDiceRollsRemain)
    {
        pBotDiceRollsRemain->SetValue(setup.trayRows);
        Redraw(pBotDiceRollsRemain);
        ShowLabel(pBotDiceRollsRemain, 1);
    }
    SetScore(PlummetRules::StartScore);
    CStatus::StartGame(gameNumber, isContinuing);
}

void AStatusPlummet::Tick(int dt)
{
    CStatus::Tick(dt);
}

int AStatusPlummet::ScoreIntoCell(int)
{
    return 0;
}

int AStatusPlummet::SpareQuery(int)
{
    return 0;
}
