#pragma once

// The whole program in the test process: its application starts on the real
// window and Direct3D device with the real asset file, the menu opens
// Quadrille, and the test drives frames with a manual clock and input
// through the window's own message routing. The registry key is the test
// process's own.
#include "Quadrille/ADice.h"
#include "Quadrille/AGameQuadrille.h"
#include "Quadrille/AStatusQuadrille.h"
#include "frontend/AAppKestrova.h"
#include "frontend/AScreenKestrova.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

namespace quadrilletest
{
class GameApp : public AAppKestrova
{
public:
    GameApp();
    ~GameApp() override;
    const char* GetCompanyName() override { return company.c_str(); }

    std::string company;

protected:
    DWORD QueryDirectXVersion() override { return 0x40009; }
    int QueryCanRunWindowed() override { return 1; }
    int QueryDesktopAtLeast(int, int) override { return 1; }
};

class QuadrilleGame : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program and enters Quadrille from the menu by key A.
    void StartProgram();
    AScreenKestrova* Screen() const { return app ? app->GetScreen() : nullptr; }
    AGameQuadrille* Game() const;
    // One idle call with `ticks` more on the clock.
    void Frame(int ticks = 25);
    // Frames until done() holds; false when it never did.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600);
    // Past the fade-in and the intro: Roll and the initials box are there.
    void WaitForIntro();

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

    // The current row lands after a roll; the game reports it still.
    void RollAndLand();
    // A die's centre in client pixels.
    int DieX(int row, int col);
    int DieY(int row, int col);
    // Presses a score cell through its hotspot.
    void ClickCell(int cellId);
    void WaitForRow();

    // Config values of the game key ("Quadrille").
    long ReadDword(const char* name, const char* app = "Quadrille");
    std::string ReadString(const char* name, const char* app = "Quadrille");
    void WriteDword(const char* name, DWORD value, const char* app = "Quadrille");
    void WriteString(const char* name, const char* value, const char* app = "Quadrille");
    std::string ConfigPath(const char* app) const;
    void DeleteKeys();

    long long counter = 1000;
    GameApp* app = nullptr;
};
} // namespace quadrilletest
