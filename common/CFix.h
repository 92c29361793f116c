#pragma once

// 24.8 fixed-point scalar: raw / 256 is the value. 256 is one pixel, one pixel
// per second, one second of ticks or one depth unit.
class CFix
{
public:
    constexpr CFix() : raw(0) {}
    // n whole pixels, seconds or units.
    constexpr explicit CFix(int n) : raw(static_cast<int>(static_cast<unsigned>(n) << 8)) {}

    static constexpr CFix FromRaw(int r)
    {
        CFix f;
        f.raw = r;
        return f;
    }

    // 32-bit wrap-around, as the raw integers would.
    static CFix Add(CFix a, CFix b) { return FromRaw(static_cast<int>(static_cast<unsigned>(a.raw) + static_cast<unsigned>(b.raw))); }
    static CFix Sub(CFix a, CFix b) { return FromRaw(static_cast<int>(static_cast<unsigned>(a.raw) - static_cast<unsigned>(b.raw))); }
    static CFix Neg(CFix a) { return FromRaw(static_cast<int>(0u - static_cast<unsigned>(a.raw))); }
    // (a * b) >> 8: the product is formed in 64 bits and the shift floors.
    static CFix Mul(CFix a, CFix b);
    // (a * 256) / b, truncated toward zero; b must not be 0.
    static CFix Div(CFix a, CFix b);

    CFix operator+(CFix o) const { return Add(*this, o); }
    CFix operator-(CFix o) const { return Sub(*this, o); }
    CFix operator-() const { return Neg(*this); }
    CFix& operator+=(CFix o) { return *this = Add(*this, o); }
    CFix& operator-=(CFix o) { return *this = Sub(*this, o); }
    bool operator==(CFix o) const { return raw == o.raw; }
    bool operator!=(CFix o) const { return raw != o.raw; }
    bool operator<(CFix o) const { return raw < o.raw; }
    bool operator<=(CFix o) const { return raw <= o.raw; }
    bool operator>(CFix o) const { return raw > o.raw; }
    bool operator>=(CFix o) const { return raw >= o.raw; }

    // Whole part, floored (the arithmetic shift).
    int Floor() const { return raw >> 8; }

    static const CFix Half;     // 0.5
    static const CFix Quarter;  // 0.25
    static const CFix Third;    // about 1/3
    static const CFix E;        // e
    static const CFix Pi;       // pi
    static const CFix Epsilon;  // the smallest step
    static const CFix MaxValue; // just under 32768.0

    int raw;
};
