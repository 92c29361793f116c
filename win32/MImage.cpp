/*
 * Keeps one heap block of 32-bit pixels per picture. Allocate frees the old block before making a
 * new one, CopyFrom builds on Allocate, and the destructor frees what is left.
 */
#include "MImage.h"

#include <cstring>
#include <new>

MImage::MImage()
    : width(0), height(0), originX(0), originY(0), bitsPerPixel(0), hasAlpha(0), runLength(0),
      bottomUp(0), descriptor(0), pixels(nullptr)
{
}

MImage::~MImage() { Free(); }

void MImage::Free()
{
    delete[] pixels;
    pixels = nullptr;
}

int MImage::Allocate(int w, int h)
{
    Free();
    width = w;
    height = h;
    // Widened before multiplying, so the product is not formed in int.
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    pixels = new (std::nothrow) uint32_t[count ? count : 1];
    return pixels != nullptr;
}

int MImage::CopyFrom(const MImage& other)
{
    // Allocate would free the very pixels that are about to be copied.
    if (&other == this)
        return pixels != nullptr;
    if (!other.pixels || !Allocate(other.width, other.height))
    {
        Free();
        return 0;
    }
    memcpy(pixels, other.pixels, static_cast<size_t>(width) * height * sizeof(uint32_t));
    originX = other.originX;
    originY = other.originY;
    bitsPerPixel = other.bitsPerPixel;
    hasAlpha = other.hasAlpha;
    runLength = other.runLength;
    bottomUp = other.bottomUp;
    descriptor = other.descriptor;
    return 1;
}
