#pragma once

#include <string>

// Names the damaged file a loader is working on, so that what the test
// cannot catch still says which case it was: a fault (access violation and
// the like) reports the case and ends the program, and so does a case that
// runs past its time (a loop that does not end).
class CaseWatch
{
public:
    // The seed goes into every report, so that the case can be replayed.
    static void Start(unsigned seed, int secondsPerCase);
    static void Begin(const std::string& name);
    static void End();
};
