/*
 * Builds a window, the Direct3D interface and a device in that order, and hands drawn pixels back
 * in one fixed layout whatever the display format. Open must succeed before Reset or ReadBack,
 * which use the device pointer without a check. Open and ReadBack report trouble by returning
 * false and leaving a short reason in sFailure. The presentation parameters are kept from Open so
 * that Reset can reuse them, and the destructor releases everything through Close.
 */
#pragma once

// A small windowed Direct3D 9 device for the font tests: a hidden window, a
// back buffer of a given size with a depth buffer, a read-back of the back
// buffer as X8R8G8B8 pixels and a reset with the same parameters.
#include <windows.h>
#include <d3d9.h>

#include <string>
#include <vector>

class FontTestDevice
{
public:
    FontTestDevice() = default;
    FontTestDevice(const FontTestDevice&) = delete;
    FontTestDevice& operator=(const FontTestDevice&) = delete;
    ~FontTestDevice() { Close(); }

    // A failure part way leaves the objects made so far in the members, where Close finds and
    // releases them.
    bool Open(int width, int height)
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "KestrovaFontTestWindow";
        // The result is not checked: when an earlier Open in the same process registered the
        // class, this call fails but the name still works for CreateWindowA.
        RegisterClassA(&wc);
        hWnd = CreateWindowA(wc.lpszClassName, "fonts", WS_OVERLAPPEDWINDOW, 0, 0, width + 16, height + 40, nullptr,
                             nullptr, wc.hInstance, nullptr);
        if (!hWnd)
            return Fail("no window");
        pD3D = Direct3DCreate9(D3D_SDK_VERSION);
        if (!pD3D)
            return Fail("no Direct3D");
        D3DDISPLAYMODE mode;
        if (FAILED(pD3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode)))
            return Fail("no display mode");
        params = D3DPRESENT_PARAMETERS();
        params.BackBufferWidth = width;
        params.BackBufferHeight = height;
        // The back buffer takes the desktop's format, so it can be 16 or 32 bits deep; Convert
        // evens out the difference.
        params.BackBufferFormat = mode.Format;
        params.BackBufferCount = 1;
        params.SwapEffect = D3DSWAPEFFECT_DISCARD;
        params.hDeviceWindow = hWnd;
        params.Windowed = TRUE;
        params.EnableAutoDepthStencil = TRUE;
        params.AutoDepthStencilFormat = D3DFMT_D24S8;
        // With this flag the depth contents do not outlast a present, so each frame has to clear
        // depth before relying on it.
        params.Flags = D3DPRESENTFLAG_DISCARD_DEPTHSTENCIL;
        pDevice = nullptr;
        const HRESULT hr = pD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, hWnd,
                                              D3DCREATE_SOFTWARE_VERTEXPROCESSING, &params, &pDevice);
        if (FAILED(hr) || !pDevice)
        {
            pDevice = nullptr;
            return Fail("no device");
        }
        iWidth = width;
        iHeight = height;
        return true;
    }

    // The device goes before the interface that made it, and the window last because the device
    // presents into it. Clearing the pointers lets the destructor call this again after an
    // explicit Close.
    void Close()
    {
        if (pDevice)
            pDevice->Release();
        if (pD3D)
            pD3D->Release();
        if (hWnd)
            DestroyWindow(hWnd);
        pDevice = nullptr;
        pD3D = nullptr;
        hWnd = nullptr;
    }

    // Direct3D refuses the reset while default-pool resources are alive, so callers release theirs
    // first.
    HRESULT Reset() { return pDevice->Reset(&params); }

    // The back buffer's pixels, row by row, as X8R8G8B8.
    bool ReadBack(std::vector<D3DCOLOR>* out)
    {
        IDirect3DSurface9* target = nullptr;
        IDirect3DSurface9* copy = nullptr;
        bool ok = false;
        D3DSURFACE_DESC desc;
        // The render target is copied to a system-memory surface because it is not created
        // lockable. GetRenderTargetData needs the same size and format on both sides, hence the
        // values from desc. The chain stops at the first failure, so no later step uses a surface
        // that was not made.
        if (SUCCEEDED(pDevice->GetRenderTarget(0, &target)) && target && SUCCEEDED(target->GetDesc(&desc)) &&
            SUCCEEDED(pDevice->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format, D3DPOOL_SYSTEMMEM,
                                                           &copy, nullptr)) &&
            copy && SUCCEEDED(pDevice->GetRenderTargetData(target, copy)))
        {
            D3DLOCKED_RECT locked;
            if (SUCCEEDED(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY)))
            {
                ok = Convert(desc, locked, out);
                copy->UnlockRect();
            }
        }
        if (!ok)
            sFailure = "back buffer not read";
        // GetRenderTarget added a reference; keeping it would make a later Reset fail.
        if (copy)
            copy->Release();
        if (target)
            target->Release();
        return ok;
    }

    IDirect3DDevice9* Get() const { return pDevice; }
    int Width() const { return iWidth; }
    int Height() const { return iHeight; }
    const std::string& Failure() const { return sFailure; }

private:
    bool Fail(const char* why)
    {
        sFailure = why;
        return false;
    }

    // Fills out with Width * Height pixels, the top byte cleared so that alpha plays no part in
    // comparisons. A format other than the three handled returns false.
    static bool Convert(const D3DSURFACE_DESC& desc, const D3DLOCKED_RECT& locked, std::vector<D3DCOLOR>* out)
    {
        out->assign(static_cast<size_t>(desc.Width) * desc.Height, 0);
        for (UINT y = 0; y < desc.Height; ++y)
        {
            // Rows are Pitch bytes apart, which can be more than the pixels of a row take up.
            const BYTE* row = static_cast<const BYTE*>(locked.pBits) + static_cast<size_t>(y) * locked.Pitch;
            for (UINT x = 0; x < desc.Width; ++x)
            {
                D3DCOLOR c;
                if (desc.Format == D3DFMT_X8R8G8B8 || desc.Format == D3DFMT_A8R8G8B8)
                {
                    c = reinterpret_cast<const DWORD*>(row)[x];
                }
                else if (desc.Format == D3DFMT_R5G6B5)
                {
                    const WORD p = reinterpret_cast<const WORD*>(row)[x];
                    // Each channel is stretched to 0..255 with integer division: a red of 31 gives
                    // 255, and 16 gives 16 * 255 / 31 = 131.
                    c = D3DCOLOR_XRGB(((p >> 11) & 31) * 255 / 31, ((p >> 5) & 63) * 255 / 63, (p & 31) * 255 / 31);
                }
                else
                {
                    return false;
                }
                (*out)[static_cast<size_t>(y) * desc.Width + x] = c & 0xFFFFFF;
            }
        }
        return true;
    }

    HWND hWnd = nullptr;
    IDirect3D9* pD3D = nullptr;
    IDirect3DDevice9* pDevice = nullptr;
    D3DPRESENT_PARAMETERS params = {};
    int iWidth = 0;
    int iHeight = 0;
    std::string sFailure;
};
