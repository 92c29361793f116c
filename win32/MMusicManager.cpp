/*
 * Starts DirectMusic and turns MIDI data into playable segments. Initialize must succeed before a
 * segment can be made, since both creators test ready first. CreateSegmentFromFile reads and
 * checks a chunk, then hands the bytes to CreateSegmentFromMemory, which asks the loader for the
 * object and wraps it in an MMusicSegment. The loader and performance are shared with those
 * segments, which take references of their own.
 */
#include "MMusicManager.h"

#include "BFile.h"
#include "CFileIFF.h"
#include "MMusicSegment.h"
#include "MidiCheck.h"
#include "MResult.h"
#include "ReleaseInterface.h"
#include "Trace.h"

#include <cstring>
#include <new>

MMusicManager* MMusicManager::instance = nullptr;

namespace
{
// The loader sometimes needs more than one request for the same object.
const int GetObjectAttempts = 4;
} // namespace

MMusicManager::MMusicManager() : comInitialized(0), ready(0), loader(nullptr), performance(nullptr), midi(nullptr)
{
    // S_FALSE, meaning COM was already initialized on this thread, counts as success too and also
    // needs its matching CoUninitialize.
    comInitialized = SUCCEEDED(CoInitialize(nullptr));
}

MMusicManager::~MMusicManager()
{
    // The interfaces must be gone before COM is shut down.
    Release();
    if (comInitialized)
        CoUninitialize();
    delete[] midi;
    if (instance == this)
        instance = nullptr;
}

MMusicManager* MMusicManager::Get()
{
    if (!instance)
        instance = new (std::nothrow) MMusicManager();
    return instance;
}

void MMusicManager::Release()
{
    ready = 0;
    ReleaseInterface(loader);
    if (performance)
    {
        // Null stops everything that is playing. CloseDown has to precede the last Release of a
        // performance set up with InitAudio.
        performance->Stop(nullptr, nullptr, 0, 0);
        performance->CloseDown();
        performance->Release();
    }
    performance = nullptr;
}

HRESULT MMusicManager::Initialize(HWND window, IDirectSound8* directSound, DWORD channels, DWORD defaultPathType)
{
    // A repeated call starts from nothing. If a later step fails, whatever was already stored
    // stays in the fields with ready at 0, and the next Release frees it.
    Release();
    IDirectMusicLoader8* newLoader = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_DirectMusicLoader, nullptr, CLSCTX_INPROC, IID_IDirectMusicLoader8,
                                  reinterpret_cast<void**>(&newLoader));
    if (FAILED(hr) || !newLoader)
        return FAILED(hr) ? hr : E_FAIL;
    loader = newLoader;

    IDirectMusicPerformance8* newPerformance = nullptr;
    hr = CoCreateInstance(CLSID_DirectMusicPerformance, nullptr, CLSCTX_INPROC, IID_IDirectMusicPerformance8,
                          reinterpret_cast<void**>(&newPerformance));
    if (FAILED(hr) || !newPerformance)
        return FAILED(hr) ? hr : E_FAIL;
    performance = newPerformance;

    // IDirectSound8 begins with the methods of IDirectSound.
    IDirectSound* sound = reinterpret_cast<IDirectSound*>(directSound);
    // With a null first argument here and no DirectSound object given, DirectMusic makes one of
    // its own for the window.
    hr = performance->InitAudio(nullptr, directSound ? &sound : nullptr, window, defaultPathType, channels,
                                DMUS_AUDIOF_BUFFERS, nullptr);
    if (hr == DSERR_NODRIVER)
        Trace("Warning: No sound card found\n");
    if (FAILED(hr))
        return hr;
    ready = 1;
    return S_OK;
}

unsigned char* MMusicManager::ReadChunkPadded(BFile* file, int* size)
{
    *size = 0;
    int n = file ? file->BytesLeft() : 0;
    // Just inside an odd chunk the count includes its pad byte, which is no
    // part of the music.
    CFileIFF* chunks = dynamic_cast<CFileIFF*>(file);
    // A 5-byte chunk with its pad byte reports 6 bytes left, which is cut back to 5.
    if (chunks && (chunks->lastChunkSize & 1) && n == chunks->lastChunkSize + 1)
        n = chunks->lastChunkSize;
    if (n <= 0)
        return nullptr;
    // Rounds up to a multiple of 8: 5 becomes 8, 8 stays 8, 9 becomes 16.
    const int rounded = (n + 7) & ~7;
    unsigned char* buffer = new (std::nothrow) unsigned char[rounded];
    if (!buffer)
        return nullptr;
    memset(buffer + n, 0, rounded - n);
    // Read may throw. The buffer has no other owner yet, so it is freed before the exception goes
    // on, and *size is still 0.
    try
    {
        file->Read(buffer, n);
    }
    catch (...)
    {
        delete[] buffer;
        throw;
    }
    *size = rounded;
    return buffer;
}

int MMusicManager::CreateSegmentFromFile(MMusicSegment** out, BFile* file, int download, int isMidi)
{
    if (!out)
        return MResultMusicSegment;
    *out = nullptr;
    if (!ready)
        return MResultMusicSegment;
    delete[] midi;
    int size = 0;
    midi = ReadChunkPadded(file, &size);
    // DirectMusic trusts the lengths inside the music; damaged ones stop here.
    if (!midi || !IsWellFormedMidi(midi, size))
        return MResultMusicSegment;
    return FAILED(CreateSegmentFromMemory(out, midi, size, download, isMidi)) ? MResultMusicSegment : 0;
}

HRESULT MMusicManager::CreateSegmentFromMemory(MMusicSegment** out, const void* data, int size, int download,
                                               int isMidi)
{
    if (!out)
        return E_INVALIDARG;
    *out = nullptr;
    if (!ready)
        return CO_E_NOTINITIALIZED;
    if (!loader)
        return E_UNEXPECTED;

    DMUS_OBJECTDESC desc;
    memset(&desc, 0, sizeof desc);
    desc.dwSize = sizeof desc;
    desc.guidClass = CLSID_DirectMusicSegment;
    // Only the members named here are read by the loader: the class, and the memory block with its
    // length.
    desc.dwValidData = DMUS_OBJ_CLASS | DMUS_OBJ_MEMORY;
    desc.pbMemData = static_cast<LPBYTE>(const_cast<void*>(data));
    desc.llMemLength = size;

    IDirectMusicSegment8* segment = nullptr;
    HRESULT hr = E_FAIL;
    // Stops early only on S_OK. Another success code is tried again, and the segment from the
    // previous round is released first so that it does not leak. After the last attempt such a
    // success is still accepted if it came with a segment.
    for (int attempt = 0; attempt < GetObjectAttempts && hr != S_OK; ++attempt)
    {
        if (segment)
            segment->Release();
        segment = nullptr;
        hr = loader->GetObject(&desc, IID_IDirectMusicSegment8, reinterpret_cast<void**>(&segment));
    }
    if (FAILED(hr) || !segment)
    {
        if (segment)
            segment->Release();
        return FAILED(hr) ? hr : E_FAIL;
    }

    // The new object takes over the segment reference, so from here on deleting music is enough to
    // release it.
    MMusicSegment* music = new (std::nothrow) MMusicSegment(performance, loader, segment);
    if (!music)
    {
        // The loader may hold its own reference to the object, so it is told to let go before ours
        // is released.
        loader->ReleaseObjectByUnknown(segment);
        segment->Release();
        return E_OUTOFMEMORY;
    }
    // Marks the segment as standard MIDI for all track groups. This must come before the download,
    // because it affects which instruments are chosen.
    if (isMidi)
        hr = segment->SetParam(GUID_StandardMIDIFile, 0xFFFFFFFF, 0, 0, nullptr);
    if (SUCCEEDED(hr) && download)
        hr = music->Download(nullptr);
    if (FAILED(hr))
    {
        // A half-made segment would only be music that cannot play.
        delete music;
        return hr;
    }
    *out = music;
    return S_OK;
}
