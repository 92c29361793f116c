/*
 * Registers and creates a Win32 window, and turns its messages into virtual handler calls. Create
 * passes the object's pointer through CreateWindowExA; WindowProc stores it in the window's user
 * data on WM_NCCREATE and reads it back for later messages. HandleMessage's result then decides
 * whether DefWindowProcA also runs. A CException leaving a handler is parked in two file-level
 * variables, shared by all MWindow objects, until RethrowPendingException throws it outside the
 * system's dispatch. Calls that use hWnd need Create to have run first.
 */
#include "MWindow.h"

#include "CFrameSkip.h"

#include "MApplication.h"
#include "MGraphics.h"

#include <cstdio>
#include <cstring>

namespace
{
// The exception a handler raised, waiting for the message loop.
bool pendingException = false;
// Meaningful only while pendingException is true; clearing the flag leaves the old copy in place.
CException pendingCopy(nullptr, 0);

struct StyleBit
{
    unsigned flag;
    DWORD style;
};

const StyleBit styleBits[] = {
    {WindowCaption, WS_CAPTION},         {WindowBorder, WS_BORDER},
    {WindowMaximizeBox, WS_MAXIMIZEBOX}, {WindowMinimizeBox, WS_MINIMIZEBOX},
    {WindowSystemMenu, WS_SYSMENU},      {WindowSizingFrame, WS_THICKFRAME},
    {WindowVisible, WS_VISIBLE},         {WindowMaximized, WS_MAXIMIZE},
    {WindowMinimized, WS_MINIMIZE},      {WindowPopup, WS_POPUP},
};

bool HasCaption(DWORD style)
{
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared. A plain
    // nonzero test would take a window with only WS_BORDER for a captioned one.
    return (style & WS_CAPTION) == WS_CAPTION;
}
} // namespace

int GetScreenWidth()
{
    return GetSystemMetrics(SM_CXSCREEN);
}

int GetScreenHeight()
{
    return GetSystemMetrics(SM_CYSCREEN);
}

MWindow::MWindow() : hasMenu(0), windowClass(), instance(nullptr), className() {}

MWindow::~MWindow()
{
    // The window procedure must not reach a dead object.
    if (hWnd && IsWindow(hWnd) && GetWindowLongPtrA(hWnd, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this))
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
    instance = nullptr;
    hasMenu = 0;
}

void MWindow::Show()
{
    ShowWindow(hWnd, SW_SHOW);
}

void MWindow::Hide()
{
    ShowWindow(hWnd, SW_HIDE);
}

void MWindow::Enable()
{
    EnableWindow(hWnd, TRUE);
}

void MWindow::Disable()
{
    EnableWindow(hWnd, FALSE);
}

void MWindow::BringToTop()
{
    BringWindowToTop(hWnd);
}

void MWindow::Repaint()
{
    // Marks the whole client area without erasing it; UpdateWindow then sends WM_PAINT straight to
    // the window procedure, so HandleMessage has run by the time this returns.
    InvalidateRect(hWnd, nullptr, FALSE);
    UpdateWindow(hWnd);
}

void MWindow::Close() {}

void MWindow::GetCursorPosition(POINT* point)
{
    GetCursorPos(point);
    // With a caption the position is relative to the client area; without one it stays in screen
    // coordinates. SetCursorPosition makes the same choice, so the two agree.
    if (HasCaption(style))
        ScreenToClient(hWnd, point);
}

void MWindow::SetCursorPosition(int x, int y)
{
    POINT point = {x, y};
    if (HasCaption(style))
        ClientToScreen(hWnd, &point);
    SetCursorPos(point.x, point.y);
}

void MWindow::SetHardwareCursorPosition(int x, int y)
{
    POINT point = {x, y};
    // Converts whatever the style is, unlike SetCursorPosition: the device always gets screen
    // coordinates.
    ClientToScreen(hWnd, &point);
    if (MGraphics* graphics = MGraphics::Instance())
        graphics->SetDeviceCursorPosition(point.x, point.y);
}

void MWindow::ShowMouseCursor(int on)
{
    if (HasCaption(style))
        ShowCursor(TRUE);
    else if (MGraphics* graphics = MGraphics::Instance())
        graphics->ShowDeviceCursor(on);
    cursorShown = on;
}

void MWindow::SetTitle(const char* text)
{
    SetWindowTextA(hWnd, text);
}

int MWindow::IsVisible()
{
    return IsWindowVisible(hWnd) ? 1 : 0;
}

int MWindow::OnMove(int x, int y)
{
    clientX = x;
    clientY = y;
    return 0;
}

DWORD MWindow::StyleFromFlags(unsigned flags)
{
    DWORD result = 0;
    for (const StyleBit& bit : styleBits)
        if (flags & bit.flag)
            result |= bit.style;
    return result;
}

int MWindow::Create(HINSTANCE moduleInstance, const char* windowTitle, int width, int height, unsigned flags)
{
    instance = moduleInstance;
    title = windowTitle;
    // The buffer holds 95 characters and the suffix takes 13, so a title longer than 82 loses part
    // of the suffix. A null title counts as empty here.
    std::snprintf(className, sizeof(className), "%s Window Class", windowTitle ? windowTitle : "");

    MApplication* app = g_pApplication;
    std::memset(&windowClass, 0, sizeof(windowClass));
    windowClass.cbSize = sizeof(WNDCLASSEXA);
    windowClass.style = 0;
    windowClass.lpfnWndProc = &MWindow::WindowProc;
    windowClass.hInstance = moduleInstance;
    windowClass.hIcon = app ? static_cast<HICON>(app->LoadIconResource(app->GetLargeIconId())) : nullptr;
    windowClass.hIconSm = app ? static_cast<HICON>(app->LoadIconResource(app->GetSmallIconId())) : nullptr;
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)); // IDC_ARROW
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszMenuName = nullptr;
    windowClass.lpszClassName = className;
    // Registration also fails when this module already has a class of that name, so a second
    // Create with the same title returns 11.
    if (!RegisterClassExA(&windowClass))
        return 11;

    style = StyleFromFlags(flags);

    // Centres the client area, not the frame: 800 by 600 on a 1920 by 1080 screen gives 560, 240.
    clientX = (GetScreenWidth() - width) / 2;
    clientY = (GetScreenHeight() - height) / 2;
    clientWidth = width;
    clientHeight = height;

    RECT rect = {clientX, clientY, clientX + width, clientY + height};
    // Grows the client rectangle outwards by the frame, so the requested size stays the drawable
    // size. With a frame 3 pixels wide at each side, left goes from 560 to 557 and the width from
    // 800 to 806.
    AdjustWindowRect(&rect, style, hasMenu ? TRUE : FALSE);
    windowX = rect.left;
    windowY = rect.top;
    windowWidth = rect.right - rect.left;
    windowHeight = rect.bottom - rect.top;

    // Messages arrive before this call returns, so handlers can already run inside it; WM_NCCREATE
    // sets hWnd early for their sake.
    hWnd = CreateWindowExA(0, className, windowTitle, style, windowX, windowY, windowWidth, windowHeight, nullptr,
                           nullptr, moduleInstance, this);
    SetWindowTextA(hWnd, windowTitle);
    return 0;
}

LRESULT CALLBACK MWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        const CREATESTRUCTA* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        MWindow* self = static_cast<MWindow*>(create->lpCreateParams);
        if (self)
            self->hWnd = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        // The default procedure must still see this message: its nonzero result lets creation go
        // on.
        return DefWindowProcA(window, message, wParam, lParam);
    }
    MWindow* self = reinterpret_cast<MWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Null for messages sent before WM_NCCREATE and after the destructor has cleared the user
    // data; these get default handling only.
    if (self)
    {
        try
        {
            if (self->HandleMessage(message, wParam, lParam))
                return 0;
        }
        catch (const CException& exception)
        {
            // The first exception wins; later ones are dropped until the flag is cleared.
            if (!pendingException)
            {
                pendingCopy = exception;
                pendingException = true;
            }
            return 0;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool MWindow::HasPendingException()
{
    return pendingException;
}

void MWindow::RethrowPendingException()
{
    if (!pendingException)
        return;
    // Cleared before the throw, which leaves the function; otherwise the same exception would be
    // raised again on the next call.
    pendingException = false;
    throw pendingCopy;
}

void MWindow::ClearPendingException()
{
    pendingException = false;
}

int MWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Positions are signed, as a monitor left of or above the primary one has negative
    // coordinates: 0xFFF6 becomes -10, not 65526. Messages that carry no position ignore both
    // values.
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    switch (message)
    {
    case WM_PAINT:
    case WM_NCPAINT:
    case WM_DISPLAYCHANGE:
    case WM_WINDOWPOSCHANGED:
        // The window's contents may be spoiled or moved to another display:
        // the next frame is drawn. The default procedure still handles it.
        CFrameSkip::ForceRedraw();
        return 0;
    case WM_MOVE:
        OnMove(x, y);
        return 1;
    case WM_SIZE:
        // Sizes are never negative, so the words are taken unsigned.
        OnSize(LOWORD(lParam), HIWORD(lParam));
        return 1;
    case WM_ACTIVATE:
        OnActivate(wParam);
        return 1;
    case WM_CLOSE:
        OnClose();
        // Returning 1 keeps the default procedure from destroying the window; closing is left to
        // OnClose.
        return 1;
    case WM_SETCURSOR:
        return OnSetCursor();
    case WM_NCMOUSEMOVE:
        // These are screen coordinates, while WM_MOUSEMOVE gives client ones.
        OnNcMouseMove(x, y);
        return 0;
    case WM_KEYDOWN:
        return OnKeyDown(wParam);
    case WM_KEYUP:
        return OnKeyUp(wParam);
    case WM_SYSKEYDOWN:
        OnSysKeyDown(wParam);
        // The default procedure doesn't see these keys, so it doesn't turn Alt+F4 into a close
        // request.
        return 1;
    case WM_SYSKEYUP:
        OnSysKeyUp(wParam);
        return 1;
    case WM_MOUSEMOVE:
        OnMouseMove(x, y);
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(x, y);
        return 1;
    case WM_LBUTTONUP:
        OnLButtonUp(x, y);
        return 1;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(x, y);
        return 1;
    case WM_RBUTTONDOWN:
        OnRButtonDown(x, y);
        return 1;
    case WM_RBUTTONUP:
        OnRButtonUp(x, y);
        return 1;
    case WM_RBUTTONDBLCLK:
        OnRButtonDblClk(x, y);
        return 1;
    case WM_ENTERSIZEMOVE:
        OnEnterSizeMove();
        return 1;
    case WM_EXITSIZEMOVE:
        OnExitSizeMove();
        return 1;
    default:
        return 0;
    }
}
