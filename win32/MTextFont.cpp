/*
 * Draws text from a glyph atlas that GDI renders once into a managed texture. InitDeviceObjects
 * sizes the atlas and calls RenderGlyphs; RestoreDeviceObjects then makes the vertex buffer and
 * two state blocks, which refer to the texture and so need it first. DrawString turns characters
 * into quads, and the texture coordinates serve both as the source area and as the glyph's size.
 * Around a device reset, InvalidateDeviceObjects comes before and RestoreDeviceObjects after; the
 * texture may stay. DeleteDeviceObjects comes last, because it forgets the device.
 */
#include "MTextFont.h"

#include "CDrawRecord.h"
#include "MDrawCommand.h"
#include "ReleaseInterface.h"

#include <cstring>

namespace
{
// The order of the fields is fixed by VertexFormat: position with rhw (16 bytes), diffuse colour
// (4), one pair of texture coordinates (8), 28 bytes together.
struct FontVertex
{
    float x, y, z, rhw;
    D3DCOLOR colour;
    float u, v;
};
static_assert(sizeof(FontVertex) == MTextFont::VertexBytes, "vertex layout");

// Two triangles, clockwise on screen, so that CCW culling keeps them.
FontVertex* PutQuad(FontVertex* v, float left, float top, float right, float bottom, float z, D3DCOLOR colour,
                    const float* tc)
{
    const FontVertex corners[6] = {
        {left, bottom, z, 1.0f, colour, tc[0], tc[3]}, {left, top, z, 1.0f, colour, tc[0], tc[1]},
        {right, bottom, z, 1.0f, colour, tc[2], tc[3]}, {right, top, z, 1.0f, colour, tc[2], tc[1]},
        {right, bottom, z, 1.0f, colour, tc[2], tc[3]}, {left, top, z, 1.0f, colour, tc[0], tc[1]},
    };
    std::memcpy(v, corners, sizeof(corners));
    return v + 6;
}

// A carriage return followed by a line feed moves down two rows, in GetTextExtent as in
// DrawString.
bool IsLineBreak(unsigned char c)
{
    return c == '\r' || c == '\n';
}

bool IsPrintable(unsigned char c)
{
    return c >= MTextFont::FirstChar && c <= MTextFont::LastChar;
}
} // namespace

// Touches no device: until InitDeviceObjects and RestoreDeviceObjects have succeeded, DrawString
// returns E_FAIL.
MTextFont::MTextFont(const char* face, int height, int flags)
    : iHeight(height), iFlags(flags), pDevice(nullptr), pTexture(nullptr), pVertexBuffer(nullptr), iAtlasWidth(0),
      iAtlasHeight(0), fTextScale(1.0f), pStateBlockSaved(nullptr), pStateBlockDraw(nullptr)
{
    szFace[0] = '\0';
    if (face)
    {
        std::strncpy(szFace, face, FaceLength - 1);
        // strncpy writes no terminator when the name has 79 characters or more.
        szFace[FaceLength - 1] = '\0';
    }
    std::memset(rgfTexCoords, 0, sizeof(rgfTexCoords));
}

MTextFont::~MTextFont()
{
    // This order matters: unbinding the vertex buffer needs pDevice, which DeleteDeviceObjects
    // sets to null.
    InvalidateDeviceObjects();
    DeleteDeviceObjects();
}

int MTextFont::AtlasSizeFor(int height)
{
    if (height > 40)
        return 1024;
    if (height > 20)
        return 512;
    return 256;
}

int MTextFont::GdiFontHeight(int height, int logPixelsY, float scale)
{
    // Points become pixels at 72 points per inch: 12 points at 96 dots per inch give -16 at scale
    // 1 and -8 at scale 0.5.
    return -MulDiv(height, static_cast<int>(logPixelsY * scale), 72);
}

void MTextFont::ChooseAtlas(DWORD maxTextureWidth)
{
    int size = AtlasSizeFor(iHeight);
    fTextScale = 1.0f;
    // A limit of 0 counts as unknown and leaves the size alone. For height 48 and a limit of 512
    // the atlas shrinks from 1024 to 512 and the scale becomes 0.5, so GDI renders half-size
    // glyphs.
    if (maxTextureWidth > 0 && maxTextureWidth < static_cast<DWORD>(size))
    {
        fTextScale = static_cast<float>(maxTextureWidth) / static_cast<float>(size);
        size = static_cast<int>(maxTextureWidth);
    }
    iAtlasWidth = size;
    iAtlasHeight = size;
}

const float* MTextFont::GetTexCoords(int ch) const
{
    if (ch < FirstChar || ch > LastChar)
        return nullptr;
    return rgfTexCoords[ch - FirstChar];
}

// Expects a character from FirstChar to LastChar; the callers check. Dividing by the scale undoes
// the shrinking: 10 texels at scale 0.5 are drawn 20 pixels wide.
float MTextFont::GlyphWidth(int ch) const
{
    const float* tc = rgfTexCoords[ch - FirstChar];
    return (tc[2] - tc[0]) * iAtlasWidth / fTextScale;
}

float MTextFont::GlyphHeight(int ch) const
{
    const float* tc = rgfTexCoords[ch - FirstChar];
    return (tc[3] - tc[1]) * iAtlasHeight / fTextScale;
}

HRESULT MTextFont::RenderGlyphs(WORD* texels, int pitchBytes)
{
    std::memset(rgfTexCoords, 0, sizeof(rgfTexCoords));
    if (!texels || iAtlasWidth <= 0 || iAtlasHeight <= 0)
        return E_FAIL;

    HDC hDC = CreateCompatibleDC(nullptr);
    if (!hDC)
        return E_FAIL;

    BITMAPINFO bmi;
    std::memset(&bmi, 0, sizeof(bmi));
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = iAtlasWidth;
    bmi.bmiHeader.biHeight = -iAtlasHeight; // top-down
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    DWORD* bits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(hDC, &bmi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);

    SetMapMode(hDC, MM_TEXT);
    const int logPixelsY = GetDeviceCaps(hDC, LOGPIXELSY);
    HFONT hFont = CreateFontA(GdiFontHeight(iHeight, logPixelsY, fTextScale), 0, 0, 0,
                              (iFlags & FlagBold) ? FW_BOLD : FW_NORMAL, (iFlags & FlagItalic) ? TRUE : FALSE, FALSE,
                              FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                              VARIABLE_PITCH, szFace);
    if (!hBitmap || !bits || !hFont)
    {
        if (hFont)
            DeleteObject(hFont);
        if (hBitmap)
            DeleteObject(hBitmap);
        DeleteDC(hDC);
        return E_FAIL;
    }

    // The previous objects are kept to be put back before the deletes, since a GDI object must not
    // be deleted while it is selected into a DC.
    HGDIOBJ hOldBitmap = SelectObject(hDC, hBitmap);
    HGDIOBJ hOldFont = SelectObject(hDC, hFont);
    std::memset(bits, 0, static_cast<size_t>(iAtlasWidth) * iAtlasHeight * sizeof(DWORD));
    SetTextColor(hDC, RGB(255, 255, 255));
    SetBkColor(hDC, RGB(0, 0, 0));
    SetTextAlign(hDC, TA_TOP | TA_LEFT);

    int x = 0;
    int y = 0;
    for (int ch = FirstChar; ch <= LastChar; ++ch)
    {
        const char c = static_cast<char>(ch);
        SIZE size = {0, 0};
        GetTextExtentPoint32A(hDC, &c, 1, &size);
        // The spare texel to the right and below keeps filtered drawing from picking up the
        // neighbouring glyph. In a 256 texel atlas, x = 250 and a width of 8 need 259, so the
        // glyph starts a new row.
        if (x + size.cx + 1 > iAtlasWidth)
        {
            x = 0;
            y += size.cy + 1;
        }
        ExtTextOutA(hDC, x, y, ETO_OPAQUE, nullptr, &c, 1, nullptr);
        float* tc = rgfTexCoords[ch - FirstChar];
        tc[0] = static_cast<float>(x) / iAtlasWidth;
        tc[1] = static_cast<float>(y) / iAtlasHeight;
        tc[2] = static_cast<float>(x + size.cx) / iAtlasWidth;
        tc[3] = static_cast<float>(y + size.cy) / iAtlasHeight;
        x += size.cx + 1;
    }
    // GDI may batch its drawing; the bits are read directly below, so it has to be finished first.
    GdiFlush();

    // The glyphs are white on black: the blue value gives the alpha.
    for (int row = 0; row < iAtlasHeight; ++row)
    {
        const DWORD* src = bits + static_cast<size_t>(row) * iAtlasWidth;
        WORD* dst = reinterpret_cast<WORD*>(reinterpret_cast<BYTE*>(texels) + static_cast<ptrdiff_t>(row) * pitchBytes);
        for (int col = 0; col < iAtlasWidth; ++col)
        {
            // Four bits of coverage remain: 0x80 gives alpha 8 and the texel 0x8FFF, values under
            // 16 give an empty texel. The colour is white so that the vertex colour alone tints
            // the text.
            const WORD alpha = static_cast<WORD>((src[col] & 0xFF) >> 4);
            dst[col] = alpha ? static_cast<WORD>((alpha << 12) | 0x0FFF) : 0;
        }
    }

    SelectObject(hDC, hOldFont);
    SelectObject(hDC, hOldBitmap);
    DeleteObject(hFont);
    DeleteObject(hBitmap);
    DeleteDC(hDC);
    return S_OK;
}

// The device is stored without a reference of its own, so it must stay alive until
// DeleteDeviceObjects. The texture is in the managed pool and survives a device reset, unlike the
// objects RestoreDeviceObjects makes.
HRESULT MTextFont::InitDeviceObjects(IDirect3DDevice9* device)
{
    DeleteDeviceObjects();
    if (!device)
        return E_FAIL;
    pDevice = device;

    D3DCAPS9 caps;
    // If the query fails, the zeroed MaxTextureWidth makes ChooseAtlas keep the full size.
    std::memset(&caps, 0, sizeof(caps));
    pDevice->GetDeviceCaps(&caps);
    ChooseAtlas(caps.MaxTextureWidth);

    pTexture = nullptr;
    HRESULT hr = pDevice->CreateTexture(iAtlasWidth, iAtlasHeight, 1, 0, D3DFMT_A4R4G4B4, D3DPOOL_MANAGED, &pTexture,
                                        nullptr);
    if (FAILED(hr) || !pTexture)
    {
        pTexture = nullptr;
        return FAILED(hr) ? hr : E_FAIL;
    }

    D3DLOCKED_RECT locked;
    locked.pBits = nullptr;
    hr = pTexture->LockRect(0, &locked, nullptr, 0);
    if (FAILED(hr) || !locked.pBits)
    {
        ReleaseInterface(pTexture);
        return FAILED(hr) ? hr : E_FAIL;
    }
    hr = RenderGlyphs(static_cast<WORD*>(locked.pBits), locked.Pitch);
    pTexture->UnlockRect(0);
    // A texture without glyphs would draw boxes: the font stays unusable instead.
    if (FAILED(hr))
        ReleaseInterface(pTexture);
    return hr;
}

// Between BeginStateBlock and EndStateBlock the Set calls are recorded and do not change the
// device. The same list serves both blocks: pStateBlockDraw keeps these values, while
// pStateBlockSaved takes the device's current values of the same states on Capture. A state that
// DrawString changes comes back afterwards only if it is listed here.
HRESULT MTextFont::RecordStates(IDirect3DStateBlock9** block)
{
    *block = nullptr;
    HRESULT hr = pDevice->BeginStateBlock();
    if (FAILED(hr))
        return hr;

    pDevice->SetTexture(0, pTexture);

    pDevice->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    pDevice->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    pDevice->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    pDevice->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    pDevice->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    pDevice->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    // Empty texels fail this test and write neither colour nor depth. The smallest nonzero atlas
    // alpha, 1 of 15, becomes 17 of 255 and passes under an opaque colour.
    pDevice->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    pDevice->SetRenderState(D3DRS_ALPHAREF, 0x08);
    pDevice->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    pDevice->SetRenderState(D3DRS_FILLMODE, D3DFILL_SOLID);
    pDevice->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    pDevice->SetRenderState(D3DRS_STENCILENABLE, FALSE);
    pDevice->SetRenderState(D3DRS_CLIPPING, TRUE);
    pDevice->SetRenderState(D3DRS_CLIPPLANEENABLE, 0);
    pDevice->SetRenderState(D3DRS_VERTEXBLEND, D3DVBF_DISABLE);
    pDevice->SetRenderState(D3DRS_INDEXEDVERTEXBLENDENABLE, FALSE);
    pDevice->SetRenderState(D3DRS_FOGENABLE, FALSE);
    pDevice->SetRenderState(D3DRS_COLORWRITEENABLE, D3DCOLORWRITEENABLE_RED | D3DCOLORWRITEENABLE_GREEN |
                                                        D3DCOLORWRITEENABLE_BLUE | D3DCOLORWRITEENABLE_ALPHA);

    // White texels times the vertex colour give the text colour, and coverage times its alpha
    // gives the opacity.
    pDevice->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    pDevice->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    pDevice->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    pDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    pDevice->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    pDevice->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    pDevice->SetTextureStageState(0, D3DTSS_TEXCOORDINDEX, 0);
    pDevice->SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
    pDevice->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    pDevice->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);

    pDevice->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    pDevice->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    pDevice->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);

    hr = pDevice->EndStateBlock(block);
    if (FAILED(hr))
        *block = nullptr;
    return hr;
}

HRESULT MTextFont::RestoreDeviceObjects()
{
    InvalidateDeviceObjects();
    if (!pDevice)
        return E_FAIL;

    // Default-pool objects and state blocks must be gone before a device reset, hence the pairing
    // with InvalidateDeviceObjects. The dynamic usage permits the discarding locks in DrawString.
    HRESULT hr = pDevice->CreateVertexBuffer(VertexBufferBytes, D3DUSAGE_DYNAMIC | D3DUSAGE_WRITEONLY, 0,
                                             D3DPOOL_DEFAULT, &pVertexBuffer, nullptr);
    if (FAILED(hr) || !pVertexBuffer)
    {
        pVertexBuffer = nullptr;
        return FAILED(hr) ? hr : E_FAIL;
    }
    hr = RecordStates(&pStateBlockSaved);
    if (SUCCEEDED(hr))
        hr = RecordStates(&pStateBlockDraw);
    if (FAILED(hr))
        ReleaseStates();
    return hr;
}

void MTextFont::ReleaseStates()
{
    ReleaseInterface(pStateBlockSaved);
    ReleaseInterface(pStateBlockDraw);
}

HRESULT MTextFont::InvalidateDeviceObjects()
{
    // A string drawn last leaves the buffer bound to stream 0; the device's
    // hold would keep it alive through the release and into a reset.
    if (pDevice && pVertexBuffer)
    {
        IDirect3DVertexBuffer9* bound = nullptr;
        UINT offset = 0, stride = 0;
        if (SUCCEEDED(pDevice->GetStreamSource(0, &bound, &offset, &stride)) && bound)
        {
            // Another owner's buffer stays bound; only the reference from GetStreamSource is given
            // back.
            if (bound == pVertexBuffer)
                pDevice->SetStreamSource(0, nullptr, 0, 0);
            bound->Release();
        }
    }
    ReleaseInterface(pVertexBuffer);
    ReleaseStates();
    return S_OK;
}

HRESULT MTextFont::DeleteDeviceObjects()
{
    ReleaseInterface(pTexture);
    pDevice = nullptr;
    return S_OK;
}

// The width is that of the widest line, and the height counts rows as high as the space: "AB", a
// line feed and "C" give two rows. An empty string has width 0 and one row. Printable characters
// are 32..126; others apart from line breaks add nothing.
HRESULT MTextFont::GetTextExtent(const char* text, SIZE* out) const
{
    if (!text || !out)
        return E_FAIL;

    const float rowHeight = GlyphHeight(' ');
    float lineWidth = 0.0f;
    float widest = 0.0f;
    int lines = 1;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    {
        if (IsLineBreak(*p))
        {
            ++lines;
            lineWidth = 0.0f;
            continue;
        }
        if (!IsPrintable(*p))
            continue;
        lineWidth += GlyphWidth(*p);
        if (lineWidth > widest)
            widest = lineWidth;
    }
    out->cx = static_cast<LONG>(widest);
    out->cy = static_cast<LONG>(lines * rowHeight);
    return S_OK;
}

HRESULT MTextFont::DrawString(float x, float y, float z, D3DCOLOR colour, const char* text, int flags)
{
    // After a failed creation or between invalidate and restore the font draws nothing.
    if (!pDevice || !pTexture || !pVertexBuffer || !pStateBlockSaved || !pStateBlockDraw || !text)
        return E_FAIL;
    // Comes after the readiness test, so an unusable font fails here too and records nothing. The
    // text is passed with its terminating zero.
    if (CDrawRecord* record = CDrawRecord::Recording())
    {
        MDrawText c;
        std::memset(&c, 0, sizeof c);
        c.op = MDrawOpText;
        c.font = this;
        c.x = x;
        c.y = y;
        c.z = z;
        c.colour = colour;
        c.flags = flags;
        record->Add(CDrawRecord::KindDevice, &c, sizeof c, text, static_cast<int>(std::strlen(text)) + 1);
        return S_OK;
    }

    // Capture has to precede Apply, or the text states themselves would be saved. From here on
    // each exit applies the saved block.
    pStateBlockSaved->Capture();
    pStateBlockDraw->Apply();
    pDevice->SetVertexShader(nullptr);
    pDevice->SetPixelShader(nullptr);
    if (FAILED(pDevice->SetFVF(VertexFormat)) ||
        FAILED(pDevice->SetStreamSource(0, pVertexBuffer, 0, VertexBytes)))
    {
        pStateBlockSaved->Apply();
        return E_FAIL;
    }
    if (flags & DrawFiltered)
    {
        pDevice->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
        pDevice->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    }

    HRESULT result = S_OK;
    FontVertex* vertices = nullptr;
    // Discarding hands out fresh memory, so the device can still read the previous batch.
    if (FAILED(pVertexBuffer->Lock(0, 0, reinterpret_cast<void**>(&vertices), D3DLOCK_DISCARD)) || !vertices)
    {
        pStateBlockSaved->Apply();
        return E_FAIL;
    }

    const float rowHeight = GlyphHeight(' ');
    const float startX = x;
    FontVertex* v = vertices;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
    {
        if (IsLineBreak(*p))
        {
            x = startX;
            y += rowHeight;
            continue;
        }
        if (!IsPrintable(*p))
            continue;

        const float width = GlyphWidth(*p);
        if (*p != ' ')
        {
            // Direct3D 9 puts pixel centres on whole coordinates; the half-pixel shift lines
            // texels up with pixels. A space gets no quad and only advances x.
            v = PutQuad(v, x - 0.5f, y - 0.5f, x + width - 0.5f, y + GlyphHeight(*p) - 0.5f, z, colour,
                        rgfTexCoords[*p - FirstChar]);
            const UINT pending = static_cast<UINT>(v - vertices);
            // 49 glyphs make 294 vertices and stay; the 50th makes 300 and triggers the draw, at
            // 8400 of the buffer's 9600 bytes.
            if (pending > FlushAfterVertices)
            {
                pVertexBuffer->Unlock();
                if (FAILED(pDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 0, pending / 3)))
                    result = E_FAIL;
                vertices = nullptr;
                if (FAILED(pVertexBuffer->Lock(0, 0, reinterpret_cast<void**>(&vertices), D3DLOCK_DISCARD)) ||
                    !vertices)
                {
                    pStateBlockSaved->Apply();
                    return E_FAIL;
                }
                v = vertices;
            }
        }
        x += width;
    }

    pVertexBuffer->Unlock();
    // Nothing is pending when the last visible glyph just caused a flush or the text had none; a
    // draw of 0 triangles is avoided.
    const UINT pending = static_cast<UINT>(v - vertices);
    if (pending > 0 && FAILED(pDevice->DrawPrimitive(D3DPT_TRIANGLELIST, 0, pending / 3)))
        result = E_FAIL;
    pStateBlockSaved->Apply();
    return result;
}
