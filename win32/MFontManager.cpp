/*
 * Owns up to eight texture fonts and keeps their device objects in step with the Direct3D device.
 * One shared instance is made on demand, and its constructor installs two static hooks that
 * MGraphics calls before and after a device reset; these pass the call on to the fonts in turn.
 * The device has to be bound through Create before AddFont, since a font gets its device when it
 * is added.
 */
#include "MFontManager.h"

#include "MGraphics.h"
#include "MResult.h"
#include "MTextFont.h"
#include "Trace.h"

#include <new>

MFontManager* MFontManager::pInstance = nullptr;

MFontManager::MFontManager(IDirect3DDevice9* device) : pDevice(nullptr), iFontCount(0)
{
    for (MTextFont*& font : rgpFonts)
        font = nullptr;
    pDevice = device;
    MGraphics::SetFontResetHooks(&MFontManager::InvalidateHook, &MFontManager::RestoreHook);
}

MFontManager::~MFontManager()
{
    Clear();
    if (pInstance == this)
    {
        pInstance = nullptr;
        MGraphics::SetFontResetHooks(nullptr, nullptr);
    }
}

int MFontManager::InvalidateHook()
{
    // The hooks have no object of their own, so they look up the shared instance and report 0 when
    // there is none.
    return pInstance ? pInstance->InvalidateAll() : 0;
}

int MFontManager::RestoreHook()
{
    return pInstance ? pInstance->RestoreAll() : 0;
}

MFontManager* MFontManager::Get()
{
    return Create(nullptr);
}

// A device passed later is ignored once one is bound or a font exists; after Clear a new one can
// be bound.
MFontManager* MFontManager::Create(IDirect3DDevice9* device)
{
    if (!pInstance)
    {
        pInstance = new (std::nothrow) MFontManager(device);
        Trace("Size of pInstance object = %d.\n", static_cast<int>(sizeof(MFontManager)));
    }
    else if (!pInstance->pDevice && !pInstance->iFontCount)
    {
        // Made early without a device: bind it now, before any font exists.
        pInstance->pDevice = device;
    }
    return pInstance;
}

int MFontManager::AddFont(const char* face, int height, int flags)
{
    if (iFontCount >= MaxFonts)
        return MResultFontTableFull;

    MTextFont* font = new (std::nothrow) MTextFont(face, height, flags);
    Trace("Size of pFont object = %d.\n", static_cast<int>(sizeof(MTextFont)));
    // Counting a slot without a font would hand callers a null font.
    if (!font)
        return E_OUTOFMEMORY;

    // A font whose device objects fail stays in its slot and draws nothing.
    font->InitDeviceObjects(pDevice);
    font->RestoreDeviceObjects();
    rgpFonts[iFontCount++] = font;
    return 0;
}

HRESULT MFontManager::ForEachFont(HRESULT (MTextFont::*step)())
{
    for (int i = 0; i < iFontCount; ++i)
    {
        const HRESULT hr = (rgpFonts[i]->*step)();
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}

HRESULT MFontManager::RestoreAll()
{
    return ForEachFont(&MTextFont::RestoreDeviceObjects);
}

HRESULT MFontManager::InvalidateAll()
{
    return ForEachFont(&MTextFont::InvalidateDeviceObjects);
}

void MFontManager::Clear()
{
    // Unused slots are null, so the whole table can be deleted. The device isn't released, because
    // the manager takes no reference to it.
    for (MTextFont*& font : rgpFonts)
    {
        delete font;
        font = nullptr;
    }
    iFontCount = 0;
    pDevice = nullptr;
}

MTextFont* MFontManager::GetFont(int index) const
{
    if (index < 0 || index >= iFontCount)
        return nullptr;
    return rgpFonts[index];
}
