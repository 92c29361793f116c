/*
 * Builds a sound file in memory by appending raw bytes to a growing vector, with the size fields
 * worked out from the samples beforehand. Integers are copied in memory order, which on Windows is
 * the low-byte-first order RIFF uses.
 */
#pragma once

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <vector>

// Byte strings of sound files for tests.

inline void AppendBytes(std::vector<unsigned char>& out, const void* data, size_t size)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) // (insert trips GCC 12's overflow warnings)
        out.push_back(p[i]);
}
inline void AppendU32(std::vector<unsigned char>& out, uint32_t v) { AppendBytes(out, &v, 4); }
inline void AppendU16(std::vector<unsigned char>& out, uint16_t v) { AppendBytes(out, &v, 2); }

// A RIFF WAVE with a PCM "fmt " chunk and the given sample bytes.
inline std::vector<unsigned char> WaveBytes(int channels, int rate, int bits, const std::vector<unsigned char>& samples)
{
    std::vector<unsigned char> out;
    AppendBytes(out, "RIFF", 4);
    // The RIFF size counts what follows it: three sample bytes give 4 + 8 + 16 + 8 + 3 + 1 = 40.
    AppendU32(out, static_cast<uint32_t>(4 + 8 + 16 + 8 + samples.size() + (samples.size() & 1)));
    AppendBytes(out, "WAVE", 4);
    AppendBytes(out, "fmt ", 4);
    AppendU32(out, 16);
    const int block = channels * bits / 8;
    AppendU16(out, WAVE_FORMAT_PCM);
    AppendU16(out, static_cast<uint16_t>(channels));
    AppendU32(out, rate);
    AppendU32(out, rate * block);
    AppendU16(out, static_cast<uint16_t>(block));
    AppendU16(out, static_cast<uint16_t>(bits));
    AppendBytes(out, "data", 4);
    AppendU32(out, static_cast<uint32_t>(samples.size()));
    AppendBytes(out, samples.data(), samples.size());
    // Chunks are padded to even length, but the data chunk's own size leaves the pad out.
    if (samples.size() & 1)
        out.push_back(0);
    return out;
}
