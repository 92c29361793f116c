#pragma once

#include <windows.h>

// A modal system dialog.
class BDialog
{
public:
    virtual ~BDialog() {}
    virtual int Show(HWND owner) = 0;
};
