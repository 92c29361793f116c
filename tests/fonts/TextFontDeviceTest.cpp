// Texture fonts on a real device: drawing read back from the back buffer,
// the font table and a device reset.
#include "MFontManager.h"
#include "MResult.h"
#include "MTextFont.h"

#include "support/TestWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace
{
const D3DCOLOR FrameBlue = D3DCOLOR_ARGB(255, 0, 0, 255); // the clear colour of every frame
const D3DCOLOR TextColour = D3DCOLOR_ARGB(255, 255, 0, 0);

// A pixel drawn mostly in the text colour.
bool IsInk(D3DCOLOR p)
{
    return ((p >> 16) & 0xFF) >= 128 && ((p >> 8) & 0xFF) < 32;
}

// The program's device (through MGraphics) with the three fonts start-up adds.
class FontOnDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        device.reset(new TestDevice());
        ASSERT_EQ(device->CreateResult(), 0);
        manager = MFontManager::Create(device->Device());
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->GetDevice(), device->Device());
        ASSERT_EQ(manager->AddFont("Arial", 16, 0), 0);
        ASSERT_EQ(manager->AddFont("Arial", 20, MTextFont::FlagBold), 0);
        ASSERT_EQ(manager->AddFont("Arial", 8, MTextFont::FlagBold), 0);
    }

    void TearDown() override
    {
        // Fonts go before the device, as at shut-down.
        delete manager;
        EXPECT_EQ(MFontManager::Get()->GetFontCount(), 0) << "instance pointer kept after delete";
        delete MFontManager::Get();
        device.reset();
    }

    // Draws the text in one frame (optionally inside the sprite batch) and
    // reads the back buffer before the frame is presented.
    HRESULT Draw(MTextFont* font, float x, float y, const char* text, bool inSpriteBatch = false)
    {
        MGraphics* graphics = device->Graphics();
        EXPECT_EQ(graphics->BeginFrame(), 0);
        if (inSpriteBatch)
        {
            EXPECT_EQ(graphics->BeginSprites(), 0);
        }
        const HRESULT hr = font->DrawString(x, y, 0.5f, TextColour, text, 0);
        if (inSpriteBatch)
        {
            EXPECT_EQ(graphics->EndSprites(), 0);
        }
        snapshot = ReadBackBuffer(device->Device());
        EXPECT_EQ(snapshot.result, S_OK);
        graphics->EndFrame();
        return hr;
    }

    int InkIn(const RECT& r) const
    {
        int count = 0;
        for (LONG y = std::max(0L, r.top); y < std::min<LONG>(r.bottom, snapshot.height); ++y)
            for (LONG x = std::max(0L, r.left); x < std::min<LONG>(r.right, snapshot.width); ++x)
                count += IsInk(snapshot.At(x, y));
        return count;
    }

    // Every pixel outside r is still the frame's blue.
    bool ClearOutside(const RECT& r, std::string* where) const
    {
        for (int y = 0; y < snapshot.height; ++y)
            for (int x = 0; x < snapshot.width; ++x)
            {
                const POINT pt = {x, y};
                if (!PtInRect(&r, pt) && snapshot.At(x, y) != FrameBlue)
                {
                    *where = std::to_string(x) + "," + std::to_string(y);
                    return false;
                }
            }
        return !snapshot.pixels.empty();
    }

    // A device reset as MGraphics makes one when the device comes back.
    HRESULT ResetDevice()
    {
        IDirect3DSwapChain9* chain = nullptr;
        D3DPRESENT_PARAMETERS params;
        HRESULT hr = device->Device()->GetSwapChain(0, &chain);
        if (SUCCEEDED(hr))
        {
            hr = chain->GetPresentParameters(&params);
            chain->Release();
        }
        if (FAILED(hr))
            return hr;
        device->Graphics()->GetSprite()->OnLostDevice();
        hr = device->Device()->Reset(&params);
        device->Graphics()->GetSprite()->OnResetDevice();
        device->Graphics()->SetupRenderStates();
        return hr;
    }

    std::unique_ptr<TestDevice> device;
    MFontManager* manager = nullptr;
    BackBufferPixels snapshot;
};

// Drawn on its own and inside the scene's sprite batch, as captions are.
TEST_F(FontOnDevice, StringIsDrawnInsideItsExtent)
{
    MTextFont* font = manager->GetFont(0);
    ASSERT_NE(font, nullptr);
    const char* text = "Kestrova 123";
    SIZE size;
    ASSERT_EQ(font->GetTextExtent(text, &size), S_OK);
    ASSERT_GT(size.cx, 60);

    for (bool inSpriteBatch : {false, true})
    {
        SCOPED_TRACE(inSpriteBatch ? "in the sprite batch" : "alone");
        ASSERT_EQ(Draw(font, 40.0f, 30.0f, text, inSpriteBatch), S_OK);
        const RECT box = {40, 30, 40 + size.cx, 30 + size.cy};
        EXPECT_GT(InkIn(box), size.cx);
        RECT margin = box;
        InflateRect(&margin, 1, 1);
        std::string where;
        EXPECT_TRUE(ClearOutside(margin, &where)) << "drawn outside the text at " << where;
    }
}

// Each glyph lands where the extents of the text before it say: spaces
// advance without ink, breaks start a row, and the glyphs after the 50th
// (the second batch) are drawn too.
TEST_F(FontOnDevice, GlyphsLandWhereExtentsPlaceThem)
{
    const struct
    {
        int font;
        std::string text;
    } cases[] = {
        {0, "A   B"},
        {0, "Top\r\nbottom"},
        {2, std::string(60, 'M')},
        {2, std::string(49, 'x') + "\nyz"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        MTextFont* font = manager->GetFont(c.font);
        ASSERT_EQ(Draw(font, 8.0f, 10.0f, c.text.c_str()), S_OK);
        SIZE whole;
        font->GetTextExtent(c.text.c_str(), &whole);
        ASSERT_LE(8 + whole.cx, snapshot.width);
        std::string line;
        LONG top = 10;
        SIZE row;
        font->GetTextExtent("", &row);
        for (size_t i = 0; i < c.text.size(); ++i)
        {
            const char ch = c.text[i];
            if (ch == '\r' || ch == '\n')
            {
                line.clear();
                top += row.cy;
                continue;
            }
            SIZE before, after;
            font->GetTextExtent(line.c_str(), &before);
            line += ch;
            font->GetTextExtent(line.c_str(), &after);
            const RECT cell = {8 + before.cx, top, 8 + after.cx, top + row.cy};
            if (ch == ' ')
                EXPECT_EQ(InkIn(cell), 0) << "space at " << i;
            else
                EXPECT_GT(InkIn(cell), 0) << "glyph " << ch << " at " << i;
        }
    }
}

TEST_F(FontOnDevice, DrawingLeavesTheDeviceStatesAsItFoundThem)
{
    IDirect3DDevice9* d = device->Device();
    d->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
    d->SetRenderState(D3DRS_ZFUNC, D3DCMP_ALWAYS);
    d->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    d->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_ANISOTROPIC);
    d->SetTexture(0, nullptr);

    MTextFont* font = manager->GetFont(1);
    ASSERT_EQ(d->BeginScene(), D3D_OK);
    EXPECT_EQ(font->DrawString(0.0f, 0.0f, 0.5f, TextColour, "States", MTextFont::DrawFiltered), S_OK);
    d->EndScene();

    DWORD value = 0;
    d->GetRenderState(D3DRS_ALPHABLENDENABLE, &value);
    EXPECT_EQ(value, static_cast<DWORD>(FALSE));
    d->GetRenderState(D3DRS_ZFUNC, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DCMP_ALWAYS));
    d->GetRenderState(D3DRS_CULLMODE, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DCULL_NONE));
    d->GetSamplerState(0, D3DSAMP_MAGFILTER, &value);
    EXPECT_EQ(value, static_cast<DWORD>(D3DTEXF_ANISOTROPIC));
    IDirect3DBaseTexture9* texture = reinterpret_cast<IDirect3DBaseTexture9*>(1);
    d->GetTexture(0, &texture);
    EXPECT_EQ(texture, nullptr);
    if (texture)
        texture->Release();
}

TEST_F(FontOnDevice, NinthFontFindsTheTableFull)
{
    for (int i = 3; i < MFontManager::MaxFonts; ++i)
        EXPECT_EQ(manager->AddFont("Arial", 10 + i, 0), 0);
    EXPECT_EQ(manager->GetFontCount(), 8);
    EXPECT_EQ(manager->AddFont("Arial", 12, 0), MResultFontTableFull);
    EXPECT_EQ(manager->GetFontCount(), 8);
    for (int i = 0; i < MFontManager::MaxFonts; ++i)
        EXPECT_NE(manager->GetFont(i), nullptr) << "slot " << i;
    EXPECT_EQ(manager->GetFont(8), nullptr);
    EXPECT_EQ(manager->GetFont(-1), nullptr);
    EXPECT_EQ(manager->GetFont(7)->GetHeight(), 17);
}

TEST_F(FontOnDevice, ResetBetweenInvalidateAndRestoreKeepsTextDrawing)
{
    ASSERT_EQ(manager->InvalidateAll(), S_OK);
    // Without its vertex buffer and states a font draws nothing, and says so.
    EXPECT_EQ(Draw(manager->GetFont(0), 10.0f, 10.0f, "Lost"), E_FAIL);
    const RECT none = {0, 0, 0, 0};
    std::string where;
    EXPECT_TRUE(ClearOutside(none, &where)) << "drawn while invalid at " << where;

    // A reset fails while default-pool objects are alive.
    ASSERT_EQ(ResetDevice(), D3D_OK);
    ASSERT_EQ(manager->RestoreAll(), S_OK);

    MTextFont* font = manager->GetFont(0);
    SIZE size;
    font->GetTextExtent("Found", &size);
    ASSERT_EQ(Draw(font, 10.0f, 10.0f, "Found"), S_OK);
    const RECT box = {10, 10, 10 + size.cx, 10 + size.cy};
    EXPECT_GT(InkIn(box), size.cx / 2);
}

// A reset refused while the fonts hold their vertex buffers leaves the device
// waiting for a reset; the next frame makes it, with the fonts' objects
// released before and made again after.
TEST_F(FontOnDevice, FrameResetsTheDeviceAroundTheFonts)
{
    IDirect3DSwapChain9* chain = nullptr;
    D3DPRESENT_PARAMETERS params;
    ASSERT_EQ(device->Device()->GetSwapChain(0, &chain), D3D_OK);
    ASSERT_EQ(chain->GetPresentParameters(&params), D3D_OK);
    chain->Release();
    device->Graphics()->GetSprite()->OnLostDevice();
    EXPECT_NE(device->Device()->Reset(&params), D3D_OK);
    device->Graphics()->GetSprite()->OnResetDevice();
    ASSERT_EQ(device->Device()->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);

    MTextFont* font = manager->GetFont(1);
    SIZE size;
    font->GetTextExtent("Back", &size);
    ASSERT_EQ(Draw(font, 20.0f, 20.0f, "Back"), S_OK);
    EXPECT_EQ(device->Device()->TestCooperativeLevel(), D3D_OK);
    const RECT box = {20, 20, 20 + size.cx, 20 + size.cy};
    EXPECT_GT(InkIn(box), size.cx / 2);
}

TEST(FontWithoutDevice, FontsAreCountedButDrawNothing)
{
    MFontManager* manager = MFontManager::Get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager, MFontManager::Get());
    ASSERT_EQ(manager->GetDevice(), nullptr);
    EXPECT_EQ(manager->AddFont("Arial", 16, 0), 0);
    MTextFont* font = manager->GetFont(0);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->DrawString(0.0f, 0.0f, 0.5f, TextColour, "none", 0), E_FAIL);
    SIZE size = {9, 9};
    EXPECT_EQ(font->GetTextExtent("none", &size), S_OK);
    EXPECT_EQ(size.cx, 0);
    EXPECT_EQ(manager->RestoreAll(), E_FAIL);
    EXPECT_EQ(manager->InvalidateAll(), S_OK);
    delete manager;
}
} // namespace

// Allocation failure of a font, for the test below: while armed, the nothrow
// form of new refuses blocks of a texture font's size. Like the library's own
// it takes its blocks from malloc, so the library's delete frees them.
namespace
{
bool bFailFontAllocation = false;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (bFailFontAllocation && size == sizeof(MTextFont))
        return nullptr;
    return std::malloc(size ? size : 1);
}

namespace
{
TEST(FontWithoutDevice, FontThatCannotBeAllocatedTakesNoSlot)
{
    MFontManager* manager = MFontManager::Get();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->AddFont("Arial", 16, 0), 0);
    bFailFontAllocation = true;
    const int result = manager->AddFont("Arial", 20, MTextFont::FlagBold);
    bFailFontAllocation = false;
    EXPECT_LT(result, 0);
    EXPECT_EQ(manager->GetFontCount(), 1);
    EXPECT_EQ(manager->GetFont(1), nullptr);
    // The next font takes the slot that stayed free.
    EXPECT_EQ(manager->AddFont("Arial", 8, MTextFont::FlagBold), 0);
    EXPECT_EQ(manager->GetFontCount(), 2);
    ASSERT_NE(manager->GetFont(1), nullptr);
    EXPECT_EQ(manager->GetFont(1)->GetHeight(), 8);
    delete manager;
}
} // namespace
