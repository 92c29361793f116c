/*
 * Checks how windows are styled, placed and fed with messages, using real Win32 windows.
 * TestWindow creates a RecordingWindow that notes the name and two numbers of each handler call,
 * and the routing tests send it messages, directly or through Windows, and then read that list.
 * They clear the list first, since only the calls that follow matter. An exception thrown by a
 * handler is kept by MWindow as static state until it is rethrown, so it must be collected before
 * other windows are tested.
 */
#include "MWindow.h"

#include "support/TestWindow.h"

#include <cstring>

#include <gtest/gtest.h>

TEST(MWindowStyle, FlagsBuildTheWin32Style)
{
    // This is WS_VISIBLE, WS_CAPTION, WS_SYSMENU and WS_MINIMIZEBOX together. The next value has
    // WS_POPUP in place of the caption and minimize box.
    EXPECT_EQ(MWindow::StyleFromFlags(0x11B), 0x10CA0000u);
    EXPECT_EQ(MWindow::StyleFromFlags(0x910), 0x90080000u);
    EXPECT_EQ(MWindow::StyleFromFlags(0x644), static_cast<DWORD>(WS_MAXIMIZEBOX | WS_THICKFRAME | WS_MAXIMIZE |
                                                                 WS_MINIMIZE));
    EXPECT_EQ(MWindow::StyleFromFlags(0), 0u);
}

TEST(MWindowCreate, WindowedClientIsCentredOnTheScreen)
{
    // The positions below are fixed numbers for one screen size, so on other displays the test is
    // skipped and does not fail.
    if (GetScreenWidth() != 1024 || GetScreenHeight() != 768)
        GTEST_SKIP() << "needs the 1024 x 768 test display";

    TestWindow test(794, 575, TestWindow::windowedFlags);
    ASSERT_EQ(test.CreateResult(), 0);
    RecordingWindow& window = test.Window();
    HWND handle = test.Handle();
    ASSERT_NE(handle, nullptr);

    EXPECT_EQ(window.GetStyle(), 0x10CA0000u);
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(std::string(window.GetWindowClassName()), test.Title() + " Window Class");
    char title[128];
    GetWindowTextA(handle, title, sizeof(title));
    EXPECT_EQ(std::string(title), test.Title());

    POINT origin = {0, 0};
    ClientToScreen(handle, &origin);
    // It is the client area that is centred, not the outer frame: (1024 - 794) / 2 is 115, and
    // (768 - 575) / 2 is 96 after rounding down.
    EXPECT_EQ(origin.x, 115);
    EXPECT_EQ(origin.y, 96);
    RECT client;
    GetClientRect(handle, &client);
    EXPECT_EQ(client.right, 794);
    EXPECT_EQ(client.bottom, 575);

    // The stored window rectangle is the real one, larger by frame and caption.
    RECT frame;
    GetWindowRect(handle, &frame);
    EXPECT_EQ(window.GetWindowX(), frame.left);
    EXPECT_EQ(window.GetWindowY(), frame.top);
    EXPECT_EQ(window.GetWindowWidth(), frame.right - frame.left);
    EXPECT_EQ(window.GetWindowHeight(), frame.bottom - frame.top);
    EXPECT_LT(frame.left, 115);
    // The + 1 turns "less than" into "at most": the frame must start at least a full caption
    // height above the client area.
    EXPECT_LT(frame.top, 96 - GetSystemMetrics(SM_CYCAPTION) + 1);

    // Cursor positions are client coordinates for a captioned window.
    window.SetCursorPosition(10, 20);
    POINT cursor;
    window.GetCursorPosition(&cursor);
    EXPECT_EQ(cursor.x, 10);
    EXPECT_EQ(cursor.y, 20);
}

TEST(MWindowCreate, PopupClientAndWindowRectanglesAgree)
{
    TestWindow test(800, 600, 0x810);
    ASSERT_EQ(test.CreateResult(), 0);
    RecordingWindow& window = test.Window();
    // A popup has no frame or caption, so client and window rectangles are one and the same. The
    // position is worked out from the current screen, so this test runs on any display.
    const int x = (GetScreenWidth() - 800) / 2;
    const int y = (GetScreenHeight() - 600) / 2;
    EXPECT_EQ(window.GetClientX(), x);
    EXPECT_EQ(window.GetClientY(), y);
    EXPECT_EQ(window.GetWindowX(), x);
    EXPECT_EQ(window.GetWindowY(), y);
    EXPECT_EQ(window.GetWindowWidth(), 800);
    EXPECT_EQ(window.GetWindowHeight(), 600);
}

TEST(MWindowCreate, SecondClassOfTheSameTitleFails)
{
    TestWindow test;
    ASSERT_EQ(test.CreateResult(), 0);
    RecordingWindow again;
    // The window class name is made from the title, so a second window of the same title collides
    // with the class that the first one still has registered. Create then answers 11 and leaves
    // the handle null.
    EXPECT_EQ(again.Create(GetModuleHandleA(nullptr), test.Title().c_str(), 100, 100, TestWindow::hiddenFlags), 11);
    EXPECT_EQ(again.GetHandle(), nullptr);
}

TEST(MWindowRouting, MessagesReachTheirHandlers)
{
    TestWindow test;
    ASSERT_EQ(test.CreateResult(), 0);
    RecordingWindow& window = test.Window();

    struct Case
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* handler;
        // The two numbers the handler must receive: x and y for a position, width and height for
        // WM_SIZE, the virtual key code for keys. Positions are signed 16-bit halves, so -3
        // travels as 0xFFFD and has to arrive as -3.
        long long a;
        long long b;
        // 5 means that the handler's own answer is passed on. 1 and 0 are the messages for which
        // HandleMessage returns something else.
        int routed; // with every handler answering 5
    };
    const LPARAM point = MAKELPARAM(12, 34);
    const Case cases[] = {
        {WM_MOVE, 0, point, "OnMove", 12, 34, 1},
        {WM_SIZE, 0, MAKELPARAM(794, 575), "OnSize", 794, 575, 1},
        {WM_ACTIVATE, WA_INACTIVE, 0, "OnActivate", WA_INACTIVE, 0, 1},
        {WM_CLOSE, 0, 0, "OnClose", 0, 0, 1},
        {WM_SETCURSOR, 0, 0, "OnSetCursor", 0, 0, 5},
        {WM_NCMOUSEMOVE, 0, point, "OnNcMouseMove", 12, 34, 0},
        {WM_KEYDOWN, VK_RETURN, 0, "OnKeyDown", VK_RETURN, 0, 5},
        {WM_KEYUP, 'A', 0, "OnKeyUp", 'A', 0, 5},
        {WM_SYSKEYDOWN, VK_F10, 0, "OnSysKeyDown", VK_F10, 0, 1},
        {WM_SYSKEYUP, VK_F10, 0, "OnSysKeyUp", VK_F10, 0, 1},
        {WM_MOUSEMOVE, 0, point, "OnMouseMove", 12, 34, 0},
        {WM_LBUTTONDOWN, 0, point, "OnLButtonDown", 12, 34, 1},
        {WM_LBUTTONUP, 0, point, "OnLButtonUp", 12, 34, 1},
        {WM_LBUTTONDBLCLK, 0, point, "OnLButtonDblClk", 12, 34, 1},
        {WM_RBUTTONDOWN, 0, point, "OnRButtonDown", 12, 34, 1},
        {WM_RBUTTONUP, 0, point, "OnRButtonUp", 12, 34, 1},
        {WM_RBUTTONDBLCLK, 0, point, "OnRButtonDblClk", 12, 34, 1},
        {WM_ENTERSIZEMOVE, 0, 0, "OnEnterSizeMove", 0, 0, 1},
        {WM_EXITSIZEMOVE, 0, 0, "OnExitSizeMove", 0, 0, 1},
        // Mouse positions left of or above the client area are negative.
        {WM_MOUSEMOVE, 0, MAKELPARAM(-3, -7), "OnMouseMove", -3, -7, 0},
    };
    window.result = 5;
    for (const Case& c : cases)
    {
        window.calls.clear();
        EXPECT_EQ(window.HandleMessage(c.message, c.wParam, c.lParam), c.routed) << c.handler;
        // Exactly one handler may run for a message. The check is fatal because the lines below
        // read the first entry.
        ASSERT_EQ(window.calls.size(), 1u) << c.handler;
        EXPECT_EQ(window.calls[0].handler, c.handler);
        EXPECT_EQ(window.calls[0].a, c.a) << c.handler;
        EXPECT_EQ(window.calls[0].b, c.b) << c.handler;
    }

    // These two messages have no handler, so they must return 0 and record nothing.
    window.calls.clear();
    EXPECT_EQ(window.HandleMessage(WM_PAINT, 0, 0), 0);
    EXPECT_EQ(window.HandleMessage(WM_CHAR, 'a', 0), 0);
    EXPECT_TRUE(window.calls.empty());

    // The base handler keeps the new client position.
    EXPECT_EQ(window.GetClientX(), 12);
    // The position came with the WM_MOVE row at the start of the table, and the mouse rows after
    // it must not have changed it.
    EXPECT_EQ(window.GetClientY(), 34);
}

TEST(MWindowRouting, SentMessagesGoThroughTheWindowProcedure)
{
    TestWindow test;
    ASSERT_EQ(test.CreateResult(), 0);
    RecordingWindow& window = test.Window();
    window.calls.clear();
    EXPECT_EQ(SendMessageA(test.Handle(), WM_LBUTTONDOWN, 0, MAKELPARAM(5, 6)), 0);
    // The calls are filtered by name, so other messages that Windows delivers meanwhile do not
    // upset the count.
    ASSERT_EQ(window.CallsOf("OnLButtonDown").size(), 1u);
    EXPECT_EQ(window.CallsOf("OnLButtonDown")[0].b, 6);

    // An exception from a handler stops in the procedure and waits there.
    window.throwOn = "OnKeyDown";
    // A C++ exception must not unwind through the system code that calls the window procedure, so
    // SendMessageA has to return normally and the exception is stored.
    EXPECT_NO_THROW(SendMessageA(test.Handle(), WM_KEYDOWN, 'Q', 0));
    EXPECT_TRUE(MWindow::HasPendingException());
    // Rethrowing also clears the stored exception, so it comes out once, and a further call does
    // nothing.
    EXPECT_THROW(MWindow::RethrowPendingException(), CException);
    EXPECT_FALSE(MWindow::HasPendingException());
    EXPECT_NO_THROW(MWindow::RethrowPendingException());
}
