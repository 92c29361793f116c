/*
 * Checks a MIDI file in memory without changing it. IsWellFormedMidi validates the header, then
 * steps from chunk to chunk and hands the body of each track to IsWellFormedTrack, which steps
 * from event to event. Lengths are compared with the bytes left before a pointer moves, so a huge
 * length cannot carry it past the end. The first failed check refuses the whole file.
 */
#include "MidiCheck.h"

#include <cstdint>
#include <cstring>

namespace
{
const int HeaderBytes = 8;

uint32_t BigEndian32(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

int BigEndian16(const unsigned char* p)
{
    return (p[0] << 8) | p[1];
}

// A variable-length quantity of at most four bytes.
bool ReadQuantity(const unsigned char*& p, const unsigned char* end, uint32_t* value)
{
    // Seven bits come from each byte, and a clear top bit ends the number: 0x81 0x48 gives 1 * 128
    // + 72 = 200. A fourth byte with its top bit set fails.
    uint32_t v = 0;
    for (int i = 0; i < 4 && p < end; ++i)
    {
        const unsigned char b = *p++;
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80))
        {
            *value = v;
            return true;
        }
    }
    return false;
}

// Skips a length-prefixed block (meta or system-exclusive data).
bool SkipBlock(const unsigned char*& p, const unsigned char* end)
{
    uint32_t length = 0;
    if (!ReadQuantity(p, end, &length) || length > static_cast<uint32_t>(end - p))
        return false;
    p += length;
    return true;
}

// An empty track passes, and no end-of-track event is demanded.
bool IsWellFormedTrack(const unsigned char* p, const unsigned char* end)
{
    int status = 0; // running status; meta and system-exclusive events cancel it
    while (p < end)
    {
        uint32_t delta = 0;
        if (!ReadQuantity(p, end, &delta) || p >= end)
            return false;
        // A byte below 0x80 is not consumed here, as it is the first data byte of an event reusing
        // the last status. After 90 3C 40, the bytes 00 3E 40 are a delta of 0 and another 0x90
        // event.
        if (*p & 0x80)
        {
            const int b = *p++;
            if (b == 0xFF)
            {
                if (p >= end)
                    return false;
                ++p; // the meta type
                if (!SkipBlock(p, end))
                    return false;
                status = 0;
                continue;
            }
            if (b == 0xF0 || b == 0xF7)
            {
                if (!SkipBlock(p, end))
                    return false;
                status = 0;
                continue;
            }
            if (b > 0xF0)
                return false; // no system-common or real-time messages in a file
            status = b;
        }
        else if (!status)
        {
            return false;
        }
        const int kind = status & 0xF0;
        // Program change and channel pressure carry one data byte, the other channel messages two.
        const int n = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
        if (end - p < n)
            return false;
        for (int i = 0; i < n; ++i)
            if (p[i] & 0x80)
                return false;
        p += n;
    }
    return true;
}
} // namespace

bool IsWellFormedMidi(const unsigned char* data, int size)
{
    if (!data || size < HeaderBytes + 6 || std::memcmp(data, "MThd", 4) != 0)
        return false;
    const uint32_t headerLength = BigEndian32(data + 4);
    if (headerLength < 6 || headerLength > static_cast<uint32_t>(size - HeaderBytes))
        return false;
    const int format = BigEndian16(data + 8);
    const int tracks = BigEndian16(data + 10);
    const int division = BigEndian16(data + 12);
    if (format > 2 || tracks < 1 || division == 0)
        return false;

    // Uses the stated header length, so a header longer than six bytes is stepped over whole.
    const unsigned char* p = data + HeaderBytes + headerLength;
    const unsigned char* end = data + size;
    int found = 0;
    while (end - p >= HeaderBytes)
    {
        const uint32_t length = BigEndian32(p + 4);
        const unsigned char* body = p + HeaderBytes;
        if (length > static_cast<uint32_t>(end - body))
            return false;
        // Chunks of other types are skipped and not counted, though their length has to fit as
        // well.
        if (std::memcmp(p, "MTrk", 4) == 0)
        {
            if (!IsWellFormedTrack(body, body + length))
                return false;
            ++found;
        }
        p = body + length;
    }
    return found >= tracks;
}
