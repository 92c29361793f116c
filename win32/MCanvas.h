#pragma once

class BFile;
class MImage;

// A decoded picture on its way to the device: the image (until it is built
// and freed), its size and origin. MTexture and MSurface make the device
// objects.
class MCanvas
{
public:
    MCanvas();
    // Decodes the TGA at the file position. A refused picture leaves the
    // canvas without an image and its result at 28.
    explicit MCanvas(BFile* file);
    virtual ~MCanvas();
    MCanvas(const MCanvas&) = delete;
    MCanvas& operator=(const MCanvas&) = delete;

    virtual int LoadFromFile(const wchar_t* path, int width, int height) = 0;
    virtual int SetImage(const MImage* source, int width, int height) = 0;
    virtual int Build(int width, int height) = 0;
    virtual int GetWidth();
    virtual int GetHeight();
    virtual int GetOriginX();
    virtual int GetOriginY();
    virtual void UpdateSize() = 0;
    virtual void UpdateOrigin();

    // SetImage with the canvas's own image, which is deleted afterwards.
    int BuildAndFreeImage(int width, int height);
    // Copies source into the canvas's image (made if there is none).
    int CopyImage(const MImage* source);
    const MImage* GetImage() const { return image; }
    // How making the canvas went: 0, the decoder's code, or the device's.
    int GetResult() const { return result; }

protected:
    MImage* image;
    int alpha;
    int height;
    int width;
    short originX;
    short originY;
    int result;
};
