/*
 * Runs scene drawing and text measuring on a real Direct3D device. The fixture opens a window that
 * is never shown, creates the graphics object and its device, and takes everything down again; the
 * tests put their scenes on its shared screen. One test reads the journal that scenes and actors
 * write while drawing, the other compares a scene's text sizes with those the font itself reports.
 */
#include "EngineFixture.h"

#include "MFontManager.h"
#include "MGraphics.h"
#include "MTextFont.h"

#include <windows.h>

namespace
{
using enginetest::BoxActor;
using enginetest::Journal;
using enginetest::NoteScene;

// The scenes on the real Direct3D device of a hidden 800 x 600 window.
class RealDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock reads counter through this pointer, so time stands still until a test adds to
        // it, and TearDown has to switch the clock back before the fixture goes.
        AppTimerUseManualClock(&counter, 256);
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "KestrovaEngineTestWindow";
        RegisterClassA(&wc);
        window = CreateWindowA(wc.lpszClassName, "engine", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                               wc.hInstance, nullptr);
        // A failed ASSERT here skips the test body but not TearDown, which is why TearDown checks
        // the window for null.
        ASSERT_NE(window, nullptr);
        graphics = MGraphics::Create(window);
        ASSERT_NE(graphics, nullptr);
        ASSERT_EQ(graphics->CreateDevice(0, 800, 600), 0);
    }
    void TearDown() override
    {
        // Scenes go while fonts and device still exist, and the window goes last because the
        // device was made on it. This also frees the scenes that the tests get from NewScene.
        DeleteAllScenes();
        delete MFontManager::Get();
        delete MGraphics::Instance();
        if (window)
            DestroyWindow(window);
        AppTimerUseSystemClock();
    }
    NoteScene* NewScene(const char* name)
    {
        NoteScene* scene = new NoteScene(&screen, name, &journal);
        const CRect full = {0, 0, 800, 600};
        scene->SetViewRect(&full, CScene::RedrawKeep, 0);
        return scene;
    }

    long long counter = 0;
    HWND window = nullptr;
    MGraphics* graphics = nullptr;
    CScreen screen;
    Journal journal;
};

TEST_F(RealDeviceTest, TheFrameRunsOnTheDirect3DDevice)
{
    EXPECT_EQ(CFrameDevice::Get()->GetBackBufferWidth(), 800);
    EXPECT_EQ(CFrameDevice::Get()->GetBackBufferHeight(), 600);
    NoteScene* game = NewScene("game");
    new BoxActor(game, "gamebox", &journal, 10, 10, CFix(5));
    NoteScene* full = NewScene("full");
    new BoxActor(full, "fullbox", &journal, 10, 10, CFix(5));
    EXPECT_EQ(DrawAllScenes(), 0);
    // "full" is as large as the back buffer, so neither "game" nor its box leaves an entry.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"full draws", "fullbox drawn"}));
    counter += 5;
    RunFrame();
    EXPECT_EQ(journal.Count("fullbox drawn"), 2);
}

TEST_F(RealDeviceTest, TextMeasuresComeFromTheTextureFonts)
{
    MFontManager* fonts = MFontManager::Create(graphics->GetDevice());
    // The first font added gets index 0, the font number passed to the scene below.
    ASSERT_EQ(fonts->AddFont("Arial", 16, 0), 0);
    NoteScene* scene = NewScene("scene");
    SIZE one = {0, 0};
    ASSERT_EQ(fonts->GetFont(0)->GetTextExtent("Kestrova", &one), S_OK);
    EXPECT_GT(one.cx, 0);
    EXPECT_EQ(scene->GetTextWidth("Kestrova", 0), one.cx);
    EXPECT_EQ(scene->GetTextHeight("Kestrova", 0), one.cy);
    EXPECT_EQ(scene->GetTextHeight("Kes\ntrova", 0), 2 * one.cy);
    EXPECT_LT(scene->GetTextWidth("Kes\ntrova", 0), one.cx); // the widest line
    // A font that was never made measures nothing.
    EXPECT_EQ(scene->GetTextWidth("Kestrova", 3), 0);
    EXPECT_EQ(scene->GetTextHeight("Kestrova", 3), 0);
}
} // namespace
