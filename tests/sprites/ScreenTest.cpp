#include "ScreenFixture.h"

#include "CFileMM.h"
#include "MGraphics.h"
#include "MWindow.h"

#include <memory>

using spritetest::ProbeScene;
using spritetest::ScreenTest;

namespace
{
// Carries out a pending end the way the program's screen does: the ended
// scene goes and no frame runs in that idle call.
class SwitchingScreen : public CScreen
{
public:
    int OnIdle() override
    {
        if (endPending && pendingScene)
        {
            endPending = 0;
            CScene* ended = pendingScene;
            pendingScene = nullptr;
            if (ended == scene)
                scene = nullptr;
            delete ended;
            ++endsCarriedOut;
            return 0;
        }
        return CScreen::OnIdle();
    }
    int endsCarriedOut = 0;
};

TEST_F(ScreenTest, SceneEndDuringAFrameIsCarriedOutAtTheNextIdleCall)
{
    SwitchingScreen screen;
    ProbeScene* game = new ProbeScene(&screen, "game", &log);
    screen.scene = game;

    screen.OnIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"game draw", "game tick"}));

    // The end is asked for at the end of the frame: the frame itself still
    // drew the scene, and nothing else has happened yet.
    game->endInTick = 1;
    log.clear();
    screen.OnIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"game draw", "game tick"}));
    EXPECT_EQ(screen.endPending, 1);
    EXPECT_EQ(screen.pendingScene, game);
    EXPECT_EQ(screen.pendingResult, 0);
    EXPECT_EQ(screen.endsCarriedOut, 0);

    // The next idle call carries out the end and runs no frame.
    log.clear();
    screen.OnIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"game deleted"}));
    EXPECT_EQ(screen.endsCarriedOut, 1);
    EXPECT_EQ(screen.scene, nullptr);
}

TEST_F(ScreenTest, BaseIdleAndRedrawRunNothingWhileAnEndIsPending)
{
    CScreen screen;
    ProbeScene* menu = new ProbeScene(&screen, "menu", &log);
    screen.scene = menu;
    screen.EndScene(nullptr, 99, 0);
    EXPECT_EQ(screen.pendingScene, menu);
    EXPECT_EQ(screen.pendingResult, 99);
    EXPECT_EQ(screen.resumeAfterEnd, 0);
    screen.OnIdle();
    screen.Redraw();
    screen.OnMove(10, 20);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(screen.GetClientX(), 10);
}

TEST_F(ScreenTest, CloseAndReleaseDeleteTheSceneOnceAssetsFirst)
{
    {
        CScreen screen;
        screen.scene = new ProbeScene(&screen, "game", &log);
        screen.assetFiles[0] = new CFileMM();
        screen.OnClose();
        EXPECT_EQ(screen.endPending, 1);
        EXPECT_EQ(screen.pendingResult, 99);

        screen.Close();
        EXPECT_EQ(log, (std::vector<std::string>{"game free", "game deleted"}));
        EXPECT_EQ(screen.scene, nullptr);
        // The end of a scene that is gone is forgotten with it.
        EXPECT_EQ(screen.endPending, 0);
        EXPECT_EQ(screen.pendingScene, nullptr);
        screen.Close();
        screen.Release();
        EXPECT_EQ(screen.assetFiles[0], nullptr);
    } // the destructor releases again
    EXPECT_EQ(log, (std::vector<std::string>{"game free", "game deleted"}));

    log.clear();
    {
        CScreen screen;
        screen.scene = new ProbeScene(&screen, "menu", &log);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"menu free", "menu deleted"}));
}

TEST_F(ScreenTest, MouseMessagesBecomeEventsForTheTopScene)
{
    CScreen screen;
    screen.scene = new ProbeScene(&screen, "game", &log);
    struct Case
    {
        int (CScreen::*handler)(int, int);
        const char* expected;
    };
    const Case cases[] = {
        {&CScreen::OnLButtonDown, "game left down 5,6"},   {&CScreen::OnLButtonUp, "game left up 5,6"},
        {&CScreen::OnLButtonDblClk, "game left double 5,6"}, {&CScreen::OnRButtonDown, "game right down 5,6"},
        {&CScreen::OnRButtonUp, "game right up 5,6"},     {&CScreen::OnRButtonDblClk, "game right double 5,6"},
        {&CScreen::OnMouseMove, "game move 5,6"},         {&CScreen::OnNcMouseMove, "game frame move 5,6"},
    };
    for (const Case& c : cases)
    {
        log.clear();
        EXPECT_EQ((screen.*c.handler)(5, 6), 1) << c.expected;
        EXPECT_EQ(log, (std::vector<std::string>{c.expected}));
    }
    screen.OnLButtonDown(1, 1);
    screen.OnRButtonDown(1, 1);
    EXPECT_EQ(screen.leftDown, 1);
    EXPECT_EQ(screen.rightDown, 1);
    screen.OnLButtonUp(1, 1);
    EXPECT_EQ(screen.leftDown, 0);
    EXPECT_EQ(screen.rightDown, 1);

    // Keys reach the scene; its key-up answer is the handler's.
    EXPECT_EQ(screen.OnKeyDown('A'), 0);
    EXPECT_EQ(screen.OnKeyUp('A'), 7);
}

TEST_F(ScreenTest, MinimiseSuspendsOnceAndRestoreLeavesAUserPauseAlone)
{
    CScreen screen;
    ProbeScene* game = new ProbeScene(&screen, "game", &log);
    screen.scene = game;

    screen.OnSize(0, 0);
    screen.OnSize(0, 0);
    EXPECT_EQ(screen.IsMinimised(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"game suspend"}));
    screen.OnSize(794, 575);
    EXPECT_EQ(screen.IsMinimised(), 0);
    EXPECT_EQ(game->suspended, 0);

    // The Pause key: paused by the user, so restoring keeps it paused.
    screen.OnKeyDown(19);
    EXPECT_EQ(game->userPaused, 1);
    EXPECT_EQ(game->suspended, 1);
    screen.OnSize(0, 0);
    screen.OnSize(794, 575);
    EXPECT_EQ(game->suspended, 1);
    EXPECT_EQ(screen.IsMinimised(), 0);
    screen.OnKeyDown(19);
    EXPECT_EQ(game->suspended, 0);
}

TEST_F(ScreenTest, ActivationStopsAndStartsTheClock)
{
    CScreen screen;
    screen.scene = new ProbeScene(&screen, "game", &log);
    screen.OnActivate(WA_INACTIVE);
    EXPECT_EQ(screen.IsActive(), 0);
    const double stopped = AppTimer(TimerAppTime);
    counter += 512;
    EXPECT_EQ(AppTimer(TimerAppTime), stopped);
    screen.OnActivate(MAKEWPARAM(WA_ACTIVE, 0));
    EXPECT_EQ(screen.IsActive(), 1);
    counter += 512;
    EXPECT_GT(AppTimer(TimerAppTime), stopped);
}

// The window is created and sent every message it handles while it has no
// scene and there is no device: nothing may break, and the screen works
// normally once its first scene comes.
TEST_F(ScreenTest, MessagesBeforeTheFirstSceneAndTheDeviceAreHarmless)
{
    CScreen screen;
    ASSERT_EQ(screen.Create(GetModuleHandleA(nullptr), "Kestrova Screen Early", 794, 575, 0x11B), 0);
    const HWND window = screen.GetHandle();
    ASSERT_NE(window, nullptr);

    const UINT messages[] = {WM_MOUSEMOVE, WM_NCMOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                             WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, WM_KEYDOWN, WM_KEYUP,
                             WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SETCURSOR, WM_MOVE, WM_ENTERSIZEMOVE,
                             WM_EXITSIZEMOVE, WM_CLOSE};
    for (UINT message : messages)
        SendMessageA(window, message, 'A', MAKELPARAM(10, 10));
    SendMessageA(window, WM_SIZE, SIZE_MINIMIZED, 0);
    SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(794, 575));
    SendMessageA(window, WM_ACTIVATE, WA_INACTIVE, 0);
    SendMessageA(window, WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_FALSE(MWindow::HasPendingException());
    EXPECT_EQ(screen.endPending, 0);
    EXPECT_EQ(screen.OnKeyDown('A'), 1);
    EXPECT_EQ(screen.OnSysKeyUp('A'), 1);
    EXPECT_EQ(screen.Invalidate(), 0);
    EXPECT_EQ(screen.OnIdle(), 0);

    screen.scene = new ProbeScene(&screen, "menu", &log);
    EXPECT_EQ(screen.IsMinimised(), 0);
    EXPECT_EQ(screen.IsActive(), 1);
    screen.OnIdle();
    EXPECT_EQ(log, (std::vector<std::string>{"menu draw", "menu tick"}));

    // A scene but no Direct3D device: frames are skipped, messages still
    // reach the scene, and the close box ends it as usual.
    CFrameDevice::Install(nullptr);
    ASSERT_EQ(MGraphics::Instance(), nullptr);
    log.clear();
    for (UINT message : messages)
        if (message != WM_CLOSE)
            SendMessageA(window, message, 'A', MAKELPARAM(10, 10));
    screen.OnIdle();
    EXPECT_FALSE(MWindow::HasPendingException());
    EXPECT_EQ(Count("menu left down 10,10"), 1);
    EXPECT_EQ(Count("menu draw"), 0);
    EXPECT_EQ(Count("menu tick"), 1);
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(screen.endPending, 1);
    EXPECT_EQ(screen.pendingResult, 99);

    DestroyWindow(window);
    UnregisterClassA(screen.GetWindowClassName(), GetModuleHandleA(nullptr));
}

TEST_F(ScreenTest, SceneOriginOfAWindowedRun)
{
    CScreen screen;
    CFix x, y;
    screen.GetSceneOriginX(&x);
    screen.GetSceneOriginY(&y);
    EXPECT_EQ(x.raw, 3 * 256);
    EXPECT_EQ(y.raw, 13 * 256);
}
} // namespace
