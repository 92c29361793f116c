#pragma once

#include <string>
#include <vector>

// The files the campaign damages: the built ones beside the tests, and
// small ones written with the engine's own chunk writer.
namespace damage
{
std::vector<unsigned char> ReadBytes(const std::string& path);

// An asset container of a few items of every kind, and the kinds of each
// entry's items: a raw and a run-length picture, pictures with pad bytes,
// a sprite array, a font, two waves (one with a pad byte) and a MIDI file
// of two tracks.
struct AssetFixture
{
    std::vector<unsigned char> bytes;
    std::vector<std::vector<std::string>> kinds;
};
AssetFixture MakeAssetFixture();

// A data file with one level of each variant, taken from the built data
// file's first levels.
std::vector<unsigned char> MakeDataFixture(const std::vector<unsigned char>& dataFile);
// The built data file's first ring level as a puzzle file's text.
std::vector<unsigned char> MakePuzzle(const std::vector<unsigned char>& dataFile);

// Bytes from the seed's generator.
std::vector<unsigned char> RandomBytes(size_t size, unsigned seed);
} // namespace damage
