#pragma once

// Plummet entered from the menu of the whole program in the test process,
// with the deal prepared by the test: each die draws the value the test
// chose for it from the real bag.
#include "Plummet/ADicePlummet.h"
#include "Plummet/AGamePlummet.h"
#include "Plummet/AStatusPlummet.h"
#include "support/program/ProgramFixture.h"

#include <map>
#include <vector>

namespace plummettest
{
struct Die
{
    int colour;
    int face;
};

// The values of a whole deal of the Difficulty: the dice named keep their
// value, the others take what the bag holds, lowest first.
std::vector<int> PreparedDeal(int difficulty, const std::map<int, Die>& chosen);

class PlummetGame : public programtest::ProgramFixture
{
protected:
    PlummetGame() : ProgramFixture("Plummet") {}
    void TearDown() override;

    // Deals the values in the order of the dice from the next new game on.
    static void PrepareDeal(const std::vector<int>& values);
    // Starts the program, enters Plummet by key C, waits out the intro and
    // types the initials.
    void Begin(const char* initials = "ABC");
    AGamePlummet* Game() const;
    AStatusPlummet* Panel() const { return Game()->GetStatus(); }
    int Score() const { return Panel()->GetScore(); }

    // Frames until no die falls, rises, tumbles, flies or is laid out.
    void WaitForRest();
    // Roll by Enter, then rest.
    void RollAndRest();
    // The centre of a die in client pixels.
    int DieX(int index) const;
    int DieY(int index) const;
    ADicePlummet* EndDie(int column) const;
    // Drags the end die of a column (and the run it ends) onto another
    // column, below its end die, and lets the dice rest.
    void MoveEnd(int from, int to);
    // Drags the die at a place onto a column.
    void MoveRun(int from, int row, int to);
    // The answer of the dialog on top: 'Y' or 'N'.
    void Answer(int key);
    long Stat(const char* name) { return ReadDword(name); }
};
} // namespace plummettest
