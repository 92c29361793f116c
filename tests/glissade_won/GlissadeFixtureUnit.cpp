// The in-process Glissade fixture, built into this executable as well.
#include "glissade_game/GlissadeFixture.cpp"
