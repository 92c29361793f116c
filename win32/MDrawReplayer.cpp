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

// The depth the frame's clear leaves in the depth buffer.
const float clearedDepth = 1.0f;

int Op(const CDrawRecord::Entry& entry)
{
    int op = 0;
    if (entry.kind == CDrawRecord::KindDevice && entry.size >= static_cast<int>(sizeof op))
        std::memcpy(&op, entry.data, sizeof op);
    return op;
}

// The first device entry of the first sprite batch when it is a sprite and
// the batch holds no other kind of entry: the sprite interface draws a
// batch's sprites at its end, after the texts, fills and copies made in it,
// so only in such a batch is the first sprite the first thing drawn.
const unsigned char* FirstOfSpritesOnlyBatch(const CDrawRecord& record)
{
    const unsigned char* first = nullptr;
    bool inBatch = false;
    size_t at = 0;
    CDrawRecord::Entry entry;
    while (record.Next(&at, &entry))
    {
        if (entry.kind == CDrawRecord::KindBeginSprites)
            inBatch = true;
        else if (entry.kind == CDrawRecord::KindEndSprites)
            return inBatch ? first : nullptr;
        else if (entry.kind == CDrawRecord::KindDevice)
        {
            if (!inBatch || Op(entry) != MDrawOpSprite)
                return nullptr;
            if (!first)
                first = entry.data;
        }
    }
    return nullptr;
}

// A sprite whose pixels are its picture's, unmirrored, unscaled, opaque and
// at the cleared depth: onto an untouched frame it draws what a copy puts
// there (its depth test passes and its depth writes change nothing).
bool DrawsAsCopy(const MDrawSprite& c)
{
    D3DXMATRIX transform = c.transform;
    return c.hasDestination && c.hasSource && !(c.flip & 0x11) && c.modulate == 0xFFFFFFFF &&
           c.z == clearedDepth && D3DXMatrixIsIdentity(&transform) && c.texture->IsOpaque();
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

void MDrawReplayer::BeginReplay(const CDrawRecord& record)
{
    copyable = FirstOfSpritesOnlyBatch(record);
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
        if (data == copyable && DrawsAsCopy(c) && c.texture->CopyToBackBuffer(&c.destination, &c.source) == 0)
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
