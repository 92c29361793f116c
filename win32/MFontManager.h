#pragma once

#include <windows.h>
#include <d3d9.h>

class MTextFont;

// The texture fonts of the program, bound to the Direct3D device: start-up
// adds them, callers reach them by index, and a device reset drops and
// remakes their device objects.
class MFontManager
{
public:
    enum
    {
        MaxFonts = 8
    };

    static MFontManager* Get();
    // The instance if one exists; never makes one.
    static MFontManager* Instance() { return pInstance; }
    static MFontManager* Create(IDirect3DDevice9* device);
    ~MFontManager();
    MFontManager(const MFontManager&) = delete;
    MFontManager& operator=(const MFontManager&) = delete;

    // 0 when added; the table-full code when 8 fonts exist; a negative code
    // when no font could be allocated (nothing is counted then).
    int AddFont(const char* face, int height, int flags);
    HRESULT RestoreAll();
    HRESULT InvalidateAll();
    void Clear();

    // The font at an index below GetFontCount (never null there), else null.
    MTextFont* GetFont(int index) const;
    int GetFontCount() const { return iFontCount; }
    IDirect3DDevice9* GetDevice() const { return pDevice; }

private:
    explicit MFontManager(IDirect3DDevice9* device);
    // Runs a device step on every font in slot order; stops at the first failure.
    HRESULT ForEachFont(HRESULT (MTextFont::*step)());

    // Installed into MGraphics, which runs them around a device reset.
    static int InvalidateHook();
    static int RestoreHook();

    static MFontManager* pInstance;

    IDirect3DDevice9* pDevice;
    MTextFont* rgpFonts[MaxFonts];
    int iFontCount;
};
