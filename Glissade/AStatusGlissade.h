#pragma once

#include "CSceneAssets.h"
#include "CStatusRecords.h"

class CScore;

// Glissade's panel: score and best score (under the difficulty's letter),
// the count of reserve triples left over the reserve box, the triples taken
// (the big-house slot of the next one), the game-over picture and the two
// message lines. It scores the triples and the win, and writes the best
// score at the end.
class AStatusGlissade : public CStatusRecords
{
public:
    enum
    {
        TriplesLeftAtStart = 16
    };

    explicit AStatusGlissade(CGame* game);
    ~AStatusGlissade() override;

    void StartGame(int gameNumber, int continuing) override;

    void ShowTriplesLeft(int flag);
    void DecrementTriplesLeft();
    int GetTriplesLeft() const;
    void ScoreTriple(int bSameSuit);
    // The points still counting in are added at once: the score is tested
    // or recorded next.
    void FlushPendingPoints();
    int UpdateBestScore() override;

    int triplesTaken;
    CScore* pDiceTriplesLeft;

    // Shared by all panels, read by the game.
    static CSceneAssets assets;
};
