#pragma once

#include "CSceneAssets.h"
#include "CStatus.h"

#include <vector>

// A panel with the record sounds (first place, top ten, lost), the panel's
// digits and a game-over picture, that writes the best score before the
// game-over picture shows. Each kind of panel loads its own copy of the
// table.
class CStatusRecords : public CStatus
{
public:
    enum
    {
        SoundLost = 2,
        SoundCount = 3
    };
    enum AssetRow
    {
        RowSounds,
        RowDigits,
        RowGameOver
    };

    CStatusRecords(CGame* game, CSceneAssets& assets);

    // The lost sound and the game-over picture; no penalty.
    void MarkLost(int player, int ignored) override;
    void ShowGameOver() override;

    // 1 when it played a record sound.
    virtual int UpdateBestScore() = 0;

    static const std::vector<CSceneAssets::Item>& AssetRows();
};
