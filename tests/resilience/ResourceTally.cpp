/*
 * Counts live resources by hanging a reference-counted Marker on each one's private data, so that
 * the resource's destruction lowers the counts without a call from the program. Track raises the
 * counts and attaches the marker; the marker's last Release lowers live and, for the default pool,
 * liveDefault, while made only grows.
 */
#include "ResourceTally.h"

namespace
{
// {6C1D6F5E-2B7A-4C53-9E0B-5A4E2C7D9F31}
const GUID kTallyGuid = {0x6c1d6f5e, 0x2b7a, 0x4c53, {0x9e, 0x0b, 0x5a, 0x4e, 0x2c, 0x7d, 0x9f, 0x31}};

int live[ResourceTally::KindCount];
int made[ResourceTally::KindCount];
int liveDefault;

// Held by one resource's private data; its last release is the resource's end.
class Marker final : public IUnknown
{
public:
    Marker(ResourceTally::Kind k, bool defaultPool) : kind(k), inDefaultPool(defaultPool) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = IsEqualGUID(riid, IID_IUnknown) ? this : nullptr;
        if (!*out)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++references); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const int left = --references;
        if (left == 0)
        {
            --live[kind];
            if (inDefaultPool)
                --liveDefault;
            delete this;
        }
        return static_cast<ULONG>(left);
    }

private:
    ResourceTally::Kind kind;
    bool inDefaultPool;
    int references = 1;
};
} // namespace

void ResourceTally::Track(IDirect3DResource9* resource, Kind kind, D3DPOOL pool)
{
    if (!resource)
        return;
    Marker* marker = new Marker(kind, pool == D3DPOOL_DEFAULT);
    // Raised before the marker can be released: if SetPrivateData fails, the Release below is the
    // last one and takes the live counts back, leaving made raised.
    ++made[kind];
    ++live[kind];
    if (pool == D3DPOOL_DEFAULT)
        ++liveDefault;
    // The resource takes its own reference and releases it when destroyed.
    resource->SetPrivateData(kTallyGuid, marker, sizeof(IUnknown*), D3DSPD_IUNKNOWN);
    // Drops the creator's reference: 1 at construction, 2 once attached, 1 here, and 0 when the
    // resource lets go.
    marker->Release();
}

int ResourceTally::Live(Kind kind)
{
    return live[kind];
}

int ResourceTally::LiveInDefaultPool()
{
    return liveDefault;
}

int ResourceTally::Made(Kind kind)
{
    return made[kind];
}
