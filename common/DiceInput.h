#pragma once

class CActor;
struct CInputEvent;

// The mouse input every game's dice share.

// The DiceMoveMode option: 0 dragging, 1 right clicks too (0 without options).
int DiceMoveMode();

// Which events a die takes while it is shown and its game runs: presses and
// releases of the left button always, of the right one when right clicks
// move dice.
int DiceWantsEvent(const CInputEvent* event, int rightClicks);

// Where a die's event points (the event carries the screen's coordinates
// as 16 bits) and whether the die holds the capture.
struct DicePointer
{
    int x;
    int y;
    int holder;
};
DicePointer ReadDicePointer(const CActor* die, const CInputEvent* event);

// The same, with whether right clicks move dice, for dice that take both buttons.
struct DiceClick
{
    int x;
    int y;
    int holder;
    int rightClicks;
};
DiceClick ReadDiceClick(const CActor* die, const CInputEvent* event);
