/*
 * Starts sound first because music initialization takes its DirectSound object, and skips music if
 * sound fails; teardown runs in reverse order.
 */
#include "MediaManagers.h"

#include "MMusicManager.h"
#include "MSoundManager.h"

HRESULT StartMediaManagers(HWND window)
{
    const HRESULT sound = MSoundManager::Get()->Initialize(window, DSSCL_PRIORITY, 2, 22050, 16);
    if (SUCCEEDED(sound))
        MMusicManager::Get()->Initialize(window, MSoundManager::Get()->GetDirectSound(), 64, 8);
    return sound;
}

void StopMediaManagers()
{
    delete MMusicManager::Get();
    MSoundManager::Destroy();
}
