/*
 * Turns short texts into boards for tests and turns boards back into text. A full board or a
 * single line is split at white space, and each token places one piece, with dice and blockers
 * numbered separately in reading order. Malformed text throws std::invalid_argument, so a mistyped
 * board stops the test. A separate check confirms that cells and pieces agree about positions.
 */
#include "BoardText.h"

#include <cstring>
#include <sstream>
#include <stdexcept>
#include <vector>

using namespace GlissadeRules;

namespace
{
// The middle of seven rows or columns, leaving three empty lines on either side.
const int kLine = 3;

// A die is an optional suit letter, a face from 1 to 6, then any flags. For example "b5L*" gives
// suit 1, so kind 1 * 6 + 4 = 10, locked and pressed. Without a letter the suit is 0.
void PutToken(TextBoard& t, const std::string& token, int row, int col, int* nextDie, int* nextBlocker)
{
    Board& b = t.board;
    if (token == ".")
        return;
    if (token == "#")
    {
        const int piece = FirstBlocker + (*nextBlocker)++;
        Piece& p = b.pieces[piece];
        SetKind(p, BlockerKind);
        p.bLocked = 1;
        p.row = row;
        p.col = col;
        b.cells.at[row][col] = piece;
        return;
    }
    size_t i = 0;
    int suit = 0;
    if (const char* s = std::strchr("rbgy", token[0]))
    {
        suit = static_cast<int>(s - "rbgy");
        ++i;
    }
    if (i >= token.size() || token[i] < '1' || token[i] > '6')
        throw std::invalid_argument("bad token " + token);
    const int piece = (*nextDie)++;
    Piece& p = b.pieces[piece];
    SetKind(p, suit * 6 + (token[i] - '1'));
    for (++i; i < token.size(); ++i)
        switch (token[i])
        {
        case 'L': p.bLocked = 1; break;
        case 'S': p.bSpinning = 1; break;
        case 'A': p.bArriving = 1; break;
        case 'V': p.bLeaving = 1; break;
        case '*': t.pressed = piece; break;
        default: throw std::invalid_argument("bad flag in " + token);
        }
    // Resting is derived: a die rests only if none of the four state flags is set. The pressed
    // mark does not count.
    p.bResting = !(p.bLocked || p.bSpinning || p.bArriving || p.bLeaving);
    p.row = row;
    p.col = col;
    b.cells.at[row][col] = piece;
}

std::vector<std::string> Tokens(const char* text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string token; in >> token;)
        out.push_back(token);
    return out;
}

TextBoard Empty()
{
    TextBoard t;
    ClearBoard(t.board);
    // -1 means no die is pressed, since dice are numbered from 0.
    t.pressed = -1;
    return t;
}
} // namespace

TextBoard BoardFromText(const char* text)
{
    const std::vector<std::string> tokens = Tokens(text);
    if (tokens.size() != Rows * Cols)
        throw std::invalid_argument("a board is 49 tokens");
    TextBoard t = Empty();
    int nextDie = 0, nextBlocker = 0;
    // Tokens run row by row: token 16 lands in row 2, column 2.
    for (int i = 0; i < Rows * Cols; ++i)
        PutToken(t, tokens[i], i / Cols, i % Cols, &nextDie, &nextBlocker);
    return t;
}

TextBoard LineBoard(const char* line, int horizontal)
{
    const std::vector<std::string> tokens = Tokens(line);
    if (tokens.size() != Cols)
        throw std::invalid_argument("a line is 7 tokens");
    TextBoard t = Empty();
    int nextDie = 0, nextBlocker = 0;
    for (int i = 0; i < Cols; ++i)
        PutToken(t, tokens[i], horizontal ? kLine : i, horizontal ? i : kLine, &nextDie, &nextBlocker);
    return t;
}

// The suit and every flag but the lock are left out, so "b5S" and "r5" read the same.
std::string LineText(const Board& b, int horizontal)
{
    std::string out;
    for (int i = 0; i < Cols; ++i)
    {
        const int piece = horizontal ? b.cells.at[kLine][i] : b.cells.at[i][kLine];
        if (!out.empty())
            out += ' ';
        if (piece == NoPiece)
            out += '.';
        else if (IsBlocker(piece))
            out += '#';
        else
        {
            out += static_cast<char>('0' + b.pieces[piece].face);
            if (b.pieces[piece].bLocked)
                out += 'L';
        }
    }
    return out;
}

bool CellsAgree(const Board& b)
{
    int seen[PieceCount] = {};
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
        {
            const int piece = b.cells.at[r][c];
            if (piece == NoPiece)
                continue;
            // The range is tested first because piece is then used as an index; the increment
            // makes a second sighting of the same piece fail.
            if (piece < 0 || piece >= PieceCount || seen[piece]++)
                return false;
            if (b.pieces[piece].row != r || b.pieces[piece].col != c)
                return false;
        }
    return true;
}
