#pragma once

#include "BApplication.h"

#include <windows.h>

class BWindow;
class COptions;
class MApplication;

// The front end's factory for the one application object (null if it
// cannot be allocated). WinMain calls it.
MApplication* CreateApplication();

// The application object, set by WinMain and cleared after its deletion.
// GetApplication() (BApplication.h) returns the same pointer.
extern MApplication* g_pApplication;

// The options object, built by BApplication::GetOptions and deleted by
// MApplication::ResetOptions and the application's destructor.
extern COptions* g_pOptions;

// The module whose string resources the dialogs load: the application's
// instance, or the running module's before WinMain stored it.
HINSTANCE GetResourceInstance();

// The Win32 application: instance, main window, name and icon ids, the
// current registry key and the message loop.
class MApplication : public BApplication
{
public:
    MApplication();

    int Init() override;
    void Idle() override;
    int Run() override;
    void Quit(int exitCode) override;
    int LoadStringResource(int id, char* buffer, int size) override;
    HANDLE LoadIconResource(int id) override;
    HANDLE LoadCursorResource(int id) override;
    HMENU LoadMenuResource(int id) override;
    // Deletes the main window, then the options object.
    ~MApplication() override;
    void SetTitle(const char* text) override;
    void RequestQuit() override;
    const char* GetName() override;
    const char* GetCompanyName() override;
    const char* GetSpareText() override;
    void SpareHook() override;
    const char* GetDefaultPath() override;

    // 1 if another copy of the program runs (a mutex named after GetName
    // exists already), else 0. The mutex stays open for the process's life.
    int IsAlreadyRunning();
    // Opens HKEY_LOCAL_MACHINE\Software\<company>\<name>, creating the path
    // when it is missing, with read and write access, and makes it the
    // current key. Returns the last system error code (0 on success).
    long OpenAppKey();
    // The same with the given name as the last subkey; the new key replaces
    // (and closes) the current one.
    long SwitchAppKey(const char* name);
    // Deletes the options object; the next GetOptions builds a new one.
    void ResetOptions();
    // The installed DirectX version as dsetup.dll reports it (0x40009 for
    // DirectX 9), 0 if the library or its query is missing or fails.
    DWORD GetDirectXVersion();
    void LoadAcceleratorTable(int id);

    HINSTANCE GetInstance() const { return instance; }
    void SetInstance(HINSTANCE handle) { instance = handle; }
    HACCEL GetAccelerators() const { return accelerators; }
    // The key under which MRegistry reads and writes (null when none is open).
    HKEY GetCurrentKey() const { return currentKey; }
    // Replaces the current key; the old one is closed, the new one is owned.
    void SetCurrentKey(HKEY key);
    BWindow* GetMainWindow() const { return mainWindow; }
    // Takes ownership of the window.
    void SetMainWindow(BWindow* window) { mainWindow = window; }
    WORD GetLargeIconId() const { return largeIconId; }
    WORD GetSmallIconId() const { return smallIconId; }
    void SetIconIds(WORD largeId, WORD smallId) { largeIconId = largeId; smallIconId = smallId; }
    int IsFullScreen() const { return fullScreen; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

    // Benchmark seam: called after each frame of the active loop with the
    // performance counter at the frame's start and end (the wait before it
    // excluded); none in the program.
    typedef void (*FrameHook)(unsigned long long start, unsigned long long end);
    static void SetFrameHook(FrameHook hook) { frameHook = hook; }

protected:
    HINSTANCE instance;
    HACCEL accelerators;
    HKEY currentKey;
    BWindow* mainWindow;
    char name[64];
    WORD largeIconId;
    WORD smallIconId;
    int fullScreen;
    int width;
    int height;

private:
    // The active loop's frame: waits out the rest of the display's refresh
    // period since the previous frame (any message ends the wait early), or
    // runs the idle operation and then waits so. frameEnd is the previous
    // frame's end.
    void RunPacedFrame(unsigned long long& frameEnd, unsigned long long frequency);

    static FrameHook frameHook;
    HANDLE instanceMutex;
};
