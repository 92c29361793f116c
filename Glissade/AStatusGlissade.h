#pragma once

#include "CSceneAssets.h"
#include "CStatus.h"

#include <vector>

class CScore;

// Glissade's panel: score and best score (under the difficulty's letter),
// the count of reserve triples left over the reserve box, the triples taken
// (the big-house slot of the next one), the game-over picture and the two
// message lines. It scores the triples and the win, and writes the best
// score at the end.
class AStatusGlissade : public CStatus
{
public:
    enum
    {
        SoundFirstPlace = 0,
        SoundTopTen = 1,
        SoundLost = 2,
        SoundCount = 3,
        TriplesLeftAtStart = 16
    };
    enum AssetRow
    {
        RowSounds,
        RowDigits,
        RowGameOver
    };

    explicit AStatusGlissade(CGame* game);
    ~AStatusGlissade() override;

    void MarkLost(int player, int ignored) override;
    void ShowGameOver() override;
    void StartGame(int gameNumber, int continuing) override;

    void ShowTriplesLeft(int flag);
    void DecrementTriplesLeft();
    int GetTriplesLeft() const;
    void ScoreTriple(int bSameSuit);
    // The points still counting in are added at once: the score is tested
    // or recorded next.
    void FlushPendingPoints();
    int UpdateBestScore();
    void PlayFirstPlaceSound();
    void PlayTopTenSound();

    static const std::vector<CSceneAssets::Item>& AssetRows();

    int triplesTaken;
    CScore* pDiceTriplesLeft;
    int bFirstPlaceSounded;
    int bTopTenSounded;

    // Shared by all panels, read by the game.
    static CSceneAssets assets;

private:
    static void PlayPanelSound(int which);
};
