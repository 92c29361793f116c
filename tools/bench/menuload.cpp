// The benchmark's timer of the menu's start: in a hidden window of the
// program's client size with the program's device and sound, it times
// opening "kestrovaassets.mm" alone, then the screen's first scene (both
// files opened and the menu's entries loaded), and prints both in
// milliseconds: "open <ms> menu <ms>". Run in the folder of the files.
#include "frontend/AScreenKestrova.h"
#include "AssetFiles.h"
#include "CFileMM.h"
#include "MApplication.h"
#include "MGraphics.h"
#include "MSoundManager.h"

#include <windows.h>

#include <cstdio>

namespace
{
double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}
} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    g_pApplication = CreateApplication();
    if (!g_pApplication)
        return 1;
    g_pApplication->SetInstance(instance);
    g_pApplication->OpenAppKey();
    AScreenKestrova* screen = new AScreenKestrova();
    g_pApplication->SetMainWindow(screen);
    // Caption, border, minimize box and system menu, not shown.
    screen->Create(instance, "KestrovaMenuLoad", 794, 575, 0x1B);
    HWND window = screen->GetHandle();
    MGraphics* graphics = MGraphics::Create(window);
    if (!graphics || graphics->CreateDevice(0, 794, 575) != 0)
        return 2;
    MSoundManager* sound = MSoundManager::Get();
    if (!sound || FAILED(sound->Initialize(window, 2, 2, 22050, 16)))
        return 3;

    LARGE_INTEGER t0, t1, t2, t3;
    QueryPerformanceCounter(&t0);
    CFileMM* alone = new CFileMM();
    const int opened = OpenAssetFile(alone, "kestrovaassets.mm", window, ".");
    QueryPerformanceCounter(&t1);
    delete alone;
    QueryPerformanceCounter(&t2);
    const int first = screen->OpenFirstScene();
    QueryPerformanceCounter(&t3);
    if (opened != 0 || first != 0)
        return 4;
    std::printf("open %.2f menu %.2f\n", Milliseconds(t0, t1), Milliseconds(t2, t3));
    std::fflush(stdout);
    // The process ends here; nothing it made needs taking down first.
    ExitProcess(0);
}
