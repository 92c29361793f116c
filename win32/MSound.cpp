/*
 * Plays one wave through an array of DirectSound buffers, so that a sound can overlap itself. Play
 * picks a buffer that is idle, restores and refills it if its memory was lost, and then starts it;
 * the wave reader is kept for the life of the object because that refill reads the data again.
 * Stop and Rewind work on the whole array, and the pause calls are built from Stop and Play with
 * the remembered loop flag.
 */
#include "MSound.h"

#include "MResult.h"
#include "MWaveFile.h"

#include <cstdlib>
#include <cstring>

MSound::MSound(IDirectSoundBuffer** buffers, DWORD bufferSize, DWORD count, MWaveFile* wave)
    : buffers(buffers), bufferSize(bufferSize), count(count), wave(wave), looping(0)
{
    // One fill serves the whole array when the other buffers are duplicates of the first, since
    // duplicates share its sample memory.
    if (buffers && count)
        FillBuffer(buffers[0], 0);
    Rewind();
}

MSound::~MSound()
{
    if (buffers)
    {
        for (DWORD i = 0; i < count; ++i)
            if (buffers[i])
                buffers[i]->Release();
        delete[] buffers;
    }
    delete wave;
}

int MSound::IsPlaying()
{
    if (!buffers)
        return 0;
    for (DWORD i = 0; i < count; ++i)
    {
        DWORD status = 0;
        if (buffers[i] && SUCCEEDED(buffers[i]->GetStatus(&status)) && (status & DSBSTATUS_PLAYING))
            return 1;
    }
    return 0;
}

int MSound::Play(int loop)
{
    if (!buffers)
        return MResultSoundPlay;
    IDirectSoundBuffer* buffer = GetFreeBuffer();
    int restored = 0;
    if (!buffer || FAILED(RestoreBuffer(buffer, &restored)))
        return MResultNoSoundBuffer;
    // RestoreBuffer also succeeds for a buffer that was not lost, so this flag, not the result,
    // tells whether the samples must be written again.
    if (restored)
    {
        if (FAILED(FillBuffer(buffer, 0)))
            return MResultNoSoundBuffer;
        Rewind();
    }
    if (FAILED(buffer->Play(0, 0, loop ? DSBPLAY_LOOPING : 0)))
        return MResultSoundPlay;
    // Kept for Resume, and changed only once the buffer has really started.
    looping = loop;
    return MResultOk;
}

int MSound::Stop()
{
    if (!buffers || !count)
        return MResultNoSoundBuffer;
    int result = MResultOk;
    // A failure is noted but does not end the loop, so the remaining buffers are still stopped.
    for (DWORD i = 0; i < count; ++i)
        if (!buffers[i] || FAILED(buffers[i]->Stop()))
            result = MResultSoundStop;
    return result;
}

int MSound::Rewind()
{
    if (!buffers || !count)
        return MResultNoSoundBuffer;
    int result = MResultOk;
    for (DWORD i = 0; i < count; ++i)
        if (!buffers[i] || FAILED(buffers[i]->SetCurrentPosition(0)))
            result = MResultSoundStop;
    return result;
}

int MSound::Pause()
{
    // Stop leaves the play position where it is, so a later Play of that buffer goes on from
    // there.
    Stop();
    return 0;
}

int MSound::Resume()
{
    Play(looping);
    return 0;
}

int MSound::TogglePause()
{
    if (IsPlaying())
        Stop();
    else
        Resume();
    return 0;
}

int MSound::GetVolume()
{
    LONG volume = 0;
    if (!buffers || !count || !buffers[0] || FAILED(buffers[0]->GetVolume(&volume)))
        return 0;
    return volume;
}

int MSound::SetVolume(float volume)
{
    if (buffers && count && buffers[0])
        buffers[0]->SetVolume(BufferVolume(volume));
    return 0;
}

LONG MSound::BufferVolume(float volume)
{
    // Volume 1 gives 0, 0.5 gives -1666 (from -1666.5), and 0 gives -3333, which is quiet but not
    // DirectSound's minimum.
    return static_cast<LONG>((1.0f - volume) * -3333.0f);
}

IDirectSoundBuffer* MSound::GetFreeBuffer()
{
    if (!buffers || !count)
        return nullptr;
    for (DWORD i = 0; i < count; ++i)
    {
        DWORD status = 0;
        if (buffers[i] && SUCCEEDED(buffers[i]->GetStatus(&status)) && !(status & DSBSTATUS_PLAYING))
            return buffers[i];
    }
    // With no idle buffer found, one is picked at random; it can be null or still playing, so the
    // caller has to test it.
    return buffers[rand() % count];
}

HRESULT MSound::RestoreBuffer(IDirectSoundBuffer* buffer, int* restored)
{
    if (!buffer)
        return CO_E_NOTINITIALIZED;
    if (restored)
        *restored = 0;
    DWORD status = 0;
    HRESULT hr = buffer->GetStatus(&status);
    if (FAILED(hr))
        return hr;
    if (!(status & DSBSTATUS_BUFFERLOST))
        return S_FALSE;
    for (int attempt = 0; attempt < RestoreAttempts; ++attempt)
    {
        hr = buffer->Restore();
        if (hr == DSERR_BUFFERLOST)
            return S_FALSE; // the application that holds the device still has it
        if (SUCCEEDED(hr))
        {
            if (restored)
                *restored = 1;
            return S_OK;
        }
        // With 20 attempts the calling thread can be held here for about 200 ms.
        Sleep(10);
    }
    return hr;
}

HRESULT MSound::FillBuffer(IDirectSoundBuffer* buffer, int repeat)
{
    if (!buffer || !wave)
        return CO_E_NOTINITIALIZED;
    HRESULT hr = RestoreBuffer(buffer, nullptr);
    if (FAILED(hr))
        return hr;

    void* locked = nullptr;
    DWORD lockedSize = 0;
    hr = buffer->Lock(0, bufferSize, &locked, &lockedSize, nullptr, nullptr, 0);
    if (FAILED(hr))
        return hr;
    BYTE* bytes = static_cast<BYTE*>(locked);
    // 8-bit PCM is unsigned with its midpoint at 0x80; wider PCM is signed, so its silence is 0.
    const BYTE silence = wave->GetFormat() && wave->GetFormat()->wBitsPerSample == 8 ? 0x80 : 0;

    DWORD filled = 0;
    if (SUCCEEDED(wave->ResetFile()))
        wave->Read(bytes, lockedSize, &filled);
    // With repeat set, 300 bytes of data fill a 1000-byte buffer in steps to 300, 600, 900 and
    // 1000. A read that yields nothing ends the loop, which would otherwise never finish.
    while (repeat && filled && filled < lockedSize)
    {
        DWORD more = 0;
        if (FAILED(wave->ResetFile()) || FAILED(wave->Read(bytes + filled, lockedSize - filled, &more)) || !more)
            break;
        filled += more;
    }
    // Covers a short or failed read, so that old buffer contents are not heard.
    if (filled < lockedSize)
        memset(bytes + filled, silence, lockedSize - filled);
    buffer->Unlock(locked, lockedSize, nullptr, 0);
    return S_OK;
}
