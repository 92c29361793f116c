/*
 * Stateless arithmetic on counter values: the caller keeps the last frame's end and asks FrameEnd
 * for a new one once FrameWait gives 0.
 */
#include "FramePacing.h"

namespace
{
const unsigned defaultRefreshHz = 60;
}

unsigned long long FramePeriod(unsigned refreshHz, unsigned long long frequency)
{
    return frequency / (refreshHz ? refreshHz : defaultRefreshHz);
}

unsigned long long FrameWait(unsigned long long period, unsigned long long lastEnd, unsigned long long now)
{
    // Unsigned differences stay right across a wrap of the counter.
    const unsigned long long elapsed = now - lastEnd;
    // At 60 Hz and 10,000,000 counts a second the period is 166666, so a frame may start from
    // 156250 on.
    if (elapsed >= period - period / 16)
        return 0;
    return period - elapsed;
}

unsigned long long FrameEnd(unsigned long long period, unsigned long long lastEnd, unsigned long long now)
{
    const unsigned long long elapsed = now - lastEnd;
    // With period 100 and lastEnd 1000, a start at 1130 gives 1100, but one at 1250 gives 1250.
    if (elapsed >= period && elapsed - period < period)
        return lastEnd + period;
    return now;
}

unsigned long WaitMilliseconds(unsigned long long counts, unsigned long long frequency)
{
    if (!frequency)
        return 0;
    return static_cast<unsigned long>((counts * 1000 + frequency - 1) / frequency);
}
