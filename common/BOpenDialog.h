#pragma once

#include "BDialog.h"

class CFilePath;

// The common open (or save) file dialog. Show returns 1 when a file was
// chosen, 2 when the user cancelled.
class BOpenDialog : public BDialog
{
public:
    virtual int LoadFileName(int stringId) = 0;
    virtual int SetFileName(const char* text) = 0;
    virtual int LoadFilter(int stringId) = 0;
    // The chosen file's name without its directory; out holds 256 chars.
    virtual int GetFileName(char* out) = 0;
    virtual int GetFilePath(CFilePath* out) = 0;
    // Four bytes: '.' and three characters of the extension (blank padded),
    // or four zeros without an extension. Not terminated.
    virtual int GetExtension(char* out) = 0;
};
