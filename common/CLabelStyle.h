#pragma once

// How a label or button behaves when clicked.
struct CLabelStyle
{
    enum Kind
    {
        KindLabel = 0,
        KindLatch = 1,
        KindToggle = 2,
        KindPush = 3
    };

    int kind;
    // The code sent to the top scene as a key; 0 sends nothing.
    int command;
    // Takes left-button events.
    int bClickable;
    // ARGB of the drawn box.
    unsigned int boxColour;
    // Draw a bevelled box when there are no frame images.
    int bDrawBox;
    // Nonzero: the caption starts as that many '0' characters.
    int digits;
};
