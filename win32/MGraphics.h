#pragma once

#include "CRect.h"
#include "MMatrix.h"

#include <d3d9.h>
#include <d3dx9.h>
#include <windows.h>

// The argument of MGraphics::FillRect.
struct MBevelRect
{
    CRect rect;
    D3DCOLOR fillColour;
    // Positive: the border lies outside the rectangle; negative: inside; 0: none.
    int borderWidth;
    D3DCOLOR borderColour;
    // Bit 0 raised, bit 1 sunken, neither flat.
    int style;
    int noFill;
};

// The Direct3D 9 object, the one device, its presentation parameters and
// the D3DX sprite interface. Results are MResult codes (0 success) unless
// said otherwise.
class MGraphics
{
public:
    // The one instance, made on first use without a window; null if it
    // cannot be allocated.
    static MGraphics* Get();
    // A new instance bound to the window (an existing one is deleted first).
    static MGraphics* Create(HWND window);
    // The instance if one exists, else null.
    static MGraphics* Instance() { return instance; }
    // Deletes the instance but keeps its Direct3D object for the next
    // instance: making one costs as much as the window and the device together.
    static void DeleteKeepingDirect3D();
    // Releases a Direct3D object kept that no instance took.
    static void ReleaseKeptDirect3D();
    ~MGraphics();

    // The kept Direct3D object if there is one, else Direct3DCreate9; 12 if it fails.
    int CreateD3D(HWND window);
    // 1 if a HAL device can render windowed in the desktop's format.
    int CanRunWindowed();
    int IsDesktopAtLeast(int width, int height);
    // 0, 13 (no display mode), 14 (no device) or 32 (no sprite interface).
    int CreateDevice(int fullScreen, int width, int height);
    void SetupRenderStates();

    // 15 while the device is lost (the frame is skipped; a device that can
    // be reset is reset here), 20 when the scene cannot begin.
    int BeginFrame();
    // 1 while the device is lost or waits for its reset.
    int IsDeviceLost();
    int BeginSprites();
    int EndSprites();
    // 21 when the scene cannot end, 19 when Present fails.
    int EndFrame();

    // Clears the rectangle to its fill colour and draws its border; a COM
    // result, E_INVALIDARG for an empty rectangle.
    HRESULT FillRect(const MBevelRect& bevel);
    // Border colours: light = channels halfway to 255, dark = halved; opaque.
    static D3DCOLOR LightColour(D3DCOLOR colour);
    static D3DCOLOR DarkColour(D3DCOLOR colour);

    void SetProjection();
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE type, const MMatrix& matrix);

    IDirect3D9* GetD3D() const { return d3d; }
    IDirect3DDevice9* GetDevice() const { return device; }
    ID3DXSprite* GetSprite() const { return sprite; }
    D3DFORMAT GetBackBufferFormat() const { return backBufferFormat; }
    HWND GetWindow() const { return window; }
    int IsFullScreen() const { return fullScreen; }
    // 32, 16 or 0 by the back-buffer format.
    int GetBitsPerPixel() const;
    static int BitsPerPixel(D3DFORMAT format);
    // Reads back buffer 0's size into GetBackBufferWidth/Height; 16 if there is none.
    int ReadBackBufferSize();
    int GetBackBufferWidth() const { return backBufferWidth; }
    int GetBackBufferHeight() const { return backBufferHeight; }
    // The display mode's refresh rate in Hz as read when the device was
    // made; 0 when unknown.
    unsigned GetRefreshRate() const { return refreshRate; }

    // Benchmark seam: while on, EndFrame reads the performance counter
    // around Present and keeps the counts it took, until they are taken
    // (0 when no frame presented since).
    static void TimePresents(int on) { presentsTimed = on; }
    unsigned long long TakePresentCounts()
    {
        const unsigned long long counts = lastPresentCounts;
        lastPresentCounts = 0;
        return counts;
    }

    // The device cursor made from the window class's cursor.
    int InitCursor();
    // Makes the device's cursor from a Windows cursor; a COM result.
    static HRESULT SetDeviceCursor(IDirect3DDevice9* device, HCURSOR cursor, int watermark);
    // Cursor pixels (A8R8G8B8 rows of pitch bytes) from the 32-bit
    // bottom-up DIB rows of a cursor's mask and, for a colour cursor, its
    // colour bitmap (null for a monochrome cursor, whose mask is twice as
    // high): 0 where the mask is set, else the colour made opaque.
    static void CursorPixelsFromDib(const DWORD* maskBits, const DWORD* colourBits, int width, int height,
                                    DWORD* out, int pitch);
    // Acts only once the device cursor is set.
    void ShowDeviceCursor(int on);
    // Screen coordinates.
    void SetDeviceCursorPosition(int x, int y);
    int IsCursorSet() const { return cursorSet; }

    // The texture fonts release and restore their device objects around a
    // device reset; their manager installs these (either may be null).
    typedef int (*DeviceResetHook)();
    static void SetFontResetHooks(DeviceResetHook invalidateAll, DeviceResetHook restoreAll);

    // Test seam: a device made by CreateDevice is handed to this hook, which
    // takes its reference and returns the device the program uses instead
    // (a stand-in that can report the device lost). Null: the device itself.
    typedef IDirect3DDevice9* (*DeviceWrapHook)(IDirect3DDevice9* made);
    static void SetDeviceWrapHook(DeviceWrapHook hook) { deviceWrap = hook; }

private:
    // Draws one invisible sprite batch so that the first frame's is not the
    // device's first.
    void WarmUpSprites();
    MGraphics();
    MGraphics(const MGraphics&) = delete;
    MGraphics& operator=(const MGraphics&) = delete;

    static MGraphics* instance;
    static IDirect3D9* keptD3D;
    static DeviceResetHook fontsInvalidate;
    static DeviceResetHook fontsRestore;
    static DeviceWrapHook deviceWrap;
    static int presentsTimed;

    IDirect3D9* d3d;
    IDirect3DDevice9* device;
    D3DPRESENT_PARAMETERS presentParameters;
    ID3DXSprite* sprite;
    HWND window;
    D3DFORMAT backBufferFormat;
    int backBufferWidth;
    int backBufferHeight;
    int hardware;
    int cursorSet;
    int fullScreen;
    unsigned refreshRate;
    unsigned long long lastPresentCounts;
    // A loss IsDeviceLost read, for the BeginFrame of the same frame: the
    // cooperative level is tested once a frame.
    HRESULT lostLevel = D3D_OK;
};
