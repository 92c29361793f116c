/*
 * Works in doubles because squared raw differences could overflow an int; offsets of 3 and 4
 * pixels give 5.
 */
#include "CFixPoint.h"

#include <cmath>

CFix CFixPoint::Distance(const CFixPoint& other) const
{
    const double dx = (static_cast<double>(x.raw) - other.x.raw) / 256.0;
    const double dy = (static_cast<double>(y.raw) - other.y.raw) / 256.0;
    return CFix::FromRaw(static_cast<int>(std::sqrt(dx * dx + dy * dy) * 256.0));
}
