/*
 * Defines the constants as raw 1/256 steps, and the two operations that need a 64-bit
 * intermediate.
 */
#include "CFix.h"

const CFix CFix::Half = CFix::FromRaw(128);
const CFix CFix::Quarter = CFix::FromRaw(64);
const CFix CFix::Third = CFix::FromRaw(85);
const CFix CFix::E = CFix::FromRaw(695);
const CFix CFix::Pi = CFix::FromRaw(804);
const CFix CFix::Epsilon = CFix::FromRaw(1);
const CFix CFix::MaxValue = CFix::FromRaw(8388607);

CFix CFix::Mul(CFix a, CFix b)
{
    // 1.5 * 2.5 is 384 * 640 = 245760; shifted, 960, or 3.75.
    const long long product = static_cast<long long>(a.raw) * b.raw;
    return FromRaw(static_cast<int>(product >> 8));
}

CFix CFix::Div(CFix a, CFix b)
{
    // Scaling first keeps the fraction: 1 / 3 is 65536 / 768 = 85.
    const long long scaled = static_cast<long long>(a.raw) * 256;
    return FromRaw(static_cast<int>(scaled / b.raw));
}
