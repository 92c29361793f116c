/*
 * Creates the application, leaves early with 0 if there is none, another copy runs or Init fails,
 * and otherwise returns the result of Run. A CException from any of these steps is reported and
 * gives 1.
 */
#include "CException.h"
#include "MApplication.h"
#include "MWindow.h"

#include <windows.h>

namespace
{
void DeleteApplication()
{
    delete g_pApplication;
    // Code that tests the global, as MWindow::Create does, then sees null.
    g_pApplication = nullptr;
}
} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    try
    {
        g_pApplication = CreateApplication();
        if (!g_pApplication)
            return 0;
        // A second copy leaves silently.
        if (g_pApplication->IsAlreadyRunning())
        {
            DeleteApplication();
            return 0;
        }
        g_pApplication->SetInstance(instance);
        if (!g_pApplication->Init())
        {
            DeleteApplication();
            return 0;
        }
        // A handler may have failed during start-up, outside the loop.
        MWindow::RethrowPendingException();
        // Held in a local because the application is deleted before the return.
        int result = g_pApplication->Run();
        DeleteApplication();
        return result;
    }
    catch (const CException& exception)
    {
        CException report(exception);
        report.Report(nullptr);
        return 1;
    }
}
