#pragma once

#include "CDrawRecord.h"

// What decides whether a frame draws and presents or only ticks.
struct CFrameFacts
{
    int presentedBefore; // a frame was presented and nothing failed since
    int forced;          // the window, the device or the scene stack asked for a frame
    int sameAsPresented; // the frame's record equals the last presented one
    int partialRedraw;   // a scene to draw redraws dirty rectangles only
    int deviceLost;      // the device needs its frame to be reset
};

// A frame is drawn unless it would present exactly what the window shows.
bool FrameMustDraw(const CFrameFacts& facts);

// The records of this frame and of the last presented one, the forced
// redraw and the counts of drawn and skipped frames.
class CFrameSkip
{
public:
    // The window's contents may be spoiled or the stack changed: the next
    // frame draws whatever its record says.
    static void ForceRedraw() { forced = 1; }
    static int IsForced() { return forced; }
    static int HasPresented() { return presented; }

    // The record to fill for this frame.
    static CDrawRecord& Current() { return current; }
    // The facts for this frame, its record filled; takes the forced flag.
    static CFrameFacts TakeFacts(int partialRedraw, int deviceLost);
    // The frame was presented (ok) or failed on the device.
    static void Presented(int ok);
    static void Skipped() { ++skippedFrames; }

    static unsigned long DrawnFrames() { return drawnFrames; }
    // The record of the last presented frame.
    static const CDrawRecord& LastPresented() { return last; }
    static unsigned long SkippedFrames() { return skippedFrames; }
    // Forgets the last presented frame (a new device, a test's start).
    static void Reset();

private:
    static int forced;
    static int presented;
    static unsigned long drawnFrames;
    static unsigned long skippedFrames;
    static CDrawRecord current;
    static CDrawRecord last;
};
