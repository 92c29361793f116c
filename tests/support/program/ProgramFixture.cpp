/*
 * Runs the whole program inside a test: SetUp puts in a manual clock, a message box that answers
 * itself, a fixed random seed and a registry key of its own, and StartProgram goes through the
 * menu into a game. Input helpers send messages to the window, and Frame moves the clock, drains
 * the message queue and gives the screen one idle call. They share app, which lives from SetUp to
 * TearDown, and counter, the clock's reading.
 */
#include "ProgramFixture.h"

#include "frontend/ASceneMain.h"
#include "AppTimer.h"
#include "COptions.h"
#include "CScene.h"
#include "MMessageDialog.h"
#include "Random.h"

#include <windows.h>

#include <cstring>

namespace programtest
{
namespace
{
std::string lastBox;

// Returns at once, since a real modal box would wait for a user and hang the test. The text is
// kept so that a failed start can report it.
int AnswerBox(HWND, const char* text, const char* title, UINT)
{
    lastBox = std::string(title ? title : "") + ": " + (text ? text : "");
    return IDOK;
}
} // namespace

// The process id keeps test processes that run at the same time out of each other's registry keys.
ProgramApp::ProgramApp() : company("KestrovaTest" + std::to_string(GetCurrentProcessId()))
{
    instance = GetModuleHandleA(nullptr);
    g_pApplication = this;
}

ProgramApp::~ProgramApp()
{
    if (g_pApplication == this)
        g_pApplication = nullptr;
}

void ProgramFixture::SetUp()
{
    // The timer gets the address of counter, so adding to counter in Frame is what makes the
    // program's time pass.
    AppTimerUseManualClock(&counter, 256);
    MMessageDialog::SetBoxFunction(&AnswerBox);
    COptions::ResetRunWindowMode();
    SeedRandom(1234);
    app = new ProgramApp();
    // The path needs the company name held by app, so app is made first. Clearing before the
    // writes removes values left under a reused process id.
    DeleteKeys();
    WriteDword("Fullscreen", 0, "Kestrova");
    WriteDword("FirstTimeRun", 0, "Kestrova");
    ASceneMain::SetIntroPlayed(1);
}

void ProgramFixture::TearDown()
{
    // Both the registry path and the window handle are reached through app, so they are dealt with
    // before it is deleted.
    DeleteKeys();
    HWND window = Screen() ? Screen()->GetHandle() : nullptr;
    delete app;
    app = nullptr;
    // The program makes its window once a run; the next test makes it anew.
    if (window)
        DestroyWindow(window);
    // Windows refuses to unregister a class while a window of it exists, hence the order after
    // DestroyWindow.
    UnregisterClassA("Kestrova Window Class", GetModuleHandleA(nullptr));
    // The loop relies on a deleted scene no longer being the top one.
    while (CScene* top = CScene::GetTop())
        delete top;
    MMessageDialog::SetBoxFunction(nullptr);
    COptions::ResetRunWindowMode();
    ASceneMain::SetIntroPlayed(0);
    AppTimerUseSystemClock();
}

std::string ProgramFixture::ConfigPath(const char* name) const
{
    // With process id 4242 and the title Quadrille this gives
    // Software\KestrovaTest4242\Quadrille\Config.
    return "Software\\" + app->company + "\\" + (name ? name : title) + "\\Config";
}

void ProgramFixture::DeleteKeys()
{
    // RegDeleteKeyA does not remove a key that has subkeys, so deletion goes from Config up to the
    // company key. Results are ignored because a key may not exist yet.
    for (const char* name : {"Kestrova", title})
    {
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, ConfigPath(name).c_str());
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, ("Software\\" + app->company + "\\" + name).c_str());
    }
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, ("Software\\" + app->company).c_str());
}

void ProgramFixture::WriteDword(const char* name, DWORD value, const char* appName)
{
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, ConfigPath(appName).c_str(), 0, nullptr, 0,
                                             KEY_WRITE, nullptr, &key, nullptr));
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

void ProgramFixture::WriteString(const char* name, const char* value, const char* appName)
{
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, ConfigPath(appName).c_str(), 0, nullptr, 0,
                                             KEY_WRITE, nullptr, &key, nullptr));
    // The size of a REG_SZ value includes its terminating zero.
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                   static_cast<DWORD>(std::strlen(value) + 1));
    RegCloseKey(key);
}

// A missing key, a missing value and a value of another type all give -2, while a stored
// 0xFFFFFFFF comes back as -1.
long ProgramFixture::ReadDword(const char* name, const char* appName)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, ConfigPath(appName).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return -2;
    DWORD value = 0, size = sizeof value, type = 0;
    const LONG read = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return read == ERROR_SUCCESS && type == REG_DWORD ? static_cast<long>(static_cast<int>(value)) : -2;
}

std::string ProgramFixture::ReadString(const char* name, const char* appName)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, ConfigPath(appName).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "<none>";
    char text[64] = {};
    DWORD size = sizeof text - 1, type = 0;
    const LONG read = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(key);
    return read == ERROR_SUCCESS && type == REG_SZ ? std::string(text) : "<none>";
}

void ProgramFixture::StartProgram(int menuKey, const std::function<bool(CScene*)>& isGame)
{
    lastBox.clear();
    ASSERT_EQ(1, app->Init()) << lastBox;
    ASSERT_NE(nullptr, Screen());
    // The menu's fade-in, then the game's key.
    for (int i = 0; i < 20; ++i)
        Frame();
    Key(menuKey);
    ASSERT_TRUE(RunUntil([&] { return Scene() && isGame(Scene()); }, 300)) << title << " did not start";
}

CScene* ProgramFixture::Scene() const
{
    AScreenKestrova* screen = Screen();
    return screen ? screen->scene : nullptr;
}

std::string ProgramFixture::LastMessageBox()
{
    return lastBox;
}

void ProgramFixture::Frame(int ticks)
{
    counter += ticks;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        // A quit message is dropped, so the test keeps control when the program ends itself.
        if (msg.message == WM_QUIT)
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (AScreenKestrova* screen = Screen())
    {
        // Tests side by side share one display: another test's window can
        // take the activation, which stops this program's clock.
        if (!screen->IsActive())
            SendMessageA(screen->GetHandle(), WM_ACTIVATE, WA_ACTIVE, 0);
        screen->OnIdle();
    }
}

// The condition is tested before each frame and once after the last, so one that already holds
// costs no frame.
bool ProgramFixture::RunUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        if (done())
            return true;
        Frame();
    }
    return done();
}

namespace
{
HWND Window(ProgramApp* app)
{
    return app && app->GetScreen() ? app->GetScreen()->GetHandle() : nullptr;
}
} // namespace

void ProgramFixture::KeyDownOnly(int vk)
{
    SendMessageA(Window(app), WM_KEYDOWN, vk, 1);
}

void ProgramFixture::KeyUpOnly(int vk)
{
    // Bits 30 and 31 mark a key that was down and is now released; the low 1 is the repeat count.
    SendMessageA(Window(app), WM_KEYUP, vk, 0xC0000001);
}

void ProgramFixture::Key(int vk)
{
    KeyDownOnly(vk);
    KeyUpOnly(vk);
    Frame();
}

int ProgramFixture::ClientX(int x) const
{
    AScreenKestrova* screen = Screen();
    CFix ox;
    screen->GetSceneOriginX(&ox);
    // With a scene origin of -80, logical 10 becomes client 90. The program must have a screen.
    return x - ox.Floor();
}

int ProgramFixture::ClientY(int y) const
{
    AScreenKestrova* screen = Screen();
    CFix oy;
    screen->GetSceneOriginY(&oy);
    return y - oy.Floor();
}

void ProgramFixture::Press(UINT down, UINT up, WPARAM held, int x, int y)
{
    const LPARAM at = MAKELPARAM(x, y);
    // The pointer is moved first so that it is already at the point when the button goes down. The
    // frames in between let the program's idle code run with the button held.
    SendMessageA(Window(app), WM_MOUSEMOVE, 0, at);
    SendMessageA(Window(app), down, held, at);
    Frame(4);
    SendMessageA(Window(app), up, 0, at);
    Frame(4);
}

void ProgramFixture::Click(int x, int y)
{
    Press(WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, x, y);
}

void ProgramFixture::RightClick(int x, int y)
{
    Press(WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, x, y);
}

void ProgramFixture::Drag(int x0, int y0, int x1, int y1)
{
    SendMessageA(Window(app), WM_MOUSEMOVE, 0, MAKELPARAM(x0, y0));
    SendMessageA(Window(app), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x0, y0));
    Frame(4);
    // Multiplying before dividing makes the sixth step land exactly on the end: 0 to 50 passes 8,
    // 16, 25, 33, 41, 50.
    for (int s = 1; s <= 6; ++s)
    {
        SendMessageA(Window(app), WM_MOUSEMOVE, MK_LBUTTON,
                     MAKELPARAM(x0 + (x1 - x0) * s / 6, y0 + (y1 - y0) * s / 6));
        Frame(4);
    }
    SendMessageA(Window(app), WM_LBUTTONUP, 0, MAKELPARAM(x1, y1));
    Frame(4);
}

} // namespace programtest
