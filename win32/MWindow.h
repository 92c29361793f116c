#pragma once

#include "BWindow.h"
#include "CException.h"

#include <windows.h>

// Style bits taken by MWindow::Create.
enum MWindowFlags
{
    WindowCaption = 0x1,
    WindowBorder = 0x2,
    WindowMaximizeBox = 0x4,
    WindowMinimizeBox = 0x8,
    WindowSystemMenu = 0x10,
    WindowSizingFrame = 0x40,
    WindowVisible = 0x100,
    WindowMaximized = 0x200,
    WindowMinimized = 0x400,
    WindowPopup = 0x800
};

// The primary screen's size in pixels.
int GetScreenWidth();
int GetScreenHeight();

// The Win32 window: registers its class, creates the one window centred on
// the screen and routes messages to BWindow's handlers. The handlers stay
// abstract here (the screen implements them), except OnMove.
class MWindow : public BWindow
{
public:
    MWindow();
    // Does not destroy the Windows window.
    ~MWindow() override;

    void Show() override;
    void Hide() override;
    void Enable() override;
    void Disable() override;
    void BringToTop() override;
    void Repaint() override;
    void Close() override;
    void GetCursorPosition(POINT* point) override;
    void SetCursorPosition(int x, int y) override;
    void SetHardwareCursorPosition(int x, int y) override;
    void ShowMouseCursor(int on) override;
    void SetTitle(const char* text) override;
    int IsVisible() override;
    // Stores the new client position.
    int OnMove(int x, int y) override;

    // Routes one message to its handler; 1 when it was handled.
    virtual int HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Returns 0, or 11 if the window class cannot be registered. The class
    // is named after the title with " Window Class" behind.
    int Create(HINSTANCE instance, const char* title, int width, int height, unsigned flags);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The Win32 style for a set of MWindowFlags.
    static DWORD StyleFromFlags(unsigned flags);

    const char* GetWindowClassName() const { return className; }
    HINSTANCE GetInstance() const { return instance; }

    // An exception escaping a handler is caught by the window procedure (it
    // must not unwind through the system's dispatch) and kept here; the
    // message loop throws it again.
    static bool HasPendingException();
    static void RethrowPendingException();
    static void ClearPendingException();

protected:
    int hasMenu;
    WNDCLASSEXA windowClass;
    HINSTANCE instance;
    char className[96];
};
