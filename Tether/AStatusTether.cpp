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

CSceneAssets AStatusTether::assets;
BSound* AStatusTether::sounds[SoundCount] = {};
CFont* AStatusTether::digitFont = nullptr;

namespace
{
CStatus::ScoreLook NumberLook()
{
    CStatus::ScoreLook look;
    look.font = AStatusTether::digitFont;
    look.startsAtZero = 1;
    look.boxColour = 0xFF7F007Fu;
    return look;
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

AStatusTether::AStatusTether(CGame* owner) : CStatus(owner), pasSolved(nullptr), pRound(nullptr)
{
    ClearFlags();
    CScene* scene = owner;
    score = MakeScore(182, 46, NumberLook());
    bestScore = MakeScore(288, 46, NumberLook());
    bestScore->SetValue(ReadBestScoreB());
    pRound = MakeScore(187, 453, NumberLook());
    pRound->SetValue(1);
    if (pRound->GetLabel())
        pRound->GetLabel()->Hide();

    MakeGameOver(270, 401, assets.Picture(RowGameOver));
    pasSolved = MakePicture(scene, 155, 474, assets.Picture(RowSolved));

    message2 = MakeMessageLine(320, 250);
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

const std::vector<CSceneAssets::Item>& AStatusTether::AssetRows()
{
    using A = CSceneAssets;
    static const std::vector<A::Item> rows = {A::Wave(37).Into(sounds + SoundNewBest),
                                              A::Wave(75).Into(sounds + SoundSolved),
                                              A::PanelFont(42).Into(&digitFont), A::Texture(62), A::Texture(96)};
    return rows;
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
