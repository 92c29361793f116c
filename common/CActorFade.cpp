/*
 * Covers the screen with one colour whose opacity changes in steps. FadeIn and FadeOut only set
 * the flags and counters; Tick counts the time down and has FillStep repaint the small texture at
 * each step, and Draw stretches that texture over the clip. The end of a fade shows in fadeInDone
 * and fadeOutDone. The remembered colour is static, so it outlives the actor, and a fade-in starts
 * from it. Texture format and display depth must match, since both the step count and the pixel
 * layout depend on the depth.
 */
#include "CActorFade.h"

#include "CFrameDevice.h"
#include "CScene.h"
#include "MGraphics.h"
#include "MTexture.h"
#include "Random.h"

CActorFade* CActorFade::instance = nullptr;
unsigned int CActorFade::rememberedColour = 0xFF000000;

namespace
{
const unsigned int Opaque = 0xFF000000;
const unsigned short Opaque16 = 0xF000;
const int AlphaPerStep = 10;
} // namespace

CActorFade* CActorFade::Get(CScene* scene, CFix3 position)
{
    // The constructor stores itself in instance, so the result of new is not needed here. Once an
    // actor exists, both arguments are ignored.
    if (!instance)
        new CActorFade(scene, position);
    return instance;
}

CActorFade::CActorFade(CScene* owner, CFix3 position)
    : CActor(owner, position.x, position.y, position.z, CollisionNone, ShapeRect), texture(nullptr), stepLeft(0),
      stepTicks(0), stepCount(0), steps(0), fadingIn(0), fadingOut(0), fadeInDone(0), fadeOutDone(0), colour(0),
      colour16(0)
{
    InitFade();
    SetColour(0, static_cast<int>(rememberedColour));
    CreateTexture();
    hidden = 1; // the scene's own pass never draws it; the top scene does
    instance = this;
}

CActorFade::~CActorFade()
{
    delete texture;
    // A later actor may have taken over the pointer; then it must stay as it is.
    if (instance == this)
        instance = nullptr;
}

int CActorFade::DisplayBits() const
{
    MGraphics* graphics = MGraphics::Instance();
    return graphics ? graphics->GetBitsPerPixel() : 0;
}

void CActorFade::InitFade()
{
    const bool sixteen = DisplayBits() == 16;
    // A 16-bit display has only 16 alpha levels, so it gets fewer but longer steps: 16 * 6 = 96
    // ticks against 26 * 4 = 104.
    stepTicks = sixteen ? 6 : 4;
    steps = sixteen ? 16 : 26;
    stepLeft = stepCount = 0;
    fadingIn = fadingOut = fadeInDone = fadeOutDone = 0;
    colour = 0;
    colour16 = 0;
    CFrameDevice* device = CFrameDevice::Get();
    bounds = {0, 0, device->GetBackBufferWidth(), device->GetBackBufferHeight()};
}

void CActorFade::CreateTexture()
{
    delete texture;
    texture = new MTexture(TextureSize, TextureSize);
    if (DisplayBits() == 16)
        texture->Fill16(Opaque16);
    else
        texture->Fill32(Opaque);
}

void CActorFade::SetColour(int random, int rgb)
{
    if (random)
    {
        const unsigned int red = static_cast<unsigned int>(Random(255));
        const unsigned int green = static_cast<unsigned int>(Random(255));
        const unsigned int blue = static_cast<unsigned int>(Random(255));
        colour = red << 16 | green << 8 | blue;
        rememberedColour = colour;
    }
    else
    {
        colour = static_cast<unsigned int>(rgb) & 0x00FFFFFF;
    }
    Update16BitColour();
}

void CActorFade::Update16BitColour()
{
    // Keeps the top four bits of each channel: 0x00FF8040 becomes 0x0F84. The alpha nibble stays
    // zero.
    const unsigned int red = (colour >> 20) & 0xF;
    const unsigned int green = (colour >> 12) & 0xF;
    const unsigned int blue = (colour >> 4) & 0xF;
    colour16 = static_cast<unsigned short>(red << 8 | green << 4 | blue);
}

int CActorFade::IsSupportedFormat(D3DFORMAT format, int bitsPerPixel)
{
    return (format == D3DFMT_A8R8G8B8 && bitsPerPixel == 32) || (format == D3DFMT_A4R4G4B4 && bitsPerPixel == 16);
}

int CActorFade::IsSupported() const
{
    return texture && texture->GetTexture() && IsSupportedFormat(texture->GetFormat(), DisplayBits());
}

void CActorFade::FadeIn(int active)
{
    if (!IsSupported())
    {
        // Without a usable texture the fade counts as finished at once, so code waiting for the
        // flag does not hang.
        fadeInDone = 1;
        return;
    }
    fadingIn = active;
    fadingOut = fadeInDone = fadeOutDone = 0;
    stepCount = 0;
    stepLeft = stepTicks;
    // With active 0 this just stops a running fade and clears both done flags.
    if (active)
    {
        colour = rememberedColour;
        Update16BitColour();
        colour |= Opaque;
        colour16 |= Opaque16;
    }
}

void CActorFade::FadeOut(int random, int rgb)
{
    if (!IsSupported())
    {
        fadeOutDone = 1;
        return;
    }
    fadingOut = 1;
    fadingIn = fadeInDone = fadeOutDone = 0;
    stepCount = 0;
    stepLeft = stepTicks;
    SetColour(random, rgb);
}

void CActorFade::Reset(int, int) {}

void CActorFade::RecalcBounds() {}

void CActorFade::FillStep(int in)
{
    if (!texture)
        return;
    if (DisplayBits() == 16)
    {
        // Fading in runs from 15 down to 0, fading out from 0 up to 15.
        const int nibble = in ? 15 - stepCount : stepCount;
        texture->Fill16(static_cast<WORD>((nibble & 0xF) << 12 | (colour16 & 0x0FFF)));
    }
    else
    {
        // Over steps 0 to 25, fading in goes from 255 down to 5 and fading out from 0 up to 250,
        // so alpha never leaves the byte.
        const int alpha = in ? 255 - AlphaPerStep * stepCount : AlphaPerStep * stepCount;
        texture->Fill32(static_cast<D3DCOLOR>(alpha & 0xFF) << 24 | (colour & 0x00FFFFFF));
    }
}

void CActorFade::Tick(int dt)
{
    if (!fadingIn && !fadingOut)
        return;
    if (dt < MinStep)
        dt = MinStep;
    if (dt > MaxStep)
        dt = MaxStep;
    stepLeft -= dt;
    if (stepLeft > 0)
        return;
    // Adding keeps the overshoot: with 4 ticks left and dt 12, stepLeft becomes -8 and then -4, so
    // the next call steps again. One call never makes more than one step.
    stepLeft += stepTicks;

    if (stepCount < steps)
    {
        FillStep(fadingIn);
        ++stepCount;
    }
    // Tested after the increment, so the call that paints the last step also ends the fade.
    if (stepCount >= steps)
    {
        if (fadingIn)
        {
            fadingIn = 0;
            fadeInDone = 1;
        }
        else
        {
            fadingOut = 0;
            fadeOutDone = 1;
        }
    }
}

void CActorFade::Draw(const CRect* clip)
{
    // A finished fade-out is still drawn, keeping the screen covered until the next fade starts; a
    // finished fade-in is not.
    if (!(fadingIn || fadingOut || fadeOutDone) || !IsSupported() || clip->IsEmpty())
        return;
    MGraphics* graphics = MGraphics::Instance();
    ID3DXSprite* sprite = graphics ? graphics->GetSprite() : nullptr;
    if (!sprite)
        return;
    // The 16 x 16 texture stretched over the clip rectangle.
    D3DXMATRIX stretch;
    // A clip 640 wide gives a horizontal factor of 40.
    D3DXMatrixScaling(&stretch, clip->Width() / float(TextureSize), clip->Height() / float(TextureSize), 1.0f);
    stretch._41 = static_cast<float>(clip->left);
    stretch._42 = static_cast<float>(clip->top);
    D3DXMATRIX saved;
    // The sprite object is shared, so its transform is put back after drawing.
    sprite->GetTransform(&saved);
    sprite->SetTransform(&stretch);
    const CRect whole = {0, 0, TextureSize, TextureSize};
    texture->Draw(nullptr, &whole, static_cast<float>(z.raw) / 256.0f / 32767.0f, FlipNone, 0xFFFFFFFF);
    sprite->SetTransform(&saved);
}
