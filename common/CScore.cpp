/*
 * Feeds the number display with points, either at once or spread over frames. AddPoints and the
 * request methods mostly record work, and Update pays it out on each call before the base class
 * updates. The field pending has two uses: the rest of a deferred count, or, while step is 0, the
 * amount paid per time-bonus step. The owning status is told of each change and of the end of the
 * bonus count.
 */
#include "CScore.h"

#include "CStatus.h"

namespace
{
const int TimeBonusStep = 1000;
const int ImmediateStep = 25;
const int LevelBonusPerGame = 10000;
const int StepsWithoutTimeBonus = 25;
} // namespace

CScore::CScore(CScene* scene, CStatus* status, CFix3 position, CLabelText* caption, CLabelStyle* style, int count)
    : CNumber(scene, position, caption, style, count, nullptr), owner(status), bonusStepsDone(0), pending(0),
      step(0), countDone(1), levelBonusRequested(0), bonusAtOnce(0), bonusSteps(0)
{
    InitBonus();
}

void CScore::InitBonus()
{
    countDone = 1;
    // Step 0 means that no count has been started, so Update adds zero and leaves pending at
    // TimeBonusStep.
    levelBonusRequested = bonusAtOnce = bonusStepsDone = bonusSteps = step = 0;
    pending = TimeBonusStep;
}

void CScore::AddPoints(int amount, int deferred, int countStep)
{
    if (deferred)
    {
        // Points of a count still running are kept; with no count running
        // (step 0) pending only holds the time-bonus amount.
        pending = (step != 0 ? pending : 0) + amount;
        step = countStep;
        return;
    }
    CNumber::AddValue(amount);
    if (owner)
        owner->OnScoreChanged(value);
}

void CScore::SetValue(int v)
{
    CNumber::SetValue(v);
    if (owner)
        owner->ResetScoreMarks(v);
}

void CScore::Restart(int, int)
{
    bonusAtOnce = 0;
}

void CScore::RequestLevelBonus()
{
    if (owner && owner->levelBonus)
        levelBonusRequested = 1;
}

void CScore::StartTimeBonus()
{
    bonusSteps = owner && owner->timeBonus ? owner->GetClockSeconds() : StepsWithoutTimeBonus;
    bonusStepsDone = 0;
}

void CScore::Update()
{
    if (pending > 0)
    {
        // The last part is cut to what is left: 130 points with step 50 arrive as 50, 50 and 30.
        if (pending < step)
        {
            const int rest = pending;
            pending = 0;
            AddPoints(rest, 0, ImmediateStep);
        }
        else
        {
            pending -= step;
            AddPoints(step, 0, ImmediateStep);
        }
    }
    else if (pending < 0)
    {
        // A negative rest may overshoot and is then paid back: -30 with step 50 takes 50 off and
        // leaves pending at 20, which the next update adds.
        pending += step;
        AddPoints(-step, 0, ImmediateStep);
    }

    if (levelBonusRequested)
    {
        levelBonusRequested = 0;
        // Game number 3 earns 30000.
        AddPoints((owner ? owner->GetGameNumber() : 1) * LevelBonusPerGame, 0, ImmediateStep);
    }

    if (bonusStepsDone < bonusSteps)
    {
        if (bonusAtOnce)
        {
            // Pays the remaining steps together: 25 steps with 10 done and 1000 pending add 15000.
            AddPoints((bonusSteps - bonusStepsDone) * pending, 0, ImmediateStep);
            bonusStepsDone = bonusSteps;
        }
        else
        {
            AddPoints(pending, 0, ImmediateStep);
            ++bonusStepsDone;
        }
        // Armed by each bonus step, so OnScoreCountDone is called once, in the update after the
        // last step.
        countDone = 0;
    }
    else if (!countDone)
    {
        countDone = 1;
        if (owner)
            owner->OnScoreCountDone();
    }

    CNumber::Update();
}
