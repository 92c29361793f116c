/*
 * Takes at most one celebration step per call, a requested roll coming before any colour change.
 */
#include "CActorCelebrating.h"

void CActorCelebrating::TickCelebrationSteps(int dt)
{
    if (bCelebrationRoll)
    {
        // bCelebrationRoll is not cleared here; while it stays set, each call starts the roll
        // again.
        StartCelebrationRoll();
        return;
    }
    if (!bColourCycle || HoldsColourCycle())
        return;
    cycleTicks -= dt;
    if (cycleTicks <= 0)
    {
        NextCelebrationColour();
        cycleTicks = cyclePeriod;
    }
}
