#include "MDrawReplayer.h"

#include "MDrawCommand.h"
#include "MGraphics.h"
#include "MSurface.h"
#include "MTextFont.h"
#include "MTexture.h"

#include <cstring>

namespace
{
ID3DXSprite* Sprite()
{
    MGraphics* graphics = MGraphics::Instance();
    return graphics ? graphics->GetSprite() : nullptr;
}

template <class Command>
bool Read(Command* out, const unsigned char* data, int size)
{
    if (size < static_cast<int>(sizeof(Command)))
        return false;
    std::memcpy(out, data, sizeof(Command));
    return true;
}
} // namespace

MDrawReplayer* MDrawReplayer::Get()
{
    static MDrawReplayer replayer;
    return &replayer;
}

void MDrawReplayer::BeginReplay()
{
    ID3DXSprite* sprite = Sprite();
    haveSaved = sprite && SUCCEEDED(sprite->GetTransform(&saved));
    haveCurrent = 0;
}

void MDrawReplayer::Command(const unsigned char* data, int size)
{
    int op = 0;
    if (size < static_cast<int>(sizeof op))
        return;
    std::memcpy(&op, data, sizeof op);
    switch (op)
    {
    case MDrawOpSprite:
    {
        MDrawSprite c;
        if (!Read(&c, data, size) || !c.texture)
            return;
        ID3DXSprite* sprite = Sprite();
        if (sprite && (!haveCurrent || std::memcmp(&current, &c.transform, sizeof current) != 0))
        {
            sprite->SetTransform(&c.transform);
            current = c.transform;
            haveCurrent = 1;
        }
        c.texture->Draw(c.hasDestination ? &c.destination : nullptr, c.hasSource ? &c.source : nullptr, c.z,
                        c.flip, c.modulate);
        break;
    }
    case MDrawOpText:
    {
        MDrawText c;
        if (!Read(&c, data, size) || !c.font || size <= static_cast<int>(sizeof c))
            return;
        const char* text = reinterpret_cast<const char*>(data + sizeof c);
        c.font->DrawString(c.x, c.y, c.z, c.colour, text, c.flags);
        break;
    }
    case MDrawOpFill:
    {
        MDrawFill c;
        MGraphics* graphics = MGraphics::Instance();
        if (Read(&c, data, size) && graphics)
            graphics->FillRect(c.bevel);
        break;
    }
    case MDrawOpSurface:
    {
        MDrawSurface c;
        if (!Read(&c, data, size) || !c.surface)
            return;
        c.surface->CopyToBackBuffer(&c.destination, c.hasSource ? &c.source : nullptr);
        break;
    }
    default:
        break;
    }
}

void MDrawReplayer::EndReplay()
{
    ID3DXSprite* sprite = Sprite();
    if (sprite && haveSaved && haveCurrent)
        sprite->SetTransform(&saved);
    haveCurrent = 0;
}
