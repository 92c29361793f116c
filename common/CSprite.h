#pragma once

// One image from the asset file. So far only the metrics and the pixel test
// that scenes and actors ask for; the device texture or surface, loading and
// drawing come with the image loader.
class CSprite
{
public:
    CSprite() { Clear(); }

    void Clear()
    {
        asTexture = 1;
        originX = originY = 0;
        width = height = 0;
    }

    // 1 when the pixel (x, y), mirrored as asked, is transparent. An image
    // without texture pixels reports opaque (0).
    int IsTransparentAt(int px, int py, int mirrorY, int mirrorX) const;

    int asTexture;
    int originX;
    int originY;
    int width;
    int height;
};
