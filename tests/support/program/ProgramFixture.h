#pragma once

// The whole program in the test process: its application starts on the real
// window and Direct3D device with the real asset file, the menu opens a
// game by its key, and the test drives frames with a manual clock and input
// through the window's own message routing. The registry key is the test
// process's own, cleared before and after each test.
#include "frontend/AAppKestrova.h"
#include "frontend/AScreenKestrova.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

class CScene;

namespace programtest
{
class ProgramApp : public AAppKestrova
{
public:
    ProgramApp();
    ~ProgramApp() override;
    const char* GetCompanyName() override { return company.c_str(); }

    std::string company;

protected:
    DWORD QueryDirectXVersion() override { return 0x40009; }
    int QueryCanRunWindowed() override { return 1; }
    int QueryDesktopAtLeast(int, int) override { return 1; }
};

class ProgramFixture : public ::testing::Test
{
protected:
    // gameTitle names the game's registry key ("Quadrille", ...).
    explicit ProgramFixture(const char* gameTitle) : title(gameTitle) {}
    void SetUp() override;
    void TearDown() override;

    // Starts the program and enters a game from the menu by its key; the
    // scene is there when isGame holds for the screen's scene.
    void StartProgram(int menuKey, const std::function<bool(CScene*)>& isGame);
    // Ends the running program (as TearDown does, keeping the registry)
    // and starts it again to its menu; for a program that quit itself.
    void RestartProgram();
    AScreenKestrova* Screen() const { return app ? app->GetScreen() : nullptr; }
    CScene* Scene() const;
    // One idle call with `ticks` more on the clock.
    void Frame(int ticks = 25);
    // Frames until done() holds; false when it never did.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);

    // Input through the window procedure, in client (device) pixels.
    void Key(int vk);
    void KeyDownOnly(int vk);
    void KeyUpOnly(int vk);
    void Press(UINT down, UINT up, WPARAM held, int x, int y);
    void Click(int x, int y);
    void RightClick(int x, int y);
    void Drag(int x0, int y0, int x1, int y1);
    // Client pixel of a logical point.
    int ClientX(int x) const;
    int ClientY(int y) const;

    // Config values of a key (the game's own by default).
    long ReadDword(const char* name, const char* app = nullptr);
    std::string ReadString(const char* name, const char* app = nullptr);
    void WriteDword(const char* name, DWORD value, const char* app = nullptr);
    void WriteString(const char* name, const char* value, const char* app = nullptr);
    std::string ConfigPath(const char* app) const;
    void DeleteKeys();
    // The text of the last message box the program showed.
    static std::string LastMessageBox();

    const char* title;
    // The program's window is still there and has a scene.
    bool ProgramRunning() const;
    long long counter = 1000;

private:
    void ShutDownProgram();

protected:
    ProgramApp* app = nullptr;
};
} // namespace programtest
