/*
 * Assembles a TGA picture in memory: the constructor lays down the 18-byte header, the id field
 * and the colour map, and chained calls then append pixels or raw bytes in file order. Nothing
 * compares the data with the header, so a picture can be cut short or contradict what its header
 * says.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

// Builds TGA pictures byte by byte for the decoder and canvas tests.
struct TgaBytes
{
    std::vector<unsigned char> bytes;

    TgaBytes(int type, int bits, int width, int height, int descriptor, int idLength = 0, int mapLength = 0,
             int mapEntryBits = 0, int originX = 0, int originY = 0)
    {
        // Two-byte fields go low byte first: a width of 300 becomes 44, 1.
        const int header[18] = {idLength, mapLength ? 1 : 0, type, 0, 0, mapLength & 0xFF, mapLength >> 8,
                                mapEntryBits, originX & 0xFF, originX >> 8, originY & 0xFF, originY >> 8,
                                width & 0xFF, width >> 8, height & 0xFF, height >> 8, bits, descriptor};
        for (int b : header)
            bytes.push_back(static_cast<unsigned char>(b));
        for (int i = 0; i < idLength; ++i)
            bytes.push_back('i');
        // Entry sizes round up to whole bytes, so four 15-bit entries add 8 filler bytes.
        for (int i = 0; i < mapLength * ((mapEntryBits + 7) / 8); ++i)
            bytes.push_back(0xEE);
    }

    // One pixel given as 0xRRGGBBAA, stored B, G, R[, A].
    TgaBytes& Pixel(uint32_t rgba, int bits)
    {
        bytes.push_back(static_cast<unsigned char>(rgba >> 8));
        bytes.push_back(static_cast<unsigned char>(rgba >> 16));
        bytes.push_back(static_cast<unsigned char>(rgba >> 24));
        if (bits == 32)
            bytes.push_back(static_cast<unsigned char>(rgba));
        return *this;
    }
    TgaBytes& Pixels(std::initializer_list<uint32_t> values, int bits)
    {
        for (uint32_t v : values)
            Pixel(v, bits);
        return *this;
    }
    TgaBytes& Byte(int b)
    {
        bytes.push_back(static_cast<unsigned char>(b));
        return *this;
    }
    TgaBytes& Cut(int n)
    {
        // n must not exceed Size(), or the unsigned subtraction wraps round.
        bytes.resize(bytes.size() - n);
        return *this;
    }
    int Size() const { return static_cast<int>(bytes.size()); }
};
