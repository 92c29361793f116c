#include "CFrameCounter.h"

#include "CActorButton.h"

#include <cstdio>

CFrameCounter::CFrameCounter(CActorButton* caption) : label(caption), frames(0), ticks(0), skipNext(1), rate(0) {}

void CFrameCounter::Restart()
{
    frames = ticks = 0;
    skipNext = 1;
}

void CFrameCounter::Count(int dt)
{
    // The first frame after a restart carries the time of the pause before it.
    if (skipNext)
    {
        skipNext = 0;
        return;
    }
    ++frames;
    ticks += dt;
}

void CFrameCounter::Update()
{
    if (ticks < 256)
        return;
    rate = frames * 256 / ticks;
    frames = ticks = 0;
    if (label)
    {
        char text[12];
        std::snprintf(text, sizeof text, "%d", rate);
        label->SetText(text);
    }
}
