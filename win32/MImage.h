#pragma once

#include <cstdint>

// A decoded picture: 32-bit pixels 0xRRGGBBAA, row by row, top row first.
class MImage
{
public:
    MImage();
    ~MImage();
    MImage(const MImage&) = delete;
    MImage& operator=(const MImage&) = delete;

    // Makes room for width x height pixels (old pixels are freed); 0 if the
    // allocation failed, which leaves the image without pixels.
    int Allocate(int w, int h);
    void Free();
    // Copies size, header fields and pixels; 0 (and no pixels) if the other
    // image has none or the allocation failed.
    int CopyFrom(const MImage& other);
    uint32_t Pixel(int x, int y) const { return pixels[y * width + x]; }

    int width;
    int height;
    short originX;
    short originY;
    unsigned char bitsPerPixel;
    unsigned char hasAlpha;
    unsigned char runLength;
    unsigned char bottomUp;
    unsigned char descriptor;
    uint32_t* pixels;
};
