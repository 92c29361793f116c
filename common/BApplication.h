#pragma once

#include <windows.h>

class COptions;
class BWindow;

// The engine's view of the application. The virtual operations keep the
// order of the application's table; the Win32 body is MApplication.
class BApplication
{
public:
    // Start-up; returns 1 when the program may run, 0 when it must end.
    virtual int Init() = 0;
    virtual void Shutdown() = 0;
    // Called by the message loop whenever no message waits.
    virtual void Idle() = 0;
    // The message loop; returns the quit code.
    virtual int Run() = 0;
    virtual void Quit(int exitCode) = 0;
    // Length of the string copied into buffer (terminated), 0 if missing.
    virtual int LoadStringResource(int id, char* buffer, int size) = 0;
    virtual HANDLE LoadIconResource(int id) = 0;
    virtual HANDLE LoadCursorResource(int id) = 0;
    virtual HMENU LoadMenuResource(int id) = 0;
    virtual ~BApplication() {}
    virtual void SetTitle(const char* text) = 0;
    virtual void RequestQuit() = 0;
    virtual const char* GetName() = 0;
    // The maker's folder under HKEY_LOCAL_MACHINE\Software.
    virtual const char* GetCompanyName() = 0;
    virtual const char* GetSpareText() = 0;
    // The options object, built on first use after a reset; null if it
    // cannot be allocated. Owned by the application.
    virtual COptions* GetOptions() = 0;
    virtual void SpareHook() = 0;
    virtual const char* GetDefaultPath() = 0;
};

// The running application (null before WinMain made it and after it is gone).
BApplication* GetApplication();
