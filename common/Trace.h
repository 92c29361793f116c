#pragma once

// Debug trace of allocations and addresses. Compiled away in release builds;
// in debug builds the text goes to the debugger through OutputDebugString.
#ifdef KESTROVA_TRACE
void Trace(const char* format, ...);
#else
inline void Trace(const char*, ...) {}
#endif
