#pragma once

struct CInputEvent;

// The mouse input every game's dice share.

// The DiceMoveMode option: 0 dragging, 1 right clicks too (0 without options).
int DiceMoveMode();

// Which events a die takes while it is shown and its game runs: presses and
// releases of the left button always, of the right one when right clicks
// move dice.
int DiceWantsEvent(const CInputEvent* event, int rightClicks);
