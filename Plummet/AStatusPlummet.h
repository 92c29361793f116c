#pragma once

#include "CSceneAssets.h"
#include "CStatusRecords.h"

class AGamePlummet;
class CScore;

// Plummet's panel: the score (400 at the start), the best score of the
// current difficulty, the dice left in each house, the tray rows left, the
// runs flown and the game-over picture. It awards the run bonus the game
// passes on, ends a won game and writes the best score of the difficulty.
class AStatusPlummet : public CStatusRecords
{
public:
    enum
    {
        Houses = 6
    };

    explicit AStatusPlummet(CGame* game);
    ~AStatusPlummet() override;

    void StartGame(int gameNumber, int continuing) override;
    int ScoreIntoCell(int cellId) override;
    int SpareQuery(int unused) override;

    // Writes the best score of the difficulty when beaten and plays the
    // record sound the end message earned; 1 when one played.
    int UpdateBestScore() override;
    void StoreBestScoreByDifficulty(int value);

    void TakeFromHouse(int column);
    void UseRoll();
    int GetHouseCount(int column) const;
    int GetRollsLeft() const;
    int GetHouseTaken(int column) const;
    int GetRollsUsed() const;
    int GetRunCount() const { return runCount; }
    void CountRunFlown() { ++runCount; }
    // The bonus of a run whose last die left; won: the last run, which
    // ends the game.
    void AwardRunBonus(int bonus, int won);

    CScore* pTopDiceRemain[Houses];
    CScore* pBotDiceRollsRemain;
    int runCount;

    // Shared by all panels, read by the game.
    static CSceneAssets assets;

private:
    AGamePlummet* Game() const;
    static void Redraw(CScore* number);
};
