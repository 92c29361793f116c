#pragma once

#include "CActorAnim.h"

// A die that celebrates a record once its game is over: it rolls when the
// game asks, and while its colour cycle is on it steps to the next colour at
// its own pace.
class CActorCelebrating : public CActorAnim
{
public:
    using CActorAnim::CActorAnim;

    virtual void StartCelebrationRoll() = 0;
    virtual void NextCelebrationColour() = 0;

    int bColourCycle = 0;
    int bCelebrationRoll = 0;
    int cycleTicks = 0;
    int cyclePeriod = 0;

protected:
    // The roll asked for, else one step of the colour cycle.
    void TickCelebrationSteps(int dt);
    // 1 while the die's own motion keeps the colours still.
    virtual int HoldsColourCycle() const { return 0; }
};
