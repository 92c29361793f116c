#pragma once

#include "Plummet/AOptionsPlummet.h"

// Glissade's options: the same values, read and written as Plummet's.
class AOptionsGlissade : public AOptionsPlummet
{
};
