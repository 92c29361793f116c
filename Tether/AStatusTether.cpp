#include "AStatusTether.h"

#include "ASceneStatsTether.h"
#include "BSound.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CFileMM.h"
#include "CFont.h"
#include "CGame.h"
#include "COptions.h"
#include "CScore.h"
#include "CScreen.h"
#include "CSprite.h"
#include "Snarl/SnarlShared.h"
#include "DeleteAndClear.h"

BSound* AStatusTether::sounds[SoundCount] = {};
CFont* AStatusTether::digitFont = nullptr;
CSprite* AStatusTether::gameOverImage = nullptr;
CSprite* AStatusTether::solvedImage = nullptr;

namespace
{
const unsigned kYellow = 0xFFFFFF00u;
const unsigned kBoxColour = 0xFF7F007Fu;

CScore* MakeNumber(CScene* scene, CStatus* owner, int x, int y)
{
    static char zero[] = "0";
    CLabelText caption = {zero, 8, 0, 0, AStatusTether::digitFont, 1, kYellow, 1, 0};
    CLabelStyle style = {CLabelStyle::KindLabel, 0, 0, kBoxColour, 0, 0};
    return new CScore(scene, owner, CFix3(CFix(x), CFix(y), CFix(100)), &caption, &style, 5);
}

CActorSprite* MakePicture(CScene* scene, int x, int y, CSprite* image)
{
    CActorSprite* picture = new CActorSprite(scene, CFix(x), CFix(y), CFix(200), image, 0);
    picture->Hide();
    return picture;
}

const char* Initials()
{
    COptions* options = GetAppOptions();
    return options ? options->GetInitials() : "???";
}
} // namespace

AStatusTether::AStatusTether(CGame* owner) : CStatus(owner), pasGameOver(nullptr), pasSolved(nullptr), pRound(nullptr)
{
    ClearFlags();
    CScene* scene = owner;
    score = MakeNumber(scene, this, 182, 46);
    bestScore = MakeNumber(scene, this, 288, 46);
    bestScore->SetValue(ReadBestScoreB());
    pRound = MakeNumber(scene, this, 187, 453);
    pRound->SetValue(1);
    if (pRound->GetLabel())
        pRound->GetLabel()->Hide();

    pasGameOver = MakePicture(scene, 270, 401, gameOverImage);
    pasSolved = MakePicture(scene, 155, 474, solvedImage);

    static char empty[] = "";
    CLabelText line = {empty, 40, 0, 0, nullptr, 0, 0xFFFFFFFFu, 0, 0};
    CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    message2 = new CEditBox(scene, CFix(320), CFix(250), CFix(100), &line, &plain);
    message2->Hide();
}

AStatusTether::~AStatusTether()
{
    // The game frees the class's assets: another panel of a rebuilt game may
    // use them already.
    delete pRound;
}

void AStatusTether::ClearFlags()
{
    bFlag1 = bFlag2 = bBeatBest = bNewBest = 0;
}

// ---- assets -----------------------------------------------------------------------

int AStatusTether::LoadStatusAssets(CFileMM* file)
{
    FreeStatusAssets();
    if (!file)
        return 18;
    int result = 0;
    file->SeekEntry(37);
    if (LoadSound(&sounds[SoundNewBest], file) != 0)
        result = 68;
    file->SeekEntry(75);
    if (LoadSound(&sounds[SoundSolved], file) != 0)
        result = 68;
    file->SeekEntry(42);
    digitFont = LoadFont('0', file, 1, 0);
    file->SeekEntry(62);
    gameOverImage = LoadSprite(file, 1);
    file->SeekEntry(96);
    solvedImage = LoadSprite(file, 1);
    return result;
}

void AStatusTether::FreeStatusAssets()
{
    for (BSound*& sound : sounds)
    {
        if (sound)
            sound->Stop();
        DeleteAndClear(sound);
    }
    DeleteAndClear(digitFont);
    DeleteAndClear(gameOverImage);
    DeleteAndClear(solvedImage);
}

void AStatusTether::SetSoundVolume(float volume)
{
    for (BSound* sound : sounds)
        if (sound)
            sound->SetVolume(volume);
}

void AStatusTether::PlayPanelSound(int which)
{
    if (which >= 0 && which < SoundCount && sounds[which])
        sounds[which]->Play(0);
}

// ---- the panel --------------------------------------------------------------------

void AStatusTether::MarkWon(int player)
{
    SetScore(ASceneStatsTether::CountSolvedLevels(Initials()) * LevelPoints);
    UpdateBestScore();
    ShowLevel(game ? game->GetCurrentGameNumber() : 0);
    CStatus::MarkWon(player);
}

void AStatusTether::ShowGameOver()
{
    if (pasGameOver)
        pasGameOver->Show();
}

void AStatusTether::Tick(int dt)
{
    if (pRound)
        pRound->Update();
    CStatus::Tick(dt);
}

void AStatusTether::StartGame(int gameNumber, int isContinuing)
{
    ClearFlags();
    if (pasGameOver)
        pasGameOver->Hide();
    if (SnarlShared::bPlayerReady)
        ShowLevel(gameNumber);
    CStatus::StartGame(gameNumber, isContinuing);
}

void AStatusTether::ShowLevel(int level)
{
    if (pRound)
    {
        pRound->SetValue(level + 1);
        if (pRound->GetLabel())
            pRound->GetLabel()->Show();
    }
    if (!pasSolved)
        return;
    if (ASceneStatsTether::IsLevelSolved(level))
        pasSolved->Show();
    else
        pasSolved->Hide();
}

int AStatusTether::GetShownLevel() const
{
    return pRound ? pRound->GetValue() - 1 : -1;
}

int AStatusTether::UpdateBestScore()
{
    const int best = ReadBestScoreB();
    if (!score)
        return 0;
    if (GetScore() > best)
    {
        StoreBestScore(GetScore());
        if (best > 0)
        {
            PlayPanelSound(SoundNewBest);
            bBeatBest = bNewBest = 1;
        }
        else
        {
            PlayPanelSound(SoundSolved);
        }
        return 1;
    }
    PlayPanelSound(SoundSolved);
    return 0;
}

void AStatusTether::StoreBestScore(int value)
{
    WriteBestScoreB(value);
    SetBestScore(value);
}
