#pragma once

#include "CNumber.h"

class CStatus;

// The score display: points counted in by steps, level and time bonuses.
class CScore : public CNumber
{
public:
    CScore(CScene* scene, CStatus* owner, CFix3 position, CLabelText* text, CLabelStyle* style, int digits);

    void Restart(int gameNumber, int continuing) override;
    void Update() override;
    void SetValue(int v) override;

    void InitBonus();
    // deferred: counted in by `step` points a frame; else added at once.
    void AddPoints(int amount, int deferred, int step);
    void RequestLevelBonus();
    void StartTimeBonus();

    CStatus* owner;
    int bonusStepsDone;
    int pending;
    int step;
    int countDone;
    int levelBonusRequested;
    int bonusAtOnce;
    int bonusSteps;
};
