#pragma once

// Nonesuch entered from the menu of the whole program in the test process.
#include "Nonesuch/ADiceNonesuch.h"
#include "Nonesuch/AGameNonesuch.h"
#include "Nonesuch/AStatusNonesuch.h"
#include "support/program/ProgramFixture.h"

namespace nonesuchtest
{
class NonesuchGame : public programtest::ProgramFixture
{
protected:
    NonesuchGame() : ProgramFixture("Nonesuch") {}

    // Starts the program and enters Nonesuch from the menu by key B.
    void StartProgram();
    AGameNonesuch* Game() const;
    // Past the fade-in and the intro: Roll and the initials box are there.
    void WaitForIntro();
    // Enters the game, waits out the intro and types the initials.
    void Begin(const char* initials);

    // Every row at rest and no die of the active row rolling.
    bool AtRest() const;
    void WaitForRest();
    // Enter, then the row comes to rest.
    void ThrowAndLand();
    // The Score button, clicked; then the row drops into the grid.
    void ClickScore();
    void ClickUndo();
    void ClickButton(const CActor* button);
    // A die's centre in client pixels.
    int DieX(int row, int col) const;
    int DieY(int row, int col) const;
    void ClickDie(int row, int col);
    void RightClickDie(int row, int col);
    void DragDie(int row, int fromCol, int toCol);
    // What die (row, col) shows, face x 10 + colour.
    int Shows(int row, int col) const;
};
} // namespace nonesuchtest
