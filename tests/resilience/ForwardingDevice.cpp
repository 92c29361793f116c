/*
 * Passes Direct3D 9 device calls on to another device object and returns its answers unchanged,
 * while keeping a separate COM lifetime of its own. A call arrives through the IDirect3DDevice9
 * interface, lands in a derived class's override if there is one, and otherwise goes to the
 * same-named method on real with the same arguments in the same order. Only the three IUnknown
 * methods are answered here, from the reference count. Graphics state stays in the real device, so
 * setters, draws and getters agree only while they reach it in the caller's order.
 */
#include "ForwardingDevice.h"

// The count starts at 1 for whoever created the wrapper, so that creator ends its use with Release
// and needs no AddRef first. No AddRef is made on device, because the reference handed in becomes
// the one the destructor gives back. The forwarding methods use the pointer without a check, so it
// must not be null by the time one of them is called.
ForwardingDevice::ForwardingDevice(IDirect3DDevice9* device) : real(device), references(1) {}

// Runs from Release through delete this. A derived class's destructor body has finished by now, so
// that body can still use real, but nothing after this point can.
ForwardingDevice::~ForwardingDevice()
{
    // One Release matches the one reference taken over at construction, however many references
    // the wrapper itself had. If a derived class has set real to null, there is nothing to give
    // back.
    if (real)
        real->Release();
}

// Answers from the wrapper alone and never asks the real device, which would return its own
// pointer and let later calls skip the overrides.
HRESULT STDMETHODCALLTYPE ForwardingDevice::QueryInterface(REFIID riid, void** out)
{
    // This check comes first because both later paths write through out.
    if (!out)
        return E_POINTER;
    // IUnknown and IDirect3DDevice9 give the same pointer, which keeps COM's identity rule: two
    // IUnknown queries on one object must compare equal.
    if (IsEqualGUID(riid, IID_IUnknown) || IsEqualGUID(riid, IID_IDirect3DDevice9))
    {
        // The pointer returned carries its own reference, which the caller must release. With one
        // holder the count goes from 1 to 2 here.
        AddRef();
        *out = static_cast<IDirect3DDevice9*>(this);
        return S_OK;
    }
    // Anything else (the extended device) would bypass the stand-in.
    *out = nullptr;
    return E_NOINTERFACE;
}

// Counts holders of the wrapper only. The real device's count is not touched: with three holders
// here, it still sees the single reference this object owns.
ULONG STDMETHODCALLTYPE ForwardingDevice::AddRef()
{
    // The interlocked call makes the change and yields the new value in one step, so two threads
    // adding at once cannot lose a count.
    return static_cast<ULONG>(InterlockedIncrement(&references));
}

// Each call gives up one reference. With a count of 2 the first call returns 1 and leaves the
// object alive; the second returns 0 after destroying it.
ULONG STDMETHODCALLTYPE ForwardingDevice::Release()
{
    // The result is kept in a local because references is gone once the object is deleted, and the
    // return below still needs the number. Testing this value rather than rereading the field also
    // means that only the thread which took the count to zero deletes.
    const LONG left = InterlockedDecrement(&references);
    // Nothing after this may touch a member or call a virtual method, since the object may no
    // longer exist. The delete also requires that the wrapper was created with new, not on the
    // stack.
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

// Reports the real device's condition at this moment. The answer is not remembered, and neither
// Present nor Reset consults this method, so an override that pretends the device is lost changes
// this answer alone.
HRESULT STDMETHODCALLTYPE ForwardingDevice::TestCooperativeLevel()
{
    return real->TestCooperativeLevel();
}

// The result is a plain number, not an HRESULT, so an override has no way to signal failure
// through it.
UINT STDMETHODCALLTYPE ForwardingDevice::GetAvailableTextureMem()
{
    return real->GetAvailableTextureMem();
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::EvictManagedResources()
{
    return real->EvictManagedResources();
}

// Hands back the real parent object with a reference the caller must release. A device created
// through that object is not wrapped.
HRESULT STDMETHODCALLTYPE ForwardingDevice::GetDirect3D(IDirect3D9** ppD3D9)
{
    return real->GetDirect3D(ppD3D9);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetDeviceCaps(D3DCAPS9* pCaps)
{
    return real->GetDeviceCaps(pCaps);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetDisplayMode(UINT iSwapChain, D3DDISPLAYMODE* pMode)
{
    return real->GetDisplayMode(iSwapChain, pMode);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetCreationParameters(D3DDEVICE_CREATION_PARAMETERS* pParameters)
{
    return real->GetCreationParameters(pParameters);
}

// The bitmap goes to the real device as it is, so it has to be a surface which that device
// accepts, not a wrapper around one.
HRESULT STDMETHODCALLTYPE ForwardingDevice::SetCursorProperties(UINT XHotSpot, UINT YHotSpot,
                                                                IDirect3DSurface9* pCursorBitmap)
{
    return real->SetCursorProperties(XHotSpot, YHotSpot, pCursorBitmap);
}

void STDMETHODCALLTYPE ForwardingDevice::SetCursorPosition(int X, int Y, DWORD Flags)
{
    real->SetCursorPosition(X, Y, Flags);
}

// The value is the cursor's earlier visibility, not success or failure: hiding a visible cursor
// returns TRUE.
WINBOOL STDMETHODCALLTYPE ForwardingDevice::ShowCursor(WINBOOL bShow)
{
    return real->ShowCursor(bShow);
}

// The new chain belongs to the real device. Calling Present on the chain itself goes straight
// there and does not pass through the Present method of this class.
HRESULT STDMETHODCALLTYPE ForwardingDevice::CreateAdditionalSwapChain(D3DPRESENT_PARAMETERS* pPresentationParameters,
                                                                      IDirect3DSwapChain9** pSwapChain)
{
    return real->CreateAdditionalSwapChain(pPresentationParameters, pSwapChain);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetSwapChain(UINT iSwapChain, IDirect3DSwapChain9** pSwapChain)
{
    return real->GetSwapChain(iSwapChain, pSwapChain);
}

// Valid chain indexes run from 0 to one less than this value, so an answer of 2 allows 0 and 1.
UINT STDMETHODCALLTYPE ForwardingDevice::GetNumberOfSwapChains()
{
    return real->GetNumberOfSwapChains();
}

// The real device can write to the parameter structure as well as read it, for example filling in
// a back buffer size given as zero. Passing the caller's own pointer lets those values get back.
// An override that fails without forwarding leaves both the structure and the device as they were.
HRESULT STDMETHODCALLTYPE ForwardingDevice::Reset(D3DPRESENT_PARAMETERS* pPresentationParameters)
{
    return real->Reset(pPresentationParameters);
}

// The result is passed through untouched because callers learn of a lost device from it. An
// override can return such a code without calling real, but then that frame is not shown either.
HRESULT STDMETHODCALLTYPE ForwardingDevice::Present(const RECT* src_rect, const RECT* dst_rect,
                                                    HWND dst_window_override, const RGNDATA* dirty_region)
{
    return real->Present(src_rect, dst_rect, dst_window_override, dirty_region);
}

// On success the caller gets a counted reference to the surface. It has to be released before a
// Reset, because a back buffer still held makes the real device refuse the reset.
HRESULT STDMETHODCALLTYPE ForwardingDevice::GetBackBuffer(UINT iSwapChain, UINT iBackBuffer, D3DBACKBUFFER_TYPE Type,
                                                          IDirect3DSurface9** ppBackBuffer)
{
    return real->GetBackBuffer(iSwapChain, iBackBuffer, Type, ppBackBuffer);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetRasterStatus(UINT iSwapChain, D3DRASTER_STATUS* pRasterStatus)
{
    return real->GetRasterStatus(iSwapChain, pRasterStatus);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetDialogBoxMode(WINBOOL bEnableDialogs)
{
    return real->SetDialogBoxMode(bEnableDialogs);
}

// There is no return value, so a caller cannot tell whether the ramp was applied.
void STDMETHODCALLTYPE ForwardingDevice::SetGammaRamp(UINT swapchain_idx, DWORD flags, const D3DGAMMARAMP* ramp)
{
    real->SetGammaRamp(swapchain_idx, flags, ramp);
}

void STDMETHODCALLTYPE ForwardingDevice::GetGammaRamp(UINT iSwapChain, D3DGAMMARAMP* pRamp)
{
    real->GetGammaRamp(iSwapChain, pRamp);
}

// On success ppTexture receives the real device's own texture, and the reference belongs to the
// caller. Locking and releasing it then happen on that object without coming back here. An
// override that returns failure without forwarding must set the out pointer itself if the caller
// relies on it, as nothing else will write it.
HRESULT STDMETHODCALLTYPE ForwardingDevice::CreateTexture(UINT Width, UINT Height, UINT Levels, DWORD Usage,
                                                          D3DFORMAT Format, D3DPOOL Pool, IDirect3DTexture9** ppTexture,
                                                          HANDLE* pSharedHandle)
{
    return real->CreateTexture(Width, Height, Levels, Usage, Format, Pool, ppTexture, pSharedHandle);
}

// Width, Height, Depth and Levels are neighbours of one type, so two swapped in the forwarding
// call would still compile. A volume of 64 by 64 by 16 with the last two swapped would ask for
// depth 1 and 16 levels if Levels was 1.
HRESULT STDMETHODCALLTYPE ForwardingDevice::CreateVolumeTexture(UINT Width, UINT Height, UINT Depth, UINT Levels,
                                                                DWORD Usage, D3DFORMAT Format, D3DPOOL Pool,
                                                                IDirect3DVolumeTexture9** ppVolumeTexture,
                                                                HANDLE* pSharedHandle)
{
    return real->CreateVolumeTexture(Width, Height, Depth, Levels, Usage, Format, Pool, ppVolumeTexture, pSharedHandle);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::CreateCubeTexture(UINT EdgeLength, UINT Levels, DWORD Usage,
                                                              D3DFORMAT Format, D3DPOOL Pool,
                                                              IDirect3DCubeTexture9** ppCubeTexture,
                                                              HANDLE* pSharedHandle)
{
    return real->CreateCubeTexture(EdgeLength, Levels, Usage, Format, Pool, ppCubeTexture, pSharedHandle);
}

// Usage and FVF are both DWORD and sit side by side, so their order must be kept by eye. Length is
// in bytes: 100 vertices of 32 bytes need 3200.
HRESULT STDMETHODCALLTYPE ForwardingDevice::CreateVertexBuffer(UINT Length, DWORD Usage, DWORD FVF, D3DPOOL Pool,
                                                               IDirect3DVertexBuffer9** ppVertexBuffer,
                                                               HANDLE* pSharedHandle)
{
    return real->CreateVertexBuffer(Length, Usage, FVF, Pool, ppVertexBuffer, pSharedHandle);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::CreateIndexBuffer(UINT Length, DWORD Usage, D3DFORMAT Format, D3DPOOL Pool,
                                                              IDirect3DIndexBuffer9** ppIndexBuffer,
                                                              HANDLE* pSharedHandle)
{
    return real->CreateIndexBuffer(Length, Usage, Format, Pool, ppIndexBuffer, pSharedHandle);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::CreateRenderTarget(UINT Width, UINT Height, D3DFORMAT Format,
                                                               D3DMULTISAMPLE_TYPE MultiSample,
                                                               DWORD MultisampleQuality, WINBOOL Lockable,
                                                               IDirect3DSurface9** ppSurface, HANDLE* pSharedHandle)
{
    return real->CreateRenderTarget(Width, Height, Format, MultiSample, MultisampleQuality, Lockable, ppSurface,
                                    pSharedHandle);
}

// The sixth argument is Discard here but Lockable in CreateRenderTarget. Both are WINBOOL, so
// copying one call to the other compiles and quietly changes the meaning.
HRESULT STDMETHODCALLTYPE ForwardingDevice::CreateDepthStencilSurface(UINT Width, UINT Height, D3DFORMAT Format,
                                                                      D3DMULTISAMPLE_TYPE MultiSample,
                                                                      DWORD MultisampleQuality, WINBOOL Discard,
                                                                      IDirect3DSurface9** ppSurface,
                                                                      HANDLE* pSharedHandle)
{
    return real->CreateDepthStencilSurface(Width, Height, Format, MultiSample, MultisampleQuality, Discard, ppSurface,
                                           pSharedHandle);
}

// Both surfaces must come from the real device. A null src_rect means the whole source and a null
// dst_point means the top left corner, so an override that inspects them has to allow for null.
HRESULT STDMETHODCALLTYPE ForwardingDevice::UpdateSurface(IDirect3DSurface9* src_surface, const RECT* src_rect,
                                                          IDirect3DSurface9* dst_surface, const POINT* dst_point)
{
    return real->UpdateSurface(src_surface, src_rect, dst_surface, dst_point);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::UpdateTexture(IDirect3DBaseTexture9* pSourceTexture,
                                                          IDirect3DBaseTexture9* pDestinationTexture)
{
    return real->UpdateTexture(pSourceTexture, pDestinationTexture);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetRenderTargetData(IDirect3DSurface9* pRenderTarget,
                                                                IDirect3DSurface9* pDestSurface)
{
    return real->GetRenderTargetData(pRenderTarget, pDestSurface);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetFrontBufferData(UINT iSwapChain, IDirect3DSurface9* pDestSurface)
{
    return real->GetFrontBufferData(iSwapChain, pDestSurface);
}

// The two surface and rectangle pairs have matching types, so only their order tells source from
// destination.
HRESULT STDMETHODCALLTYPE ForwardingDevice::StretchRect(IDirect3DSurface9* src_surface, const RECT* src_rect,
                                                        IDirect3DSurface9* dst_surface, const RECT* dst_rect,
                                                        D3DTEXTUREFILTERTYPE filter)
{
    return real->StretchRect(src_surface, src_rect, dst_surface, dst_rect, filter);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::ColorFill(IDirect3DSurface9* surface, const RECT* rect, D3DCOLOR color)
{
    return real->ColorFill(surface, rect, color);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::CreateOffscreenPlainSurface(UINT Width, UINT Height, D3DFORMAT Format,
                                                                        D3DPOOL Pool, IDirect3DSurface9** ppSurface,
                                                                        HANDLE* pSharedHandle)
{
    return real->CreateOffscreenPlainSurface(Width, Height, Format, Pool, ppSurface, pSharedHandle);
}

// Setting target 0 also makes the real device reset its viewport to the full target. That happens
// inside it, so an override of SetViewport sees no call for it.
HRESULT STDMETHODCALLTYPE ForwardingDevice::SetRenderTarget(DWORD RenderTargetIndex, IDirect3DSurface9* pRenderTarget)
{
    return real->SetRenderTarget(RenderTargetIndex, pRenderTarget);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetRenderTarget(DWORD RenderTargetIndex, IDirect3DSurface9** ppRenderTarget)
{
    return real->GetRenderTarget(RenderTargetIndex, ppRenderTarget);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetDepthStencilSurface(IDirect3DSurface9* pNewZStencil)
{
    return real->SetDepthStencilSurface(pNewZStencil);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetDepthStencilSurface(IDirect3DSurface9** ppZStencilSurface)
{
    return real->GetDepthStencilSurface(ppZStencilSurface);
}

// Opens the scene on the real device. If an override reports success without forwarding, the real
// device has no open scene, and the matching EndScene fails there unless it is overridden too.
HRESULT STDMETHODCALLTYPE ForwardingDevice::BeginScene()
{
    return real->BeginScene();
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::EndScene()
{
    return real->EndScene();
}

// A count of 0 with null rects clears the whole viewport, so rects cannot be read without looking
// at rect_count first.
HRESULT STDMETHODCALLTYPE ForwardingDevice::Clear(DWORD rect_count, const D3DRECT* rects, DWORD flags, D3DCOLOR color,
                                                  float z, DWORD stencil)
{
    return real->Clear(rect_count, rects, flags, color, z, stencil);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    return real->SetTransform(state, matrix);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetTransform(D3DTRANSFORMSTATETYPE State, D3DMATRIX* pMatrix)
{
    return real->GetTransform(State, pMatrix);
}

// The result depends on the matrix the real device already holds, so order matters. With a scale
// of 2 set, multiplying by a scale of 3 gives 6; if an override had dropped the SetTransform and
// identity was still in place, it would give 3.
HRESULT STDMETHODCALLTYPE ForwardingDevice::MultiplyTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    return real->MultiplyTransform(state, matrix);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetViewport(const D3DVIEWPORT9* viewport)
{
    return real->SetViewport(viewport);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetViewport(D3DVIEWPORT9* pViewport)
{
    return real->GetViewport(pViewport);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetMaterial(const D3DMATERIAL9* material)
{
    return real->SetMaterial(material);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetMaterial(D3DMATERIAL9* pMaterial)
{
    return real->GetMaterial(pMaterial);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetLight(DWORD index, const D3DLIGHT9* light)
{
    return real->SetLight(index, light);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetLight(DWORD Index, D3DLIGHT9* arg1)
{
    return real->GetLight(Index, arg1);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::LightEnable(DWORD Index, WINBOOL Enable)
{
    return real->LightEnable(Index, Enable);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetLightEnable(DWORD Index, WINBOOL* pEnable)
{
    return real->GetLightEnable(Index, pEnable);
}

// The pointer stands for four floats, the plane's coefficients. No length is passed, so the caller
// must supply them in full.
HRESULT STDMETHODCALLTYPE ForwardingDevice::SetClipPlane(DWORD index, const float* plane)
{
    return real->SetClipPlane(index, plane);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetClipPlane(DWORD Index, float* pPlane)
{
    return real->GetClipPlane(Index, pPlane);
}

// Value is passed as raw bits. States that hold a float expect its bit pattern, so 1.0f arrives as
// 0x3F800000 and must not be converted as a number on the way.
HRESULT STDMETHODCALLTYPE ForwardingDevice::SetRenderState(D3DRENDERSTATETYPE State, DWORD Value)
{
    return real->SetRenderState(State, Value);
}

// Reads what the real device holds, not what the caller last asked for. If an override drops a
// SetRenderState, the older value shows up here.
HRESULT STDMETHODCALLTYPE ForwardingDevice::GetRenderState(D3DRENDERSTATETYPE State, DWORD* pValue)
{
    return real->GetRenderState(State, pValue);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::CreateStateBlock(D3DSTATEBLOCKTYPE Type, IDirect3DStateBlock9** ppSB)
{
    return real->CreateStateBlock(Type, ppSB);
}

// From here until EndStateBlock the real device records state setters instead of applying them.
// This works because the setters go to the same device in order; one dropped by an override is
// missing from the block.
HRESULT STDMETHODCALLTYPE ForwardingDevice::BeginStateBlock()
{
    return real->BeginStateBlock();
}

// Ends recording and returns the block with a reference for the caller. Applying the block later
// changes the real device directly, without calling the setters of this class.
HRESULT STDMETHODCALLTYPE ForwardingDevice::EndStateBlock(IDirect3DStateBlock9** ppSB)
{
    return real->EndStateBlock(ppSB);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetClipStatus(const D3DCLIPSTATUS9* clip_status)
{
    return real->SetClipStatus(clip_status);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetClipStatus(D3DCLIPSTATUS9* pClipStatus)
{
    return real->GetClipStatus(pClipStatus);
}

// A bound texture comes back with an added reference that the caller must release, or the texture
// outlives its last use. An empty stage gives null.
HRESULT STDMETHODCALLTYPE ForwardingDevice::GetTexture(DWORD Stage, IDirect3DBaseTexture9** ppTexture)
{
    return real->GetTexture(Stage, ppTexture);
}

// Null is a valid argument and unbinds the stage, so an override must not read the texture without
// a check.
HRESULT STDMETHODCALLTYPE ForwardingDevice::SetTexture(DWORD Stage, IDirect3DBaseTexture9* pTexture)
{
    return real->SetTexture(Stage, pTexture);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetTextureStageState(DWORD Stage, D3DTEXTURESTAGESTATETYPE Type,
                                                                 DWORD* pValue)
{
    return real->GetTextureStageState(Stage, Type, pValue);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetTextureStageState(DWORD Stage, D3DTEXTURESTAGESTATETYPE Type,
                                                                 DWORD Value)
{
    return real->SetTextureStageState(Stage, Type, Value);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetSamplerState(DWORD Sampler, D3DSAMPLERSTATETYPE Type, DWORD* pValue)
{
    return real->GetSamplerState(Sampler, Type, pValue);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetSamplerState(DWORD Sampler, D3DSAMPLERSTATETYPE Type, DWORD Value)
{
    return real->SetSamplerState(Sampler, Type, Value);
}

// Judges the texture and blend state currently set on the real device, so the answer is only
// useful after the setters for the draw in question have been forwarded.
HRESULT STDMETHODCALLTYPE ForwardingDevice::ValidateDevice(DWORD* pNumPasses)
{
    return real->ValidateDevice(pNumPasses);
}

// The entries pointer stands for a full palette of 256 entries, 1024 bytes in all, as no count is
// passed.
HRESULT STDMETHODCALLTYPE ForwardingDevice::SetPaletteEntries(UINT palette_idx, const PALETTEENTRY* entries)
{
    return real->SetPaletteEntries(palette_idx, entries);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetPaletteEntries(UINT PaletteNumber, PALETTEENTRY* pEntries)
{
    return real->GetPaletteEntries(PaletteNumber, pEntries);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetCurrentTexturePalette(UINT PaletteNumber)
{
    return real->SetCurrentTexturePalette(PaletteNumber);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetCurrentTexturePalette(UINT* PaletteNumber)
{
    return real->GetCurrentTexturePalette(PaletteNumber);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetScissorRect(const RECT* rect)
{
    return real->SetScissorRect(rect);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetScissorRect(RECT* pRect)
{
    return real->GetScissorRect(pRect);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetSoftwareVertexProcessing(WINBOOL bSoftware)
{
    return real->SetSoftwareVertexProcessing(bSoftware);
}

WINBOOL STDMETHODCALLTYPE ForwardingDevice::GetSoftwareVertexProcessing()
{
    return real->GetSoftwareVertexProcessing();
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetNPatchMode(float nSegments)
{
    return real->SetNPatchMode(nSegments);
}

float STDMETHODCALLTYPE ForwardingDevice::GetNPatchMode()
{
    return real->GetNPatchMode();
}

// PrimitiveCount counts shapes, not vertices. A count of 2 reads 6 vertices for a triangle list
// but 4 for a strip, which matters to an override that adds up work.
HRESULT STDMETHODCALLTYPE ForwardingDevice::DrawPrimitive(D3DPRIMITIVETYPE PrimitiveType, UINT StartVertex,
                                                          UINT PrimitiveCount)
{
    return real->DrawPrimitive(PrimitiveType, StartVertex, PrimitiveCount);
}

// BaseVertexIndex is signed and is added to each index: with a base of 100, index 5 reads vertex
// 105. MinVertexIndex is relative to that base.
HRESULT STDMETHODCALLTYPE ForwardingDevice::DrawIndexedPrimitive(D3DPRIMITIVETYPE arg0, INT BaseVertexIndex,
                                                                 UINT MinVertexIndex, UINT NumVertices, UINT startIndex,
                                                                 UINT primCount)
{
    return real->DrawIndexedPrimitive(arg0, BaseVertexIndex, MinVertexIndex, NumVertices, startIndex, primCount);
}

// Draws from the caller's memory, which must stay valid for the call. Afterwards stream 0 on the
// real device is unset, so a later buffered draw needs SetStreamSource again.
HRESULT STDMETHODCALLTYPE ForwardingDevice::DrawPrimitiveUP(D3DPRIMITIVETYPE primitive_type, UINT primitive_count,
                                                            const void* data, UINT stride)
{
    return real->DrawPrimitiveUP(primitive_type, primitive_count, data, stride);
}

// Index data comes before vertex data, and both are const void pointers, so a swap would compile.
// The real device unsets its index buffer as well as stream 0 afterwards.
HRESULT STDMETHODCALLTYPE ForwardingDevice::DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE primitive_type, UINT min_vertex_idx,
                                                                   UINT vertex_count, UINT primitive_count,
                                                                   const void* index_data, D3DFORMAT index_format,
                                                                   const void* data, UINT stride)
{
    return real->DrawIndexedPrimitiveUP(primitive_type, min_vertex_idx, vertex_count, primitive_count, index_data,
                                        index_format, data, stride);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::ProcessVertices(UINT SrcStartIndex, UINT DestIndex, UINT VertexCount,
                                                            IDirect3DVertexBuffer9* pDestBuffer,
                                                            IDirect3DVertexDeclaration9* pVertexDecl, DWORD Flags)
{
    return real->ProcessVertices(SrcStartIndex, DestIndex, VertexCount, pDestBuffer, pVertexDecl, Flags);
}

// No element count is passed: the real device reads up to the D3DDECL_END entry, so the array must
// have one.
HRESULT STDMETHODCALLTYPE ForwardingDevice::CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                                                    IDirect3DVertexDeclaration9** declaration)
{
    return real->CreateVertexDeclaration(elements, declaration);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetVertexDeclaration(IDirect3DVertexDeclaration9* pDecl)
{
    return real->SetVertexDeclaration(pDecl);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetVertexDeclaration(IDirect3DVertexDeclaration9** ppDecl)
{
    return real->GetVertexDeclaration(ppDecl);
}

// An FVF code and a vertex declaration fill the same role in the real device, so the later of
// SetFVF and SetVertexDeclaration takes effect.
HRESULT STDMETHODCALLTYPE ForwardingDevice::SetFVF(DWORD FVF)
{
    return real->SetFVF(FVF);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetFVF(DWORD* pFVF)
{
    return real->GetFVF(pFVF);
}

// The length is not passed because the shader code carries its own end token. The data has to be
// complete before it gets here.
HRESULT STDMETHODCALLTYPE ForwardingDevice::CreateVertexShader(const DWORD* byte_code, IDirect3DVertexShader9** shader)
{
    return real->CreateVertexShader(byte_code, shader);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetVertexShader(IDirect3DVertexShader9* pShader)
{
    return real->SetVertexShader(pShader);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetVertexShader(IDirect3DVertexShader9** ppShader)
{
    return real->GetVertexShader(ppShader);
}

// The count is in registers of four floats, not single floats. A count of 3 from register 10 fills
// registers 10 to 12 and reads 12 floats, so data must hold at least that many.
HRESULT STDMETHODCALLTYPE ForwardingDevice::SetVertexShaderConstantF(UINT reg_idx, const float* data, UINT count)
{
    return real->SetVertexShaderConstantF(reg_idx, data, count);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetVertexShaderConstantF(UINT StartRegister, float* pConstantData,
                                                                     UINT Vector4fCount)
{
    return real->GetVertexShaderConstantF(StartRegister, pConstantData, Vector4fCount);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetVertexShaderConstantI(UINT reg_idx, const int* data, UINT count)
{
    return real->SetVertexShaderConstantI(reg_idx, data, count);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetVertexShaderConstantI(UINT StartRegister, int* pConstantData,
                                                                     UINT Vector4iCount)
{
    return real->GetVertexShaderConstantI(StartRegister, pConstantData, Vector4iCount);
}

// Boolean registers hold one value each, unlike the float and integer kinds. A count of 3 reads
// three WINBOOL values, which are 4 bytes apiece, so an array of C++ bool would not fit.
HRESULT STDMETHODCALLTYPE ForwardingDevice::SetVertexShaderConstantB(UINT reg_idx, const WINBOOL* data, UINT count)
{
    return real->SetVertexShaderConstantB(reg_idx, data, count);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetVertexShaderConstantB(UINT StartRegister, WINBOOL* pConstantData,
                                                                     UINT BoolCount)
{
    return real->GetVertexShaderConstantB(StartRegister, pConstantData, BoolCount);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetStreamSource(UINT StreamNumber, IDirect3DVertexBuffer9* pStreamData,
                                                            UINT OffsetInBytes, UINT Stride)
{
    return real->SetStreamSource(StreamNumber, pStreamData, OffsetInBytes, Stride);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetStreamSource(UINT StreamNumber, IDirect3DVertexBuffer9** ppStreamData,
                                                            UINT* OffsetInBytes, UINT* pStride)
{
    return real->GetStreamSource(StreamNumber, ppStreamData, OffsetInBytes, pStride);
}

// Divider can carry flag bits as well as a number. Drawing 100 instances of indexed data uses
// D3DSTREAMSOURCE_INDEXEDDATA with 100, which is 0x40000064, so it must be forwarded whole.
HRESULT STDMETHODCALLTYPE ForwardingDevice::SetStreamSourceFreq(UINT StreamNumber, UINT Divider)
{
    return real->SetStreamSourceFreq(StreamNumber, Divider);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetStreamSourceFreq(UINT StreamNumber, UINT* Divider)
{
    return real->GetStreamSourceFreq(StreamNumber, Divider);
}

// The index buffer stays bound on the real device for later DrawIndexedPrimitive calls. Null
// unbinds it.
HRESULT STDMETHODCALLTYPE ForwardingDevice::SetIndices(IDirect3DIndexBuffer9* pIndexData)
{
    return real->SetIndices(pIndexData);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetIndices(IDirect3DIndexBuffer9** ppIndexData)
{
    return real->GetIndices(ppIndexData);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::CreatePixelShader(const DWORD* byte_code, IDirect3DPixelShader9** shader)
{
    return real->CreatePixelShader(byte_code, shader);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetPixelShader(IDirect3DPixelShader9* pShader)
{
    return real->SetPixelShader(pShader);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetPixelShader(IDirect3DPixelShader9** ppShader)
{
    return real->GetPixelShader(ppShader);
}

// Pixel constants live in registers separate from the vertex ones, so a slip to the vertex call
// here would compile and overwrite unrelated values.
HRESULT STDMETHODCALLTYPE ForwardingDevice::SetPixelShaderConstantF(UINT reg_idx, const float* data, UINT count)
{
    return real->SetPixelShaderConstantF(reg_idx, data, count);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetPixelShaderConstantF(UINT StartRegister, float* pConstantData,
                                                                    UINT Vector4fCount)
{
    return real->GetPixelShaderConstantF(StartRegister, pConstantData, Vector4fCount);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetPixelShaderConstantI(UINT reg_idx, const int* data, UINT count)
{
    return real->SetPixelShaderConstantI(reg_idx, data, count);
}

// The caller's buffer must have room for four ints per register: a count of 2 writes 8.
HRESULT STDMETHODCALLTYPE ForwardingDevice::GetPixelShaderConstantI(UINT StartRegister, int* pConstantData,
                                                                    UINT Vector4iCount)
{
    return real->GetPixelShaderConstantI(StartRegister, pConstantData, Vector4iCount);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::SetPixelShaderConstantB(UINT reg_idx, const WINBOOL* data, UINT count)
{
    return real->SetPixelShaderConstantB(reg_idx, data, count);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::GetPixelShaderConstantB(UINT StartRegister, WINBOOL* pConstantData,
                                                                    UINT BoolCount)
{
    return real->GetPixelShaderConstantB(StartRegister, pConstantData, BoolCount);
}

// With a nonzero handle the real device keeps the patch, and later draws may pass a null
// patch_info to reuse it. An override that drops the first draw therefore affects the later ones.
HRESULT STDMETHODCALLTYPE ForwardingDevice::DrawRectPatch(UINT handle, const float* segment_count,
                                                          const D3DRECTPATCH_INFO* patch_info)
{
    return real->DrawRectPatch(handle, segment_count, patch_info);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::DrawTriPatch(UINT handle, const float* segment_count,
                                                         const D3DTRIPATCH_INFO* patch_info)
{
    return real->DrawTriPatch(handle, segment_count, patch_info);
}

HRESULT STDMETHODCALLTYPE ForwardingDevice::DeletePatch(UINT Handle)
{
    return real->DeletePatch(Handle);
}

// A null ppQuery is allowed and only asks whether the query type is supported, so success does not
// mean that an object was made. A query that is returned is issued and read directly on the real
// device.
HRESULT STDMETHODCALLTYPE ForwardingDevice::CreateQuery(D3DQUERYTYPE Type, IDirect3DQuery9** ppQuery)
{
    return real->CreateQuery(Type, ppQuery);
}
