// The chain game's in-process fixture, built into this executable too: the
// scenes' tests run apart from the game's so each stays within its time.
#include "tether_game/TetherFixture.cpp"
