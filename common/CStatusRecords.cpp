#include "CStatusRecords.h"

#include "BSound.h"
#include "CActorSprite.h"
#include "CSceneAssets.h"

CStatusRecords::CStatusRecords(CGame* owner, CSceneAssets& assets, int row)
    : CStatus(owner), panelAssets(assets), soundsRow(row)
{
}

void CStatusRecords::PlayPanelSound(int which)
{
    if (BSound* sound = panelAssets.Sound(soundsRow, which))
        sound->Play(0);
}

void CStatusRecords::MarkLost(int, int)
{
    PlayPanelSound(SoundLost);
    if (pasGameOver)
        pasGameOver->Show();
}

void CStatusRecords::ShowGameOver()
{
    UpdateBestScore();
    CStatus::ShowGameOver();
}
