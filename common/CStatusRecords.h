#pragma once

#include "CStatus.h"

class CSceneAssets;

// A panel whose record sounds (first place, top ten, lost, in file order)
// stand in one of its asset rows, and that writes the best score before the
// game-over picture shows.
class CStatusRecords : public CStatus
{
public:
    enum
    {
        SoundFirstPlace = 0,
        SoundTopTen = 1,
        SoundLost = 2,
        SoundCount = 3
    };

    CStatusRecords(CGame* game, CSceneAssets& assets, int soundsRow);

    // The lost sound and the game-over picture; no penalty.
    void MarkLost(int player, int ignored) override;
    void ShowGameOver() override;

    // 1 when it played a record sound.
    virtual int UpdateBestScore() = 0;

protected:
    void PlayPanelSound(int which);

private:
    CSceneAssets& panelAssets;
    int soundsRow;
};
