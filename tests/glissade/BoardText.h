#pragma once

#include "Glissade/GlissadeRules.h"

#include <string>

// Boards written as text, one token a cell: "." empty, "#" a blocker, else an
// optional suit letter (r b g y for suits 0..3, r when left out), the face
// and any of the flags L locked, S spinning, A arriving, V leaving and *
// the pressed die. Dice are numbered 0, 1, 2, ... in reading order; dice
// without a flag rest.
struct TextBoard
{
    GlissadeRules::Board board;
    int pressed; // the die marked *, -1 when none
};

// Seven lines of seven tokens.
TextBoard BoardFromText(const char* text);
// Seven tokens along row 3 (horizontal) or down column 3; the rest empty.
TextBoard LineBoard(const char* line, int horizontal);
// The tokens of row 3 or column 3 again: "." "#" and each die's face, with L
// when it is locked.
std::string LineText(const GlissadeRules::Board& b, int horizontal);
// Every die a cell holds has that cell as its own, and no die is in two cells.
bool CellsAgree(const GlissadeRules::Board& b);
