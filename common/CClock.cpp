/*
 * Turns elapsed ticks into whole seconds, tells its owner about milestones and the end of a
 * countdown, and refreshes the caption when the second changes.
 */
#include "CClock.h"

#include "CActorButton.h"
#include "CStatus.h"

#include <cstdio>

CClock::CClock(CStatus* status, CActorButton* caption, int start, int down, int every)
    : owner(status), label(caption), seconds(start), startSeconds(start), ticks(0), running(0), countDown(down),
      interval(every), lastMilestone(start), digits(4)
{
}

void CClock::Restart(int newTurn)
{
    if (newTurn)
    {
        // The milestone moves back with the seconds, or the next interval would be measured from
        // the old turn.
        seconds = lastMilestone = startSeconds;
        ticks = 0;
    }
    running = 1;
}

void CClock::Tick(int dt)
{
    if (!running)
        return;
    const int before = seconds;
    ticks += dt;
    // A second is 256 ticks and the rest carries over: 600 ticks give two seconds and leave 88.
    while (ticks >= 256 && running)
    {
        ticks -= 256;
        if (!countDown)
        {
            // Time-up is reported on the change from 1 to 0, so a countdown already at 0 does not
            // report it.
            ++seconds;
        }
        else if (seconds > 0 && --seconds == 0)
        {
            running = 0;
            if (owner)
                owner->OnTimeUp();
        }
        const int past = countDown ? lastMilestone - seconds : seconds - lastMilestone;
        if (interval > 0 && past >= interval)
        {
            lastMilestone = seconds;
            if (owner)
                owner->OnClockMilestone();
        }
    }
    if (label && seconds != before)
    {
        char text[16];
        Format(text, seconds, digits);
        label->SetText(text);
    }
}

void CClock::Format(char* out, int value, int width)
{
    if (value < 0)
        value = 0;
    const int h = value / 3600;
    const int m = value / 60 % 60;
    const int s = value % 60;
    // 3725 seconds read 01:02:05 at width 5, 62:05 at width 4 and :05 at width 2.
    if (width > 4)
        std::snprintf(out, 16, "%02d:%02d:%02d", h % 100, m, s);
    else if (width >= 3)
        std::snprintf(out, 16, "%02d:%02d", value / 60 % 100, s);
    else
        std::snprintf(out, 16, ":%02d", s);
}
