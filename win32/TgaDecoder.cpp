#include "TgaDecoder.h"

#include "MImage.h"

#include <cstdint>

namespace
{
const int TgaRefused = 28;
const int HeaderSize = 18;
// Keeps every byte count of the pixel array within a 32-bit size.
const long long MaxPixels = 0x0FFFFFFF;

int Word(const unsigned char* p) { return p[0] | (p[1] << 8); }

// B, G, R[, A] into 0xRRGGBBAA; 24-bit pixels are opaque.
uint32_t ReadPixel(const unsigned char* p, int bytes)
{
    const uint32_t alpha = bytes == 4 ? p[3] : 0xFF;
    return (uint32_t(p[2]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[0]) << 8) | alpha;
}

// Places the pixels in stored order, turning bottom-up rows over.
class PixelWriter
{
public:
    PixelWriter(MImage* image) : image(image), total(image->width * image->height), count(0) {}

    bool Done() const { return count >= total; }
    int Left() const { return total - count; }
    void Put(uint32_t value)
    {
        const int row = count / image->width;
        const int column = count % image->width;
        const int y = image->bottomUp ? image->height - 1 - row : row;
        image->pixels[y * image->width + column] = value;
        ++count;
    }

private:
    MImage* image;
    int total;
    int count;
};

// Walks the packets without storing anything: whether the data covers the
// picture, asked before its pixels are allocated.
class PixelCounter
{
public:
    explicit PixelCounter(int total) : total(total), count(0) {}

    bool Done() const { return count >= total; }
    int Left() const { return total - count; }
    void Put(uint32_t) { ++count; }

private:
    int total;
    int count;
};

template <class Out> bool DecodeRaw(const unsigned char* p, const unsigned char* end, int bytes, Out& out)
{
    if ((end - p) / bytes < out.Left())
        return false;
    while (!out.Done())
    {
        out.Put(ReadPixel(p, bytes));
        p += bytes;
    }
    return true;
}

// Packets run on across row ends; a packet that would go past the last pixel
// is cut short, and data that ends before the last pixel refuses the picture.
template <class Out> bool DecodeRunLength(const unsigned char* p, const unsigned char* end, int bytes, Out& out)
{
    while (!out.Done())
    {
        if (p >= end)
            return false;
        const int header = *p++;
        int n = (header & 0x7F) + 1;
        if (n > out.Left())
            n = out.Left();
        if (header & 0x80)
        {
            if (end - p < bytes)
                return false;
            const uint32_t value = ReadPixel(p, bytes);
            p += bytes;
            while (n-- > 0)
                out.Put(value);
        }
        else
        {
            if ((end - p) / bytes < n)
                return false;
            while (n-- > 0)
            {
                out.Put(ReadPixel(p, bytes));
                p += bytes;
            }
        }
    }
    return true;
}

template <class Out>
bool DecodePixels(int type, const unsigned char* p, const unsigned char* end, int bytes, Out& out)
{
    return type == 2 ? DecodeRaw(p, end, bytes, out) : DecodeRunLength(p, end, bytes, out);
}
} // namespace

int DecodeTga(const unsigned char* data, int size, MImage* image)
{
    image->Free();
    if (!data || size < HeaderSize)
        return TgaRefused;

    const int idLength = data[0];
    const int type = data[2];
    const int mapLength = Word(data + 5);
    const int mapEntryBits = data[7];
    const int bits = data[16];
    const int descriptor = data[17];
    if ((type != 2 && type != 10) || (bits != 24 && bits != 32))
        return TgaRefused;

    image->originX = static_cast<short>(Word(data + 8));
    image->originY = static_cast<short>(Word(data + 10));
    image->bitsPerPixel = static_cast<unsigned char>(bits);
    image->hasAlpha = bits == 32;
    image->runLength = type == 10;
    image->descriptor = static_cast<unsigned char>(descriptor);
    image->bottomUp = (descriptor & 0x20) == 0;
    const int width = Word(data + 12);
    const int height = Word(data + 14);

    const long long skip = HeaderSize + idLength + static_cast<long long>(mapLength) * ((mapEntryBits + 7) / 8);
    if (skip > size)
        return TgaRefused;
    const unsigned char* p = data + skip;
    const unsigned char* end = data + size;
    const int bytes = bits / 8;

    // The size in the header is only a claim: a picture of no pixels, or one
    // its data does not cover, is refused before anything is allocated.
    const long long pixelCount = static_cast<long long>(width) * height;
    if (pixelCount <= 0 || pixelCount > MaxPixels)
        return TgaRefused;
    PixelCounter covered(static_cast<int>(pixelCount));
    if (!DecodePixels(type, p, end, bytes, covered) || !image->Allocate(width, height))
        return TgaRefused;

    PixelWriter out(image);
    DecodePixels(type, p, end, bytes, out);
    return 0;
}
