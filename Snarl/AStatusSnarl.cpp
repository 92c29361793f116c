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

CSceneAssets AStatusSnarl::assets;
BSound* AStatusSnarl::newBestSound = nullptr;
BSound* AStatusSnarl::solvedSound = nullptr;
CFont* AStatusSnarl::digitFont = nullptr;

namespace
{
CStatus::ScoreLook NumberLook()
{
    CStatus::ScoreLook look;
    look.font = AStatusSnarl::digitFont;
    look.startsAtZero = 1;
    look.boxColour = 0xFF7F007Fu;
    return look;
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
    pasSolved = nullptr;
    pRound = nullptr;
}

void AStatusSnarl::CreateScores()
{
    score = MakeScore(394, 69, NumberLook());
    bestScore = MakeScore(507, 69, NumberLook());
    bestScore->SetValue(ReadBestScoreA());
    pRound = MakeScore(399, 429, NumberLook());
    pRound->SetValue(1);
    if (CActor* label = pRound->GetLabel())
        label->Hide();
}

void AStatusSnarl::CreateGameOverPicture()
{
    MakeGameOver(270, 401, assets.Picture(RowGameOver));
}

void AStatusSnarl::CreateSolvedPicture()
{
    pasSolved = new CActorSprite(game, CFix(367), CFix(450), CFix(200), assets.Picture(RowSolved), 0);
    pasSolved->Hide();
}

void AStatusSnarl::CreateMessageLines()
{
    message2 = MakeMessageLine(320, 250);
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

const std::vector<CSceneAssets::Item>& AStatusSnarl::AssetRows()
{
    using A = CSceneAssets;
    static const std::vector<A::Item> rows = {A::Wave(37).Into(&newBestSound), A::Wave(75).Into(&solvedSound),
                                              A::PanelFont(42).Into(&digitFont), A::Texture(62), A::Texture(96)};
    return rows;
}
