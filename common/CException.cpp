/*
 * Formats the file and line into the caller's buffer, cut to fit with its terminator; a null file
 * prints as empty text.
 */
#include "CException.h"

#include <cstdio>

void CException::BuildReportText(char* out, int size) const
{
    if (!out || size <= 0)
        return;
    std::snprintf(out, size, "file: %sline: %d", file ? file : "", line);
}
