#pragma once

class CFont;

// A caption: what a label or button shows and how. The button keeps its own
// copy of the text, with room for maxLength characters.
struct CLabelText
{
    char* text;
    int maxLength;
    // 0 centred on x; 1 the box ends at x, text to its left; 2 the box starts at x.
    int alignX;
    // 0 centred on y; 1 the box starts at y; 2 the box ends at y.
    int alignY;
    // A bitmap font, or null for texture font number fontIndex.
    CFont* font;
    int fontIndex;
    // ARGB.
    unsigned int colour;
    int bShadow;
    // Characters stacked from top to bottom.
    int bVertical;
};
