#pragma once

// Pixel rectangle; right and bottom are exclusive.
struct CRect
{
    int left;
    int top;
    int right;
    int bottom;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // The point lies inside (right and bottom excluded).
    bool Contains(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
    // r lies wholly inside this rectangle.
    bool Contains(const CRect& r) const
    {
        return left <= r.left && top <= r.top && r.right <= right && r.bottom <= bottom;
    }

    // May be empty; callers test it.
    static CRect Intersect(const CRect& a, const CRect& b);
    // The bounding rectangle of both.
    static CRect Union(const CRect& a, const CRect& b);
    // The parts of a outside b (0 to 4 of them, into out); a and b overlap.
    static int Subtract(const CRect& a, const CRect& b, CRect out[4]);
};
