#include "CFrameDevice.h"

#include "MGraphics.h"
#include "MResult.h"

namespace
{
// Asks the one MGraphics, or answers `none` when there is none.
template <typename Op>
int OnGraphics(Op op, int none)
{
    MGraphics* g = MGraphics::Instance();
    return g ? (g->*op)() : none;
}

// The Direct3D device; without one there is no frame and no back buffer.
class GraphicsDevice : public CFrameDevice
{
public:
    int BeginFrame() override { return OnGraphics(&MGraphics::BeginFrame, MResultNoDevice); }
    int BeginSprites() override { return OnGraphics(&MGraphics::BeginSprites, MResultBegin); }
    int EndSprites() override { return OnGraphics(&MGraphics::EndSprites, MResultEnd); }
    int EndFrame() override { return OnGraphics(&MGraphics::EndFrame, MResultEnd); }
    int GetBackBufferWidth() override { return OnGraphics(&MGraphics::GetBackBufferWidth, 0); }
    int GetBackBufferHeight() override { return OnGraphics(&MGraphics::GetBackBufferHeight, 0); }
    int IsLost() override { return OnGraphics(&MGraphics::IsDeviceLost, 0); }
};

GraphicsDevice defaultDevice;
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
