#pragma once

#include "MApplication.h"

class AScreenKestrova;

// The program's application object: its start-up sequence with every check
// of the environment, the options factory for the menu and each game, and
// the shut-down order of the platform managers.
class AAppKestrova : public MApplication
{
public:
    AAppKestrova();
    // Shutdown, then the MApplication part (screen, options).
    ~AAppKestrova() override;

    // 1 when the program may run; 0 when start-up stopped (a box was shown,
    // or a step showed its own).
    int Init() override;
    // Deletes the registry, music, sound, texture-font and Direct3D
    // managers, each if it exists, in that order.
    void Shutdown() override;
    void RequestQuit() override;
    const char* GetCompanyName() override;
    const char* GetSpareText() override;
    // A plain COptions until the screen has made its first scene, then the
    // options class of the screen's game title.
    COptions* GetOptions() override;
    void SpareHook() override;
    const char* GetDefaultPath() override;

    void SetFullscreenMode();
    AScreenKestrova* GetScreen() const;

protected:
    // Steps up to the window: accelerators, registry key, options, DirectX
    // version, windowed-mode and desktop checks. 1 to go on, 0 stopped.
    int CheckEnvironment();

    // The environment as the checks see it; tests stand in their own.
    virtual DWORD QueryDirectXVersion();
    virtual int QueryCanRunWindowed();
    virtual int QueryDesktopAtLeast(int width, int height);
};

// Start-up messages.
extern const char* const kDirectXMissingText;
extern const char* const kWindowedProblemText;
extern const char* const kResolutionText;
extern const char* const kFullscreenDeviceText;
extern const char* const kWindowedDeviceText;
extern const char* const kSoundCardText;
