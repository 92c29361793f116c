#pragma once

#include "ForwardingDevice.h"

#include <vector>

// The program's device, with a loss on cue: after Lose, the cooperative
// level reads D3DERR_DEVICELOST for a number of tests, then
// D3DERR_DEVICENOTRESET until a reset gets through; the first resets can be
// refused before one goes on to the real device. Every texture, buffer and
// surface made through it is counted (ResourceTally), and the back buffer
// can be read at a Present.
class LossyDevice : public ForwardingDevice
{
public:
    explicit LossyDevice(IDirect3DDevice9* real);
    ~LossyDevice() override;

    // MGraphics's wrap hook: the program's device becomes a LossyDevice.
    static IDirect3DDevice9* Wrap(IDirect3DDevice9* made);
    // The one the program uses, while it lives.
    static LossyDevice* Current() { return current; }

    // lostTests cooperative-level tests read "lost", then "not reset";
    // refusedResets resets fail before the real device is reset.
    void Lose(int lostTests, int refusedResets);
    // The same, starting with the next Present, which fails as lost.
    void LoseAtPresent(int lostTests, int refusedResets);
    // Every reset fails from now on (a device that never comes back).
    void RefuseEveryReset() { refuseAll = true; }
    bool IsLost() const { return lost; }

    int ResetCalls() const { return resetCalls; }
    int ResetsPassed() const { return resetsPassed; }
    // Default-pool buffers still bound to the device at the last reset
    // tried: the device's hold keeps them alive into the reset, whatever
    // the program released.
    int BoundAtLastReset() const { return boundAtReset; }
    int Presents() const { return presents; }

    // The next Present first copies the back buffer (colour only, 0x00RRGGBB).
    void CaptureNextPresent() { captureNext = true; }
    bool HasCapture() const { return !captured.empty(); }
    const std::vector<DWORD>& Captured() const { return captured; }
    UINT CapturedWidth() const { return capturedWidth; }
    UINT CapturedHeight() const { return capturedHeight; }
    void ForgetCapture() { captured.clear(); }

    HRESULT STDMETHODCALLTYPE TestCooperativeLevel() override;
    HRESULT STDMETHODCALLTYPE Reset(D3DPRESENT_PARAMETERS* parameters) override;
    HRESULT STDMETHODCALLTYPE Present(const RECT* src_rect, const RECT* dst_rect, HWND dst_window_override,
                                      const RGNDATA* dirty_region) override;
    HRESULT STDMETHODCALLTYPE CreateTexture(UINT Width, UINT Height, UINT Levels, DWORD Usage, D3DFORMAT Format,
                                            D3DPOOL Pool, IDirect3DTexture9** ppTexture,
                                            HANDLE* pSharedHandle) override;
    HRESULT STDMETHODCALLTYPE CreateVertexBuffer(UINT Length, DWORD Usage, DWORD FVF, D3DPOOL Pool,
                                                 IDirect3DVertexBuffer9** ppVertexBuffer,
                                                 HANDLE* pSharedHandle) override;
    HRESULT STDMETHODCALLTYPE CreateIndexBuffer(UINT Length, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool,
                                                IDirect3DIndexBuffer9** ppIndexBuffer, HANDLE* pSharedHandle) override;
    HRESULT STDMETHODCALLTYPE CreateOffscreenPlainSurface(UINT Width, UINT Height, D3DFORMAT Format, D3DPOOL Pool,
                                                          IDirect3DSurface9** ppSurface,
                                                          HANDLE* pSharedHandle) override;
    HRESULT STDMETHODCALLTYPE CreateRenderTarget(UINT Width, UINT Height, D3DFORMAT Format,
                                                 D3DMULTISAMPLE_TYPE MultiSample, DWORD MultisampleQuality,
                                                 WINBOOL Lockable, IDirect3DSurface9** ppSurface,
                                                 HANDLE* pSharedHandle) override;

private:
    void CaptureBackBuffer();
    int DefaultPoolBound();
    // Copies the back buffer to system memory and reads it (into out when given).
    void ReadBackBuffer(std::vector<DWORD>* out);

    static LossyDevice* current;
    bool lost = false;
    bool loseAtPresent = false;
    bool refuseAll = false;
    int lostTestsLeft = 0;
    int refusalsLeft = 0;
    int pendingLostTests = 0;
    int pendingRefusals = 0;
    int resetCalls = 0;
    int resetsPassed = 0;
    int boundAtReset = 0;
    int presents = 0;
    bool captureNext = false;
    std::vector<DWORD> captured;
    UINT capturedWidth = 0;
    UINT capturedHeight = 0;
};
