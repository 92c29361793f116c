#pragma once

// One mouse event in window-client pixels. The screen reuses one record for
// every message: receivers must not keep the pointer.
struct CInputEvent
{
    enum Type
    {
        MouseMove = 1,
        NcMouseMove = 2,
        LeftDown = 3,
        LeftUp = 4,
        LeftDblClk = 5,
        RightDown = 6,
        RightUp = 7,
        RightDblClk = 8
    };

    int type;
    short x;
    short y;
};
