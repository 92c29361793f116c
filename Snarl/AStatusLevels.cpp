/*
 * Runs the panel shared by both variants of game 6, with the solved levels in the registry as the
 * source of its score. StartGame clears the flags and shows the level, and MarkWon recomputes the
 * score, lets the variant's UpdateBestScore judge it and refreshes the level display. The solved
 * mark goes through the virtual IsMarkedSolved, so a variant can hold it back.
 */
#include "AStatusLevels.h"

#include "ActorCalls.h"
#include "ASceneStatsSnarl.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CGame.h"
#include "COptions.h"
#include "CScore.h"
#include "CSceneAssets.h"
#include "SnarlShared.h"

namespace
{
CStatus::ScoreLook NumberLook(CFont* digits)
{
    CStatus::ScoreLook look;
    look.font = digits;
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

AStatusLevels::AStatusLevels(CGame* owner, const Places& at, CFont* digits, const CSceneAssets& pictures,
                             int storedBest, const char* letter)
    : CStatus(owner), bFlag1(0), bFlag2(0), bBeatBest(0), bNewBest(0), pasSolved(nullptr), pRound(nullptr),
      variant(letter)
{
    score = MakeScore(at.scoreX, at.scoreY, NumberLook(digits));
    bestScore = MakeScore(at.bestX, at.bestY, NumberLook(digits));
    bestScore->SetValue(storedBest);
    pRound = MakeScore(at.levelX, at.levelY, NumberLook(digits));
    // A starting value whose label stays hidden until ShowLevel sets the real number.
    pRound->SetValue(1);
    if (CActor* label = pRound->GetLabel())
        label->Hide();

    MakeGameOver(270, 401, pictures.Picture(RowGameOver));
    pasSolved = new CActorSprite(owner, CFix(at.solvedX), CFix(at.solvedY), CFix(200), pictures.Picture(RowSolved), 0);
    pasSolved->Hide();

    message2 = MakeMessageLine(320, 250);
    message2->Hide();
}

AStatusLevels::~AStatusLevels()
{
    // The game frees the class's assets: another panel of a rebuilt game may
    // use them already.
    delete pRound;
    pRound = nullptr;
}

void AStatusLevels::ShowLevel(int level)
{
    if (pRound)
    {
        pRound->SetValue(level + 1);
        if (CActor* label = pRound->GetLabel())
            label->Show();
    }
    if (pasSolved)
        SetShown(pasSolved, IsMarkedSolved(level));
}

int AStatusLevels::IsMarkedSolved(int level) const
{
    return ASceneStatsSnarl::IsLevelSolved(level, variant);
}

void AStatusLevels::MarkWon(int player)
{
    // The score is recomputed from the stored levels, not added to: 7 solved levels give 7000. The
    // level just won is included only if RecordLevelFinished has stored it by now, and
    // UpdateBestScore needs the new score in place.
    SetScore(ASceneStatsSnarl::CountSolvedLevels(Initials(), variant) * LevelPoints);
    UpdateBestScore();
    ShowLevel(CGame::GetCurrentGameNumber());
    CStatus::MarkWon(player);
}

void AStatusLevels::Tick(int dt)
{
    if (pRound)
        pRound->Update();
    CStatus::Tick(dt);
}

void AStatusLevels::StartGame(int gameNumber, int isContinuing)
{
    bFlag1 = bFlag2 = bBeatBest = bNewBest = 0;
    if (pasGameOver)
        pasGameOver->Hide();
    // Until a player is ready, the level number and solved mark stay as they were.
    if (SnarlShared::bPlayerReady)
        ShowLevel(gameNumber);
    CStatus::StartGame(gameNumber, isContinuing);
}
