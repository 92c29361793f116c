/*
 * With KESTROVA_TRACE defined, sends formatted text, cut at 511 characters, to the debugger.
 */
#include "Trace.h"

#ifdef KESTROVA_TRACE
#include <windows.h>
#include <cstdarg>
#include <cstdio>

void Trace(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    OutputDebugStringA(text);
}
#endif
