/*
 * Builds small MIDI files in memory and checks which of them IsWellFormedMidi accepts. Chunk puts
 * an id and a big-endian length before a body, and Midi joins a header chunk with track chunks;
 * both can store a length or count that disagrees with the bytes. The test varies one good file or
 * builds short bad ones, then runs them through a table.
 */
#include "MidiCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
typedef std::vector<unsigned char> Bytes;

void Be32(Bytes& out, unsigned v)
{
    // s has to be signed, as the loop ends when it reaches -8. A length of 27 comes out as 00 00
    // 00 1B.
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<unsigned char>(v >> s));
}

Bytes Chunk(const char* id, const Bytes& body, int lengthChange = 0)
{
    Bytes out(id, id + 4);
    Be32(out, static_cast<unsigned>(static_cast<int>(body.size()) + lengthChange));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// A negative declared stores the real track count. headerLength 8 appends two zero bytes and
// states 8; headerLength 5 keeps six bytes but states 5, through a lengthChange of 5 - 6 = -1.
Bytes Midi(const std::vector<Bytes>& tracks, int declared = -1, int headerLength = 6)
{
    const int n = declared < 0 ? static_cast<int>(tracks.size()) : declared;
    Bytes header = {0, 1, static_cast<unsigned char>(n >> 8), static_cast<unsigned char>(n), 0, 96};
    header.resize(headerLength > 6 ? headerLength : 6, 0);
    Bytes out = Chunk("MThd", header, headerLength - static_cast<int>(header.size()));
    for (const Bytes& t : tracks)
    {
        const Bytes c = Chunk("MTrk", t);
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

// Tempo, notes with running status, a program change, a system-exclusive
// message, the end of the track.
const Bytes kTrack = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0x90, 0x3C, 0x40, 0x60, 0x3C, 0x00,
                      0x00, 0xC0, 0x05, 0x81, 0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00, 0xFF, 0x2F, 0x00};

// Takes b by value, so the good file stays intact for the next case.
Bytes With(Bytes b, size_t at, unsigned char v)
{
    b[at] = v;
    return b;
}
} // namespace

TEST(MidiCheck, TakesOnlyMusicWhoseLengthsHold)
{
    const Bytes good = Midi({kTrack, kTrack});
    Bytes padded = good;
    padded.resize(good.size() + 7, 0); // the loader's padding to eight bytes
    Bytes trailingChunk = good;
    const Bytes other = Chunk("XYZW", {1, 2, 3});
    trailingChunk.insert(trailingChunk.end(), other.begin(), other.end());
    Bytes cut = good;
    cut.resize(cut.size() - 1);
    Bytes trackPastTheEnd = good;
    // 27 becomes 28, so the length also covers the 'M' of the second track's id.
    trackPastTheEnd[14 + 7] += 1;  // the first track's length, low byte
    // Offset 22, the first delta time: +3 is then the tempo's length byte and +9 the first note
    // number.
    const size_t firstEvent = 14 + 8;

    const struct
    {
        const char* name;
        Bytes bytes;
        bool accepted;
    } cases[] = {
        {"two tracks", good, true},
        {"padded", padded, true},
        {"a chunk of another kind after them", trailingChunk, true},
        {"a longer header", Midi({kTrack}, -1, 8), true},
        {"nothing", {}, false},
        {"not MThd", With(good, 0, 'X'), false},
        {"header length 5", Midi({kTrack}, -1, 5), false},
        {"header longer than the file", With(good, 4, 0x7F), false},
        {"no tracks declared", Midi({kTrack}, 0), false},
        {"more tracks declared than there are", Midi({kTrack}, 2), false},
        {"the last track cut", cut, false},
        {"a track longer than the file", trackPastTheEnd, false},
        {"meta length past the track", With(good, firstEvent + 3, 0x7F), false},
        {"data byte with the top bit", With(good, firstEvent + 9, 0x90), false},
        {"running status with none", Midi({Bytes{0x00, 0x3C, 0x40}}), false},
        {"delta time of five bytes", Midi({Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 0x3C, 0x40}}), false},
        {"a real-time message", Midi({Bytes{0x00, 0xF8}}), false},
        {"system-exclusive length past the track", Midi({Bytes{0x00, 0xF0, 0x40, 0x01}}), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsWellFormedMidi(c.bytes.data(), static_cast<int>(c.bytes.size())), c.accepted) << c.name;
}
