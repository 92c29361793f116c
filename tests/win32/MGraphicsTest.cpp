/*
 * Checks MGraphics on a real Direct3D 9 device by drawing, then reading back pixels and device
 * states, and checks its cursor and colour arithmetic on plain arrays. The fixture gives each of
 * its tests a new device; Draw opens a frame, fills the bevels and copies the back buffer before
 * ending the frame. The last tests use no fixture because they create and delete the single
 * current instance themselves. Each must leave none behind, or the next would start from a stale
 * one.
 */
#include "MGraphics.h"

#include "support/TestWindow.h"

#include <initializer_list>

#include <gtest/gtest.h>

namespace
{
// One windowed device for the frame tests.
class MGraphicsFrameTest : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can use graphics without a
    // null check. The pointer is borrowed from device and is not deleted here.
    void SetUp() override
    {
        ASSERT_EQ(device.CreateResult(), 0);
        graphics = device.Graphics();
    }

    // Right and bottom are exclusive: 10 to 20 covers pixels 10 to 19. A positive borderWidth lies
    // outside the rectangle, a negative one inside. Style 0 is flat, 1 raised and 2 sunken.
    static MBevelRect Bevel(int left, int top, int right, int bottom, D3DCOLOR fill = 0, int borderWidth = 0,
                            D3DCOLOR border = 0, int style = 0, int noFill = 0)
    {
        MBevelRect b = {};
        b.rect.left = left;
        b.rect.top = top;
        b.rect.right = right;
        b.rect.bottom = bottom;
        b.fillColour = fill;
        b.borderWidth = borderWidth;
        b.borderColour = border;
        b.style = style;
        b.noFill = noFill;
        return b;
    }

    // Fills the bevels in a fresh frame and reads the back buffer back.
    BackBufferPixels Draw(std::initializer_list<MBevelRect> bevels)
    {
        // ASSERT macros need a function returning void, so failures here do not stop the test.
        // Callers check that pixels is not empty before they probe it.
        EXPECT_EQ(graphics->BeginFrame(), 0);
        for (const MBevelRect& b : bevels)
            EXPECT_EQ(graphics->FillRect(b), S_OK);
        // Read while the frame is still open, so the pixels are what the bevels left, whatever
        // ending the frame does to the back buffer.
        BackBufferPixels frame = ReadBackBuffer(graphics->GetDevice());
        EXPECT_EQ(frame.result, D3D_OK);
        EXPECT_EQ(graphics->EndFrame(), 0);
        return frame;
    }

    TestDevice device;
    MGraphics* graphics = nullptr;
};
} // namespace

TEST_F(MGraphicsFrameTest, WindowedDeviceTakesTheClientSizeAndDesktopFormat)
{
    EXPECT_EQ(MGraphics::Instance(), graphics);
    EXPECT_NE(graphics->GetDevice(), nullptr);
    EXPECT_NE(graphics->GetSprite(), nullptr);
    EXPECT_EQ(graphics->IsFullScreen(), 0);
    EXPECT_EQ(graphics->GetBackBufferWidth(), 794);
    EXPECT_EQ(graphics->GetBackBufferHeight(), 575);
    D3DDISPLAYMODE mode;
    ASSERT_EQ(graphics->GetD3D()->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode), D3D_OK);
    EXPECT_EQ(graphics->GetBackBufferFormat(), mode.Format);
    EXPECT_EQ(graphics->GetBitsPerPixel(), 32);
    // The frames are paced by the mode's refresh rate.
    EXPECT_EQ(graphics->GetRefreshRate(), mode.RefreshRate);
    EXPECT_EQ(graphics->CanRunWindowed(), 1);
    EXPECT_EQ(graphics->IsDesktopAtLeast(800, 600), 1);
    // One pixel wider than the desktop must fail on the width alone, since the height of 600
    // passed just above.
    EXPECT_EQ(graphics->IsDesktopAtLeast(static_cast<int>(mode.Width) + 1, 600), 0);
}

TEST_F(MGraphicsFrameTest, FrameClearsToBlue)
{
    ASSERT_EQ(graphics->BeginFrame(), 0);
    BackBufferPixels frame = ReadBackBuffer(graphics->GetDevice());
    ASSERT_EQ(frame.result, D3D_OK);
    // The four corners and a point near the middle: 793 and 574 are the last column and row of the
    // 794 x 575 back buffer, so a clear that stops short of an edge shows.
    const POINT probes[] = {{0, 0}, {793, 0}, {0, 574}, {793, 574}, {400, 300}};
    for (const POINT& p : probes)
        EXPECT_EQ(frame.At(p.x, p.y), 0xFF0000FFu) << p.x << "," << p.y;

    EXPECT_EQ(graphics->BeginSprites(), 0);
    EXPECT_EQ(graphics->EndSprites(), 0);
    EXPECT_EQ(graphics->EndFrame(), 0);
}

TEST_F(MGraphicsFrameTest, FillRectDrawsARaisedBevelOutsideTheSquare)
{
    // Pixels 10 to 19 are filled, and the border of 2 outside them reaches from 8 to 21.
    BackBufferPixels frame = Draw({Bevel(10, 10, 20, 20, 0xFF00FF00, 2, 0xFF808080, 1)});
    ASSERT_FALSE(frame.pixels.empty());

    // Light is halfway from the border colour to white, (0x80 + 0xFF) / 2 = 0xBF, and dark is half
    // of it, 0x40.
    const D3DCOLOR blue = 0xFF0000FF, green = 0xFF00FF00, light = 0xFFBFBFBF, dark = 0xFF404040;
    struct Probe
    {
        int x, y;
        D3DCOLOR colour;
    };
    // At (21,8) the top and right strips overlap, and at (8,21) the left and bottom ones. Both are
    // dark, so changing the order in which strips are drawn would change these pixels.
    const Probe probes[] = {
        {8, 8, light},    {19, 8, light},  {8, 19, light},  {9, 9, light},   // top and left strips
        {12, 20, dark},   {12, 21, dark},  {20, 12, dark},  {21, 12, dark},  // bottom and right
        {21, 21, dark},   {21, 8, dark},   {8, 21, dark},                    // corners go to the later strips
        {10, 10, green},  {19, 19, green}, {15, 15, green},                  // the fill
        {7, 7, blue},     {22, 22, blue},  {15, 7, blue},   {22, 15, blue},  // outside
    };
    for (const Probe& p : probes)
        EXPECT_EQ(frame.At(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(MGraphicsFrameTest, FillRectVariants)
{
    BackBufferPixels frame = Draw({
        // Sunken, inside border: dark top/left, light bottom/right, within the rectangle.
        Bevel(40, 40, 60, 60, 0xFFFF0000, -3, 0xFF808080, 2),
        // Flat, no fill: only the border in its own colour.
        Bevel(100, 100, 110, 110, 0xFFFF0000, 1, 0xFF123456, 0, 1),
    });
    ASSERT_FALSE(frame.pixels.empty());

    // The inside border of 3 takes columns and rows 40 to 42 and 57 to 59, leaving 43 to 56 for
    // the fill. The probes at 42 and 57 are its innermost pixels, and (39,39) shows that nothing
    // is drawn outside.
    EXPECT_EQ(frame.At(40, 40), 0xFF404040u);
    EXPECT_EQ(frame.At(42, 50), 0xFF404040u);
    EXPECT_EQ(frame.At(59, 50), 0xFFBFBFBFu);
    EXPECT_EQ(frame.At(50, 57), 0xFFBFBFBFu);
    EXPECT_EQ(frame.At(50, 50), 0xFFFF0000u);
    EXPECT_EQ(frame.At(39, 39), 0xFF0000FFu);

    // The border of 1 outside 100 to 109 lies at 99 and 110. The middle keeps the blue of the
    // clear, although a red fill colour was given, because noFill is set.
    EXPECT_EQ(frame.At(99, 99), 0xFF123456u);
    EXPECT_EQ(frame.At(110, 105), 0xFF123456u);
    EXPECT_EQ(frame.At(105, 105), 0xFF0000FFu);
}

TEST_F(MGraphicsFrameTest, EmptyRectangleIsRejected)
{
    // Zero width, zero height, and a right edge left of the left edge.
    const CRect empties[] = {{10, 10, 10, 20}, {10, 10, 20, 10}, {20, 10, 10, 20}};
    for (const CRect& r : empties)
    {
        MBevelRect b = Bevel(r.left, r.top, r.right, r.bottom);
        // An outside border would have pixels to cover even around an empty rectangle, so the
        // refusal must come from the rectangle itself.
        b.borderWidth = 2;
        EXPECT_EQ(graphics->FillRect(b), E_INVALIDARG) << r.left << "," << r.top << "," << r.right << ","
                                                       << r.bottom;
    }
}

TEST_F(MGraphicsFrameTest, TransformAndProjectionReachTheDevice)
{
    MMatrix view;
    view.SetIdentity();
    // Direct3D multiplies row vectors, so row 3 holds the translation: this moves x by 5.
    view.m[3][0] = 5.0f;
    EXPECT_EQ(graphics->SetTransform(D3DTS_VIEW, view), D3D_OK);
    D3DMATRIX read;
    ASSERT_EQ(graphics->GetDevice()->GetTransform(D3DTS_VIEW, &read), D3D_OK);
    EXPECT_FLOAT_EQ(read.m[3][0], 5.0f);
    EXPECT_FLOAT_EQ(read.m[1][1], 1.0f);

    // The test sets no projection, so this one was left by the device's creation.
    ASSERT_EQ(graphics->GetDevice()->GetTransform(D3DTS_PROJECTION, &read), D3D_OK);
    // Perspective, pi/4 vertical field: yScale = cot(pi/8), xScale = yScale / 1.33.
    EXPECT_NEAR(read.m[1][1], 2.4142135f, 1e-4);
    EXPECT_NEAR(read.m[0][0], 2.4142135f / 1.33f, 1e-4);
    // The 1 copies view-space z into w, which makes the projection left-handed; a right-handed one
    // has -1 here.
    EXPECT_FLOAT_EQ(read.m[2][3], 1.0f);
}

TEST_F(MGraphicsFrameTest, RenderStatesAfterCreation)
{
    IDirect3DDevice9* d = graphics->GetDevice();
    DWORD value = 0;
    d->GetRenderState(D3DRS_CULLMODE, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DCULL_CCW));
    d->GetRenderState(D3DRS_LIGHTING, &value);
    EXPECT_EQ(value, static_cast<DWORD>(TRUE));
    // Starts as FALSE so that a failed query cannot pass for an enabled light.
    BOOL enabled = FALSE;
    d->GetLightEnable(1, &enabled);
    EXPECT_TRUE(enabled);
    D3DLIGHT9 light;
    ASSERT_EQ(d->GetLight(1, &light), D3D_OK);
    EXPECT_EQ(light.Type, D3DLIGHT_DIRECTIONAL);
    EXPECT_FLOAT_EQ(light.Direction.z, 1.0f);
    EXPECT_FLOAT_EQ(light.Diffuse.r, 0.44f);

    ASSERT_EQ(graphics->BeginFrame(), 0);
    d->GetRenderState(D3DRS_ZFUNC, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DCMP_LESSEQUAL));
    // Direct3D's own default is point sampling, so linear shows that MGraphics has set the filter.
    d->GetSamplerState(0, D3DSAMP_MINFILTER, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DTEXF_LINEAR));
    // The sprite batch samples points, not its own anisotropic choice.
    ASSERT_EQ(graphics->BeginSprites(), 0);
    // Must be read between BeginSprites and EndSprites, while the batch's own states are in force.
    for (D3DSAMPLERSTATETYPE state : {D3DSAMP_MINFILTER, D3DSAMP_MAGFILTER})
    {
        d->GetSamplerState(0, state, &value);
        EXPECT_EQ(value, static_cast<DWORD>(D3DTEXF_POINT)) << state;
    }
    EXPECT_EQ(graphics->EndSprites(), 0);
    EXPECT_EQ(graphics->EndFrame(), 0);
}

TEST_F(MGraphicsFrameTest, DeviceCursorFromTheClassCursor)
{
    // The arrow cursor shows only once the device cursor is set.
    EXPECT_EQ(graphics->IsCursorSet(), 0);
    EXPECT_EQ(graphics->InitCursor(), 0);
    EXPECT_EQ(graphics->IsCursorSet(), 1);
    graphics->ShowDeviceCursor(1);
    graphics->SetDeviceCursorPosition(200, 150);
}

TEST_F(MGraphicsFrameTest, MonochromeCursorBecomesTheDeviceCursor)
{
    // 32 x 32: AND and XOR planes, one bit per pixel.
    BYTE andPlane[128], xorPlane[128];
    // A row of 32 pixels takes 4 bytes, so the first 64 bytes are the upper 16 rows. Their AND
    // bits are clear, which makes them opaque, and 0xF0 gives stripes of four white and four black
    // pixels.
    for (int i = 0; i < 128; ++i)
    {
        andPlane[i] = i < 64 ? 0x00 : 0xFF;
        xorPlane[i] = 0xF0;
    }
    HCURSOR cursor = CreateCursor(GetModuleHandleA(nullptr), 3, 4, 32, 32, andPlane, xorPlane);
    ASSERT_NE(cursor, nullptr);
    ICONINFO info;
    ASSERT_TRUE(GetIconInfo(cursor, &info));
    BITMAP mask;
    GetObjectA(info.hbmMask, sizeof(mask), &mask);
    // A monochrome cursor has no colour bitmap; its mask stacks the AND plane on the XOR plane,
    // hence 64 rows for a height of 32. GetIconInfo hands over copies, so the mask has to be
    // deleted here.
    EXPECT_EQ(info.hbmColor, nullptr);
    EXPECT_EQ(mask.bmWidth, 32);
    EXPECT_EQ(mask.bmHeight, 64);
    DeleteObject(info.hbmMask);
    EXPECT_EQ(MGraphics::SetDeviceCursor(graphics->GetDevice(), cursor, 0), D3D_OK);
    DestroyCursor(cursor);
    EXPECT_EQ(MGraphics::SetDeviceCursor(graphics->GetDevice(), nullptr, 0), E_FAIL);
}

TEST(MGraphicsCursor, PixelsComeFromTheRightHalvesAndRows)
{
    const DWORD W = 0x00FFFFFF, B = 0;
    // Monochrome 2 x 2 cursor, mask 2 x 4, DIB rows bottom-up:
    // XOR plane top-down {W B / B W}, AND plane top-down {B B / W B}.
    const DWORD mono[] = {
        B, W, // XOR row 1
        W, B, // XOR row 0
        W, B, // AND row 1
        B, B, // AND row 0
    };
    DWORD out[4] = {};
    // A null colour pointer selects the monochrome layout. The pitch is in bytes, and the output
    // rows run top-down, unlike the DIB's.
    MGraphics::CursorPixelsFromDib(mono, nullptr, 2, 2, out, 2 * sizeof(DWORD));
    EXPECT_EQ(out[0], 0xFFFFFFFFu); // AND clear, XOR white
    EXPECT_EQ(out[1], 0xFF000000u); // AND clear, XOR black
    EXPECT_EQ(out[2], 0u);          // AND set: transparent
    EXPECT_EQ(out[3], 0xFFFFFFFFu);

    // Colour cursor: mask and colour of the cursor's own height.
    const DWORD mask[] = {B, W, B, B};
    const DWORD colour[] = {0x00112233, 0x00445566, 0x00778899, 0x00AABBCC};
    DWORD wide[2][4] = {};
    // The pitch spans four pixels for a cursor two wide, so stepping by the width instead would
    // put the second row in wide[0][2]. The lower row comes first in the DIB, so 0x00778899 lands
    // at the top left, and the masked 0x00445566 becomes 0.
    MGraphics::CursorPixelsFromDib(mask, colour, 2, 2, &wide[0][0], sizeof(wide[0]));
    EXPECT_EQ(wide[0][0], 0xFF778899u);
    EXPECT_EQ(wide[0][1], 0xFFAABBCCu);
    EXPECT_EQ(wide[1][0], 0xFF112233u);
    EXPECT_EQ(wide[1][1], 0u);
}

TEST(MGraphicsColours, BevelColoursAndFormats)
{
    EXPECT_EQ(MGraphics::LightColour(0xFF808080), 0xFFBFBFBFu);
    EXPECT_EQ(MGraphics::DarkColour(0xFF808080), 0xFF404040u);
    // Alpha is always opaque, channels are independent.
    EXPECT_EQ(MGraphics::LightColour(0x00FF0001), 0xFFFF7F80u);
    EXPECT_EQ(MGraphics::DarkColour(0x00FF0001), 0xFF7F0000u);

    // D3DFMT_R8G8B8 has 24 bits but is expected to give 0, so a caller cannot take the result as a
    // size for every format.
    const std::pair<D3DFORMAT, int> formats[] = {
        {D3DFMT_A8R8G8B8, 32}, {D3DFMT_X8R8G8B8, 32}, {D3DFMT_R5G6B5, 16},   {D3DFMT_X1R5G5B5, 16},
        {D3DFMT_A1R5G5B5, 16}, {D3DFMT_A4R4G4B4, 16}, {D3DFMT_X4R4G4B4, 16}, {D3DFMT_R8G8B8, 0},
    };
    for (const auto& f : formats)
        EXPECT_EQ(MGraphics::BitsPerPixel(f.first), f.second) << f.first;
}

TEST(MGraphicsInstance, WindowlessInstanceAnswersTheStartUpChecks)
{
    MGraphics* graphics = MGraphics::Get();
    ASSERT_NE(graphics, nullptr);
    EXPECT_EQ(MGraphics::Get(), graphics);
    EXPECT_NE(graphics->GetD3D(), nullptr);
    EXPECT_EQ(graphics->GetDevice(), nullptr);
    EXPECT_EQ(graphics->CanRunWindowed(), 1);
    // No device: frames are refused rather than crashing.
    EXPECT_NE(graphics->BeginFrame(), 0);
    // Deleting the instance must also clear the shared pointer, or a later Get would return freed
    // memory.
    delete graphics;
    EXPECT_EQ(MGraphics::Instance(), nullptr);
}

// Start-up's checks and its device share one Direct3D object.
TEST(MGraphicsInstance, TheWindowsInstanceTakesOverTheChecksDirect3DObject)
{
    MGraphics* checks = MGraphics::Get();
    ASSERT_NE(checks, nullptr);
    IDirect3D9* used = checks->GetD3D();
    ASSERT_NE(used, nullptr);
    // From here checks is dangling; used serves only for comparing addresses.
    MGraphics::DeleteKeepingDirect3D();
    EXPECT_EQ(MGraphics::Instance(), nullptr);
    {
        // The inner scope destroys the device and its window before the kept object is released
        // below.
        TestDevice device;
        ASSERT_EQ(device.CreateResult(), 0);
        EXPECT_EQ(device.Graphics()->GetD3D(), used);
        EXPECT_EQ(device.Graphics()->BeginFrame(), 0);
        EXPECT_EQ(device.Graphics()->EndFrame(), 0);
    }
    // Nothing kept: the next instance makes its own.
    MGraphics::ReleaseKeptDirect3D();
    // Its address is not compared with used, because a new object may be given the address of a
    // released one.
    MGraphics* fresh = MGraphics::Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetD3D(), nullptr);
    delete fresh;
}
