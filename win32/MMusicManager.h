#pragma once

#include <windows.h>
#include <dmusici.h>
#include <dsound.h>

class BFile;
class MMusicSegment;

// The DirectMusic loader and performance, and music segments made from
// standard MIDI files. Without a sound driver for DirectMusic the manager
// stays not ready and makes no music: every request then fails cleanly.
class MMusicManager
{
public:
    static MMusicManager* Get();
    // The instance if one exists; never makes one.
    static MMusicManager* Instance() { return instance; }
    ~MMusicManager();
    MMusicManager(const MMusicManager&) = delete;
    MMusicManager& operator=(const MMusicManager&) = delete;

    // The performance plays on the given DirectSound object. DSERR_NODRIVER
    // and any other failure leave the manager not ready.
    HRESULT Initialize(HWND window, IDirectSound8* directSound, DWORD channels, DWORD defaultPathType);
    // A segment from the rest of the chunk the file stands in: 0, or 3 with
    // *out null when no segment could be made (the manager not ready too, or
    // music whose lengths do not hold).
    int CreateSegmentFromFile(MMusicSegment** out, BFile* file, int download, int isMidi);
    // A COM code; *out is null unless it succeeded.
    HRESULT CreateSegmentFromMemory(MMusicSegment** out, const void* data, int size, int download, int isMidi);

    int IsReady() const { return ready; }
    IDirectMusicLoader8* GetLoader() const { return loader; }
    IDirectMusicPerformance8* GetPerformance() const { return performance; }

    // The rest of the chunk (its data without the pad byte) in a buffer
    // rounded up to a multiple of 8 bytes, zero-filled past the data; the
    // caller frees it with delete[]. *size receives the buffer's size.
    static unsigned char* ReadChunkPadded(BFile* file, int* size);

private:
    MMusicManager();
    void Release();

    int comInitialized;
    int ready;
    IDirectMusicLoader8* loader;
    IDirectMusicPerformance8* performance;
    unsigned char* midi;
    static MMusicManager* instance;
};
