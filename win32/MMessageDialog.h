#pragma once

#include "BMessageDialog.h"

#include <windows.h>

// A Windows message box: title "Message", task modal, OK only, until told
// otherwise. The text must be set before it is shown.
class MMessageDialog : public BMessageDialog
{
public:
    MMessageDialog();

    // MessageBoxA with the text, title and flags; the answer (IDOK, IDCANCEL,
    // IDYES, IDNO) is stored and returned.
    int Show(HWND owner) override;
    int SetIcon(int kind) override;
    int SetButtons(int kind) override;
    int LoadText(int stringId) override;
    // At most 511 characters, terminated.
    int SetText(const char* text) override;
    // At most 63 characters, terminated.
    int SetTitle(const char* text);

    UINT GetFlags() const { return flags; }
    const char* GetTitle() const { return title; }
    const char* GetText() const { return text; }
    int GetResult() const { return result; }

    // Test seam: Show calls this in place of MessageBoxA while it is set
    // (null restores the system's box).
    typedef int (*BoxFunction)(HWND owner, const char* text, const char* title, UINT flags);
    static void SetBoxFunction(BoxFunction function);

private:
    UINT flags;
    char title[64];
    char text[512];
    int result;
};
