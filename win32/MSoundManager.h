#pragma once

#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

class MSound;

// The one DirectSound 8 object: cooperative level, primary buffer format, and
// the sounds made from 'wave' chunks. Results are COM codes.
class MSoundManager
{
public:
    static MSoundManager* Get();
    static void Destroy();
    ~MSoundManager();
    MSoundManager(const MSoundManager&) = delete;
    MSoundManager& operator=(const MSoundManager&) = delete;

    HRESULT Initialize(HWND window, DWORD cooperativeLevel, DWORD channels, DWORD samplesPerSecond,
                       DWORD bitsPerSample);
    HRESULT SetPrimaryBufferFormat(DWORD channels, DWORD samplesPerSecond, DWORD bitsPerSample);
    // A sound from the RIFF WAVE at the file position, in count buffers. May
    // return a success code other than S_OK (DS_NO_VIRTUALIZATION) with the
    // sound made: test the result with FAILED().
    HRESULT CreateSound(MSound** out, HMMIO file, DWORD creationFlags, GUID algorithm3D, DWORD count);

    IDirectSound8* GetDirectSound() const { return directSound; }
    // Works on an existing DirectSound object instead of making one (takes a
    // reference of its own); for tests that stand in a device.
    void Attach(IDirectSound8* object);

private:
    MSoundManager();
    void Release();

    IDirectSound8* directSound;
    HMODULE library;
    static MSoundManager* instance;
};
