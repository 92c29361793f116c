/*
 * Loads a run of sprites from an 'anim' chunk into an array that owns them. LoadSpriteArray has
 * EnterAnimChunk check the count, makes that many slots and lets FillArrayOrDelete run ReadSprites
 * and then LeaveAnimChunk. The capacity is the number of slots behind items and bounds the slot
 * accesses, while count only records how many sprites were asked for.
 */
#include "CSpriteA.h"

#include "CFileException.h"
#include "CFileMM.h"
#include "CMemException.h"
#include "CSprite.h"
#include "Trace.h"

#include <cstring>
#include <new>

CSpriteArray::CSpriteArray(int size) : items(nullptr), capacity(0), count(0)
{
    if (size > 0)
    {
        items = new (std::nothrow) CSprite*[size]();
        if (items)
            capacity = size;
    }
}

CSpriteArray::~CSpriteArray()
{
    FreeAll();
}

// Capacity 0 leaves an array that GetAt can still be asked about and that the destructor can free
// again, as happens after a failed ReadSprites.
void CSpriteArray::FreeAll()
{
    for (int i = 0; i < capacity; ++i)
        delete items[i];
    delete[] items;
    items = nullptr;
    capacity = 0;
}

int CSpriteArray::ReadSprites(CFileMM* file, int n, int asTexture)
{
    count = static_cast<short>(n);
    for (int i = 0; i < n; ++i)
    {
        CSprite* sprite = new (std::nothrow) CSprite(file, asTexture);
        if (!sprite)
        {
            FreeAll();
            throw CMemException("common/CSpriteA", 137);
        }
        Trace("Size of sprite object = %d.\n", static_cast<int>(sizeof(CSprite)));
        const int result = SetAt(sprite, i);
        if (result)
        {
            // A failed SetAt has not taken the sprite over, so it is deleted here; those stored
            // earlier stay with the array.
            delete sprite;
            return result;
        }
    }
    return 0;
}

int CSpriteArray::SetAt(CSprite* sprite, int i)
{
    if (i < 0)
        return 2;
    if (i >= capacity)
    {
        const int grown = Grow(i);
        if (grown)
            return grown;
    }
    delete items[i];
    items[i] = sprite;
    return 0;
}

void CSpriteArray::FreeAt(int i)
{
    if (i < 0 || i >= capacity)
        return;
    delete items[i];
    items[i] = nullptr;
}

int CSpriteArray::Grow(int i)
{
    if (i < capacity)
        return 0;
    // Grows in steps of four and ends above i: from capacity 10, slot 10 gives 14 and slot 15
    // gives 10 + 4 + 4 = 18.
    const int newCapacity = capacity + ((i - capacity) & ~3) + 4;
    CSprite** grown = new (std::nothrow) CSprite*[newCapacity]();
    if (!grown)
        return 3;
    // Only the pointers move, and the slots after them are already null. The old block is given up
    // only once the new one exists, so a failure leaves the array as it was.
    if (items)
        std::memcpy(grown, items, sizeof(CSprite*) * capacity);
    delete[] items;
    items = grown;
    capacity = newCapacity;
    return 0;
}

CSprite* CSpriteArray::GetAt(int i) const
{
    if (i < 0 || i >= capacity)
        return nullptr;
    return items[i];
}

namespace
{
const char* const kSource = "common/CSpriteA";
const int kChunkLine = 100;   // the 'anim' chunk is missing or damaged

// The least an image of an 'anim' chunk takes: its chunk header and a TGA
// header.
const int MinImageBytes = 8 + 18;
} // namespace

int EnterAnimChunk(CFileMM* file, const char* source, int line)
{
    CChunkHeader header;
    file->Descend(&header);
    if (header.id != ChunkIdAnim || file->BytesLeft() < 4)
        throw CFileException(source, line);
    int n = 0;
    // The bytes left are asked for again after this read, so the limit covers the images alone:
    // 100 bytes left allow 100 / 26 = 3 images.
    file->ReadInt32(&n);
    // Checked before anything is made for it; the array counts in a short.
    if (n < 0 || n > 0x7FFF || n > file->BytesLeft() / MinImageBytes)
        throw CFileException(source, line);
    return n;
}

void LeaveAnimChunk(CFileMM* file, const char* source, int line)
{
    // Only the pad byte of an odd chunk may follow the last image.
    if (file->BytesLeft() > 1)
        throw CFileException(source, line);
    file->Ascend();
}

CSpriteArray* LoadSpriteArray(CFileMM* file, int asTexture)
{
    const int n = EnterAnimChunk(file, kSource, kChunkLine);
    CSpriteArray* array = new (std::nothrow) CSpriteArray(n);
    if (!array)
        throw CMemException("common/CSpriteA", 108);
    Trace("Size of sprite array object = %d.\n", static_cast<int>(sizeof(CSpriteArray)));
    return FillArrayOrDelete(array, file, kSource, kChunkLine,
                             [&](CSpriteArray* a) { return a->ReadSprites(file, n, asTexture); });
}
