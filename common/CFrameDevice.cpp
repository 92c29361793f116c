#include "CFrameDevice.h"

namespace
{
// Until the Direct3D device is wired in: no device, so no frame.
class NoDevice : public CFrameDevice
{
public:
    int BeginFrame() override { return 14; }
    int BeginSprites() override { return 20; }
    int EndSprites() override { return 21; }
    int EndFrame() override { return 21; }
    int GetBackBufferWidth() override { return 0; }
    int GetBackBufferHeight() override { return 0; }
};

NoDevice defaultDevice;
CFrameDevice* current = &defaultDevice;
} // namespace

CFrameDevice* CFrameDevice::Get()
{
    return current;
}

void CFrameDevice::Install(CFrameDevice* device)
{
    current = device ? device : &defaultDevice;
}
