/*
 * Brings the program up in stages and takes it down again. CheckEnvironment settles the options
 * and the window mode first; Init then makes the window, the graphics device, fonts, sound and
 * music, and at last opens the first scene. The order matters because later stages use what
 * earlier ones made: the device needs the window, the fonts need the device, and music needs the
 * sound manager's DirectSound object. Window mode is held twice, as the saved option and as this
 * object's fullScreen with its size, and SetFullscreenMode changes just the latter.
 */
#include "AAppKestrova.h"

#include "AScreenKestrova.h"
#include "COptions.h"
#include "MFontManager.h"
#include "MGraphics.h"
#include "MMessageDialog.h"
#include "MMusicManager.h"
#include "MRegistry.h"
#include "MSoundManager.h"
#include "Trace.h"
#include "resource.h"


#include <new>

const char* const kDirectXMissingText = "DirectX 8.1 or higher is not installed on this machine.  Please install "
                                        "using the CD or download from http://www.microsoft.com/directx.";
const char* const kWindowedProblemText =
    "The Kestrova has a problem running Direct3D in windowed mode with your current video settings.  To run "
    "windowed, the bitdepth must be set to 16 or 32 bits.  The Kestrova will try to run full screen.";
const char* const kResolutionText =
    "Your screen resolution must be set to 800 x 600 or higher.  Please adjust your settings.  The Kestrova "
    "will exit.";
const char* const kFullscreenDeviceText =
    "The Kestrova has a problem running in full screen mode.  Next time it will start in windowed mode.  "
    "Please check your video drivers.  The Kestrova will exit.";
const char* const kWindowedDeviceText =
    "The Kestrova has a problem running in windowed mode.  Next time it will start in full screen mode.  "
    "Please check your video drivers.  The Kestrova will exit.";
const char* const kSoundCardText = "The sound card could not be initialized.  The Kestrova will exit.";

namespace
{
const DWORD kLowestDirectX = 0x40008;
const unsigned kFullscreenFlags = 0x910; // popup, visible, system menu
const unsigned kWindowedFlags = 0x11B;   // caption, border, minimize box, system menu, visible

// icon 1 stop (title "Error"), 2 exclamation (title "Warning"); OK only.
void ShowBox(HWND owner, int icon, const char* text)
{
    MMessageDialog box;
    box.SetTitle(icon == 2 ? "Warning" : "Error");
    box.SetIcon(icon);
    box.SetButtons(2);
    box.SetText(text);
    box.Show(owner);
}
} // namespace

MApplication* CreateApplication()
{
    // Gives null, not an exception, when memory runs out.
    return new (std::nothrow) AAppKestrova();
}

AAppKestrova::AAppKestrova()
{
    // Windowed size; SetFullscreenMode replaces it with 800 x 600 before the window is created.
    width = 794;
    height = 575;
    LoadStringResource(IDS_PRODUCT_TITLE, name, sizeof name);
}

AAppKestrova::~AAppKestrova()
{
    // The managers go here, ahead of the base class's destructor. A virtual call made in a
    // destructor runs this class's Shutdown, not a derived one.
    Shutdown();
}

AScreenKestrova* AAppKestrova::GetScreen() const
{
    // Only this class sets the main window, and always to its screen.
    return static_cast<AScreenKestrova*>(mainWindow);
}

void AAppKestrova::SetFullscreenMode()
{
    fullScreen = 1;
    width = 800;
    height = 600;
}

DWORD AAppKestrova::QueryDirectXVersion()
{
    return GetDirectXVersion();
}

int AAppKestrova::QueryCanRunWindowed()
{
    MGraphics* graphics = MGraphics::Get();
    // No graphics manager counts as "cannot", which sends a windowed start to full screen.
    return graphics ? graphics->CanRunWindowed() : 0;
}

int AAppKestrova::QueryDesktopAtLeast(int minWidth, int minHeight)
{
    MGraphics* graphics = MGraphics::Get();
    // Here a missing manager reads as a desktop that is too small, and start-up stops.
    return graphics ? graphics->IsDesktopAtLeast(minWidth, minHeight) : 0;
}

int AAppKestrova::CheckEnvironment()
{
    LoadAcceleratorTable(40001);
    OpenAppKey();

    COptions* options = GetOptions();
    if (!options)
        return 0;
    options->Load();
    if (options->Fullscreen)
        SetFullscreenMode();

    if (QueryDirectXVersion() < kLowestDirectX)
    {
        ShowBox(nullptr, 1, kDirectXMissingText);
        return 0;
    }

    // Full screen skips this test. A windowed start that fails it is switched over, not stopped.
    if (!options->Fullscreen && !QueryCanRunWindowed())
    {
        options->Fullscreen = 1;
        // Saved before the reload below, so that Load has the new mode to read.
        options->Save();
        SetFullscreenMode();
        // The run's window mode (scene origin, cursor) follows the mode used,
        // not the one the first load read.
        COptions::ResetRunWindowMode();
        options->Load();
        // Set again so the rest of start-up sees full screen whatever Load has just read.
        options->Fullscreen = 1;
        ShowBox(nullptr, 2, kWindowedProblemText);
    }

    // A run switched to full screen above has the flag at 1 by now, so the desktop size no longer
    // matters to it.
    if (!options->Fullscreen && !QueryDesktopAtLeast(800, 600))
    {
        ShowBox(nullptr, 1, kResolutionText);
        return 0;
    }

    // The checks' manager goes; the one bound to the window takes over its
    // Direct3D object rather than making a second.
    MGraphics::DeleteKeepingDirect3D();
    return 1;
}

int AAppKestrova::Init()
{
    if (!CheckEnvironment())
        return 0;
    COptions* options = GetOptions();

    SetIconIds(IDI_KESTROVA_LARGE, IDI_KESTROVA_SMALL);
    AScreenKestrova* screen = new (std::nothrow) AScreenKestrova();
    if (!screen)
        return 0;
    Trace("Size of pScreen object = %d.\n", static_cast<int>(sizeof(AScreenKestrova)));
    // Registered before the window is created, so from here on GetScreen finds the screen.
    SetMainWindow(screen);

    screen->Create(instance, GetName(), width, height, fullScreen ? kFullscreenFlags : kWindowedFlags);
    SetTitle(GetName());
    screen->Show();
    HWND window = screen->GetHandle();

    MGraphics* graphics = MGraphics::Create(window);
    // CreateDevice gives 0 on success. A missing manager is given 14 so that it takes the same
    // failure path.
    const int made = graphics ? graphics->CreateDevice(fullScreen, width, height) : 14;
    if (made)
    {
        // Remembers the mode that failed, because the message is chosen after the option is
        // flipped. A failure with Fullscreen at 1 saves 0 and shows the full-screen text, so the
        // next start tries a window.
        const bool wasFullscreen = options->Fullscreen != 0;
        options->Fullscreen = wasFullscreen ? 0 : 1;
        options->Save();
        ShowBox(window, 1, wasFullscreen ? kFullscreenDeviceText : kWindowedDeviceText);
        screen->Close();
        return 0;
    }

    MFontManager* fonts = MFontManager::Create(graphics->GetDevice());
    if (!fonts)
    {
        screen->Close();
        return 0;
    }
    fonts->AddFont("Arial", 16, 0);
    fonts->AddFont("Arial", 20, 1);
    fonts->AddFont("Arial", 8, 1);

    MSoundManager* sound = MSoundManager::Get();
    // Unlike music, sound is required: a missing manager or a failed Initialize ends start-up.
    if (!sound || FAILED(sound->Initialize(window, 2, 2, 22050, 16)))
    {
        ShowBox(window, 1, kSoundCardText);
        screen->Close();
        return 0;
    }

    // Without a music driver the music stays off; start-up goes on.
    if (MMusicManager* music = MMusicManager::Get())
        music->Initialize(window, sound->GetDirectSound(), 64, 8);

    if (screen->OpenFirstScene() != 0)
    {
        screen->Close();
        return 0;
    }
    screen->EnterFirstScene();
    return MApplication::Init();
}

// Runs roughly opposite to Init, so music goes before the sound manager whose DirectSound object
// it was given, and fonts before the graphics that own their device. The kept Direct3D object is
// released last. Deleting a null instance does nothing, so this also works after a start-up that
// stopped early.
void AAppKestrova::Shutdown()
{
    delete MRegistry::Instance();
    delete MMusicManager::Instance();
    MSoundManager::Destroy();
    delete MFontManager::Instance();
    delete MGraphics::Instance();
    MGraphics::ReleaseKeptDirect3D();
}

void AAppKestrova::RequestQuit()
{
    // Before the screen exists there is nothing to end, and the request is dropped.
    if (AScreenKestrova* screen = GetScreen())
        screen->EndScene(nullptr, 99, 1);
}

const char* AAppKestrova::GetCompanyName()
{
    return "Morvane";
}

const char* AAppKestrova::GetSpareText()
{
    return "";
}

COptions* AAppKestrova::GetOptions()
{
    // The object is made once and then reused: choosing another game changes nothing here while
    // g_pOptions is set. Before the first scene the game number is 0, which gives plain COptions.
    if (!g_pOptions)
    {
        const AScreenKestrova* screen = GetScreen();
        const int game = screen && screen->HasMadeFirstScene() ? screen->GetGameTitle() : 0;
        g_pOptions = AGameTable::MakeOptions(game);
    }
    return g_pOptions;
}

void AAppKestrova::SpareHook() {}

const char* AAppKestrova::GetDefaultPath()
{
    return "c:\\";
}
