#pragma once

#include "CFix.h"

// A position with depth (z: larger lies further back) or a velocity.
struct CFix3
{
    CFix3() {}
    CFix3(CFix px, CFix py, CFix pz) : x(px), y(py), z(pz) {}

    CFix x;
    CFix y;
    CFix z;
};
