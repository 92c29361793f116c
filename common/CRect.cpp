/*
 * Rectangle arithmetic on exclusive right and bottom edges; Subtract builds on Intersect to cut a
 * rectangle into strips that do not overlap.
 */
#include "CRect.h"

#include <algorithm>

CRect CRect::Intersect(const CRect& a, const CRect& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

CRect CRect::Union(const CRect& a, const CRect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

int CRect::Subtract(const CRect& a, const CRect& b, CRect out[4])
{
    const CRect i = Intersect(a, b);
    const int midTop = std::max(a.top, i.top);
    const int midBottom = std::min(a.bottom, i.bottom);
    int n = 0;
    // Taking 2,3,6,8 out of 0,0,10,10 gives 0,0,10,3 above, 0,3,2,8 left, 6,3,10,8 right and
    // 0,8,10,10 below.
    if (a.top < i.top)
        out[n++] = {a.left, a.top, a.right, i.top};
    if (a.left < i.left)
        out[n++] = {a.left, midTop, i.left, midBottom};
    if (i.right < a.right)
        out[n++] = {i.right, midTop, a.right, midBottom};
    if (i.bottom < a.bottom)
        out[n++] = {a.left, i.bottom, a.right, a.bottom};
    return n;
}
