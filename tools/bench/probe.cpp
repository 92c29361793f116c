// The floor any Direct3D 9 program pays: a bare window of Kestrova's client
// size with a HAL device like the program's, one cleared frame presented,
// then nothing but waiting for messages. With the argument "frames" it
// presents a cleared frame every refresh period instead, paced as the
// program paces its frames: the floor of a program that draws nothing.
// With "direct3d-first" it makes its Direct3D object and asks it what
// Kestrova's windowed checks ask before it makes the window: the floor of a
// program that must check the adapter before it has a window.
// With "sprite" as well, each of those frames also draws one opaque textured
// sprite over the whole client area through the D3DX sprite interface, with
// the program's frame states: the floor of drawing a full frame at all.
// "point" samples that sprite with point filtering, "nodepth" turns the depth
// test off for it and "opaque" its blending and alpha test (what each costs
// the software renderer). With "copy" instead of "sprite", the frame copies
// a picture on the device, in the back buffer's format, into the back buffer
// (StretchRect) instead.
// It prints the display mode's refresh rate and ends on Esc or its close box.
#include "FramePacing.h"

#include <d3d9.h>
#include <d3dx9.h>
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace
{
const int clientWidth = 794;
const int clientHeight = 575;
// A colour the benchmark's watcher looks for.
const D3DCOLOR clearColour = D3DCOLOR_XRGB(0x20, 0xA0, 0x60);
// The program's pictures live in power-of-two textures.
const int spriteTextureSize = 1024;

// An opaque texture of the probe's colour (the watcher looks for it) with a
// faint pattern, so that filtering has work to do.
IDirect3DTexture9* MakeSpriteTexture(IDirect3DDevice9* device)
{
    IDirect3DTexture9* texture = nullptr;
    if (FAILED(device->CreateTexture(spriteTextureSize, spriteTextureSize, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                                     &texture, nullptr)))
        return nullptr;
    D3DLOCKED_RECT locked;
    if (FAILED(texture->LockRect(0, &locked, nullptr, 0)))
    {
        texture->Release();
        return nullptr;
    }
    for (int y = 0; y < spriteTextureSize; ++y)
    {
        DWORD* row = reinterpret_cast<DWORD*>(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch);
        for (int x = 0; x < spriteTextureSize; ++x)
            row[x] = clearColour + D3DCOLOR_XRGB(x & 0xF, y & 0xF, (x ^ y) & 0xF);
    }
    texture->UnlockRect(0);
    return texture;
}

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE)
            DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    const bool everyPeriod = commandLine && std::strstr(commandLine, "frames");
    const bool direct3DFirst = commandLine && std::strstr(commandLine, "direct3d-first");
    IDirect3D9* d3d = nullptr;
    D3DDISPLAYMODE mode;
    if (direct3DFirst)
    {
        d3d = Direct3DCreate9(D3D_SDK_VERSION);
        if (!d3d || FAILED(d3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode)) ||
            FAILED(d3d->CheckDeviceType(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, mode.Format, mode.Format, TRUE)))
            return 2;
    }
    const bool drawSprite = everyPeriod && std::strstr(commandLine, "sprite");
    const bool pointFilter = std::strstr(commandLine, "point") != nullptr;
    const bool depthTest = std::strstr(commandLine, "nodepth") == nullptr;
    const bool opaque = std::strstr(commandLine, "opaque") != nullptr;
    const bool noMip = std::strstr(commandLine, "nomip") != nullptr;
    const bool copyPicture = everyPeriod && std::strstr(commandLine, "copy");
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = ProbeProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = "KestrovaProbe";
    if (!RegisterClassA(&windowClass))
        return 1;
    const DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE;
    RECT frame = {0, 0, clientWidth, clientHeight};
    AdjustWindowRect(&frame, style, FALSE);
    HWND window = CreateWindowA("KestrovaProbe", "KestrovaProbe", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
                                nullptr);
    if (!window)
        return 1;

    if (!d3d)
        d3d = Direct3DCreate9(D3D_SDK_VERSION);
    if (!d3d || FAILED(d3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode)))
        return 2;
    std::printf("refresh %u\n", mode.RefreshRate);
    std::fflush(stdout);

    D3DPRESENT_PARAMETERS parameters = {};
    parameters.BackBufferCount = 1;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.EnableAutoDepthStencil = TRUE;
    parameters.AutoDepthStencilFormat = D3DFMT_D24S8;
    parameters.Flags = D3DPRESENTFLAG_DISCARD_DEPTHSTENCIL;
    parameters.BackBufferFormat = mode.Format;
    parameters.Windowed = TRUE;
    parameters.hDeviceWindow = window;
    IDirect3DDevice9* device = nullptr;
    if (FAILED(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                 &parameters, &device)))
        return 3;
    ID3DXSprite* sprite = nullptr;
    IDirect3DTexture9* texture = nullptr;
    if (drawSprite && (FAILED(D3DXCreateSprite(device, &sprite)) || !(texture = MakeSpriteTexture(device))))
        return 4;
    IDirect3DSurface9* picture = nullptr;
    IDirect3DSurface9* backBuffer = nullptr;
    if (copyPicture)
    {
        IDirect3DSurface9* level = nullptr;
        if (!(texture = MakeSpriteTexture(device)) || FAILED(texture->GetSurfaceLevel(0, &level)) ||
            FAILED(device->CreateOffscreenPlainSurface(clientWidth, clientHeight, mode.Format, D3DPOOL_DEFAULT,
                                                       &picture, nullptr)) ||
            FAILED(D3DXLoadSurfaceFromSurface(picture, nullptr, nullptr, level, nullptr, nullptr, D3DX_FILTER_NONE,
                                              0)) ||
            FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer)))
            return 4;
        level->Release();
    }
    const auto present = [=]() {
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, clearColour, 1.0f, 0);
        device->BeginScene();
        if (sprite)
        {
            device->SetRenderState(D3DRS_ZENABLE, depthTest ? D3DZB_TRUE : D3DZB_FALSE);
            device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
            device->SetRenderState(D3DRS_ZWRITEENABLE, depthTest ? TRUE : FALSE);
            sprite->Begin(D3DXSPRITE_ALPHABLEND);
            const D3DTEXTUREFILTERTYPE filter = pointFilter ? D3DTEXF_POINT : D3DTEXF_LINEAR;
            device->SetSamplerState(0, D3DSAMP_MINFILTER, filter);
            device->SetSamplerState(0, D3DSAMP_MAGFILTER, filter);
            if (noMip)
                device->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
            if (opaque)
            {
                device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
                device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
            }
            const RECT area = {0, 0, clientWidth, clientHeight};
            const D3DXVECTOR3 position(0.0f, 0.0f, 0.5f);
            sprite->Draw(texture, &area, nullptr, &position, 0xFFFFFFFF);
            sprite->End();
        }
        if (picture)
            device->StretchRect(picture, nullptr, backBuffer, nullptr, D3DTEXF_NONE);
        device->EndScene();
        device->Present(nullptr, nullptr, nullptr, nullptr);
    };
    present();

    LARGE_INTEGER counter;
    QueryPerformanceFrequency(&counter);
    const unsigned long long frequency = static_cast<unsigned long long>(counter.QuadPart);
    const unsigned long long period = FramePeriod(mode.RefreshRate, frequency);
    QueryPerformanceCounter(&counter);
    unsigned long long frameEnd = static_cast<unsigned long long>(counter.QuadPart);
    MSG message = {};
    while (message.message != WM_QUIT)
    {
        const BOOL taken = everyPeriod ? PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)
                                       : GetMessageA(&message, nullptr, 0, 0) > 0;
        if (taken)
        {
            TranslateMessage(&message);
            DispatchMessageA(&message);
            continue;
        }
        if (!everyPeriod)
            break;
        QueryPerformanceCounter(&counter);
        const unsigned long long start = static_cast<unsigned long long>(counter.QuadPart);
        if (const unsigned long long wait = FrameWait(period, frameEnd, start))
        {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, WaitMilliseconds(wait, frequency), QS_ALLINPUT);
            continue;
        }
        frameEnd = FrameEnd(period, frameEnd, start);
        present();
    }
    if (backBuffer)
        backBuffer->Release();
    if (picture)
        picture->Release();
    if (texture)
        texture->Release();
    if (sprite)
        sprite->Release();
    device->Release();
    d3d->Release();
    return 0;
}
