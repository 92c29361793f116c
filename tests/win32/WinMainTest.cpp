// WinMain itself, driven with a factory of the test's own.
#include "win32/WinMain.cpp"

#include "CFileException.h"
#include "MMessageDialog.h"
#include "support/TestApplication.h"
#include "support/TestWindow.h"

#include <string>

#include <gtest/gtest.h>

namespace
{
enum class Start
{
    None,        // the factory yields null
    InitFails,   // Init answers 0
    Runs,        // Init answers 1, the second idle frame posts quit 5
    InitThrows,  // Init throws a CFileException
    HandlerThrows // a window handler throws during the loop
};

Start start = Start::None;
int deleted = 0;
// The instance mutex stays open for the process's life, so each test
// names its application afresh.
std::string appName;

class WinMainApp : public TestApplication
{
public:
    WinMainApp() : TestApplication("KestrovaTestMaker", appName.c_str()) {}
    ~WinMainApp() override
    {
        ++deleted;
        if (window)
        {
            SetMainWindow(nullptr);
            delete window;
        }
    }

    int Init() override
    {
        if (start == Start::InitThrows)
            throw CFileException("common\\CFileMM.cpp", 321);
        if (start == Start::InitFails)
            return 0;
        // An active main window keeps the loop polling.
        window = new TestWindow();
        SetMainWindow(&window->Window());
        if (start == Start::HandlerThrows)
        {
            window->Window().throwOn = "OnKeyDown";
            PostMessageA(window->Handle(), WM_KEYDOWN, 'X', 0);
        }
        else
        {
            onIdle = [](TestApplication& self) {
                if (self.idleCalls == 2)
                    self.Quit(5);
            };
        }
        return 1;
    }

    TestWindow* window = nullptr;
};

struct Box
{
    int count = 0;
    std::string text;
    UINT flags = 0;
} box;

int FakeBox(HWND, const char* text, const char*, UINT flags)
{
    ++box.count;
    box.text = text;
    box.flags = flags;
    return IDOK;
}

class WinMainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        deleted = 0;
        box = Box();
        appName = std::string("WinMainTest.") + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                  std::to_string(GetCurrentProcessId());
        MMessageDialog::SetBoxFunction(&FakeBox);
    }
    void TearDown() override
    {
        MMessageDialog::SetBoxFunction(nullptr);
        MWindow::ClearPendingException();
        // WinMain leaves the global set when an exception ended it.
        delete g_pApplication;
        g_pApplication = nullptr;
        PumpMessages();
    }

    static int Main() { return WinMain(GetModuleHandleA(nullptr), nullptr, const_cast<char*>(""), SW_SHOW); }
};
} // namespace

MApplication* CreateApplication()
{
    return start == Start::None ? nullptr : new WinMainApp();
}

TEST_F(WinMainTest, RunsTheLoopAndReturnsTheQuitCode)
{
    start = Start::Runs;
    EXPECT_EQ(Main(), 5);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(g_pApplication, nullptr);
    EXPECT_EQ(box.count, 0);
}

TEST_F(WinMainTest, NoApplicationOrFailedStartEndsWithZero)
{
    start = Start::None;
    EXPECT_EQ(Main(), 0);
    start = Start::InitFails;
    EXPECT_EQ(Main(), 0);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(g_pApplication, nullptr);
    EXPECT_EQ(box.count, 0);
}

TEST_F(WinMainTest, SecondCopyLeavesSilently)
{
    start = Start::Runs;
    TestApplication running("KestrovaTestMaker", appName.c_str());
    ASSERT_EQ(running.IsAlreadyRunning(), 0);
    EXPECT_EQ(Main(), 0);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(box.count, 0);
    // The second copy's object is gone and the global with it.
    EXPECT_EQ(g_pApplication, nullptr);
}

TEST_F(WinMainTest, EscapingExceptionsAreReportedWithExitCodeOne)
{
    start = Start::InitThrows;
    EXPECT_EQ(Main(), 1);
    EXPECT_EQ(box.count, 1);
    EXPECT_EQ(box.text, "file: common\\CFileMM.cppline: 321");
    EXPECT_EQ(box.flags, static_cast<UINT>(MB_TASKMODAL | MB_ICONHAND | MB_OK));

    // Raised inside a window handler, it is carried out of the loop.
    box = Box();
    appName += ".loop";
    start = Start::HandlerThrows;
    EXPECT_EQ(Main(), 1);
    EXPECT_EQ(box.count, 1);
    EXPECT_EQ(box.text, "file: RecordingWindow.cppline: 77");
}
