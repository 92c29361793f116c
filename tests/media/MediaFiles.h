#pragma once

#include "support/AssetContainer.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Byte strings and scratch files for the sound and music tests.
namespace media_test
{
inline void Append(std::vector<unsigned char>& out, const void* data, size_t size)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) // (insert trips GCC 12's overflow warnings)
        out.push_back(p[i]);
}
inline void AppendU32(std::vector<unsigned char>& out, uint32_t v) { Append(out, &v, 4); }
inline void AppendU16(std::vector<unsigned char>& out, uint16_t v) { Append(out, &v, 2); }

// A RIFF WAVE with a PCM "fmt " chunk and the given sample bytes.
inline std::vector<unsigned char> WaveBytes(int channels, int rate, int bits, const std::vector<unsigned char>& samples)
{
    std::vector<unsigned char> out;
    Append(out, "RIFF", 4);
    AppendU32(out, static_cast<uint32_t>(4 + 8 + 16 + 8 + samples.size() + (samples.size() & 1)));
    Append(out, "WAVE", 4);
    Append(out, "fmt ", 4);
    AppendU32(out, 16);
    const int block = channels * bits / 8;
    AppendU16(out, WAVE_FORMAT_PCM);
    AppendU16(out, static_cast<uint16_t>(channels));
    AppendU32(out, rate);
    AppendU32(out, rate * block);
    AppendU16(out, static_cast<uint16_t>(block));
    AppendU16(out, static_cast<uint16_t>(bits));
    Append(out, "data", 4);
    AppendU32(out, static_cast<uint32_t>(samples.size()));
    Append(out, samples.data(), samples.size());
    if (samples.size() & 1)
        out.push_back(0);
    return out;
}

// A file of its own per test, deleted at the end.
class ScratchFile
{
public:
    explicit ScratchFile(const std::vector<unsigned char>& bytes) : path(TempFileName("kmt"))
    {
        FILE* f = fopen(path.c_str(), "wb");
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    ~ScratchFile()
    {
        if (handle)
            mmioClose(handle, 0);
        DeleteFileA(path.c_str());
    }
    // Opened the way the asset file is: for reading, buffered by the library.
    HMMIO Open(long offset)
    {
        handle = mmioOpenA(const_cast<char*>(path.c_str()), nullptr, MMIO_READ | MMIO_ALLOCBUF);
        if (handle)
            mmioSeek(handle, offset, SEEK_SET);
        return handle;
    }
    std::string path;
    HMMIO handle = nullptr;
};
} // namespace media_test
