/*
 * Owns the Direct3D 9 object, the one device and its sprite interface, and carries a frame from
 * clear to present. Get or Create makes the single instance, CreateDevice builds the device and
 * what depends on it, and a frame then runs BeginFrame, BeginSprites, the drawing, EndSprites and
 * EndFrame. When BeginSprites or EndSprites fails it has already ended the scene, so EndFrame must
 * not follow. BeginFrame also resets a lost device, using the present parameters kept from
 * CreateDevice.
 */
#include "MGraphics.h"

#include "CDrawRecord.h"
#include "CFrameSkip.h"
#include "MBackBufferCopy.h"
#include "MDrawCommand.h"
#include "MDrawReplayer.h"
#include "MResult.h"
#include "ReleaseInterface.h"
#include "Trace.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

MGraphics* MGraphics::instance = nullptr;
// Owns one reference between DeleteKeepingDirect3D and the next CreateD3D, which takes it over
// instead of calling Direct3DCreate9.
IDirect3D9* MGraphics::keptD3D = nullptr;
MGraphics::DeviceResetHook MGraphics::fontsInvalidate = nullptr;
MGraphics::DeviceResetHook MGraphics::fontsRestore = nullptr;
MGraphics::DeviceWrapHook MGraphics::deviceWrap = nullptr;
int MGraphics::presentsTimed = 0;

namespace
{
const D3DCOLOR frameBlue = 0xFF0000FF;
// A fill writes this depth along with its colour. Under BeginFrame's less-or-equal test a picture
// drawn later at depth 1.0 stays hidden behind the fill, while one nearer than 0.9 covers it.
const float bevelDepth = 0.9f;

// Tried in this order until a device can be made: the 32-bit formats come before the 16-bit ones.
const D3DFORMAT fullScreenFormats[] = {
    D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_A4R4G4B4, D3DFMT_A1R5G5B5,
    D3DFMT_R5G6B5,   D3DFMT_X1R5G5B5, D3DFMT_X4R4G4B4,
};

HRESULT ClearRect(IDirect3DDevice9* device, int left, int top, int right, int bottom, D3DCOLOR colour)
{
    D3DRECT area = {left, top, right, bottom};
    return device->Clear(1, &area, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, colour, bevelDepth, 0);
}
} // namespace

MGraphics::MGraphics()
    : d3d(nullptr), device(nullptr), presentParameters(), sprite(nullptr), window(nullptr),
      backBufferFormat(D3DFMT_UNKNOWN), backBufferWidth(0), backBufferHeight(0), hardware(1), cursorSet(0),
      fullScreen(1), refreshRate(0), lastPresentCounts(0)
{
}

MGraphics::~MGraphics()
{
    // The sprite interface goes before the device it was made on, and emptying stage 0 ends the
    // device's hold on the last bound texture. Direct3D itself goes last.
    ReleaseInterface(sprite);
    if (device)
        device->SetTexture(0, nullptr);
    ReleaseInterface(device);
    ReleaseInterface(d3d);
    if (instance == this)
        instance = nullptr;
}

// The first call makes the instance without a window. The object is returned even when Direct3D
// could not be started: its desktop queries then answer 0 and CreateDevice returns
// MResultNoDisplayMode. Only a failed allocation gives null.
MGraphics* MGraphics::Get()
{
    if (!instance)
    {
        instance = new (std::nothrow) MGraphics();
        Trace("Size of pGraphics object = %d.\n", static_cast<int>(sizeof(MGraphics)));
        if (instance)
            instance->CreateD3D(nullptr);
    }
    return instance;
}

// Deletes the present instance first, so pointers obtained earlier must not be used afterwards.
// The destructor clears the shared pointer.
MGraphics* MGraphics::Create(HWND boundWindow)
{
    delete instance;
    instance = new (std::nothrow) MGraphics();
    Trace("Size of pGraphics object = %d.\n", static_cast<int>(sizeof(MGraphics)));
    if (instance)
        instance->CreateD3D(boundWindow);
    return instance;
}

// The hooks are static, so they stay installed when Create replaces the instance. BeginFrame skips
// a null one.
void MGraphics::SetFontResetHooks(DeviceResetHook invalidateAll, DeviceResetHook restoreAll)
{
    fontsInvalidate = invalidateAll;
    fontsRestore = restoreAll;
}

void MGraphics::DeleteKeepingDirect3D()
{
    if (!instance)
        return;
    // An object kept earlier is released first, since its only pointer is about to be overwritten.
    // Clearing d3d then moves the reference: the destructor finds nothing to release.
    ReleaseKeptDirect3D();
    keptD3D = instance->d3d;
    instance->d3d = nullptr;
    delete instance;
}

void MGraphics::ReleaseKeptDirect3D()
{
    ReleaseInterface(keptD3D);
}

int MGraphics::CreateD3D(HWND boundWindow)
{
    window = boundWindow;
    if (!d3d)
    {
        d3d = keptD3D;
        keptD3D = nullptr;
    }
    if (!d3d)
        d3d = Direct3DCreate9(D3D_SDK_VERSION);
    return d3d ? 0 : MResultNoDirect3D;
}

// Asks whether the hardware device can run in a window with the desktop's current format for both
// display and back buffer, the same pairing CreateDevice uses for a window.
int MGraphics::CanRunWindowed()
{
    D3DDISPLAYMODE mode;
    if (!d3d || FAILED(d3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode)))
        return 0;
    return SUCCEEDED(d3d->CheckDeviceType(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, mode.Format, mode.Format, TRUE)) ? 1
                                                                                                             : 0;
}

int MGraphics::IsDesktopAtLeast(int width, int height)
{
    // The size is that of the current desktop mode, not the largest the adapter offers; an equal
    // size passes.
    D3DDISPLAYMODE mode;
    if (!d3d || FAILED(d3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode)))
        return 0;
    return static_cast<int>(mode.Width) >= width && static_cast<int>(mode.Height) >= height ? 1 : 0;
}

// The later steps rely on the earlier ones: SetProjection also sets the sprite interface's view,
// and WarmUpSprites draws through it, so both follow its creation. The width and height count only
// in full-screen mode. If the sprite interface cannot be made, the device stays and the result is
// MResultNoSprite.
int MGraphics::CreateDevice(int fullScreenMode, int width, int height)
{
    fullScreen = fullScreenMode;
    std::memset(&presentParameters, 0, sizeof(presentParameters));
    presentParameters.BackBufferCount = 1;
    presentParameters.MultiSampleType = D3DMULTISAMPLE_NONE;
    presentParameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    presentParameters.EnableAutoDepthStencil = TRUE;
    // The stencil bits are needed by BeginFrame, whose clear names the stencil buffer too. Depth
    // contents do not outlast a present with the discard flag below, so each frame has to start
    // with that clear.
    presentParameters.AutoDepthStencilFormat = D3DFMT_D24S8;
    presentParameters.Flags = D3DPRESENTFLAG_DISCARD_DEPTHSTENCIL;
    presentParameters.FullScreen_RefreshRateInHz = D3DPRESENT_RATE_DEFAULT;
    presentParameters.PresentationInterval = D3DPRESENT_INTERVAL_DEFAULT;

    D3DDISPLAYMODE mode;
    if (!d3d || FAILED(d3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode)))
        return MResultNoDisplayMode;

    const D3DDEVTYPE type = hardware ? D3DDEVTYPE_HAL : D3DDEVTYPE_REF;
    ReleaseInterface(device);
    if (fullScreen)
    {
        presentParameters.BackBufferWidth = width;
        presentParameters.BackBufferHeight = height;
        presentParameters.Windowed = FALSE;
        for (D3DFORMAT format : fullScreenFormats)
        {
            presentParameters.BackBufferFormat = format;
            if (SUCCEEDED(d3d->CreateDevice(D3DADAPTER_DEFAULT, type, window, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                            &presentParameters, &device)))
                break;
            device = nullptr;
        }
    }
    else
    {
        // Zero makes Direct3D take the size of the window's client area; ReadBackBufferSize learns
        // the result from the back buffer.
        presentParameters.BackBufferWidth = 0;
        presentParameters.BackBufferHeight = 0;
        presentParameters.BackBufferFormat = mode.Format;
        presentParameters.Windowed = TRUE;
        presentParameters.hDeviceWindow = window;
        if (FAILED(d3d->CreateDevice(D3DADAPTER_DEFAULT, type, window, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                     &presentParameters, &device)))
            device = nullptr;
    }
    // Done before any other use of the device, so that the states, the sprite interface and the
    // frames all go through the pointer the hook returns. A null from the hook ends as
    // MResultNoDevice.
    if (device && deviceWrap)
        device = deviceWrap(device);
    if (!device)
        return MResultNoDevice;

    backBufferFormat = presentParameters.BackBufferFormat;
    // The mode the device runs in: a full-screen device may have changed it.
    if (FAILED(d3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode)))
        mode.RefreshRate = 0;
    refreshRate = mode.RefreshRate;
    SetupRenderStates();
    ReadBackBufferSize();
    ReleaseInterface(sprite);
    Trace("Address of pDevice is 0x%X.\n", static_cast<unsigned>(reinterpret_cast<UINT_PTR>(device)));
    if (FAILED(D3DXCreateSprite(device, &sprite)))
    {
        sprite = nullptr;
        return MResultNoSprite;
    }
    SetProjection();
    WarmUpSprites();
    // Recorded frames replay on this device; nothing is on its window yet.
    CDrawRecord::SetReplayer(MDrawReplayer::Get());
    CFrameSkip::Reset();
    return 0;
}

// Called for a new device and again after each reset, which puts lights and render states back to
// their defaults.
void MGraphics::SetupRenderStates()
{
    if (!device)
        return;
    D3DLIGHT9 light;
    std::memset(&light, 0, sizeof(light));
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse.r = light.Diffuse.g = light.Diffuse.b = 0.44f;
    light.Specular.r = light.Specular.g = light.Specular.b = 0.25f;
    light.Ambient.r = light.Ambient.g = light.Ambient.b = 0.44f;
    // Normalised to (0, 0, 1), along the view into the screen. Range, falloff, attenuation and the
    // two cone angles have no effect on a directional light.
    D3DXVECTOR3 direction(0.0f, 0.0f, 3.0f);
    D3DXVec3Normalize(reinterpret_cast<D3DXVECTOR3*>(&light.Direction), &direction);
    light.Range = std::sqrt(FLT_MAX);
    light.Falloff = 1.0f;
    light.Attenuation0 = light.Attenuation1 = light.Attenuation2 = 0.0f;
    light.Theta = 0.4f;
    light.Phi = 0.9f;
    device->SetLight(1, &light);
    device->LightEnable(1, TRUE);

    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    device->SetRenderState(D3DRS_LIGHTING, TRUE);
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
}

// The field of view is 45 degrees, with the near plane at 1 and the far plane at 100. After a
// reset this runs once the sprite interface has been restored.
void MGraphics::SetProjection()
{
    if (!device)
        return;
    D3DXMATRIX projection;
    D3DXMatrixPerspectiveFovLH(&projection, D3DX_PI / 4.0f, 1.33f, 1.0f, 100.0f);
    device->SetTransform(D3DTS_PROJECTION, &projection);
    if (sprite)
        sprite->SetWorldViewLH(nullptr, nullptr);
}

HRESULT MGraphics::SetTransform(D3DTRANSFORMSTATETYPE type, const MMatrix& matrix)
{
    if (!device)
        return D3DERR_INVALIDCALL;
    // Copied element by element, so MMatrix need not share D3DMATRIX's memory layout.
    D3DMATRIX value;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            value.m[r][c] = matrix.m[r][c];
    return device->SetTransform(type, &value);
}

int MGraphics::IsDeviceLost()
{
    // The level is kept for the next BeginFrame. The answer is 1 for a device that is ready to be
    // reset as well as for one still lost, so a caller that skips BeginFrame on 1 never gets the
    // reset. No device counts as not lost.
    lostLevel = device ? device->TestCooperativeLevel() : D3D_OK;
    return lostLevel != D3D_OK ? 1 : 0;
}

int MGraphics::BeginFrame()
{
    if (!device)
        return MResultDeviceLost;
    // A bad level found by IsDeviceLost is used once and then forgotten; otherwise the device is
    // asked here.
    HRESULT level = lostLevel != D3D_OK ? lostLevel : device->TestCooperativeLevel();
    lostLevel = D3D_OK;
    if (level == D3DERR_DEVICELOST)
        return MResultDeviceLost;
    if (level == D3DERR_DEVICENOTRESET)
    {
        // Reset fails while default-pool resources still exist, so the sprite interface, the fonts
        // and the back buffer copies let go of theirs first. If it fails all the same, the frame
        // is given up and a later BeginFrame tries again. The copies are not remade here:
        // MBackBufferCopy::Get does that at their next use.
        if (sprite)
            sprite->OnLostDevice();
        if (fontsInvalidate)
            fontsInvalidate();
        MBackBufferCopy::ReleaseAll();
        if (FAILED(device->Reset(&presentParameters)))
            return MResultDeviceLost;
        SetupRenderStates();
        if (sprite)
            sprite->OnResetDevice();
        if (fontsRestore)
            fontsRestore();
        if (fullScreen)
        {
            InitCursor();
            ShowDeviceCursor(1);
        }
        SetProjection();
    }

    if (FAILED(device->BeginScene()))
        return MResultBegin;
    // Clears the whole target to the farthest depth, 1.0, so that a background at 1.0 still passes
    // the less-or-equal test set below.
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, frameBlue, 1.0f, 0);

    // Set in every frame, so they also hold in the first one after a reset; SetupRenderStates
    // covers only a few states.
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    device->SetVertexShader(nullptr);
    device->SetPixelShader(nullptr);
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    return 0;
}

void MGraphics::WarmUpSprites()
{
    // The first sprite batch a device draws sets up its pipeline, some
    // milliseconds under a software renderer: an invisible one here keeps
    // that out of the first frame. The frame's clear wipes the back buffer.
    IDirect3DTexture9* texel = nullptr;
    if (FAILED(device->CreateTexture(1, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texel, nullptr)) || !texel)
        return;
    // A batch that cannot begin ends the scene itself.
    if (SUCCEEDED(device->BeginScene()) && BeginSprites() == 0)
    {
        const D3DXVECTOR3 at(0.0f, 0.0f, 1.0f);
        // The modulate colour has alpha 0, so nothing shows and the texel's contents, which were
        // never written, do not matter.
        sprite->Draw(texel, nullptr, nullptr, &at, 0x00FFFFFF);
        sprite->End();
        device->EndScene();
    }
    texel->Release();
}

// Needs an open scene, and closes it on failure. The filters are set after Begin, because Begin
// sets its own.
int MGraphics::BeginSprites()
{
    if (!sprite || FAILED(sprite->Begin(D3DXSPRITE_ALPHABLEND)))
    {
        if (device)
            device->EndScene();
        return MResultBegin;
    }
    // The batch asks for anisotropic filtering where the device offers it.
    // Sprites are drawn pixel for pixel (unscaled, at whole pixels, each
    // pixel's centre on a texel's), and the one stretched picture, the fade,
    // is of one colour: there any filter gives the texel itself, and a
    // software renderer samples a point in a fraction of the time.
    device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    return 0;
}

// End is where the batched sprites are drawn. As in BeginSprites, a failure closes the scene, and
// the caller drops the frame.
int MGraphics::EndSprites()
{
    if (!sprite || FAILED(sprite->End()))
    {
        if (device)
            device->EndScene();
        return MResultEnd;
    }
    return 0;
}

int MGraphics::EndFrame()
{
    if (!device || FAILED(device->EndScene()))
        return MResultEnd;
    LARGE_INTEGER before = {}, after = {};
    if (presentsTimed)
        QueryPerformanceCounter(&before);
    // A device lost by now shows up as MResultPresent; the next BeginFrame finds the cause through
    // the cooperative level and does the reset. The time is taken only around this call, and
    // lastPresentCounts keeps its old value while timing is off.
    const HRESULT presented = device->Present(nullptr, nullptr, nullptr, nullptr);
    if (presentsTimed)
    {
        QueryPerformanceCounter(&after);
        lastPresentCounts = static_cast<unsigned long long>(after.QuadPart - before.QuadPart);
    }
    if (FAILED(presented))
        return MResultPresent;
    return 0;
}

// Moves each channel halfway to white and makes the colour opaque: 0x80 gives (128 + 255) / 2 =
// 191, or 0xBF.
D3DCOLOR MGraphics::LightColour(D3DCOLOR colour)
{
    const unsigned r = (((colour >> 16) & 0xFF) + 255) / 2;
    const unsigned g = (((colour >> 8) & 0xFF) + 255) / 2;
    const unsigned b = ((colour & 0xFF) + 255) / 2;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// Halves each channel and makes the colour opaque: 0x80 gives 0x40.
D3DCOLOR MGraphics::DarkColour(D3DCOLOR colour)
{
    const unsigned r = ((colour >> 16) & 0xFF) / 2;
    const unsigned g = ((colour >> 8) & 0xFF) / 2;
    const unsigned b = (colour & 0xFF) / 2;
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// Fills a rectangle and draws its border with device clears, which ignore textures and blending.
// An empty rectangle is refused before the recording step, so it never enters a record.
HRESULT MGraphics::FillRect(const MBevelRect& bevel)
{
    CRect r = bevel.rect;
    if (r.right - r.left < 1 || r.bottom - r.top < 1)
        return E_INVALIDARG;
    if (!device)
        return D3DERR_INVALIDCALL;
    if (CDrawRecord* record = CDrawRecord::Recording())
    {
        MDrawFill c;
        // Clearing the padding too lets two records of the same fill compare equal byte for byte.
        // MDrawReplayer later calls FillRect again with the stored bevel.
        std::memset(&c, 0, sizeof c);
        c.op = MDrawOpFill;
        c.bevel = bevel;
        record->Add(CDrawRecord::KindDevice, &c, sizeof c);
        return 0;
    }
    if (!bevel.noFill)
        ClearRect(device, r.left, r.top, r.right, r.bottom, bevel.fillColour);
    // The sign places the border. For a rectangle from 10 to 110 across, width 2 puts it outside,
    // from 8 to 112, and leaves the fill whole; width -2 keeps it within 10 to 110, over the
    // fill's outer two pixels.
    const int width = bevel.borderWidth;
    if (width == 0)
        return 0;
    if (width > 0)
    {
        r.left -= width;
        r.top -= width;
        r.right += width;
        r.bottom += width;
    }
    const int thickness = width > 0 ? width : -width;

    D3DCOLOR first = bevel.borderColour;
    D3DCOLOR second = bevel.borderColour;
    // Bit 1 lights the top and left edges for a raised look, bit 2 darkens them for a sunken one,
    // and bit 1 wins when both are set. With neither, all four edges have the border colour.
    if (bevel.style & 1)
    {
        first = LightColour(bevel.borderColour);
        second = DarkColour(bevel.borderColour);
    }
    else if (bevel.style & 2)
    {
        first = DarkColour(bevel.borderColour);
        second = LightColour(bevel.borderColour);
    }
    // The strips overlap at the corners and the later ones win: the bottom left and top right
    // corners take the second colour.
    ClearRect(device, r.left, r.top, r.right, r.top + thickness, first);
    ClearRect(device, r.left, r.top, r.left + thickness, r.bottom, first);
    ClearRect(device, r.left, r.bottom - thickness, r.right, r.bottom, second);
    ClearRect(device, r.right - thickness, r.top, r.right, r.bottom, second);
    return 0;
}

// Formats outside the list give 0, which is also the answer before a device exists, when the
// format is still D3DFMT_UNKNOWN.
int MGraphics::BitsPerPixel(D3DFORMAT format)
{
    switch (format)
    {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
        return 32;
    case D3DFMT_R5G6B5:
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_X4R4G4B4:
        return 16;
    default:
        return 0;
    }
}

int MGraphics::GetBitsPerPixel() const
{
    return BitsPerPixel(backBufferFormat);
}

int MGraphics::ReadBackBufferSize()
{
    IDirect3DSurface9* backBuffer = nullptr;
    if (!device || FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer)))
        return MResultNoBackBuffer;
    D3DSURFACE_DESC desc;
    HRESULT result = backBuffer->GetDesc(&desc);
    // GetBackBuffer added a reference; it is given back before the result is checked, because one
    // left over would make a later Reset fail.
    backBuffer->Release();
    if (FAILED(result))
        return MResultNoBackBuffer;
    backBufferWidth = desc.Width;
    backBufferHeight = desc.Height;
    return 0;
}

// Takes the cursor of the window's class. Only a success sets cursorSet, without which
// ShowDeviceCursor does nothing.
int MGraphics::InitCursor()
{
    if (!device)
        return MResultNoDevice;
    HCURSOR cursor = reinterpret_cast<HCURSOR>(static_cast<ULONG_PTR>(GetClassLongA(window, GCL_HCURSOR)));
    HRESULT result = SetDeviceCursor(device, cursor, 0);
    if (SUCCEEDED(result))
        cursorSet = 1;
    return SUCCEEDED(result) ? 0 : static_cast<int>(result);
}

// Turns a Windows cursor into an ARGB surface for the device. GetIconInfo hands over copies of the
// bitmaps, so every path after it runs down to the clean-up at the end.
HRESULT MGraphics::SetDeviceCursor(IDirect3DDevice9* target, HCURSOR cursor, int watermark)
{
    (void)watermark;
    if (!target || !cursor)
        return E_FAIL;
    ICONINFO info;
    if (!GetIconInfo(cursor, &info))
        return E_FAIL;

    HRESULT result = E_FAIL;
    IDirect3DSurface9* surface = nullptr;
    HDC dc = nullptr;
    BITMAP mask;
    const bool monochrome = info.hbmColor == nullptr;
    if (GetObjectA(info.hbmMask, sizeof(mask), &mask))
    {
        const int width = mask.bmWidth;
        const int maskHeight = mask.bmHeight;
        // A cursor without a colour bitmap stacks its AND and XOR masks in one bitmap: a 32 by 64
        // mask means a cursor 32 pixels high.
        const int height = monochrome ? maskHeight / 2 : maskHeight;
        result = target->CreateOffscreenPlainSurface(width, height, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &surface,
                                                     nullptr);
        dc = SUCCEEDED(result) ? GetDC(nullptr) : nullptr;
        if (SUCCEEDED(result) && !dc)
            result = E_FAIL;
        if (SUCCEEDED(result))
        {
            BITMAPINFO bmi;
            std::memset(&bmi, 0, sizeof(bmi));
            bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
            bmi.bmiHeader.biWidth = width;
            bmi.bmiHeader.biHeight = maskHeight;
            bmi.bmiHeader.biPlanes = 1;
            bmi.bmiHeader.biBitCount = 32;
            bmi.bmiHeader.biCompression = BI_RGB;
            // At 32 bits a pixel DIB rows need no padding, so width times height entries hold the
            // bitmap. GetDIBits expands each mask bit to black or white.
            std::vector<DWORD> maskBits(static_cast<size_t>(width) * maskHeight);
            std::vector<DWORD> colourBits;
            bool read = GetDIBits(dc, info.hbmMask, 0, maskHeight, maskBits.data(), &bmi, DIB_RGB_COLORS) != 0;
            if (read && !monochrome)
            {
                colourBits.resize(static_cast<size_t>(width) * height);
                bmi.bmiHeader.biHeight = height;
                read = GetDIBits(dc, info.hbmColor, 0, height, colourBits.data(), &bmi, DIB_RGB_COLORS) != 0;
            }
            D3DLOCKED_RECT locked;
            if (!read)
                result = E_FAIL;
            else if (SUCCEEDED(result = surface->LockRect(&locked, nullptr, 0)))
            {
                CursorPixelsFromDib(maskBits.data(), monochrome ? nullptr : colourBits.data(), width, height,
                                    static_cast<DWORD*>(locked.pBits), locked.Pitch);
                surface->UnlockRect();
                // The device copies the pixels, so the surface can be released below. It must be
                // unlocked before this call.
                result = target->SetCursorProperties(info.xHotspot, info.yHotspot, surface);
            }
        }
    }
    if (dc)
        ReleaseDC(nullptr, dc);
    if (surface)
        surface->Release();
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    return result;
}

void MGraphics::CursorPixelsFromDib(const DWORD* maskBits, const DWORD* colourBits, int width, int height,
                                    DWORD* out, int pitch)
{
    // DIB rows run bottom-up. A monochrome mask (no colour bits) is twice
    // the cursor's height: the AND half on top, so its last rows in the
    // DIB, and the XOR half below.
    const int maskHeight = colourBits ? height : height * 2;
    for (int y = 0; y < height; ++y)
    {
        // The pitch counts bytes and may exceed the row's width, hence the step through BYTE. For
        // a monochrome cursor 32 high, output row 0 reads AND row 63 and XOR row 31 of the DIB;
        // with colour bits, both come from row 31.
        DWORD* row = reinterpret_cast<DWORD*>(reinterpret_cast<BYTE*>(out) + static_cast<ptrdiff_t>(y) * pitch);
        const DWORD* andRow = maskBits + static_cast<size_t>(maskHeight - 1 - y) * width;
        const DWORD* colourRow = (colourBits ? colourBits : maskBits) + static_cast<size_t>(height - 1 - y) * width;
        // A set AND bit gives a fully transparent pixel whatever the colour row holds; the others
        // become opaque.
        for (int x = 0; x < width; ++x)
            row[x] = (andRow[x] & 0x00FFFFFF) ? 0 : (0xFF000000 | (colourRow[x] & 0x00FFFFFF));
    }
}

void MGraphics::ShowDeviceCursor(int on)
{
    if (device && cursorSet)
        device->ShowCursor(on ? TRUE : FALSE);
}

void MGraphics::SetDeviceCursorPosition(int x, int y)
{
    if (device)
        device->SetCursorPosition(x, y, 0);
}
