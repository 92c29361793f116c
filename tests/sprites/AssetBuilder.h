#pragma once

#include "CFileMM.h"
#include "support/AssetContainer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace spritetest
{
// An asset container in a temporary file, written with the engine's chunk
// writer and removed at the end.
class AssetFile
{
public:
    explicit AssetFile(const std::vector<EntryWriter>& entries);
    ~AssetFile();
    AssetFile(const AssetFile&) = delete;
    AssetFile& operator=(const AssetFile&) = delete;

    // The container opened for reading at the start of entry i.
    std::unique_ptr<CFileMM> OpenAt(int entry) const;

    std::string path;
};

// An 'anim' chunk: the count, then one 'rgba' chunk per image.
void PutAnim(CFileIFF& file, const std::vector<std::string>& images);

// An uncompressed 32-bit TGA, top row first, from 0xRRGGBBAA pixels.
std::string Tga32(int width, int height, int originX, int originY, const std::vector<uint32_t>& pixels);
// One colour everywhere.
std::string SolidTga(int width, int height, uint32_t rgba, int originX = 0, int originY = 0);
// A RIFF WAVE of 16-bit mono samples at 22050 Hz.
std::string Wave16(int samples);
// A standard MIDI file of one track with a few notes.
std::string SmallMidi();
} // namespace spritetest
