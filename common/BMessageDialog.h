#pragma once

#include "BDialog.h"

// A message box. Results: 0 done, 2 bad argument or missing string.
class BMessageDialog : public BDialog
{
public:
    // 1 stop sign, 2 exclamation, 3 information.
    virtual int SetIcon(int kind) = 0;
    // 1 OK and Cancel, 2 OK only, 3 Yes and No (No by default).
    virtual int SetButtons(int kind) = 0;
    virtual int LoadText(int stringId) = 0;
    virtual int SetText(const char* text) = 0;
};
