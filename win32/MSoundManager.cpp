/*
 * Loads dsound.dll at run time, creates the DirectSound 8 object through it and builds MSound
 * objects from wave data. Initialize has to succeed, or Attach supply an object, before
 * CreateSound or SetPrimaryBufferFormat can work; without one they return CO_E_NOTINITIALIZED.
 * CreateSound collects a wave reader and an array of buffers and hands both to the new MSound, or
 * frees them itself on failure. The library stays loaded across repeated Initialize calls and is
 * freed only in the destructor.
 */
#include "MSoundManager.h"

#include "MSound.h"
#include "MWaveFile.h"
#include "ReleaseInterface.h"

#include <new>

MSoundManager* MSoundManager::instance = nullptr;

namespace
{
typedef HRESULT(WINAPI* CreateDirectSound8)(LPCGUID, LPDIRECTSOUND8*, LPUNKNOWN);
// dsound.dll exports its DirectSound 8 creation function as ordinal 11.
const WORD CreateDirectSound8Ordinal = 11;
} // namespace

MSoundManager::MSoundManager() : directSound(nullptr), library(nullptr) {}

MSoundManager::~MSoundManager()
{
    // The DirectSound object goes first, because its code lives in the library that is unloaded
    // next.
    Release();
    if (library)
        FreeLibrary(library);
    if (instance == this)
        instance = nullptr;
}

MSoundManager* MSoundManager::Get()
{
    if (!instance)
        instance = new (std::nothrow) MSoundManager();
    return instance;
}

void MSoundManager::Destroy() { delete instance; }

void MSoundManager::Release()
{
    ReleaseInterface(directSound);
}

void MSoundManager::Attach(IDirectSound8* object)
{
    // The new reference is taken before the old one is dropped, so attaching the object already
    // held cannot destroy it.
    if (object)
        object->AddRef();
    Release();
    directSound = object;
}

HRESULT MSoundManager::Initialize(HWND window, DWORD cooperativeLevel, DWORD channels, DWORD samplesPerSecond,
                                  DWORD bitsPerSample)
{
    Release();
    if (!library)
        library = LoadLibraryA("dsound.dll");
    if (!library)
        return E_FAIL;
    // Looked up by ordinal: MAKEINTRESOURCEA packs the number into the name argument of
    // GetProcAddress.
    CreateDirectSound8 create = reinterpret_cast<CreateDirectSound8>(
        reinterpret_cast<void*>(GetProcAddress(library, MAKEINTRESOURCEA(CreateDirectSound8Ordinal))));
    if (!create)
        return E_FAIL;

    IDirectSound8* object = nullptr;
    HRESULT hr = create(nullptr, &object, nullptr);
    if (FAILED(hr))
        return hr;
    if (!object)
        return E_FAIL;
    // Stored before the remaining steps, so if one of them fails the object is still owned and
    // goes with the next Release.
    directSound = object;

    hr = directSound->SetCooperativeLevel(window, cooperativeLevel);
    if (FAILED(hr))
        return hr;
    // DirectSound does not let an application at the normal level change the primary buffer's
    // format.
    if (cooperativeLevel != DSSCL_NORMAL)
    {
        hr = SetPrimaryBufferFormat(channels, samplesPerSecond, bitsPerSample);
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}

HRESULT MSoundManager::SetPrimaryBufferFormat(DWORD channels, DWORD samplesPerSecond, DWORD bitsPerSample)
{
    if (!directSound)
        return CO_E_NOTINITIALIZED;
    // A primary buffer must be described with a zero size and no format, which the zeroed
    // structure provides; the format is set on the buffer afterwards.
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRLVOLUME;
    IDirectSoundBuffer* primary = nullptr;
    HRESULT hr = directSound->CreateSoundBuffer(&desc, &primary, nullptr);
    if (FAILED(hr))
        return hr;
    if (!primary)
        return E_FAIL;

    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = static_cast<WORD>(channels);
    format.nSamplesPerSec = samplesPerSecond;
    format.wBitsPerSample = static_cast<WORD>(bitsPerSample);
    // Bytes for one sample of all channels: 2 channels of 16 bits give 4, and at 44100 samples per
    // second the next line gives 176400 bytes per second.
    format.nBlockAlign = static_cast<WORD>(channels * bitsPerSample / 8);
    format.nAvgBytesPerSec = samplesPerSecond * format.nBlockAlign;
    hr = primary->SetFormat(&format);
    primary->Release();
    return FAILED(hr) ? hr : S_OK;
}

HRESULT MSoundManager::CreateSound(MSound** out, HMMIO file, DWORD creationFlags, GUID algorithm3D, DWORD count)
{
    if (!directSound)
        return CO_E_NOTINITIALIZED;
    if (!out || !file || !count)
        return E_INVALIDARG;
    *out = nullptr;

    // The trailing parentheses set every pointer to null, which lets the cleanup below tell made
    // buffers from missing ones.
    IDirectSoundBuffer** buffers = new (std::nothrow) IDirectSoundBuffer*[count]();
    MWaveFile* wave = buffers ? new (std::nothrow) MWaveFile() : nullptr;
    // Also reached when the array itself failed, as wave is then null; delete[] accepts a null
    // pointer.
    if (!wave)
    {
        delete[] buffers;
        return E_OUTOFMEMORY;
    }

    HRESULT hr = wave->Open(file, nullptr, MWaveFile::ReadMode);
    if (FAILED(hr) || wave->GetSize() == 0)
    {
        delete wave;
        delete[] buffers;
        return E_FAIL;
    }

    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = creationFlags;
    desc.dwBufferBytes = wave->GetSize();
    desc.lpwfxFormat = const_cast<WAVEFORMATEX*>(wave->GetFormat());
    desc.guid3DAlgorithm = algorithm3D;
    // Kept apart from hr, which the duplication loop overwrites, so that a success code other than
    // S_OK still reaches the caller.
    const HRESULT created = directSound->CreateSoundBuffer(&desc, &buffers[0], nullptr);
    hr = FAILED(created) ? created : buffers[0] ? S_OK : E_FAIL;
    for (DWORD i = 1; i < count && SUCCEEDED(hr); ++i)
    {
        // Duplicates share the first buffer's sample memory but have their own play position, so
        // each further voice needs no copy of the wave.
        hr = directSound->DuplicateSoundBuffer(buffers[0], &buffers[i]);
        if (SUCCEEDED(hr) && !buffers[i])
            hr = E_FAIL;
    }
    if (FAILED(hr))
    {
        for (DWORD i = 0; i < count; ++i)
            if (buffers[i])
                buffers[i]->Release();
        delete wave;
        delete[] buffers;
        return hr;
    }

    // From here the sound owns the array, its buffers and the wave reader; only a failed
    // allocation leaves them to be freed here.
    MSound* sound = new (std::nothrow) MSound(buffers, desc.dwBufferBytes, count, wave);
    if (!sound)
    {
        for (DWORD i = 0; i < count; ++i)
            buffers[i]->Release();
        delete wave;
        delete[] buffers;
        return E_OUTOFMEMORY;
    }
    *out = sound;
    // DS_NO_VIRTUALIZATION and the like: made, but not quite as asked.
    return created;
}
