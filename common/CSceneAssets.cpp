/*
 * Reads a list of asset items into slots and hands them out by index. Load fills one slot per item
 * in table order, so an item's row number is also its index for Picture, Frames and Font. The
 * slots own what the loaders return, and Free deletes it, so pointers handed out end with the next
 * Load or Free.
 */
#include "CSceneAssets.h"

#include "CFileMM.h"
#include "CFont.h"
#include "CSprite.h"
#include "CSpriteA.h"

void CSceneAssets::Load(CFileMM* file, const std::vector<Item>& items)
{
    Free();
    if (!file)
        return;
    slots.reserve(items.size());
    int entry = -1;
    for (const Item& item : items)
    {
        // Rows of one entry are read on from where the last one stopped: entries 5, 5, 7 seek
        // twice, not three times.
        if (item.entry != entry)
        {
            file->SeekEntry(item.entry);
            entry = item.entry;
        }
        // The slot is stored before its loader runs, so an unknown kind still takes up its index.
        slots.push_back({item.kind, nullptr, nullptr});
        Slot& slot = slots.back();
        switch (item.kind)
        {
        case KindSurface:
        case KindTexture:
            slot.picture = LoadSprite(file, item.kind == KindTexture ? 1 : 0);
            break;
        case KindArray:
            slot.frames = LoadSpriteArray(file, 1);
            break;
        case KindDigitFont:
            slot.frames = LoadFont('0', file, 1, 1);
            break;
        default:
            break;
        }
    }
}

void CSceneAssets::Free()
{
    for (Slot& slot : slots)
    {
        delete slot.picture;
        delete slot.frames;
    }
    slots.clear();
}

const CSceneAssets::Slot* CSceneAssets::At(int index) const
{
    if (index < 0 || index >= static_cast<int>(slots.size()))
        return nullptr;
    return &slots[static_cast<size_t>(index)];
}

CSprite* CSceneAssets::Picture(int index) const
{
    const Slot* slot = At(index);
    return slot ? slot->picture : nullptr;
}

CSpriteArray* CSceneAssets::Frames(int index) const
{
    const Slot* slot = At(index);
    // Arrays and fonts share the frames field; the kind check keeps a font from being returned as
    // a plain array, and makes the cast in Font valid.
    return slot && slot->kind == KindArray ? slot->frames : nullptr;
}

CFont* CSceneAssets::Font(int index) const
{
    const Slot* slot = At(index);
    return slot && slot->kind == KindDigitFont ? static_cast<CFont*>(slot->frames) : nullptr;
}
