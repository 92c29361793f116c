#include "CFileException.h"
#include "COptions.h"
#include "MApplication.h"

#include "support/TestApplication.h"
#include "support/TestWindow.h"

#include <string>

#include <gtest/gtest.h>

namespace
{
const char maker[] = "KestrovaTestMaker";

std::string UniqueName(const char* stem)
{
    return std::string(stem) + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(GetTickCount());
}
} // namespace

TEST(MApplicationInstance, SecondCopyIsDetectedThroughTheNamedMutex)
{
    const std::string name = UniqueName("KestrovaMutexTest");
    {
        TestApplication first(maker, name.c_str());
        EXPECT_EQ(first.IsAlreadyRunning(), 0);
        {
            TestApplication second(maker, name.c_str());
            EXPECT_EQ(second.IsAlreadyRunning(), 1);
        }
        // The first copy keeps its mutex open.
        TestApplication third(maker, name.c_str());
        EXPECT_EQ(third.IsAlreadyRunning(), 1);

        const std::string other = name + "Other";
        TestApplication unrelated(maker, other.c_str());
        EXPECT_EQ(unrelated.IsAlreadyRunning(), 0);
    }
}

TEST(MApplicationSetup, DirectXVersionComesFromDsetupAtRunTime)
{
    TestApplication app(maker, "DxTest");
    // The stand-in dsetup.dll beside the test reports DirectX 9.
    EXPECT_EQ(app.GetDirectXVersion(), 0x00040009u);
}

TEST(MApplicationSetup, ResourcesAndDefaults)
{
    TestApplication app(maker, "ResTest");
    EXPECT_EQ(GetApplication(), &app);
    char text[4];
    // Cut to the buffer and terminated.
    EXPECT_EQ(app.LoadStringResource(1, text, sizeof(text)), 3);
    EXPECT_STREQ(text, "Kes");
    EXPECT_EQ(app.LoadStringResource(9999, text, sizeof(text)), 0);
    EXPECT_STREQ(text, "");
    EXPECT_NE(app.LoadIconResource(101), nullptr);
    EXPECT_NE(app.LoadIconResource(102), nullptr);
    // The program asks for an accelerator table its resources lack.
    app.LoadAcceleratorTable(40001);
    EXPECT_EQ(app.GetAccelerators(), nullptr);
}

namespace
{
std::string ownedEvents;

class OwnedWindow : public RecordingWindow
{
public:
    ~OwnedWindow() override { ownedEvents += "window "; }
};

class OwnedOptions : public COptions
{
public:
    ~OwnedOptions() override { ownedEvents += "options "; }
};
} // namespace

TEST(MApplicationOwnership, OptionsAndMainWindowDieWithTheApplication)
{
    ownedEvents.clear();
    {
        TestApplication app(maker, "OwnTest");
        g_pOptions = new OwnedOptions();
        app.ResetOptions();
        EXPECT_EQ(g_pOptions, nullptr);
        EXPECT_EQ(ownedEvents, "options ");
        app.ResetOptions();

        ownedEvents.clear();
        g_pOptions = new OwnedOptions();
        app.SetMainWindow(new OwnedWindow());
    }
    EXPECT_EQ(ownedEvents, "window options ");
    EXPECT_EQ(g_pOptions, nullptr);
}

namespace
{
// A message loop driven by posted messages and idle calls.
class MessageLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PumpMessages();
        window = new TestWindow();
        ASSERT_EQ(window->CreateResult(), 0);
        app.SetMainWindow(&window->Window());
    }
    void TearDown() override
    {
        app.SetMainWindow(nullptr);
        delete window;
        MWindow::ClearPendingException();
        PumpMessages();
    }

    TestApplication app{maker, "LoopTest"};
    TestWindow* window = nullptr;
};
} // namespace

TEST_F(MessageLoopTest, ActiveLoopRunsIdleUntilAQuitPostedDuringAFrame)
{
    window->Window().SetActive(1);
    app.onIdle = [](TestApplication& self) {
        if (self.idleCalls == 3)
            self.Quit(7);
    };
    EXPECT_EQ(app.Run(), 7);
    EXPECT_EQ(app.idleCalls, 3);
    // Each idle call reached the main window.
    EXPECT_EQ(window->Window().CallsOf("OnIdle").size(), 3u);
}

TEST_F(MessageLoopTest, InactiveLoopWaitsAndIdlesOnlyAtTheQuit)
{
    window->Window().SetActive(0);
    PostMessageA(window->Handle(), WM_KEYDOWN, 'A', 0);
    PostQuitMessage(3);
    EXPECT_EQ(app.Run(), 3);
    EXPECT_EQ(app.idleCalls, 1);
    ASSERT_EQ(window->Window().CallsOf("OnKeyDown").size(), 1u);
    EXPECT_EQ(window->Window().CallsOf("OnKeyDown")[0].a, 'A');
}

TEST_F(MessageLoopTest, HandlerExceptionLeavesTheLoopOutsideDispatch)
{
    window->Window().SetActive(1);
    window->Window().throwOn = "OnKeyDown";
    PostMessageA(window->Handle(), WM_KEYDOWN, 'B', 0);
    PostMessageA(window->Handle(), WM_KEYUP, 'B', 0);
    try
    {
        app.Run();
        FAIL() << "the exception was lost";
    }
    catch (const CException& e)
    {
        EXPECT_STREQ(e.file, "RecordingWindow.cpp");
        EXPECT_EQ(e.line, 77);
    }
    // The loop stopped right after the failing message.
    EXPECT_TRUE(window->Window().CallsOf("OnKeyUp").empty());
    EXPECT_FALSE(MWindow::HasPendingException());
}

namespace
{
double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// User and kernel time of this process, in seconds.
double ProcessorSeconds()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    ULARGE_INTEGER k, u;
    k.LowPart = kernel.dwLowDateTime;
    k.HighPart = kernel.dwHighDateTime;
    u.LowPart = user.dwLowDateTime;
    u.HighPart = user.dwHighDateTime;
    return static_cast<double>(k.QuadPart + u.QuadPart) * 1e-7;
}

const int pacedFrames = 31;

// When a message posted from another thread during a frame's wait was
// posted and taken, and when the frames after it began.
struct WakeRecord
{
    HWND target = nullptr;
    LARGE_INTEGER posted = {}, taken = {};
    LARGE_INTEGER frameBefore = {}, frameAfter = {};
} wake;

LRESULT CALLBACK WakeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_APP)
        QueryPerformanceCounter(&wake.taken);
    return DefWindowProcA(window, message, wParam, lParam);
}

DWORD WINAPI PostSoon(void*)
{
    Sleep(2);
    QueryPerformanceCounter(&wake.posted);
    PostMessageA(wake.target, WM_APP, 0, 0);
    return 0;
}
} // namespace

TEST_F(MessageLoopTest, ActiveFramesArePacedAtTheRefreshRateWithoutSpinning)
{
    window->Window().SetActive(1);
    app.onIdle = [](TestApplication& self) {
        if (self.idleCalls == pacedFrames)
            self.Quit(0);
    };
    LARGE_INTEGER from, to;
    const double busyBefore = ProcessorSeconds();
    QueryPerformanceCounter(&from);
    EXPECT_EQ(app.Run(), 0);
    QueryPerformanceCounter(&to);
    const double busy = ProcessorSeconds() - busyBefore;
    const double seconds = Seconds(from, to);
    // No device here: the display's rate is unknown, so 60 Hz.
    const double rate = (pacedFrames - 1) / seconds;
    EXPECT_GE(rate, 50.0);
    EXPECT_LE(rate, 70.0);
    // The waits sleep: the loop keeps a processor busy a small part of the time.
    EXPECT_LT(busy, seconds * 0.25) << busy << " s busy of " << seconds << " s";
}

TEST_F(MessageLoopTest, AMessageEndsTheWaitAtOnceAndTheFrameStillWaitsItsTurn)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WakeProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "KestrovaWakeTest";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    wake = WakeRecord();
    wake.target = CreateWindowA("KestrovaWakeTest", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                windowClass.hInstance, nullptr);
    ASSERT_NE(wake.target, nullptr);

    window->Window().SetActive(1);
    app.onIdle = [](TestApplication& self) {
        if (self.idleCalls == 3)
        {
            // The loop waits for most of a period after this frame.
            QueryPerformanceCounter(&wake.frameBefore);
            CloseHandle(CreateThread(nullptr, 0, PostSoon, nullptr, 0, nullptr));
        }
        else if (self.idleCalls == 4)
        {
            QueryPerformanceCounter(&wake.frameAfter);
            self.Quit(0);
        }
    };
    EXPECT_EQ(app.Run(), 0);
    DestroyWindow(wake.target);
    UnregisterClassA("KestrovaWakeTest", GetModuleHandleA(nullptr));

    ASSERT_NE(wake.taken.QuadPart, 0) << "the message was not taken";
    // On a busy machine the posting thread may only run once the wait is
    // over; then there was no wait for the message to end.
    if (Seconds(wake.frameBefore, wake.posted) > 0.008)
        GTEST_SKIP() << "the message came after the wait";
    const double latency = Seconds(wake.posted, wake.taken);
    // A wait that slept through would take most of a period (about 14 ms);
    // the margins leave room for a loaded machine.
    EXPECT_LT(latency, 0.010) << "the wait did not end at the message";
    // Taken during the wait, before the next frame, which still waited: a
    // frame that caught up after a late one may come a little early.
    EXPECT_LT(wake.taken.QuadPart, wake.frameAfter.QuadPart);
    EXPECT_GT(Seconds(wake.frameBefore, wake.frameAfter), 0.006);
}
