/*
 * Holds one MImage, decoded from a TGA in a file or copied from another image, until
 * BuildAndFreeImage passes it to SetImage and deletes it. The file constructor leaves its outcome
 * in result.
 */
#include "MCanvas.h"

#include "BFile.h"
#include "MImage.h"
#include "MResult.h"
#include "TgaDecoder.h"

#include <memory>
#include <new>

MCanvas::MCanvas() : image(nullptr), alpha(0), height(0), width(0), originX(0), originY(0), result(0) {}

MCanvas::MCanvas(BFile* file) : MCanvas()
{
    // The picture is the rest of the chunk the file stands in.
    result = MResultTgaUnsupported;
    // Without a file or bytes left, result stays at the unsupported code.
    const int size = file ? file->BytesLeft() : 0;
    if (size <= 0)
        return;
    std::unique_ptr<unsigned char[]> bytes(new (std::nothrow) unsigned char[size]);
    if (!bytes)
        return;
    file->Read(bytes.get(), size);
    image = new (std::nothrow) MImage();
    if (!image)
        return;
    result = DecodeTga(bytes.get(), size, image);
    if (result != 0)
    {
        // A half-decoded picture is dropped, so after this constructor a non-null image is a
        // decoded one.
        delete image;
        image = nullptr;
    }
}

MCanvas::~MCanvas() { delete image; }

int MCanvas::GetWidth() { return width; }
int MCanvas::GetHeight() { return height; }
int MCanvas::GetOriginX() { return originX; }
int MCanvas::GetOriginY() { return originY; }

void MCanvas::UpdateOrigin()
{
    // Without an image the former origin stays, so call this before BuildAndFreeImage.
    if (image)
    {
        originX = image->originX;
        originY = image->originY;
    }
}

int MCanvas::BuildAndFreeImage(int w, int h)
{
    const int built = SetImage(image, w, h);
    delete image;
    image = nullptr;
    return built;
}

int MCanvas::CopyImage(const MImage* source)
{
    if (!source || !source->pixels)
        return MResultNoImage;
    if (source == image)
        return 0;
    if (!image)
        image = new (std::nothrow) MImage();
    if (!image || !image->CopyFrom(*source))
    {
        // A failed copy also loses the image held before.
        delete image;
        image = nullptr;
        return MResultNoImage;
    }
    return 0;
}
