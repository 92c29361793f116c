#include "AStatusSnarl.h"

#include "ActorCalls.h"
#include "AGameSnarl.h"
#include "ASceneStatsSnarl.h"
#include "BSound.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CFileMM.h"
#include "CFont.h"
#include "COptions.h"
#include "CScore.h"
#include "CScreen.h"
#include "CSprite.h"
#include "SnarlRules.h"
#include "SnarlShared.h"
#include "DeleteAndClear.h"

BSound* AStatusSnarl::newBestSound = nullptr;
BSound* AStatusSnarl::solvedSound = nullptr;
CFont* AStatusSnarl::digitFont = nullptr;
CSprite* AStatusSnarl::gameOverImage = nullptr;
CSprite* AStatusSnarl::solvedImage = nullptr;

namespace
{
const unsigned kYellow = 0xFFFFFF00u;
const unsigned kBoxColour = 0xFF7F007Fu;

CScore* MakeNumber(CScene* scene, CStatus* owner, int x, int y)
{
    static char zero[] = "0";
    CLabelText caption = {zero, 8, 0, 0, AStatusSnarl::digitFont, 1, kYellow, 1, 0};
    CLabelStyle style = {CLabelStyle::KindLabel, 0, 0, kBoxColour, 0, 0};
    return new CScore(scene, owner, CFix3(CFix(x), CFix(y), CFix(100)), &caption, &style, 5);
}

const char* Initials()
{
    COptions* options = GetAppOptions();
    return options ? options->GetInitials() : "???";
}
} // namespace

AStatusSnarl::AStatusSnarl(CGame* owner) : CStatus(owner)
{
    InitDefaults();
    CreateScores();
    CreateGameOverPicture();
    CreateSolvedPicture();
    CreateMessageLines();
}

AStatusSnarl::~AStatusSnarl()
{
    delete pRound;
    pRound = nullptr;
}

void AStatusSnarl::InitDefaults()
{
    bFlag1 = bFlag2 = bNewBestShown = bNewBest = 0;
    pasGameOver = pasSolved = nullptr;
    pRound = nullptr;
}

void AStatusSnarl::CreateScores()
{
    score = MakeNumber(game, this, 394, 69);
    bestScore = MakeNumber(game, this, 507, 69);
    bestScore->SetValue(ReadBestScoreA());
    pRound = MakeNumber(game, this, 399, 429);
    pRound->SetValue(1);
    if (CActor* label = pRound->GetLabel())
        label->Hide();
}

void AStatusSnarl::CreateGameOverPicture()
{
    pasGameOver = new CActorSprite(game, CFix(270), CFix(401), CFix(200), gameOverImage, 0);
    pasGameOver->Hide();
}

void AStatusSnarl::CreateSolvedPicture()
{
    pasSolved = new CActorSprite(game, CFix(367), CFix(450), CFix(200), solvedImage, 0);
    pasSolved->Hide();
}

void AStatusSnarl::CreateMessageLines()
{
    static char empty[] = "";
    CLabelText line = {empty, 40, 0, 0, nullptr, 0, 0xFFFFFFFFu, 0, 0};
    CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    message2 = new CEditBox(game, CFix(320), CFix(250), CFix(100), &line, &plain);
    message2->Hide();
}

// ---- the panel's work -------------------------------------------------------------

void AStatusSnarl::ShowLevel(int level)
{
    if (pRound)
    {
        pRound->SetValue(level + 1);
        if (CActor* label = pRound->GetLabel())
            label->Show();
    }
    if (!pasSolved)
        return;
    const AGameSnarl* snarl = AGameSnarl::Current();
    // A puzzle in place of level 0 is not the data file's level 0.
    const int puzzle = snarl && snarl->IsPuzzleLevel(level);
    if (!puzzle && ASceneStatsSnarl::IsLevelSolved(level))
        pasSolved->Show();
    else
        pasSolved->Hide();
}

int AStatusSnarl::UpdateBestScore()
{
    if (!score)
        return 0;
    const SnarlRules::BestScoreOutcome outcome = SnarlRules::CompareWithBest(score->GetValue(), ReadBestScoreA());
    if (outcome.store)
        StoreBestScore(score->GetValue());
    if (outcome.newBest)
    {
        PlayOnce(newBestSound);
        bNewBestShown = bNewBest = 1;
    }
    else
        PlayOnce(solvedSound);
    return outcome.store;
}

void AStatusSnarl::StoreBestScore(int value)
{
    WriteBestScoreA(value);
    SetBestScore(value);
}

void AStatusSnarl::MarkWon(int player)
{
    SetScore(ASceneStatsSnarl::CountSolvedLevels(Initials()) * 1000);
    UpdateBestScore();
    ShowLevel(CGame::GetCurrentGameNumber());
    CStatus::MarkWon(player);
}

void AStatusSnarl::ShowGameOver()
{
    if (pasGameOver)
        pasGameOver->Show();
}

void AStatusSnarl::Tick(int dt)
{
    if (pRound)
        pRound->Update();
    CStatus::Tick(dt);
}

void AStatusSnarl::StartGame(int gameNumber, int isContinuing)
{
    bFlag1 = bFlag2 = bNewBestShown = bNewBest = 0;
    if (pasGameOver)
        pasGameOver->Hide();
    if (SnarlShared::bPlayerReady)
        ShowLevel(gameNumber);
    CStatus::StartGame(gameNumber, isContinuing);
}

// ---- assets -----------------------------------------------------------------------

int AStatusSnarl::LoadStatusAssets(CFileMM* file)
{
    FreeStatusAssets();
    if (!file)
        return 18;
    int result = 0;
    file->SeekEntry(37);
    if (LoadSound(&newBestSound, file) != 0)
        result = 68;
    file->SeekEntry(75);
    if (LoadSound(&solvedSound, file) != 0)
        result = 68;
    file->SeekEntry(42);
    digitFont = LoadFont('0', file, 1, 0);
    file->SeekEntry(62);
    gameOverImage = LoadSprite(file, 1);
    file->SeekEntry(96);
    solvedImage = LoadSprite(file, 1);
    return result;
}

void AStatusSnarl::FreeStatusAssets()
{
    for (BSound** sound : {&newBestSound, &solvedSound})
    {
        if (*sound)
            (*sound)->Stop();
        DeleteAndClear(*sound);
    }
    DeleteAndClear(digitFont);
    DeleteAndClear(gameOverImage);
    DeleteAndClear(solvedImage);
}

void AStatusSnarl::SetSoundVolume(float volume)
{
    for (BSound* sound : {newBestSound, solvedSound})
        if (sound)
            sound->SetVolume(volume);
}
