#pragma once

#include "Snarl/SnarlRules.h"

// The chain game's rules as a plain chain model: one node per cell of the
// target window (node index 6 x row + column of that cell), linked into an
// open chain by the target board's link characters, lying on cells of the
// play grid; the two ends, the lead, the move tests and the move, the link
// frames and the solved test. The dice actors follow this model; nothing
// here touches an actor, a device or the registry.
namespace TetherRules
{
enum
{
    MaxRows = 6,
    MaxCols = 6,
    MaxNodes = MaxRows * MaxCols,
    MaxPlaySize = 16, // a start cell is one hexadecimal digit per axis
    RowChars = 13,    // a board row: two characters per cell and a zero
    NoNode = -1
};

// The movement keys: arrows and the numeric pad's 4, 8, 6, 2.
enum MoveKey
{
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyPad2 = 98,
    KeyPad4 = 100,
    KeyPad6 = 102,
    KeyPad8 = 104
};

// Sides of a cell, and the link frames (the same meanings as the target
// board's link characters '0'-'9').
enum Side
{
    SideAbove = 0,
    SideRight = 1,
    SideBelow = 2,
    SideLeft = 3
};
enum LinkFrame
{
    LinkAbove = 0,
    LinkRight = 1,
    LinkBelow = 2,
    LinkLeft = 3,
    LinkAboveRight = 4,
    LinkAboveBelow = 5,
    LinkAboveLeft = 6,
    LinkRightBelow = 7,
    LinkLeftRight = 8,
    LinkLeftBelow = 9
};

// The chain game's codes: 'A'-'X' colours 0-3, 'a'-'f' colour 4.
void SetCode(DieLook* look, char code);
int IsChainCode(char code);

struct Node
{
    int row; // the play-grid cell the node lies on
    int col;
    int prev; // toward end A, NoNode at end A
    int next; // toward end B, NoNode at end B
};

struct Chain
{
    Node node[MaxNodes];
    int count; // nodes linked; 0 without a chain
    int endA;
    int endB;
    int leadIsA;
};

inline int NodeIndex(int row, int col)
{
    return row * MaxCols + col;
}

// The frame of a link character, -1 for anything else.
int LinkFrameOfCharacter(char c);
// The frame of a node with neighbours on the given sides (b -1 for an end).
int LinkFrameOfSides(int a, int b);

// Links the chain of a target board (rows x cols cells, two characters per
// cell: die code, link character). End A is the first end character in
// row-major order; the walk follows each cell's other side until an end
// that points back. Returns the node count, or 0 (and no chain) when the
// walk finds no end, meets a character that is no link, leaves the window,
// comes back to a cell or misses one.
int LinkChain(Chain* chain, const char board[MaxRows][RowChars], int rows, int cols);
// Puts the nodes, walked from end A, on the start board's cells: the k-th
// node takes the k-th pair of hexadecimal digits (row, column), cols pairs
// to a row. Returns 1, or 0 when a cell repeats, is no hexadecimal pair,
// leaves the play grid, or is not beside the node before it.
int PlaceChain(Chain* chain, const char start[MaxRows][RowChars], int cols, int playRows, int playCols);

// The frame a node's link shows from where its neighbours lie; -1 when a
// neighbour is not beside it.
int LinkFrameOf(const Chain& chain, int node);

// End A leads after every new level; Insert and a click on an end switch.
void SelectStartLead(Chain* chain);
void SwitchLead(Chain* chain);
void SelectLead(Chain* chain, int node); // an end; a body node changes nothing
int LeadNode(const Chain& chain);
int TrailingNode(const Chain& chain);

// The row and column step of a movement key; 0 for any other key.
int KeyDirection(int key, int* dRow, int* dCol);
// The lead stays on the play grid.
int IsInsidePlayGrid(const Chain& chain, int key, int playRows, int playCols);
// No node but the trailing end holds the cell the lead enters.
int IsCellFree(const Chain& chain, int key);
// Moves the chain one cell: every node takes the cell of its neighbour
// toward the lead, the lead steps in the key's direction. 1 when it moved,
// 0 when a test refused it (the caller plays the blocked sound).
int MoveChain(Chain* chain, int key, int playRows, int playCols);

// Every node lies in the target window's place on the play grid and shows
// the colour and face of the target's die in its cell there. No chain is
// never solved.
int IsChainOnTarget(const Chain& chain, const char board[MaxRows][RowChars], int rows, int cols, int rowOffset,
                    int colOffset);
} // namespace TetherRules
