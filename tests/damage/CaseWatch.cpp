/*
 * Keeps the running case's name in static storage, where an exception filter and a watcher thread
 * can reach it. Start installs both, then Begin and End bracket one loader run. Either reporter
 * prints the name and seed and ends the process, with exit code 3 for a fault and 4 for a timeout.
 */
#include "CaseWatch.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace
{
char current[512];
volatile LONG running = 0;
volatile DWORD startedAt = 0;
unsigned runSeed = 0;
DWORD limitMs = 0;
HANDLE watcher = nullptr;

void Report(const char* what)
{
    std::fprintf(stderr, "\n*** %s in damage case: %s\n*** replay with KESTROVA_DAMAGE_SEED=%u\n", what, current,
                 runSeed);
    std::fflush(stderr);
    std::fflush(stdout);
}

LONG WINAPI OnFault(EXCEPTION_POINTERS* info)
{
    char what[96];
    std::snprintf(what, sizeof what, "fault 0x%08lX at 0x%p",
                  static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode),
                  info->ExceptionRecord->ExceptionAddress);
    Report(running ? what : "fault outside the cases");
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

DWORD WINAPI Watch(void*)
{
    for (;;)
    {
        Sleep(250);
        // Unsigned subtraction survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
        if (running && GetTickCount() - startedAt > limitMs)
        {
            Report("time limit passed");
            TerminateProcess(GetCurrentProcess(), 4);
        }
    }
}
} // namespace

void CaseWatch::Start(unsigned seed, int secondsPerCase)
{
    runSeed = seed;
    limitMs = static_cast<DWORD>(secondsPerCase) * 1000;
    if (watcher)
        return;
    SetUnhandledExceptionFilter(OnFault);
    watcher = CreateThread(nullptr, 0, Watch, nullptr, 0, nullptr);
}

void CaseWatch::Begin(const std::string& name)
{
    std::strncpy(current, name.c_str(), sizeof current - 1);
    current[sizeof current - 1] = 0;
    startedAt = GetTickCount();
    // Set last, so the watcher does not measure a new case against the old start time.
    running = 1;
}

void CaseWatch::End()
{
    running = 0;
}
