/*
 * Drives AppTimer by commands against a counter that the tests move by hand, so exact times can be
 * expected without waiting. The fixture installs that clock before a test and puts the system
 * clock back after it; the last test, outside the fixture, reads the real clock with wide bounds.
 * The timer keeps its state between calls, so tests that read times reset it first.
 */
#include "AppTimer.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace
{
class AppTimerTest : public ::testing::Test
{
protected:
    // The timer reads the counter through this pointer at 1000 counts a second, so adding 250
    // passes 0.25 s.
    void SetUp() override { AppTimerUseManualClock(&counter, 1000); }
    void TearDown() override { AppTimerUseSystemClock(); }

    long long counter = 5000;
};
} // namespace

TEST_F(AppTimerTest, StoppedSpanIsCutOutOfAppTime)
{
    AppTimer(TimerReset);
    AppTimer(TimerStart);
    counter += 2000;
    EXPECT_DOUBLE_EQ(AppTimer(TimerAppTime), 2.0);

    AppTimer(TimerStop);
    counter += 7000;
    EXPECT_DOUBLE_EQ(AppTimer(TimerAppTime), 2.0);
    EXPECT_DOUBLE_EQ(AppTimer(TimerAppTime), 2.0);

    AppTimer(TimerStart);
    counter += 500;
    EXPECT_DOUBLE_EQ(AppTimer(TimerAppTime), 2.5);
}

TEST_F(AppTimerTest, ElapsedMeasuresSinceLastElapsed)
{
    AppTimer(TimerReset);
    counter += 250;
    EXPECT_DOUBLE_EQ(AppTimer(TimerElapsed), 0.25);
    counter += 1000;
    EXPECT_DOUBLE_EQ(AppTimer(TimerElapsed), 1.0);
    EXPECT_DOUBLE_EQ(AppTimer(TimerElapsed), 0.0);
}

TEST_F(AppTimerTest, AbsoluteIgnoresTheStop)
{
    AppTimer(TimerReset);
    AppTimer(TimerStop);
    counter += 3000;
    // 5000 + 3000 counts give 8.0 s: neither the reset nor the stop shifts this reading.
    EXPECT_DOUBLE_EQ(AppTimer(TimerAbsolute), 8.0);
}

TEST_F(AppTimerTest, AdvanceMovesAStoppedClockByATenth)
{
    AppTimer(TimerReset);
    AppTimer(TimerStop);
    AppTimer(TimerAdvance);
    EXPECT_NEAR(AppTimer(TimerAppTime), 0.1, 1e-9);
}

TEST_F(AppTimerTest, UnknownCommandAnswersMinusOne)
{
    EXPECT_DOUBLE_EQ(AppTimer(static_cast<MTimerCommand>(9)), -1.0);
}

TEST(AppTimerSystemClock, RunsForward)
{
    AppTimerUseSystemClock();
    AppTimer(TimerReset);
    AppTimer(TimerStart);
    Sleep(20);
    const double t = AppTimer(TimerAppTime);
    EXPECT_GT(t, 0.005);
    EXPECT_LT(t, 5.0);
}
