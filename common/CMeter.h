#pragma once

class CGame;

// A fraction 0..1, full at the start of a game; a normal meter that runs
// empty loses the game, an inverted one fills from empty.
class CMeter
{
public:
    CMeter(CGame* game, int inverted);
    CMeter(const CMeter&) = delete;
    CMeter& operator=(const CMeter&) = delete;

    void SetPercent(int percent);
    void SetFraction(float f) { fraction = f; }
    float GetFraction() const { return fraction; }
    void Restart(int gameNumber, int continuing);
    void Update();
    // The shown fraction, clamped to 0..1; 1 when it changed.
    int SetBarFraction(float f);

    CGame* game;
    float fraction;
    float shown;
    int inverted;
};
