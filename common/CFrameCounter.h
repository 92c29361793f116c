#pragma once

class CActorButton;

// Frames per second, shown every second on an optional label.
class CFrameCounter
{
public:
    explicit CFrameCounter(CActorButton* label);
    CFrameCounter(const CFrameCounter&) = delete;
    CFrameCounter& operator=(const CFrameCounter&) = delete;

    void Restart();
    void Count(int dt);
    void Update();
    int GetRate() const { return rate; }

    CActorButton* label;
    int frames;
    int ticks;
    int skipNext;
    int rate;
};
