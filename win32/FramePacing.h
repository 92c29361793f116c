#pragma once

// Frames paced by the display's refresh where the present returns at once
// instead of waiting for it. Times are counter values (`frequency` counts a
// second) that may wrap: only differences between them are used.

// One refresh period in counts; 60 Hz when the rate is 0 (unknown).
unsigned long long FramePeriod(unsigned refreshHz, unsigned long long frequency);

// Counts to wait before the next frame, the previous one having ended at
// lastEnd: the rest of the period, or 0 once the period is over or nearly
// so (within a sixteenth, so that a present that does wait for the display
// is never held up by a slightly different rate).
unsigned long long FrameWait(unsigned long long period, unsigned long long lastEnd, unsigned long long now);

// The end to measure the next wait from, for a frame that starts at now:
// one period after lastEnd when now lies within the period after that, so
// that waits that wake a little late keep the display's cadence; else now.
unsigned long long FrameEnd(unsigned long long period, unsigned long long lastEnd, unsigned long long now);

// Milliseconds for a wait of that many counts, rounded up so that a wait
// of a fraction of a millisecond still sleeps instead of spinning.
unsigned long WaitMilliseconds(unsigned long long counts, unsigned long long frequency);
