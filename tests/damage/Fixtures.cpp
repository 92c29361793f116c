/*
 * Produces the byte vectors that the damage tests start from. Small helpers build pictures, wave
 * samples and a MIDI file as plain bytes, Text turns them into strings for the chunk writer, and
 * Written has a list of entry writers fill a temporary container and reads it back. The data
 * fixture and the puzzle instead lift level text out of a container passed in, finding it with
 * ChunkTree.
 */
#include "Fixtures.h"

#include "ChunkTree.h"

#include "CFileIFF.h"
#include "support/AssetContainer.h"
#include "support/TgaBytes.h"
#include "support/WaveBytes.h"

#include <windows.h>

#include <cstdio>
#include <random>
#include <stdexcept>

namespace damage
{
std::vector<unsigned char> ReadBytes(const std::string& path)
{
    // Binary mode matters: in text mode Windows would turn \r\n into \n and could take a 0x1A byte
    // for the end of the file.
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        throw std::runtime_error("cannot read " + path);
    std::vector<unsigned char> bytes;
    unsigned char block[65536];
    for (size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;)
        bytes.insert(bytes.end(), block, block + n);
    std::fclose(f);
    return bytes;
}

namespace
{
std::string Text(const std::vector<unsigned char>& bytes)
{
    // Built from a range, so zero bytes stay inside the string instead of ending it.
    return std::string(bytes.begin(), bytes.end());
}

std::vector<unsigned char> Written(const std::vector<EntryWriter>& entries)
{
    const std::string path = TempFileName("kdf");
    WriteMmFile(path, entries);
    std::vector<unsigned char> bytes = ReadBytes(path);
    DeleteFileA(path.c_str());
    return bytes;
}

void PutAnim(CFileIFF& file, const std::vector<std::vector<unsigned char>>& images)
{
    file.BeginChunk(ChunkIdAnim);
    // The count precedes the nested image chunks and comes from the same list, so the two agree.
    // EndChunk has to follow the last image for all of them to lie inside this chunk.
    file.WriteInt32(static_cast<int>(images.size()));
    for (const auto& image : images)
        WriteChunk(file, ChunkIdRgba, Text(image));
    file.EndChunk();
}

// w x h in one colour per row, run-length: a run per row, broken by a raw
// packet of two in the middle row.
std::vector<unsigned char> RunLengthPicture(int w, int h, int bits)
{
    TgaBytes tga(10, bits, w, h, bits == 32 ? 0x28 : 0x20, 0, 0, 0, -2, 3);
    for (int y = 0; y < h; ++y)
    {
        // Only the top byte changes with the row: row 0 has 0x103050FF, row 2 has 0x123050FF.
        const uint32_t colour = 0x10305000u + (static_cast<uint32_t>(y) << 24) + 0xFF;
        if (y == h / 2 && w > 2)
        {
            // A packet's low seven bits hold its length less one. With w = 6, 0x01 gives two raw
            // pixels and 0x80 | 3 a run of four, six in all. One run per row limits w to 128.
            tga.Byte(0x01).Pixels({colour, colour ^ 0x00FFFF00u}, bits);
            tga.Byte(0x80 | (w - 3)).Pixel(colour, bits);
        }
        else
        {
            tga.Byte(0x80 | (w - 1)).Pixel(colour, bits);
        }
    }
    return tga.bytes;
}

std::vector<unsigned char> RawPicture(int w, int h, int bits, int descriptor)
{
    TgaBytes tga(2, bits, w, h, descriptor);
    // Each pixel differs from the one before, so a shifted or swapped pixel shows: the first is
    // 0x20406080, the second 0x21436587.
    for (int i = 0; i < w * h; ++i)
        tga.Pixel(0x20406080u + static_cast<uint32_t>(i) * 0x01030507u, bits);
    return tga.bytes;
}

std::vector<unsigned char> Samples(int count, int bytesEach)
{
    std::vector<unsigned char> out;
    for (int i = 0; i < count * bytesEach; ++i)
        out.push_back(static_cast<unsigned char>((i * 37) & 0xFF));
    return out;
}

void AppendBe32(std::vector<unsigned char>& out, uint32_t v)
{
    // MIDI stores its lengths high byte first, unlike the chunk sizes around it: 6 becomes 00 00
    // 00 06.
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<unsigned char>(v >> s));
}

// Format 1, two tracks: the tempo, then notes with running status, a
// program change and a system-exclusive message.
std::vector<unsigned char> SmallMidi()
{
    const std::vector<unsigned char> tempo = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x2F, 0x00};
    // After 0x90 the next two notes leave out their status byte, the second after the two-byte
    // delta 0x81 0x00 (128 ticks). The system-exclusive message ends running status, so the last
    // note-off has to carry its own 0x80.
    const std::vector<unsigned char> notes = {0x00, 0xC0, 0x05, 0x00, 0x90, 0x3C, 0x40, 0x60, 0x40, 0x40,
                                              0x81, 0x00, 0x3C, 0x00, 0x00, 0xF0, 0x03, 0x7E, 0x01, 0xF7,
                                              0x10, 0x80, 0x40, 0x00, 0x00, 0xFF, 0x2F, 0x00};
    std::vector<unsigned char> out;
    AppendBytes(out, "MThd", 4);
    AppendBe32(out, 6);
    for (unsigned char b : {0, 1, 0, 2, 0, 96})
        out.push_back(b);
    for (const auto* track : {&tempo, &notes})
    {
        AppendBytes(out, "MTrk", 4);
        AppendBe32(out, static_cast<uint32_t>(track->size()));
        AppendBytes(out, track->data(), track->size());
    }
    return out;
}

// The data of item `item` of entry `entry` of a container.
std::string ItemText(const std::vector<unsigned char>& file, const ChunkTree& tree, int entry, int item)
{
    // The offset is that of the chunk's header: id at 0, size at 4, data from 8. The size is used
    // as stored, so the file must be undamaged.
    const int at = tree.ItemOffset(entry, item);
    const int size = static_cast<int>(ReadLe32(file, at + 4));
    return std::string(file.begin() + at + 8, file.begin() + at + 8 + size);
}
} // namespace

AssetFixture MakeAssetFixture()
{
    AssetFixture f;
    f.bytes = Written({
        [](CFileIFF& out) {
            WriteChunk(out, ChunkIdRgba, Text(RawPicture(5, 3, 24, 0x00)));
            WriteChunk(out, ChunkIdRgba, Text(RunLengthPicture(6, 4, 32)));
        },
        [](CFileIFF& out) {
            PutAnim(out, {RunLengthPicture(4, 3, 24), RawPicture(2, 2, 32, 0x28), RunLengthPicture(3, 3, 32)});
        },
        [](CFileIFF& out) {
            PutAnim(out, {RawPicture(3, 5, 32, 0x28), RawPicture(2, 5, 32, 0x28), RawPicture(4, 5, 32, 0x28),
                          RunLengthPicture(3, 5, 32)});
        },
        [](CFileIFF& out) {
            WriteChunk(out, ChunkIdWave, Text(WaveBytes(1, 22050, 16, Samples(30, 2))));
            // 41 one-byte samples make the data length odd, where the wave above has an even 60
            // bytes.
            WriteChunk(out, ChunkIdWave, Text(WaveBytes(1, 11025, 8, Samples(41, 1))));
        },
        [](CFileIFF& out) { WriteChunk(out, ChunkIdMidi, Text(SmallMidi())); },
        [](CFileIFF& out) { WriteChunk(out, ChunkIdRgba, Text(RunLengthPicture(7, 5, 24))); },
    });
    // One list per entry above, in the same order, with one kind per item; an array or font counts
    // as one item however many images it holds. A changed entry needs its list changed too.
    f.kinds = {{"surf", "tex"}, {"arr"}, {"font"}, {"wav", "wav"}, {"mid"}, {"tex"}};
    return f;
}

std::vector<unsigned char> MakeDataFixture(const std::vector<unsigned char>& dataFile)
{
    const ChunkTree tree(dataFile);
    const std::string ring = ItemText(dataFile, tree, 0, 1);
    const std::string chain = ItemText(dataFile, tree, 2, 1);
    auto table = [](const std::string& level) {
        // The level is captured by value because the returned writer outlives this call's
        // parameter.
        return [level](CFileIFF& out) {
            WriteChunk(out, ChunkIdFile, "# level count\r\n1\r\n");
            WriteChunk(out, ChunkIdFile, level);
        };
    };
    // The middle entry is a filler that keeps the two levels at entries 0 and 2, where they were
    // read from.
    return Written({table(ring), [](CFileIFF& out) { WriteChunk(out, ChunkIdFile, "# none\r\n"); }, table(chain)});
}

std::vector<unsigned char> MakePuzzle(const std::vector<unsigned char>& dataFile)
{
    const ChunkTree tree(dataFile);
    const std::string ring = ItemText(dataFile, tree, 0, 1);
    return std::vector<unsigned char>(ring.begin(), ring.end());
}

std::vector<unsigned char> RandomBytes(size_t size, unsigned seed)
{
    // The standard fixes this generator's sequence, so a seed gives the same bytes again on
    // another run.
    std::mt19937 rng(seed);
    std::vector<unsigned char> out(size);
    for (unsigned char& b : out)
        b = static_cast<unsigned char>(rng());
    return out;
}
} // namespace damage
