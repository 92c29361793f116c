#include "FramePacing.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A counter of 10 MHz, as Wine's performance counter runs.
const unsigned long long tenMHz = 10000000;
// Counts just short of the counter's wrap.
const unsigned long long nearWrap = ~0ull - 199;

struct WaitCase
{
    const char* name;
    unsigned long long period, lastEnd, now, wait;
};

struct EndCase
{
    const char* name;
    unsigned long long period, lastEnd, now, end;
};
} // namespace

TEST(FramePacing, PeriodComesFromTheRefreshRateWithSixtyHertzWhenUnknown)
{
    EXPECT_EQ(FramePeriod(60, tenMHz), 166666u);
    EXPECT_EQ(FramePeriod(0, tenMHz), 166666u);
    EXPECT_EQ(FramePeriod(75, tenMHz), 133333u);
    EXPECT_EQ(FramePeriod(144, 1000), 6u);
}

TEST(FramePacing, WaitIsTheRestOfThePeriodSinceThePreviousEnd)
{
    const std::vector<WaitCase> cases = {
        {"at once after the previous end", 1000, 5000, 5000, 1000},
        {"early", 1000, 5000, 5300, 700},
        {"just outside the tolerance", 1000, 5000, 5937, 63},
        {"within a sixteenth of the period", 1000, 5000, 5938, 0},
        {"exactly one period", 1000, 5000, 6000, 0},
        {"late", 1000, 5000, 9000, 0},
        {"early across the clock's wrap", 1000, nearWrap, 100, 700},
        {"late across the clock's wrap", 1000, nearWrap, 2000, 0},
        {"sixty hertz of a 10 MHz counter", FramePeriod(0, tenMHz), 0, 40000, 126666},
    };
    for (const WaitCase& c : cases)
        EXPECT_EQ(FrameWait(c.period, c.lastEnd, c.now), c.wait) << c.name;
}

TEST(FramePacing, EndKeepsTheCadenceUnlessAPeriodOrMoreWasLost)
{
    const std::vector<EndCase> cases = {
        {"on time", 1000, 5000, 6000, 6000},
        {"woke a little late", 1000, 5000, 6300, 6000},
        {"started inside the tolerance", 1000, 5000, 5950, 5950},
        {"a whole period late", 1000, 5000, 7000, 7000},
        {"long stall", 1000, 5000, 90000, 90000},
        {"across the clock's wrap", 1000, nearWrap, 900, nearWrap + 1000},
    };
    for (const EndCase& c : cases)
        EXPECT_EQ(FrameEnd(c.period, c.lastEnd, c.now), c.end) << c.name;
}

TEST(FramePacing, WaitMillisecondsRoundUpSoThatNoWaitSpins)
{
    EXPECT_EQ(WaitMilliseconds(0, tenMHz), 0u);
    EXPECT_EQ(WaitMilliseconds(1, tenMHz), 1u);
    EXPECT_EQ(WaitMilliseconds(10000, tenMHz), 1u);
    EXPECT_EQ(WaitMilliseconds(10001, tenMHz), 2u);
    EXPECT_EQ(WaitMilliseconds(166666, tenMHz), 17u);
    EXPECT_EQ(WaitMilliseconds(5, 0), 0u);
}

namespace
{
// A loop that waits as the rules say, on a simulated 10 MHz clock: each wait
// sleeps its whole milliseconds and wakes `lateness` counts after them; each
// frame then costs `cost` counts, or with `vblank` set lasts until the next
// multiple of it, as a present that waits for the display does.
struct SimulatedLoop
{
    unsigned long long period, cost, lateness, vblank;
    unsigned long long start = 12345;
    int waits = 0;

    // Counts from the first frame's start to the last's.
    unsigned long long Run(int frames)
    {
        unsigned long long now = start;
        unsigned long long end = now - 2 * period;
        unsigned long long first = 0;
        for (int i = 0; i < frames; ++i)
        {
            while (unsigned long long wait = FrameWait(period, end, now))
            {
                now += WaitMilliseconds(wait, tenMHz) * (tenMHz / 1000) + lateness;
                ++waits;
            }
            end = FrameEnd(period, end, now);
            if (i == 0)
                first = now;
            if (i + 1 < frames)
                now = vblank ? (now + cost) / vblank * vblank + vblank : now + cost;
        }
        return now - first;
    }
};
} // namespace

TEST(FramePacing, FramesThatPresentAtOnceRunAtTheRefreshRate)
{
    const unsigned long long period = FramePeriod(60, tenMHz);
    // 3 ms frames whose waits wake 0.7 ms late: 60 frames a second all the same.
    SimulatedLoop loop{period, 30000, 7000, 0};
    const unsigned long long span = loop.Run(61);
    EXPECT_GE(span, 60 * period);
    EXPECT_LT(span, 60 * period + period);
    EXPECT_GT(loop.waits, 0);

    // Frames dearer than the period are not held up at all.
    SimulatedLoop slow{period, 2 * period, 7000, 0};
    EXPECT_EQ(slow.Run(11), 10 * 2 * period);
    EXPECT_EQ(slow.waits, 0);
}

TEST(FramePacing, APresentThatWaitsForTheDisplayIsNeverHeldUp)
{
    // A 59.94 Hz display reported as 59 Hz or as 60 Hz: the present already
    // paces the frames, and the loop never waits.
    for (unsigned reported : {59u, 60u})
    {
        SimulatedLoop loop{FramePeriod(reported, tenMHz), 20000, 0, 166833};
        loop.start = 166833 * 10 + 50;
        loop.Run(300);
        EXPECT_EQ(loop.waits, 0) << reported << " Hz";
    }
}
