#pragma once

#include "CFix.h"

class CFixPoint
{
public:
    // Leaves x and y unset.
    CFixPoint() {}
    CFixPoint(CFix px, CFix py) : x(px), y(py) {}
    virtual ~CFixPoint() {}

    // Euclidean distance, truncated toward zero.
    CFix Distance(const CFixPoint& other) const;

    CFix x;
    CFix y;
};
