/*
 * Turns a raw tick counter into a clock in seconds that can be stopped, stepped and restarted
 * without a jump. AppTimer settles the tick source on first use, takes the live or the frozen
 * count as the current time, then lets the command read or shift the shared state. Application
 * time is that count less baseCount.
 */
#include "AppTimer.h"

#include <windows.h>
#include <mmsystem.h>

namespace
{
// Times are counter values: the performance counter's, or without one the
// multimedia timer's milliseconds (a counter of frequency 1000).
struct ClockState
{
    bool decided = false;
    bool counterUsable = false;
    long long frequency = 0;
    // While stopped, stopCount stands in for the current time; lastCount is where the next elapsed
    // reading begins.
    long long baseCount = 0, stopCount = 0, lastCount = 0;
    bool stopped = false;
    const long long* manualCounter = nullptr;
};

ClockState clock;

void DecideSource()
{
    if (clock.decided)
        return;
    clock.decided = true;
    if (clock.manualCounter)
    {
        clock.counterUsable = true;
        return;
    }
    LARGE_INTEGER frequency;
    if (QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0)
    {
        clock.counterUsable = true;
        clock.frequency = frequency.QuadPart;
    }
    else
    {
        clock.frequency = 1000;
    }
}

long long ReadCounter()
{
    if (clock.manualCounter)
        return *clock.manualCounter;
    if (!clock.counterUsable)
        return timeGetTime();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}
} // namespace

double AppTimer(MTimerCommand command)
{
    DecideSource();
    // Start needs the live count to measure the pause, and absolute time runs on through it.
    const bool useStopTime = clock.stopped && command != TimerStart && command != TimerAbsolute;
    const long long current = useStopTime ? clock.stopCount : ReadCounter();
    const double frequency = static_cast<double>(clock.frequency);
    switch (command)
    {
    case TimerReset:
        clock.baseCount = current;
        clock.stopCount = 0;
        clock.stopped = false;
        clock.lastCount = current;
        return 0;
    case TimerStart:
        // The pause moves the base. At frequency 1000 with base 0, a stop at 5000 and a start at
        // 8000 give base 3000, so application time goes on from 5 s.
        if (clock.stopped)
            clock.baseCount += current - clock.stopCount;
        clock.stopCount = 0;
        clock.stopped = false;
        clock.lastCount = current;
        return 0;
    case TimerStop:
        clock.stopCount = current;
        clock.lastCount = current;
        clock.stopped = true;
        return 0;
    case TimerAdvance:
        // A stopped clock moves on by a tenth of a second.
        clock.stopCount += clock.frequency / 10;
        return 0;
    case TimerAbsolute:
        return current / frequency;
    case TimerAppTime:
        return (current - clock.baseCount) / frequency;
    case TimerElapsed:
    {
        const double elapsed = (current - clock.lastCount) / frequency;
        clock.lastCount = current;
        return elapsed;
    }
    }
    return -1;
}

void AppTimerUseManualClock(const long long* counter, long long frequency)
{
    // The next AppTimer call decides the source afresh. The counter is kept by pointer, so it must
    // outlive its use here.
    clock = ClockState();
    clock.manualCounter = counter;
    clock.frequency = frequency;
}

void AppTimerUseSystemClock()
{
    clock = ClockState();
}
