#pragma once

class CActorButton;
class CStatus;

// A clock of whole seconds counting up, or down to the time limit.
class CClock
{
public:
    // label may be null; startSeconds is where a new turn starts.
    CClock(CStatus* owner, CActorButton* label, int startSeconds, int countDown, int interval);
    CClock(const CClock&) = delete;
    CClock& operator=(const CClock&) = delete;

    void Start() { running = 1; }
    void Stop() { running = 0; }
    // A new turn goes back to the start; the clock then runs.
    void Restart(int newTurn);
    void Tick(int dt);
    int GetSeconds() const { return seconds; }
    // "h:mm:ss" above 4 digits, "mm:ss" for 3 or 4, else ":ss".
    static void Format(char* out, int seconds, int digits);

    CStatus* owner;
    CActorButton* label;
    int seconds;
    int startSeconds;
    int ticks;
    int running;
    int countDown;
    int interval;
    int lastMilestone;
    int digits;
};
