#pragma once

// The ring game entered from the menu of the whole program in the test
// process, with ring drags made by the mouse as a player makes them.
#include "Snarl/ADiceSnarl.h"
#include "Snarl/AGameSnarl.h"
#include "Snarl/AStatusSnarl.h"
#include "Snarl/SnarlShared.h"
#include "support/program/ProgramFixture.h"

#include "BSound.h"

#include <string>
#include <vector>

namespace snarltest
{
// Stands in for a sound and counts its plays.
class CountingSound : public BSound
{
public:
    int IsPlaying() override { return 0; }
    int Play(int) override
    {
        ++plays;
        return 0;
    }
    int Stop() override { return 0; }
    int Pause() override { return 0; }
    int Resume() override { return 0; }
    int TogglePause() override { return 0; }
    int GetVolume() override { return 0; }
    int SetVolume(float) override { return 0; }
    int plays = 0;
};

// Puts a counting sound in a slot for the test's length.
class SoundSpy
{
public:
    explicit SoundSpy(BSound*& slot) : slot(slot), saved(slot) { slot = &counter; }
    ~SoundSpy() { slot = saved; }
    int Plays() const { return counter.plays; }

private:
    BSound*& slot;
    BSound* saved;
    CountingSound counter;
};

class SnarlGame : public programtest::ProgramFixture
{
protected:
    SnarlGame() : ProgramFixture("Snarl") {}

    // Starts the program and enters game 6 from the menu by key F.
    void StartProgram();
    AGameSnarl* Game() const;
    // Past the fade-in and the intro: Start and the initials box are there.
    void WaitForIntro();
    // Initials typed into the box, then Start.
    void Begin(const char* initials = "ABC");

    // A die's centre in client pixels.
    int DieX(int cell) const;
    int DieY(int cell) const;
    // Presses the play die of the cell, moves the pointer by (dx, dy) in
    // steps of at most 3 pixels, the cursor set each frame, and releases
    // there unless the drag already ended.
    void DragDie(int cell, int dx, int dy);
    // A drag of one step of the ring (clockwise or not) from the ring's
    // left corner, by its side.
    void TurnRing(int ring, int clockwise);
    // The kept answer of a level: ring steps as (ring, +1 or -1).
    std::vector<std::pair<int, int>> Answer(int level);
    // Plays the level's answer.
    void Solve(int level);
    std::string PlayCodes() const;
};
} // namespace snarltest
