#pragma once

#include <windows.h>

// The engine's view of its one window. The virtual operations keep the
// order of the window's table: controls first, then the message handlers
// (OnSetCursor to OnExitSizeMove) that the screen implements.
class BWindow
{
public:
    BWindow() {}
    virtual ~BWindow() {}

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void BringToTop() = 0;
    virtual void Repaint() = 0;
    virtual void Close() = 0;
    virtual void GetCursorPosition(POINT* point) = 0;
    virtual void SetCursorPosition(int x, int y) = 0;
    virtual void SetHardwareCursorPosition(int x, int y) = 0;
    virtual void ShowMouseCursor(int on) = 0;
    virtual void SetTitle(const char* text) = 0;
    virtual int IsVisible() = 0;

    virtual int OnSetCursor() = 0;
    virtual int OnClose() = 0;
    virtual int OnSize(int width, int height) = 0;
    virtual int OnMove(int x, int y) = 0;
    virtual int OnMouseMove(int x, int y) = 0;
    virtual int OnNcMouseMove(int x, int y) = 0;
    virtual int OnLButtonDown(int x, int y) = 0;
    virtual int OnLButtonDblClk(int x, int y) = 0;
    virtual int OnRButtonDown(int x, int y) = 0;
    virtual int OnRButtonDblClk(int x, int y) = 0;
    virtual int OnLButtonUp(int x, int y) = 0;
    virtual int OnRButtonUp(int x, int y) = 0;
    virtual int OnKeyDown(WPARAM key) = 0;
    virtual int OnKeyUp(WPARAM key) = 0;
    virtual int OnSysKeyDown(WPARAM key) = 0;
    virtual int OnSysKeyUp(WPARAM key) = 0;
    virtual int Invalidate() = 0;
    virtual int OnActivate(WPARAM state) = 0;
    virtual int OnEnterSizeMove() = 0;
    virtual int OnExitSizeMove() = 0;

    // The application's idle call lands here (the screen runs its frame).
    virtual int OnIdle() { return 0; }

    HWND GetHandle() const { return hWnd; }
    int IsActive() const { return active; }
    void SetActive(int on) { active = on; }
    const char* GetTitle() const { return title; }
    DWORD GetStyle() const { return style; }
    int GetClientX() const { return clientX; }
    int GetClientY() const { return clientY; }
    int GetClientWidth() const { return clientWidth; }
    int GetClientHeight() const { return clientHeight; }
    int GetWindowX() const { return windowX; }
    int GetWindowY() const { return windowY; }
    int GetWindowWidth() const { return windowWidth; }
    int GetWindowHeight() const { return windowHeight; }

protected:
    const char* title = nullptr;
    DWORD style = 0;
    HWND hWnd = nullptr;
    // The message loop polls while set; the screen's activation handler keeps it.
    int active = 1;
    // The last value given to ShowMouseCursor.
    int cursorShown = 1;
    int clientX = 0;
    int clientY = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    int windowX = 0;
    int windowY = 0;
    int windowWidth = 0;
    int windowHeight = 0;
};
