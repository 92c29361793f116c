#pragma once

// What the scene frame needs of the display device: the frame and sprite
// batch brackets and the back buffer's size. The default goes to MGraphics;
// tests may install their own to fail a frame or record its brackets.
class CFrameDevice
{
public:
    virtual ~CFrameDevice() {}

    // 0 on success, else the device's error code.
    virtual int BeginFrame() = 0;
    virtual int BeginSprites() = 0;
    virtual int EndSprites() = 0;
    virtual int EndFrame() = 0;
    virtual int GetBackBufferWidth() = 0;
    virtual int GetBackBufferHeight() = 0;
    // Nonzero when the device is lost or waits for its reset, which only
    // a frame's BeginFrame carries out.
    virtual int IsLost() { return 0; }

    // The device in use.
    static CFrameDevice* Get();
    // device null goes back to the default.
    static void Install(CFrameDevice* device);
};
