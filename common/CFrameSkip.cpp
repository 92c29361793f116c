/*
 * Decides whether a frame is drawn by comparing its record with the last presented one. Current is
 * filled first, TakeFacts then supplies FrameMustDraw, and Presented takes the outcome of a drawn
 * frame.
 */
#include "CFrameSkip.h"

int CFrameSkip::forced = 1;
int CFrameSkip::presented = 0;
unsigned long CFrameSkip::drawnFrames = 0;
unsigned long CFrameSkip::skippedFrames = 0;
CDrawRecord CFrameSkip::current;
CDrawRecord CFrameSkip::last;

bool FrameMustDraw(const CFrameFacts& f)
{
    return !f.presentedBefore || f.forced || !f.sameAsPresented || f.partialRedraw || f.deviceLost;
}

CFrameFacts CFrameSkip::TakeFacts(int partialRedraw, int deviceLost)
{
    CFrameFacts facts;
    facts.presentedBefore = presented;
    facts.forced = forced;
    facts.sameAsPresented = presented && current.SameAs(last);
    facts.partialRedraw = partialRedraw;
    facts.deviceLost = deviceLost;
    // Used up even if the frame then fails; presented = 0 forces the next one.
    forced = 0;
    return facts;
}

void CFrameSkip::Presented(int ok)
{
    if (!ok)
    {
        // What the window shows is unknown now.
        presented = 0;
        return;
    }
    ++drawnFrames;
    presented = 1;
    last.Swap(current);
}

void CFrameSkip::Reset()
{
    forced = 1;
    presented = 0;
}
