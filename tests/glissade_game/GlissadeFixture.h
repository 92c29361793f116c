#pragma once

// Glissade entered from the menu of the whole program in the test process,
// with helpers that move the real cursor in small steps and drag dice.
#include "Glissade/ADiceGlissade.h"
#include "Glissade/AGameGlissade.h"
#include "Glissade/AStatusGlissade.h"
#include "support/program/ProgramFixture.h"

#include <vector>

namespace glissadetest
{
// One drag: the die at (row, col) pushed one cell toward (dRow, dCol).
struct Shift
{
    int row;
    int col;
    int dRow;
    int dCol;
};

class GlissadeGame : public programtest::ProgramFixture
{
protected:
    GlissadeGame() : ProgramFixture("Glissade") {}

    // Starts the program and enters Glissade from the menu by key E.
    void StartProgram();
    AGameGlissade* Game() const;
    AStatusGlissade* Status() const { return Game()->GetStatus(); }
    // Past the fade-in and the intro: Go and the initials box are there.
    void WaitForIntro();
    // Enters, waits out the intro and types the initials.
    void Begin(const char* initials = "ABC");
    // Go, then until the dealt board has settled and the counter shows.
    void GoAndDeal();
    // Until no die moves, spins or arrives and no triple is on its way.
    void WaitUntilIdle();

    // The cursor to a scene point, with the move message the window gets.
    void MoveCursor(int x, int y, WPARAM held = 0);
    // Presses the die at (row, col), moves the pointer by (dx, dy) in steps
    // of at most `step` pixels a frame and releases it there.
    void DragDie(int row, int col, int dx, int dy, int step = 10);
    // A drag that pushes the die one cell.
    void DoShift(const Shift& s);
    int Score() const { return Status()->GetScore(); }
    int TriplesTaken() const { return Status()->triplesTaken; }
    int CellX(int col) const { return GlissadeRules::CellX(col); }
    int CellY(int row) const { return GlissadeRules::CellY(row); }

    // The shortest run of shifts after which three dice (no blocker) stand
    // in a line, and those dice; false when none is found within maxDepth.
    bool FindLineUp(std::vector<Shift>* path, int line[3], int maxDepth = 7);
    // Gives the three dice the kind of the first, so they form a triple of
    // one suit once they are in line and at rest.
    void MatchKinds(const int line[3]);
    // A one-cell shift after which no triple stands on the board.
    bool FindQuietShift(Shift* out);
    // Lines up and takes one more triple by drags; false when it cannot.
    bool TakeTriple();
};
} // namespace glissadetest
