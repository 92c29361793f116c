#pragma once

#include <windows.h>

// The sound and music managers as the loaders of sounds and music need
// them: DirectSound at 22050 Hz, 16-bit stereo, for the window, and
// DirectMusic on it when it is there (without it music loads as none, as
// in the program). StartMediaManagers gives DirectSound's result.
HRESULT StartMediaManagers(HWND window);
// Deletes both managers.
void StopMediaManagers();
