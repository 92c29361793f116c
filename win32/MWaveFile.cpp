/*
 * Reads a RIFF WAVE that starts at the current position of a borrowed multimedia handle, possibly
 * in the middle of a larger file. Open checks the group and loads the format through ReadFormat,
 * then ResetFile finds the wave data. Read hands that data out in pieces, using data.cksize as the
 * count of bytes left. ResetFile reads the chunk header again, which restores both the position
 * and that count. The shared handle's position is moved by these calls, so anyone else seeking on
 * it between reads must be followed by ResetFile.
 */
#include "MWaveFile.h"

#include <cstring>
#include <new>

MWaveFile::MWaveFile() : format(nullptr), mmio(nullptr), riff(), data(), size(0) {}

MWaveFile::~MWaveFile()
{
    Close();
    // The format was allocated as a byte array, so it is freed as one.
    delete[] reinterpret_cast<BYTE*>(format);
}

HRESULT MWaveFile::Open(HMMIO file, WAVEFORMATEX*, DWORD flags)
{
    if (!file || flags != ReadMode)
        return E_INVALIDARG;
    mmio = file;
    HRESULT hr = ReadFormat();
    if (SUCCEEDED(hr))
        hr = ResetFile();
    if (FAILED(hr))
    {
        // The handle belongs to the asset file, which must stay usable.
        mmio = nullptr;
        return hr;
    }
    // Kept apart because Read counts data.cksize down, while GetSize goes on reporting the full
    // length.
    size = data.cksize;
    return S_OK;
}

HRESULT MWaveFile::Close()
{
    // The format and size survive; Read and ResetFile answer CO_E_NOTINITIALIZED from here on.
    mmio = nullptr;
    return S_OK;
}

namespace
{
// The sample rates DirectSound plays.
const DWORD MinRate = 100;
const DWORD MaxRate = 200000;

// The chunk header at pos, whose data must end by end; the file then stands
// at the data.
bool ReadHeader(HMMIO mmio, LONG pos, LONG end, MMCKINFO* out)
{
    DWORD header[2];
    // The first test guarantees that end - pos - 8 is not negative, so the cast in the length
    // check cannot wrap.
    if (end - pos < 8 || mmioSeek(mmio, pos, SEEK_SET) != pos ||
        mmioRead(mmio, reinterpret_cast<HPSTR>(header), sizeof header) != static_cast<LONG>(sizeof header) ||
        header[1] > static_cast<DWORD>(end - pos - 8))
        return false;
    memset(out, 0, sizeof *out);
    out->ckid = header[0];
    out->cksize = header[1];
    out->dwDataOffset = pos + 8;
    return true;
}

// The first chunk with the id among those from `from` to end; every length on
// the way is checked against what is left, so a lying one ends the search.
bool FindChunk(HMMIO mmio, FOURCC id, LONG from, LONG end, MMCKINFO* out)
{
    for (LONG pos = from;;)
    {
        if (!ReadHeader(mmio, pos, end, out))
            return false;
        if (out->ckid == id)
            return true;
        // Chunks are padded to an even length: data at 20 with length 5 puts the next header at
        // 26. Each step advances at least the 8 header bytes, so the search ends.
        pos = static_cast<LONG>(out->dwDataOffset + out->cksize + (out->cksize & 1));
    }
}

bool IsPlayable(const WAVEFORMAT& wf, WORD bitsPerSample)
{
    if (wf.nChannels < 1 || wf.nChannels > 8 || wf.nSamplesPerSec < MinRate || wf.nSamplesPerSec > MaxRate ||
        wf.nBlockAlign == 0)
        return false;
    // The remaining checks apply to PCM, whose block size and byte rate follow from the other
    // fields: 16-bit stereo at 44100 needs a block of 4 and 176400 bytes a second.
    if (wf.wFormatTag != WAVE_FORMAT_PCM)
        return true;
    const bool depth = bitsPerSample == 8 || bitsPerSample == 16 || bitsPerSample == 24 || bitsPerSample == 32;
    return depth && wf.nBlockAlign == wf.nChannels * bitsPerSample / 8 &&
           wf.nAvgBytesPerSec == wf.nSamplesPerSec * wf.nBlockAlign;
}
} // namespace

HRESULT MWaveFile::ReadFormat()
{
    delete[] reinterpret_cast<BYTE*>(format);
    format = nullptr;
    if (!mmio)
        return E_FAIL;

    // The group and every chunk in it must end where the file still has data.
    const LONG start = mmioSeek(mmio, 0, SEEK_CUR);
    // Seeking to the end serves to learn the file's length; ReadHeader then seeks back to start.
    const LONG fileEnd = mmioSeek(mmio, 0, SEEK_END);
    FOURCC form = 0;
    if (start < 0 || fileEnd < 0 || !ReadHeader(mmio, start, fileEnd, &riff) || riff.ckid != FOURCC_RIFF ||
        riff.cksize < sizeof form ||
        mmioRead(mmio, reinterpret_cast<HPSTR>(&form), sizeof form) != static_cast<LONG>(sizeof form) ||
        form != mmioFOURCC('W', 'A', 'V', 'E'))
        return E_FAIL;
    riff.fccType = form;

    MMCKINFO chunk;
    if (!FindChunk(mmio, mmioFOURCC('f', 'm', 't', ' '), FirstChunk(), RiffEnd(), &chunk) ||
        chunk.cksize < sizeof(PCMWAVEFORMAT))
        return E_FAIL;
    PCMWAVEFORMAT pcm;
    if (mmioRead(mmio, reinterpret_cast<HPSTR>(&pcm), sizeof pcm) != static_cast<LONG>(sizeof pcm) ||
        !IsPlayable(pcm.wf, pcm.wBitsPerSample))
        return E_FAIL;

    WORD extra = 0;
    // Other formats carry a count and that many extra bytes after the 16 common ones. With 32
    // extra bytes the chunk must hold at least 16 + 2 + 32 = 50.
    if (pcm.wf.wFormatTag != WAVE_FORMAT_PCM)
    {
        if (chunk.cksize < sizeof pcm + sizeof extra ||
            mmioRead(mmio, reinterpret_cast<HPSTR>(&extra), sizeof extra) != static_cast<LONG>(sizeof extra) ||
            chunk.cksize < sizeof pcm + sizeof extra + extra)
            return E_FAIL;
    }
    BYTE* block = new (std::nothrow) BYTE[sizeof(WAVEFORMATEX) + extra];
    if (!block)
        return E_FAIL;
    WAVEFORMATEX* wfx = reinterpret_cast<WAVEFORMATEX*>(block);
    // PCMWAVEFORMAT matches the start of WAVEFORMATEX, which adds only cbSize, so the copy fills
    // the rest of the header.
    memcpy(wfx, &pcm, sizeof pcm);
    wfx->cbSize = extra;
    if (extra && mmioRead(mmio, reinterpret_cast<HPSTR>(block + sizeof(WAVEFORMATEX)), extra) != extra)
    {
        delete[] block;
        return E_FAIL;
    }
    format = wfx;
    return S_OK;
}

LONG MWaveFile::FirstChunk() const
{
    // The group's data begins with its four-byte form type: a RIFF header at 1000 has data at 1008
    // and its first chunk at 1012.
    return static_cast<LONG>(riff.dwDataOffset + sizeof(FOURCC));
}

LONG MWaveFile::RiffEnd() const
{
    return static_cast<LONG>(riff.dwDataOffset + riff.cksize);
}

HRESULT MWaveFile::ResetFile()
{
    if (!mmio)
        return CO_E_NOTINITIALIZED;
    // The search starts from the group's first chunk, so it works wherever earlier reads left the
    // file.
    if (!FindChunk(mmio, mmioFOURCC('d', 'a', 't', 'a'), FirstChunk(), RiffEnd(), &data))
        return E_FAIL;
    return S_OK;
}

HRESULT MWaveFile::Read(BYTE* dst, DWORD wanted, DWORD* read)
{
    if (!dst || !read)
        return E_INVALIDARG;
    *read = 0;
    if (!mmio)
        return CO_E_NOTINITIALIZED;

    // Asking for more than is left is no error: with 300 bytes left, a request for 1000 returns
    // S_OK and sets read to 300. At the end it gives 0.
    const DWORD count = wanted < data.cksize ? wanted : data.cksize;
    MMIOINFO info;
    if (mmioGetInfo(mmio, &info, 0) != 0)
        return E_FAIL;
    if (!info.pchBuffer)
    {
        // An unbuffered handle has no buffer to walk through.
        const LONG got = count ? mmioRead(mmio, reinterpret_cast<HPSTR>(dst), count) : 0;
        if (got < 0)
            return E_FAIL;
        // Bytes obtained by a short read are still counted and reported, even though the call
        // fails.
        data.cksize -= got;
        *read = got;
        return static_cast<DWORD>(got) == count ? S_OK : E_FAIL;
    }
    HRESULT hr = S_OK;
    DWORD done = 0;
    while (done < count)
    {
        if (info.pchNext == info.pchEndRead)
        {
            // The buffer is used up, so it is refilled. If nothing is available even then, the
            // file ended before the chunk did.
            if (mmioAdvance(mmio, &info, MMIO_READ) != 0 || info.pchNext == info.pchEndRead)
            {
                hr = E_FAIL;
                break;
            }
        }
        dst[done++] = static_cast<BYTE>(*info.pchNext++);
    }
    data.cksize -= done;
    // The loop moved a private copy of the buffer pointers; handing it back makes the handle's
    // position follow. This is done after a failed refill too.
    if (mmioSetInfo(mmio, &info, 0) != 0 && SUCCEEDED(hr))
        hr = E_FAIL;
    *read = done;
    return hr;
}
