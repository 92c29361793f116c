/*
 * Builds the test assets in memory as byte strings (pictures, a wave, a small MIDI file) and puts
 * them into a temporary container that the engine's own reader can open. The makers only return
 * bytes; a test's entry writers wrap them in chunks, AssetFile writes these to disk, and OpenAt
 * hands out a separate reader per call.
 */
#include "AssetBuilder.h"

#include "CFilePath.h"
#include "support/TgaBytes.h"
#include "support/WaveBytes.h"

#include <windows.h>

#include <stdexcept>

namespace spritetest
{
namespace
{
void AddBe(std::string& out, uint32_t value, int bytes)
{
    // Goes from the highest byte down, so 96 in two bytes becomes 00 60; bits above the given
    // width are dropped.
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}
} // namespace

AssetFile::AssetFile(const std::vector<EntryWriter>& entries) : path(TempFileName("spr"))
{
    WriteMmFile(path, entries);
}

AssetFile::~AssetFile()
{
    // Readers from OpenAt should be gone by now, as Windows does not delete a file held open
    // without delete sharing, and the result is not checked.
    DeleteFileA(path.c_str());
}

std::unique_ptr<CFileMM> AssetFile::OpenAt(int entry) const
{
    auto file = std::make_unique<CFileMM>();
    if (file->Open(CFilePath("", path.c_str()), 1) != 0)
        throw std::runtime_error("cannot read " + path);
    file->SeekEntry(entry);
    return file;
}

void PutAnim(CFileIFF& file, const std::vector<std::string>& images)
{
    file.BeginChunk(ChunkIdAnim);
    file.WriteInt32(static_cast<int>(images.size()));
    for (const std::string& image : images)
        WriteChunk(file, ChunkIdRgba, image);
    file.EndChunk();
}

std::string Tga32(int width, int height, int originX, int originY, const std::vector<uint32_t>& pixels)
{
    TgaBytes tga(2, 32, width, height, 0x28, 0, 0, 0, originX, originY); // top row first, 8 alpha bits
    for (uint32_t p : pixels)
        tga.Pixel(p, 32);
    return std::string(tga.bytes.begin(), tga.bytes.end());
}

std::string SolidTga(int width, int height, uint32_t rgba, int originX, int originY)
{
    return Tga32(width, height, originX, originY, std::vector<uint32_t>(static_cast<size_t>(width) * height, rgba));
}

std::string Wave16(int samples)
{
    std::vector<unsigned char> data;
    // A sawtooth of 50 samples, about 441 Hz at 22050, that peaks at 49 * 400 = 19600 and so fits
    // a signed 16-bit sample.
    for (int i = 0; i < samples; ++i)
        AppendU16(data, static_cast<uint16_t>((i % 50) * 400));
    const std::vector<unsigned char> wave = WaveBytes(1, 22050, 16, data);
    return std::string(wave.begin(), wave.end());
}

std::string SmallMidi()
{
    std::string track;
    const unsigned char events[] = {
        0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, // tempo
        0x00, 0x90, 0x3C, 0x40, 0x60, 0x80, 0x3C, 0x40, 0x00, 0x90, 0x40, 0x40, 0x60, 0x80, 0x40, 0x40,
        0x00, 0xFF, 0x2F, 0x00, // end of track
    };
    // The length is passed because the events contain zero bytes, which would end a C string
    // early.
    track.assign(reinterpret_cast<const char*>(events), sizeof(events));
    std::string out = "MThd";
    AddBe(out, 6, 4);
    AddBe(out, 0, 2);  // format 0
    AddBe(out, 1, 2);  // one track
    AddBe(out, 96, 2); // ticks per quarter note
    out += "MTrk";
    AddBe(out, static_cast<uint32_t>(track.size()), 4);
    return out + track;
}
} // namespace spritetest
