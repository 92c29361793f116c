/* A stand-in for DirectSetup's dsetup.dll, which Wine does not ship.
   The program asks it only for the installed DirectX version. */
#include <windows.h>

#define DIRECTX_9_VERSION 0x00040009
#define DIRECTX_9_REVISION 0x00000384

INT WINAPI DirectXSetupGetVersion(DWORD *version, DWORD *revision)
{
    if (version)
        *version = DIRECTX_9_VERSION;
    if (revision)
        *revision = DIRECTX_9_REVISION;
    return 1;
}
