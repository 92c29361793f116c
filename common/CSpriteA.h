#pragma once

class CFileMM;
class CSprite;

// A growable array of sprites read from an 'anim' chunk: animation frames,
// button states, dice faces. Owns its sprites; empty slots are null.
class CSpriteArray
{
public:
    // A zeroed slot array; capacity 0 if it cannot be allocated.
    explicit CSpriteArray(int capacity);
    CSpriteArray(const CSpriteArray&) = delete;
    CSpriteArray& operator=(const CSpriteArray&) = delete;
    virtual ~CSpriteArray();
    // Reads n sprites from the next 'rgba' chunks into slots 0..n-1.
    virtual int ReadSprites(CFileMM* file, int n, int asTexture);

    // Stores the sprite in slot i (growing the array), deleting the old one;
    // 3 if memory runs out.
    int SetAt(CSprite* sprite, int i);
    void FreeAt(int i);
    // Makes room for slot i; 3 if memory runs out.
    int Grow(int i);
    // The sprite in slot i, null for an empty slot or one outside the array.
    CSprite* GetAt(int i) const;

    CSprite** items;
    int capacity;
    short count;

private:
    void FreeAll();
};

// The loaders' steps: enter the 'anim' chunk at the file position and read
// its count, which must be one the chunk has room for; fill the array made
// for it, deleting it on an error code (null) or an exception; leave the
// chunk, which its images must have used up. Another chunk, a count the
// chunk cannot hold or bytes left over raise CFileException(source, line).
int EnterAnimChunk(CFileMM* file, const char* source, int line);
void LeaveAnimChunk(CFileMM* file, const char* source, int line);
template <class Array, class Fill>
Array* FillArrayOrDelete(Array* array, CFileMM* file, const char* source, int line, Fill fill)
{
    try
    {
        if (fill(array))
        {
            delete array;
            return nullptr;
        }
        LeaveAnimChunk(file, source, line);
    }
    catch (...)
    {
        delete array;
        throw;
    }
    return array;
}

// Reads an 'anim' chunk at the file position; null when a sprite could not
// be stored. A wrong or damaged chunk raises CFileException, a failed
// allocation CMemException.
CSpriteArray* LoadSpriteArray(CFileMM* file, int asTexture);
