// The game tests' fixture, built into this executable too.
#include "crevasse_game/CrevasseFixture.cpp"
