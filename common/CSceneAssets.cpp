/*
 * Reads a scene's pictures, sprite arrays, fonts and sounds in table order and keeps them until
 * they are freed together. Load turns an item into one row and as many slots as its count; the row
 * remembers its first slot, and the accessors go through At to turn a row and an offset into a
 * slot. Pointers can also be mirrored into variables outside the table. Free writes null to those
 * variables, so they must still exist when Free, a new Load or the destructor runs.
 */
#include "CSceneAssets.h"

#include "BSound.h"
#include "CFileMM.h"
#include "CFont.h"
#include "CScreen.h"
#include "CSprite.h"
#include "CSpriteA.h"

std::vector<CSceneAssets::Item> CSceneAssets::Join(std::initializer_list<std::vector<Item>> parts)
{
    std::vector<Item> all;
    for (const std::vector<Item>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

int CSceneAssets::Load(CFileMM* file, const std::vector<Item>& items, int stopAtBadSound)
{
    Free();
    if (!file)
        return NoFile;
    int result = LoadedAll;
    int entry = -1;
    int soundFailed = 0;
    for (const Item& item : items)
    {
        if (item.entry != entry)
        {
            file->SeekEntry(item.entry);
            entry = item.entry;
        }
        // The first slot is the number of slots so far: items with counts 1, 3 and 1 begin at
        // slots 0, 1 and 4.
        rows.push_back({static_cast<int>(slots.size()), item.count, item.role, item.into, item.intoKind});
        for (int i = 0; i < item.count; ++i)
        {
            // The slot joins the table before anything is read into it, so earlier slots stay
            // owned if a loader throws. The reference below is valid only until the next
            // push_back.
            slots.push_back({item.kind, nullptr, nullptr, nullptr, item.keepsVolume});
            Slot& slot = slots.back();
            // soundFailed stays 1 across a skip: when the first of three chained sounds fails, the
            // other two are both skipped. A skipped item keeps an empty slot and never reaches the
            // required check.
            if (item.afterGoodSound && soundFailed)
                continue;
            soundFailed = 0;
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
            case KindPanelFont:
                slot.frames = LoadFont('0', file, 1, item.kind == KindDigitFont ? 1 : 0);
                break;
            case KindSound:
                if (LoadSound(&slot.sound, file) != 0)
                {
                    result = BadSound;
                    // Returning here can leave the row with fewer slots than its count; At checks
                    // for that.
                    if (stopAtBadSound)
                        return result;
                    soundFailed = 1;
                }
                break;
            default:
                break;
            }
            Keep(rows.back(), i, &slot);
            // MissingItem does not replace an earlier BadSound, but a later BadSound replaces
            // MissingItem.
            if (item.required && !slot.picture && !slot.frames && !slot.sound && result == LoadedAll)
                result = MissingItem;
        }
    }
    return result;
}

void CSceneAssets::Keep(const Row& row, int i, const Slot* slot)
{
    switch (row.intoKind)
    {
    case IntoSounds:
        static_cast<BSound**>(row.into)[i] = slot ? slot->sound : nullptr;
        break;
    case IntoPictures:
        static_cast<CSprite**>(row.into)[i] = slot ? slot->picture : nullptr;
        break;
    case IntoFrames:
        // The frames pointer also holds fonts, so the kind decides which type may be handed out.
        static_cast<CSpriteArray**>(row.into)[i] = slot && slot->kind == KindArray ? slot->frames : nullptr;
        break;
    case IntoFonts:
        static_cast<CFont**>(row.into)[i] =
            slot && (slot->kind == KindDigitFont || slot->kind == KindPanelFont) ? static_cast<CFont*>(slot->frames)
                                                                                 : nullptr;
        break;
    default:
        break;
    }
}

void CSceneAssets::Free()
{
    // The sounds are stopped while they still exist, and the rows are walked before they are
    // cleared because they hold the outside addresses. On an empty table nothing happens.
    StopSounds();
    for (const Row& row : rows)
        for (int i = 0; i < row.count; ++i)
            Keep(row, i, nullptr);
    for (Slot& slot : slots)
    {
        delete slot.picture;
        delete slot.frames;
        delete slot.sound;
    }
    slots.clear();
    rows.clear();
}

// Reaches only sounds already loaded, so a volume set before Load has no effect on them.
void CSceneAssets::SetVolume(float volume)
{
    for (Slot& slot : slots)
        if (slot.sound && !slot.keepsVolume)
            slot.sound->SetVolume(volume);
}

void CSceneAssets::StopSounds()
{
    for (Slot& slot : slots)
        if (slot.sound)
            slot.sound->Stop();
}

const CSceneAssets::Slot* CSceneAssets::At(int row, int i) const
{
    if (row < 0 || row >= static_cast<int>(rows.size()) || i < 0 || i >= rows[static_cast<size_t>(row)].count)
        return nullptr;
    const size_t index = static_cast<size_t>(rows[static_cast<size_t>(row)].first + i);
    return index < slots.size() ? &slots[index] : nullptr;
}

int CSceneAssets::RowOf(int role) const
{
    for (size_t row = 0; row < rows.size(); ++row)
        if (rows[row].role == role)
            return static_cast<int>(row);
    return -1;
}

CSprite* CSceneAssets::Picture(int row, int i) const
{
    const Slot* slot = At(row, i);
    return slot ? slot->picture : nullptr;
}

CSpriteArray* CSceneAssets::Frames(int row, int i) const
{
    const Slot* slot = At(row, i);
    return slot && slot->kind == KindArray ? slot->frames : nullptr;
}

CFont* CSceneAssets::Font(int row, int i) const
{
    const Slot* slot = At(row, i);
    return slot && (slot->kind == KindDigitFont || slot->kind == KindPanelFont) ? static_cast<CFont*>(slot->frames)
                                                                                : nullptr;
}

BSound* CSceneAssets::Sound(int row, int i) const
{
    const Slot* slot = At(row, i);
    return slot ? slot->sound : nullptr;
}
