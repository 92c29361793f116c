#pragma once

// The application clock, in seconds.
enum MTimerCommand
{
    TimerReset = 0,
    TimerStart = 1,
    TimerStop = 2,
    TimerAdvance = 3,
    TimerAbsolute = 4,
    TimerAppTime = 5,
    TimerElapsed = 6
};

double AppTimer(MTimerCommand command);

// Test seam: while a manual clock is installed the timer reads its counter
// from *counter (ticks of `frequency` per second) instead of the hardware.
// Installing or removing it forgets the clock's state, as on a fresh start.
void AppTimerUseManualClock(const long long* counter, long long frequency);
void AppTimerUseSystemClock();
