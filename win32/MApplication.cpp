#include "MApplication.h"

#include "BWindow.h"
#include "COptions.h"
#include "FramePacing.h"
#include "MGraphics.h"
#include "MRegistry.h"
#include "MWindow.h"

#include <mmsystem.h>

#include <cstring>

MApplication* g_pApplication = nullptr;
COptions* g_pOptions = nullptr;

BApplication* GetApplication()
{
    return g_pApplication;
}

HINSTANCE GetResourceInstance()
{
    if (g_pApplication && g_pApplication->GetInstance())
        return g_pApplication->GetInstance();
    return GetModuleHandleA(nullptr);
}

namespace
{
// Opens or creates parent\subkey for reading and writing.
long OpenOrCreate(HKEY parent, HKEY* out, const char* subkey)
{
    return MRegistry::CreateKey(parent, out, subkey, KEY_READ | KEY_WRITE);
}

typedef INT(WINAPI* DirectXVersionQuery)(DWORD* version, DWORD* revision);

unsigned long long ReadCounter()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<unsigned long long>(now.QuadPart);
}

// Waits of a few milliseconds need a finer system tick than the default.
struct FineTimerTick
{
    // The system wants each timeBeginPeriod matched by a timeEndPeriod with the same value; the
    // destructor sees to it even when an exception leaves Run.
    FineTimerTick() { timeBeginPeriod(1); }
    ~FineTimerTick() { timeEndPeriod(1); }
};

unsigned DisplayRefreshRate()
{
    const MGraphics* graphics = MGraphics::Instance();
    // A rate of 0 makes FramePeriod fall back to its default, so pacing works before there is a
    // graphics object.
    return graphics ? graphics->GetRefreshRate() : 0;
}
} // namespace

MApplication::FrameHook MApplication::frameHook = nullptr;

MApplication::MApplication()
    : instance(nullptr), accelerators(nullptr), currentKey(nullptr), mainWindow(nullptr), name(),
      largeIconId(0), smallIconId(0), fullScreen(0), width(0), height(0), instanceMutex(nullptr)
{
}

MApplication::~MApplication()
{
    delete mainWindow;
    mainWindow = nullptr;
    ResetOptions();
    // Passing null closes the key still open.
    SetCurrentKey(nullptr);
}

int MApplication::Init()
{
    return 1;
}

void MApplication::Idle()
{
    if (mainWindow)
        mainWindow->OnIdle();
}

int MApplication::Run()
{
    MSG message;
    std::memset(&message, 0, sizeof(message));
    // Peeking makes the system create the thread's message queue; PM_NOREMOVE leaves any message
    // for the loop.
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    // Frames are paced by the performance counter; without one they run
    // back to back, as the present lets them.
    LARGE_INTEGER counterFrequency;
    const unsigned long long frequency =
        QueryPerformanceFrequency(&counterFrequency) && counterFrequency.QuadPart > 0
            ? static_cast<unsigned long long>(counterFrequency.QuadPart)
            : 0;
    // The first frame does not wait.
    unsigned long long frameEnd = frequency ? ReadCounter() - FramePeriod(DisplayRefreshRate(), frequency) * 2 : 0;
    FineTimerTick tick;
    while (message.message != WM_QUIT)
    {
        int taken;
        // Asked again on every pass, so a change of activation switches between polling and
        // blocking at the next message.
        const bool active = mainWindow && mainWindow->IsActive();
        if (active)
            taken = PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) ? 1 : 0;
        else
            taken = GetMessageA(&message, nullptr, 0, 0);
        // PeekMessage reports WM_QUIT as 1 and GetMessage as 0; in both cases the loop ends by the
        // message itself, not by this value.
        if (taken > 0)
        {
            HWND window = mainWindow ? mainWindow->GetHandle() : nullptr;
            // A translated accelerator has already been sent as a command, so dispatching the key
            // message too would handle it twice.
            if (!accelerators || !TranslateAcceleratorA(window, accelerators, &message))
            {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
            // A handler's exception was caught in the window procedure; it
            // goes on from here, where nothing of the system lies between.
            MWindow::RethrowPendingException();
        }
        else if (active && frequency)
        {
            RunPacedFrame(frameEnd, frequency);
        }
        else
        {
            (g_pApplication ? g_pApplication : this)->Idle();
        }
    }
    // WM_QUIT carries the exit code given to Quit in its wParam.
    return static_cast<int>(message.wParam);
}

void MApplication::RunPacedFrame(unsigned long long& frameEnd, unsigned long long frequency)
{
    const unsigned long long period = FramePeriod(DisplayRefreshRate(), frequency);
    const unsigned long long start = ReadCounter();
    const unsigned long long wait = FrameWait(period, frameEnd, start);
    if (wait)
    {
        // The queue was just found empty; any message arriving now ends the
        // wait, and the loop takes it before the frame.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, WaitMilliseconds(wait, frequency), QS_ALLINPUT);
        return;
    }
    frameEnd = FrameEnd(period, frameEnd, start);
    (g_pApplication ? g_pApplication : this)->Idle();
    if (frameHook)
        frameHook(start, ReadCounter());
    // The wait for the next frame starts here rather than after another look
    // at the queue, which costs Wine a trip to its server: any message in
    // the queue, even one the frame looked at, ends the wait at once.
    if (const unsigned long long next = FrameWait(period, frameEnd, ReadCounter()))
        MsgWaitForMultipleObjectsEx(0, nullptr, WaitMilliseconds(next, frequency), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void MApplication::Quit(int exitCode)
{
    PostQuitMessage(exitCode);
}

int MApplication::LoadStringResource(int id, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    // A missing string thus leaves an empty text and returns 0.
    buffer[0] = '\0';
    int length = LoadStringA(instance, id, buffer, size);
    return length > 0 ? length : 0;
}

HANDLE MApplication::LoadIconResource(int id)
{
    // Sizes of 0 without LR_DEFAULTSIZE keep the resource's own size. The handle is not shared, so
    // the caller has to destroy it.
    return LoadImageA(instance, MAKEINTRESOURCEA(id), IMAGE_ICON, 0, 0, LR_DEFAULTCOLOR);
}

HANDLE MApplication::LoadCursorResource(int id)
{
    return LoadImageA(instance, MAKEINTRESOURCEA(id), IMAGE_CURSOR, 0, 0, LR_DEFAULTCOLOR);
}

HMENU MApplication::LoadMenuResource(int id)
{
    return LoadMenuA(instance, MAKEINTRESOURCEA(id));
}

void MApplication::SetTitle(const char* text)
{
    if (mainWindow)
        mainWindow->SetTitle(text);
}

void MApplication::RequestQuit() {}

const char* MApplication::GetName()
{
    return name;
}

const char* MApplication::GetCompanyName()
{
    return "";
}

const char* MApplication::GetSpareText()
{
    return "";
}

void MApplication::SpareHook() {}

const char* MApplication::GetDefaultPath()
{
    return "c:\\";
}

int MApplication::IsAlreadyRunning()
{
    HANDLE mutex = CreateMutexA(nullptr, FALSE, GetName());
    // Read at once, since a later system call may overwrite the error code.
    DWORD error = GetLastError();
    // The first handle is kept to hold the name. Ask only once per process: a second call finds
    // that same mutex and returns 1 too.
    if (mutex && !instanceMutex)
        instanceMutex = mutex;
    else if (mutex)
        CloseHandle(mutex);
    return error == ERROR_ALREADY_EXISTS ? 1 : 0;
}

long MApplication::OpenAppKey()
{
    return SwitchAppKey(GetName());
}

long MApplication::SwitchAppKey(const char* appName)
{
    HKEY software = nullptr;
    HKEY company = nullptr;
    HKEY key = nullptr;
    // Each level is opened only if the one above succeeded, so result holds the first error met.
    long result = OpenOrCreate(HKEY_LOCAL_MACHINE, &software, "Software");
    if (result == ERROR_SUCCESS)
        result = OpenOrCreate(software, &company, GetCompanyName());
    if (result == ERROR_SUCCESS)
        result = OpenOrCreate(company, &key, appName);
    // An open subkey does not depend on its parents' handles, so both can go.
    if (company)
        RegCloseKey(company);
    if (software)
        RegCloseKey(software);
    // A key that cannot be opened leaves none: reads give their defaults.
    SetCurrentKey(result == ERROR_SUCCESS ? key : nullptr);
    return result;
}

void MApplication::SetCurrentKey(HKEY key)
{
    // Setting the key that is already current must not close it.
    if (currentKey && currentKey != key)
        RegCloseKey(currentKey);
    currentKey = key;
}

void MApplication::ResetOptions()
{
    delete g_pOptions;
    g_pOptions = nullptr;
}

DWORD MApplication::GetDirectXVersion()
{
    // Loaded at run time: without the library the version is simply 0.
    HMODULE library = LoadLibraryA("dsetup.dll");
    if (!library)
        return 0;
    DWORD version = 0;
    // The function is looked up by its ordinal, not its name.
    FARPROC address = GetProcAddress(library, MAKEINTRESOURCEA(11));
    DirectXVersionQuery query = nullptr;
    static_assert(sizeof(query) == sizeof(address), "function pointer sizes");
    // Copying the bytes avoids a cast between unlike function pointer types; the assertion above
    // guards the sizes.
    std::memcpy(&query, &address, sizeof(query));
    // A return of 0 means failure; the revision is not wanted, hence the null.
    if (!query || !query(&version, nullptr))
        version = 0;
    // The query's address is invalid from here on.
    FreeLibrary(library);
    return version;
}

void MApplication::LoadAcceleratorTable(int id)
{
    // The first table loaded stays; later calls are ignored, whatever their id.
    if (!accelerators)
        accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(id));
}
