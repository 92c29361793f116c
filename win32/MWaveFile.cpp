#include "MWaveFile.h"

#include <cstring>
#include <new>

MWaveFile::MWaveFile() : format(nullptr), mmio(nullptr), riff(), data(), size(0) {}

MWaveFile::~MWaveFile()
{
    Close();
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
    size = data.cksize;
    return S_OK;
}

HRESULT MWaveFile::Close()
{
    mmio = nullptr;
    return S_OK;
}

HRESULT MWaveFile::ReadFormat()
{
    delete[] reinterpret_cast<BYTE*>(format);
    format = nullptr;
    if (!mmio)
        return E_FAIL;

    memset(&riff, 0, sizeof riff);
    if (mmioDescend(mmio, &riff, nullptr, 0) != 0)
        return E_FAIL;
    if (riff.ckid != FOURCC_RIFF || riff.fccType != mmioFOURCC('W', 'A', 'V', 'E'))
        return E_FAIL;

    MMCKINFO chunk = {};
    chunk.ckid = mmioFOURCC('f', 'm', 't', ' ');
    if (mmioDescend(mmio, &chunk, &riff, MMIO_FINDCHUNK) != 0 || chunk.cksize < sizeof(PCMWAVEFORMAT))
        return E_FAIL;
    PCMWAVEFORMAT pcm;
    if (mmioRead(mmio, reinterpret_cast<HPSTR>(&pcm), sizeof pcm) != static_cast<LONG>(sizeof pcm))
        return E_FAIL;

    WORD extra = 0;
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
    memcpy(wfx, &pcm, sizeof pcm);
    wfx->cbSize = extra;
    if (extra && mmioRead(mmio, reinterpret_cast<HPSTR>(block + sizeof(WAVEFORMATEX)), extra) != extra)
    {
        delete[] block;
        return E_FAIL;
    }
    if (mmioAscend(mmio, &chunk, 0) != 0)
    {
        delete[] block;
        return E_FAIL;
    }
    format = wfx;
    return S_OK;
}

HRESULT MWaveFile::ResetFile()
{
    if (!mmio)
        return CO_E_NOTINITIALIZED;
    if (mmioSeek(mmio, riff.dwDataOffset + sizeof(FOURCC), SEEK_SET) == -1)
        return E_FAIL;
    memset(&data, 0, sizeof data);
    data.ckid = mmioFOURCC('d', 'a', 't', 'a');
    if (mmioDescend(mmio, &data, &riff, MMIO_FINDCHUNK) != 0)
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
            if (mmioAdvance(mmio, &info, MMIO_READ) != 0 || info.pchNext == info.pchEndRead)
            {
                hr = E_FAIL;
                break;
            }
        }
        dst[done++] = static_cast<BYTE>(*info.pchNext++);
    }
    data.cksize -= done;
    if (mmioSetInfo(mmio, &info, 0) != 0 && SUCCEEDED(hr))
        hr = E_FAIL;
    *read = done;
    return hr;
}
