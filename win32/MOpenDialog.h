#pragma once

#include "BOpenDialog.h"

#include <windows.h>
#include <commdlg.h>

// The common open (mode other than 1) or save (mode 1) file dialog.
class MOpenDialog : public BOpenDialog
{
public:
    explicit MOpenDialog(int mode);

    int Show(HWND owner) override;
    int LoadFileName(int stringId) override;
    // At most 255 characters, terminated.
    int SetFileName(const char* text) override;
    int LoadFilter(int stringId) override;
    int GetFileName(char* out) override;
    int GetFilePath(CFilePath* out) override;
    int GetExtension(char* out) override;

    // Copies the filter (at most 63 characters), then splits it.
    int SetFilter(const char* text);
    // The text's last character is its separator; each occurrence becomes
    // a zero ("Asset files|*.mm|" -> the dialog's pair list).
    static void SplitFilter(char* text, int length);

    int IsSaveDialog() const { return saveDialog; }
    const char* GetFilter() const { return filter; }
    const char* GetPath() const { return fileName; }
    const OPENFILENAMEA& GetRecord() const { return record; }

    // Test seam: Show calls this in place of GetOpenFileNameA and
    // GetSaveFileNameA while it is set (null restores the system's dialogs).
    typedef BOOL (*FileDialogFunction)(OPENFILENAMEA* record);
    static void SetDialogFunction(FileDialogFunction function);

private:
    int saveDialog;
    OPENFILENAMEA record;
    char fileName[256];
    char filter[64];
};
