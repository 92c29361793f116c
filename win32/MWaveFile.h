#pragma once

#include <windows.h>
#include <mmsystem.h>

// Reads one RIFF WAVE at a multimedia file position: its lengths must stay
// inside the file and the group, and its format must be one DirectSound
// plays, or it is refused. The handle is borrowed (the asset file's) and
// stays open: the reader keeps it to read the wave data again whenever a
// sound buffer has to be refilled.
class MWaveFile
{
public:
    enum { ReadMode = 1 };

    MWaveFile();
    ~MWaveFile();
    MWaveFile(const MWaveFile&) = delete;
    MWaveFile& operator=(const MWaveFile&) = delete;

    // Only reading (flags ReadMode) is supported; format is unused then.
    HRESULT Open(HMMIO file, WAVEFORMATEX* format, DWORD flags);
    // Forgets the handle without closing it.
    HRESULT Close();
    HRESULT ReadFormat();
    // Back to the start of the wave data.
    HRESULT ResetFile();
    HRESULT Read(BYTE* dst, DWORD size, DWORD* read);

    DWORD GetSize() const { return size; }
    const WAVEFORMATEX* GetFormat() const { return format; }

private:
    // Where the group's first chunk starts and where the group ends.
    LONG FirstChunk() const;
    LONG RiffEnd() const;

    WAVEFORMATEX* format;
    HMMIO mmio;
    MMCKINFO riff;
    MMCKINFO data;
    DWORD size;
};
