#pragma once

#include "frontend/AAppKestrova.h"
#include "frontend/AGameTable.h"
#include "support/SceneTest.h"
#include "COptions.h"
#include "MMessageDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frontendtest
{
struct Box
{
    std::string title;
    std::string text;
    UINT flags;
    HWND owner;
};

// The program's application with the environment the test describes; it
// is the application global while it lives.
class ProbeApp : public AAppKestrova
{
public:
    ProbeApp()
    {
        instance = GetModuleHandleA(nullptr);
        g_pApplication = this;
    }
    ~ProbeApp() override
    {
        if (g_pApplication == this)
            g_pApplication = nullptr;
    }

    using AAppKestrova::CheckEnvironment;

    DWORD directXVersion = 0x40009;
    int canRunWindowed = 1;
    int desktopBigEnough = 1;
    int desktopAsked = 0;

protected:
    DWORD QueryDirectXVersion() override { return directXVersion; }
    int QueryCanRunWindowed() override { return canRunWindowed; }
    int QueryDesktopAtLeast(int, int) override
    {
        ++desktopAsked;
        return desktopBigEnough;
    }
};

// Registry keys of the front end cleared around each test; message boxes
// recorded instead of shown; the run's window mode forgotten.
class FrontendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearKeys();
        boxes().clear();
        MMessageDialog::SetBoxFunction(&RecordBox);
        COptions::ResetRunWindowMode();
        CFrameDevice::Install(&device);
    }
    void TearDown() override
    {
        MMessageDialog::SetBoxFunction(nullptr);
        CFrameDevice::Install(nullptr);
        COptions::ResetRunWindowMode();
        ClearKeys();
    }

    static std::vector<Box>& boxes()
    {
        static std::vector<Box> recorded;
        return recorded;
    }
    static int RecordBox(HWND owner, const char* text, const char* title, UINT flags)
    {
        boxes().push_back({title, text, flags, owner});
        return IDOK;
    }

    static void ClearKeys();
    static void WriteDword(const char* app, const char* name, DWORD value);
    // The value, or -2 when it is missing.
    static long ReadDword(const char* app, const char* name);

    NullFrameDevice device;
};
} // namespace frontendtest
