#pragma once

// A colour, components 0..1.
struct MColor
{
    float r;
    float g;
    float b;
    float a;
};
