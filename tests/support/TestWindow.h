#pragma once

#include "MGraphics.h"
#include "MWindow.h"

#include <memory>
#include <string>
#include <vector>

// A window whose handlers record each call: the handler's name and its
// arguments (x/y, width/height or the key; unused ones stay 0). Handlers
// return `result`, and throw `throwOn` when their name matches it.
class RecordingWindow : public MWindow
{
public:
    struct Call
    {
        std::string handler;
        long long a;
        long long b;
    };

    std::vector<Call> calls;
    int result = 1;
    std::string throwOn;

    int OnSetCursor() override { return Record("OnSetCursor"); }
    int OnClose() override { return Record("OnClose"); }
    int OnSize(int width, int height) override { return Record("OnSize", width, height); }
    int OnMove(int x, int y) override;
    int OnMouseMove(int x, int y) override { return Record("OnMouseMove", x, y); }
    int OnNcMouseMove(int x, int y) override { return Record("OnNcMouseMove", x, y); }
    int OnLButtonDown(int x, int y) override { return Record("OnLButtonDown", x, y); }
    int OnLButtonDblClk(int x, int y) override { return Record("OnLButtonDblClk", x, y); }
    int OnRButtonDown(int x, int y) override { return Record("OnRButtonDown", x, y); }
    int OnRButtonDblClk(int x, int y) override { return Record("OnRButtonDblClk", x, y); }
    int OnLButtonUp(int x, int y) override { return Record("OnLButtonUp", x, y); }
    int OnRButtonUp(int x, int y) override { return Record("OnRButtonUp", x, y); }
    int OnKeyDown(WPARAM key) override { return Record("OnKeyDown", key); }
    int OnKeyUp(WPARAM key) override { return Record("OnKeyUp", key); }
    int OnSysKeyDown(WPARAM key) override { return Record("OnSysKeyDown", key); }
    int OnSysKeyUp(WPARAM key) override { return Record("OnSysKeyUp", key); }
    int Invalidate() override { return Record("Invalidate"); }
    int OnActivate(WPARAM state) override { return Record("OnActivate", state); }
    int OnEnterSizeMove() override { return Record("OnEnterSizeMove"); }
    int OnExitSizeMove() override { return Record("OnExitSizeMove"); }
    int OnIdle() override { return Record("OnIdle"); }

    // The calls of one handler, in order.
    std::vector<Call> CallsOf(const std::string& handler) const;

private:
    int Record(const char* handler, long long a = 0, long long b = 0);
};

// A created window of its own class (a fresh title each time), destroyed
// with its class at the end.
class TestWindow
{
public:
    // The program's windowed flags: caption, border, minimize box, system
    // menu, visible.
    static const unsigned windowedFlags = 0x11B;
    // The same without the visible flag. Under Wine without a window manager
    // hiding or destroying a shown window waits about 2 s, so tests that need
    // no shown window use this.
    static const unsigned hiddenFlags = 0x1B;

    explicit TestWindow(int width = 794, int height = 575, unsigned flags = hiddenFlags);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    RecordingWindow& Window() { return *window; }
    HWND Handle() const { return window->GetHandle(); }
    int CreateResult() const { return createResult; }
    const std::string& Title() const { return title; }

private:
    std::unique_ptr<RecordingWindow> window;
    std::string title;
    int createResult;
};

// Runs every waiting message of this thread through its window procedure.
void PumpMessages();

// A snapshot of the back buffer (copied to system memory) as 0xAARRGGBB.
struct BackBufferPixels
{
    int width = 0;
    int height = 0;
    std::vector<D3DCOLOR> pixels;
    HRESULT result = E_FAIL;

    D3DCOLOR At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
BackBufferPixels ReadBackBuffer(IDirect3DDevice9* device);

// A windowed test window with the Direct3D device made for it through
// MGraphics; the graphics instance is deleted at the end. Making a device
// drops the x87 unit to single precision for the thread; the destructor
// puts the caller's precision back so later tests in the process see
// ordinary double arithmetic.
class TestDevice
{
public:
    TestDevice();
    ~TestDevice();
    TestDevice(const TestDevice&) = delete;
    TestDevice& operator=(const TestDevice&) = delete;

    // 0 when the device exists.
    int CreateResult() const { return createResult; }
    MGraphics* Graphics() const { return graphics; }
    IDirect3DDevice9* Device() const { return graphics ? graphics->GetDevice() : nullptr; }
    TestWindow& Window() { return window; }

private:
    unsigned int savedPrecision;
    TestWindow window;
    MGraphics* graphics;
    int createResult;
};
