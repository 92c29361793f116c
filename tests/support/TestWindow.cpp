/*
 * Creates real windows and Direct3D devices for tests and lets them inspect the outcome. Window
 * messages reach RecordingWindow's handlers, which log each call; TestWindow pumps messages after
 * creation so that the first ones are already logged. TestDevice builds on a TestWindow, and
 * ReadBackBuffer copies what its device has drawn.
 */
#include "TestWindow.h"

#include "CException.h"

#include <float.h>
#include <cstring>

int RecordingWindow::Record(const char* handler, long long a, long long b)
{
    calls.push_back({handler, a, b});
    // The call is logged before the throw, so a test can still find it; an empty throwOn disables
    // throwing.
    if (!throwOn.empty() && throwOn == handler)
        throw CException("RecordingWindow.cpp", 77);
    return result;
}

int RecordingWindow::OnMove(int x, int y)
{
    MWindow::OnMove(x, y);
    return Record("OnMove", x, y);
}

std::vector<RecordingWindow::Call> RecordingWindow::CallsOf(const std::string& handler) const
{
    std::vector<Call> found;
    for (const Call& call : calls)
        if (call.handler == handler)
            found.push_back(call);
    return found;
}

TestWindow::TestWindow(int width, int height, unsigned flags) : window(new RecordingWindow())
{
    static int serial = 0;
    title = "Kestrova Test " + std::to_string(GetCurrentProcessId()) + "." + std::to_string(++serial);
    createResult = window->Create(GetModuleHandleA(nullptr), title.c_str(), width, height, flags);
    PumpMessages();
}

TestWindow::~TestWindow()
{
    HWND handle = window->GetHandle();
    // The handle and class name are copied out because reset deletes the object that supplies
    // them. Windows will not unregister a class while one of its windows exists, so the window is
    // destroyed first.
    const std::string className = window->GetWindowClassName();
    window.reset();
    if (handle)
        DestroyWindow(handle);
    PumpMessages();
    UnregisterClassA(className.c_str(), GetModuleHandleA(nullptr));
}

void PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

BackBufferPixels ReadBackBuffer(IDirect3DDevice9* device)
{
    BackBufferPixels snapshot;
    if (!device)
        return snapshot;
    IDirect3DSurface9* backBuffer = nullptr;
    IDirect3DSurface9* copy = nullptr;
    D3DSURFACE_DESC desc;
    // Each step runs only if the previous one succeeded, so all failures reach the shared release
    // code below. The snapshot then stays empty, and At must not be called on it.
    snapshot.result = device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer);
    if (SUCCEEDED(snapshot.result))
        snapshot.result = backBuffer->GetDesc(&desc);
    if (SUCCEEDED(snapshot.result) && desc.Format != D3DFMT_X8R8G8B8 && desc.Format != D3DFMT_A8R8G8B8)
        snapshot.result = E_NOTIMPL;
    // GetRenderTargetData needs a system memory surface of the same size and format as its source.
    if (SUCCEEDED(snapshot.result))
        snapshot.result = device->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format,
                                                              D3DPOOL_SYSTEMMEM, &copy, nullptr);
    if (SUCCEEDED(snapshot.result))
        snapshot.result = device->GetRenderTargetData(backBuffer, copy);
    D3DLOCKED_RECT locked;
    if (SUCCEEDED(snapshot.result))
        snapshot.result = copy->LockRect(&locked, nullptr, D3DLOCK_READONLY);
    if (SUCCEEDED(snapshot.result))
    {
        snapshot.width = desc.Width;
        snapshot.height = desc.Height;
        snapshot.pixels.resize(static_cast<size_t>(desc.Width) * desc.Height);
        // The top byte of X8R8G8B8 is undefined, so it is forced to opaque: 0x00123456 becomes
        // 0xFF123456.
        const bool opaque = desc.Format == D3DFMT_X8R8G8B8;
        for (UINT y = 0; y < desc.Height; ++y)
        {
            // Pitch is in bytes and may exceed width times four; with a pitch of 3200, row 2
            // starts at byte 6400.
            const D3DCOLOR* row =
                reinterpret_cast<const D3DCOLOR*>(static_cast<const BYTE*>(locked.pBits) + y * locked.Pitch);
            for (UINT x = 0; x < desc.Width; ++x)
                snapshot.pixels[static_cast<size_t>(y) * desc.Width + x] = opaque ? (row[x] | 0xFF000000) : row[x];
        }
        copy->UnlockRect();
    }
    if (copy)
        copy->Release();
    if (backBuffer)
        backBuffer->Release();
    return snapshot;
}

// Members initialize in declaration order, so the precision is read, with a zero mask that changes
// nothing, before any device exists.
TestDevice::TestDevice() : savedPrecision(_control87(0, 0) & _MCW_PC), window(), graphics(nullptr), createResult(-1)
{
    graphics = MGraphics::Create(window.Handle());
    if (graphics)
        createResult = graphics->CreateDevice(0, 794, 575);
}

TestDevice::~TestDevice()
{
    // The window member outlives this body, so the graphics instance goes while its window still
    // exists.
    delete graphics;
    _control87(savedPrecision, _MCW_PC);
}
