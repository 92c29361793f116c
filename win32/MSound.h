#pragma once

#include "BSound.h"

#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

class MWaveFile;

// One wave in one or more DirectSound buffers that share its data. Results:
// 0, 61 no playable buffer, 63 play failed, 66 stop or rewind failed.
class MSound : public BSound
{
public:
    // Takes the buffer array (new[]) and the wave reader; fills the first
    // buffer and rewinds them all.
    MSound(IDirectSoundBuffer** buffers, DWORD bufferSize, DWORD count, MWaveFile* wave);
    ~MSound() override;
    MSound(const MSound&) = delete;
    MSound& operator=(const MSound&) = delete;

    int IsPlaying() override;
    int Play(int loop) override;
    int Stop() override;
    int Pause() override;
    int Resume() override;
    int TogglePause() override;
    // Hundredths of a decibel, 0 = full.
    int GetVolume() override;
    // 0..1; only the first buffer is changed.
    int SetVolume(float volume) override;

    int Rewind();
    IDirectSoundBuffer* GetFreeBuffer();
    HRESULT FillBuffer(IDirectSoundBuffer* buffer, int repeat);
    // S_FALSE when the buffer was not lost or cannot be restored yet.
    HRESULT RestoreBuffer(IDirectSoundBuffer* buffer, int* restored);

    // (1 - volume) x -3333 hundredths of a decibel, cut towards zero.
    static LONG BufferVolume(float volume);
    // Restore calls that fail with an error other than "lost" are retried at
    // most this many times.
    enum { RestoreAttempts = 20 };

private:
    IDirectSoundBuffer** buffers;
    DWORD bufferSize;
    DWORD count;
    MWaveFile* wave;
    int looping;
};
