/*
 * Fills in the panel's steps for a loss and for game over, and lists the assets they draw on.
 */
#include "CStatusRecords.h"

#include "CActorSprite.h"

CStatusRecords::CStatusRecords(CGame* owner, CSceneAssets& assets) : CStatus(owner, &assets)
{
}

const std::vector<CSceneAssets::Item>& CStatusRecords::AssetRows()
{
    using A = CSceneAssets;
    // Entry 37 holds the sounds in this order.
    static const std::vector<A::Item> rows = {A::Wave(37).Times(SoundCount), A::PanelFont(42), A::Texture(62)};
    return rows;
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
