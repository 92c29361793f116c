#pragma once

class MImage;

// Decodes one TGA picture (true colour, uncompressed or run-length, 24 or 32
// bits per pixel) held in size bytes at data into image. Returns 0, or 28 when
// the type or depth is not supported, the picture has no pixels or the data
// ends before the picture does; a refused picture leaves the image without
// pixels, and nothing is allocated for a picture the data does not cover.
int DecodeTga(const unsigned char* data, int size, MImage* image);
