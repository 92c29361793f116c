/*
 * Passes a program's Direct3D calls to the real device, but can answer the cooperative-level test,
 * Reset and Present itself to play out a device loss. Lose or LoseAtPresent sets the counters,
 * TestCooperativeLevel counts down the lost answers, and Reset uses up the refusals until a real
 * reset succeeds and ends the loss. The creation methods let the real device make the resource
 * first and then hand it to ResourceTally. The class's own queries and readbacks go straight to
 * real, so they stay out of the tally.
 */
#include "LossyDevice.h"

#include "ResourceTally.h"

#include <cstring>

LossyDevice* LossyDevice::current = nullptr;

LossyDevice::LossyDevice(IDirect3DDevice9* device) : ForwardingDevice(device)
{
    current = this;
}

LossyDevice::~LossyDevice()
{
    // With two devices alive, destroying the older one must not clear the pointer to the newer.
    if (current == this)
        current = nullptr;
}

IDirect3DDevice9* LossyDevice::Wrap(IDirect3DDevice9* made)
{
    return made ? new LossyDevice(made) : nullptr;
}

void LossyDevice::Lose(int lostTests, int refusedResets)
{
    // Both counters are overwritten, not added to, so a second call restarts the loss. Lose(2, 1)
    // gives two tests that read lost, then not reset; the first Reset is refused and the second
    // reaches the real device.
    lost = true;
    lostTestsLeft = lostTests;
    refusalsLeft = refusedResets;
}

void LossyDevice::LoseAtPresent(int lostTests, int refusedResets)
{
    loseAtPresent = true;
    pendingLostTests = lostTests;
    pendingRefusals = refusedResets;
}

HRESULT STDMETHODCALLTYPE LossyDevice::TestCooperativeLevel()
{
    if (!lost)
        return real->TestCooperativeLevel();
    // Reset does not look at this counter, so a reset that gets through ends the loss even with
    // lost answers left.
    if (lostTestsLeft > 0)
    {
        --lostTestsLeft;
        return D3DERR_DEVICELOST;
    }
    return D3DERR_DEVICENOTRESET;
}

HRESULT STDMETHODCALLTYPE LossyDevice::Reset(D3DPRESENT_PARAMETERS* parameters)
{
    ++resetCalls;
    // Taken before the refusal check and the real reset, so refused tries record it too and a
    // successful reset has not yet cleared the bindings.
    boundAtReset = DefaultPoolBound();
    if (refuseAll || refusalsLeft > 0)
    {
        if (refusalsLeft > 0)
            --refusalsLeft;
        return D3DERR_INVALIDCALL;
    }
    const HRESULT result = real->Reset(parameters);
    if (SUCCEEDED(result))
    {
        lost = false;
        ++resetsPassed;
    }
    return result;
}

HRESULT STDMETHODCALLTYPE LossyDevice::Present(const RECT* src_rect, const RECT* dst_rect, HWND dst_window_override,
                                               const RGNDATA* dirty_region)
{
    // Tested before the pending loss and the capture, so both requests wait until a Present
    // arrives on a device that is not lost.
    if (lost)
        return D3DERR_DEVICELOST;
    if (loseAtPresent)
    {
        loseAtPresent = false;
        Lose(pendingLostTests, pendingRefusals);
        return D3DERR_DEVICELOST;
    }
    if (captureNext)
    {
        // The copy has to come before the real Present, after which a discard swap chain no longer
        // defines the back buffer's contents.
        captureNext = false;
        CaptureBackBuffer();
    }
    ++presents;
    return real->Present(src_rect, dst_rect, dst_window_override, dirty_region);
}

int LossyDevice::DefaultPoolBound()
{
    int bound = 0;
    for (UINT stream = 0; stream < 8; ++stream)
    {
        // GetStreamSource adds a reference to the buffer it returns, so each one found is released
        // below. A buffer bound to two streams counts twice.
        IDirect3DVertexBuffer9* buffer = nullptr;
        UINT offset = 0, stride = 0;
        if (FAILED(real->GetStreamSource(stream, &buffer, &offset, &stride)) || !buffer)
            continue;
        D3DVERTEXBUFFER_DESC desc;
        if (SUCCEEDED(buffer->GetDesc(&desc)) && desc.Pool == D3DPOOL_DEFAULT)
            ++bound;
        buffer->Release();
    }
    IDirect3DIndexBuffer9* indices = nullptr;
    if (SUCCEEDED(real->GetIndices(&indices)) && indices)
    {
        D3DINDEXBUFFER_DESC desc;
        if (SUCCEEDED(indices->GetDesc(&desc)) && desc.Pool == D3DPOOL_DEFAULT)
            ++bound;
        indices->Release();
    }
    return bound;
}

void LossyDevice::CaptureBackBuffer()
{
    // Cleared first because a failed read leaves the vector untouched; HasCapture then answers
    // false instead of offering an older picture.
    captured.clear();
    ReadBackBuffer(&captured);
}

void LossyDevice::ReadBackBuffer(std::vector<DWORD>* out)
{
    IDirect3DSurface9* backBuffer = nullptr;
    if (FAILED(real->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer)) || !backBuffer)
        return;
    D3DSURFACE_DESC desc;
    IDirect3DSurface9* copy = nullptr;
    // GetRenderTargetData needs a system-memory surface of the same size and format. It is made
    // through real, so the temporary copy never enters ResourceTally.
    if (SUCCEEDED(backBuffer->GetDesc(&desc)) &&
        SUCCEEDED(real->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format, D3DPOOL_SYSTEMMEM, &copy,
                                                    nullptr)) &&
        SUCCEEDED(real->GetRenderTargetData(backBuffer, copy)))
    {
        D3DLOCKED_RECT locked;
        if (SUCCEEDED(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY)))
        {
            capturedWidth = desc.Width;
            capturedHeight = desc.Height;
            if (out)
                out->resize(static_cast<size_t>(desc.Width) * desc.Height);
            for (UINT y = 0; out && y < desc.Height; ++y)
            {
                // Pitch is the distance in bytes between rows and can exceed Width * 4, so each
                // row is located by it. The pixels are read as 32-bit values.
                const DWORD* row = reinterpret_cast<const DWORD*>(static_cast<const BYTE*>(locked.pBits) +
                                                                  static_cast<size_t>(y) * locked.Pitch);
                // The mask drops the top byte: 0xFF102030 is stored as 0x00102030.
                for (UINT x = 0; x < desc.Width; ++x)
                    (*out)[static_cast<size_t>(y) * desc.Width + x] = row[x] & 0x00FFFFFF;
            }
            copy->UnlockRect();
        }
    }
    if (copy)
        copy->Release();
    backBuffer->Release();
}

HRESULT STDMETHODCALLTYPE LossyDevice::CreateTexture(UINT Width, UINT Height, UINT Levels, DWORD Usage,
                                                     D3DFORMAT Format, D3DPOOL Pool, IDirect3DTexture9** ppTexture,
                                                     HANDLE* pSharedHandle)
{
    const HRESULT result = real->CreateTexture(Width, Height, Levels, Usage, Format, Pool, ppTexture, pSharedHandle);
    if (SUCCEEDED(result) && ppTexture)
        ResourceTally::Track(*ppTexture, ResourceTally::Texture, Pool);
    return result;
}

HRESULT STDMETHODCALLTYPE LossyDevice::CreateVertexBuffer(UINT Length, DWORD Usage, DWORD FVF, D3DPOOL Pool,
                                                          IDirect3DVertexBuffer9** ppVertexBuffer,
                                                          HANDLE* pSharedHandle)
{
    const HRESULT result = real->CreateVertexBuffer(Length, Usage, FVF, Pool, ppVertexBuffer, pSharedHandle);
    if (SUCCEEDED(result) && ppVertexBuffer)
        ResourceTally::Track(*ppVertexBuffer, ResourceTally::VertexBuffer, Pool);
    return result;
}

HRESULT STDMETHODCALLTYPE LossyDevice::CreateIndexBuffer(UINT Length, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool,
                                                         IDirect3DIndexBuffer9** ppIndexBuffer, HANDLE* pSharedHandle)
{
    const HRESULT result = real->CreateIndexBuffer(Length, Usage, Format, Pool, ppIndexBuffer, pSharedHandle);
    if (SUCCEEDED(result) && ppIndexBuffer)
        ResourceTally::Track(*ppIndexBuffer, ResourceTally::IndexBuffer, Pool);
    return result;
}

HRESULT STDMETHODCALLTYPE LossyDevice::CreateOffscreenPlainSurface(UINT Width, UINT Height, D3DFORMAT Format,
                                                                   D3DPOOL Pool, IDirect3DSurface9** ppSurface,
                                                                   HANDLE* pSharedHandle)
{
    const HRESULT result = real->CreateOffscreenPlainSurface(Width, Height, Format, Pool, ppSurface, pSharedHandle);
    if (SUCCEEDED(result) && ppSurface)
        ResourceTally::Track(*ppSurface, ResourceTally::Surface, Pool);
    return result;
}

HRESULT STDMETHODCALLTYPE LossyDevice::CreateRenderTarget(UINT Width, UINT Height, D3DFORMAT Format,
                                                          D3DMULTISAMPLE_TYPE MultiSample, DWORD MultisampleQuality,
                                                          WINBOOL Lockable, IDirect3DSurface9** ppSurface,
                                                          HANDLE* pSharedHandle)
{
    const HRESULT result = real->CreateRenderTarget(Width, Height, Format, MultiSample, MultisampleQuality, Lockable,
                                                    ppSurface, pSharedHandle);
    // A render target takes no pool argument; Direct3D 9 places it in the default pool.
    if (SUCCEEDED(result) && ppSurface)
        ResourceTally::Track(*ppSurface, ResourceTally::Surface, D3DPOOL_DEFAULT);
    return result;
}
