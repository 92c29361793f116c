#pragma once

#include <windows.h>
#include <d3d9.h>

// A texture font: the printable ASCII characters rendered once with GDI into
// an A4R4G4B4 glyph atlas, strings drawn as pre-transformed textured quads.
class MTextFont
{
public:
    enum
    {
        FlagBold = 1,
        FlagItalic = 2,
        DrawFiltered = 4, // DrawString: linear filtering

        FirstChar = 32,
        LastChar = 126,
        CharCount = LastChar - FirstChar + 1,
        FaceLength = 80,

        VertexBytes = 28,
        VertexBufferBytes = 9600,
        FlushAfterVertices = 294, // a flush every 50 glyphs
        VertexFormat = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1
    };

    MTextFont(const char* face, int height, int flags);
    ~MTextFont();
    MTextFont(const MTextFont&) = delete;
    MTextFont& operator=(const MTextFont&) = delete;

    HRESULT InitDeviceObjects(IDirect3DDevice9* device);
    HRESULT RestoreDeviceObjects();
    HRESULT InvalidateDeviceObjects();
    HRESULT DeleteDeviceObjects();

    HRESULT GetTextExtent(const char* text, SIZE* out) const;
    HRESULT DrawString(float x, float y, float z, D3DCOLOR colour, const char* text, int flags);

    // The device-free steps of InitDeviceObjects.
    // Atlas edge for a height in points: 256 up to 20, 512 up to 40, else 1024.
    static int AtlasSizeFor(int height);
    // The height asked of GDI (negative: character height in pixels).
    static int GdiFontHeight(int height, int logPixelsY, float scale);
    // Sets the atlas size and text scale for a device's largest texture width.
    void ChooseAtlas(DWORD maxTextureWidth);
    // Renders the glyphs of the chosen atlas with GDI, fills the texture
    // coordinates and writes the atlas as A4R4G4B4 texels to `texels`.
    HRESULT RenderGlyphs(WORD* texels, int pitchBytes);

    const char* GetFace() const { return szFace; }
    int GetHeight() const { return iHeight; }
    int GetFlags() const { return iFlags; }
    int GetAtlasWidth() const { return iAtlasWidth; }
    int GetAtlasHeight() const { return iAtlasHeight; }
    float GetTextScale() const { return fTextScale; }
    // left, top, right, bottom as fractions of the atlas; null outside 32..126.
    const float* GetTexCoords(int ch) const;

private:
    // Drawn size of a glyph in pixels (texture size x atlas size / scale).
    float GlyphWidth(int ch) const;
    float GlyphHeight(int ch) const;
    HRESULT RecordStates(IDirect3DStateBlock9** block);
    void ReleaseStates();

    char szFace[FaceLength];
    int iHeight;
    int iFlags;
    IDirect3DDevice9* pDevice;
    IDirect3DTexture9* pTexture;
    IDirect3DVertexBuffer9* pVertexBuffer;
    int iAtlasWidth;
    int iAtlasHeight;
    float fTextScale;
    float rgfTexCoords[CharCount][4];
    IDirect3DStateBlock9* pStateBlockSaved;
    IDirect3DStateBlock9* pStateBlockDraw;
};
