#pragma once

// Quadrille entered from the menu of the whole program in the test process.
#include "Quadrille/ADice.h"
#include "Quadrille/AGameQuadrille.h"
#include "Quadrille/AStatusQuadrille.h"
#include "support/program/ProgramFixture.h"

namespace quadrilletest
{
class QuadrilleGame : public programtest::ProgramFixture
{
protected:
    QuadrilleGame() : ProgramFixture("Quadrille") {}

    // Starts the program and enters Quadrille from the menu by key A.
    void StartProgram();
    AGameQuadrille* Game() const;
    // Past the fade-in and the intro: Roll and the initials box are there.
    void WaitForIntro();

    // The current row lands after a roll; the game reports it still.
    void RollAndLand();
    // A die's centre in client pixels.
    int DieX(int row, int col);
    int DieY(int row, int col);
    // Presses a score cell through its hotspot.
    void ClickCell(int cellId);
    void WaitForRow();
};
} // namespace quadrilletest
