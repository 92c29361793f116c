#include "AOptionsGlissade.h"

// Everything is Plummet's: the class exists so the front end names each
// game's options object.
