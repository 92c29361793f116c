#pragma once

#include <windows.h>

// Base of the engine's exceptions: the source file and line that raised it.
// Thrown by value, caught by reference.
class CException
{
public:
    CException(const char* sourceFile, int sourceLine) : file(sourceFile), line(sourceLine) {}
    CException(const CException& other) = default;
    CException& operator=(const CException& other) = default;
    virtual ~CException() = default;

    // "file: <source>line: <n>", the text of the report box.
    void BuildReportText(char* out, int size) const;
    // Shows the exception in a modal message box owned by the window (may be null).
    void Report(HWND owner) const;

    const char* file;
    int line;
};
