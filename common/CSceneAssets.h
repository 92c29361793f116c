#pragma once

#include <vector>

class CFileMM;
class CFont;
class CSprite;
class CSpriteArray;

// The pictures, sprite arrays and fonts a scene reads from the asset file,
// listed in a table and read in its order; owned and freed together.
class CSceneAssets
{
public:
    enum Kind
    {
        KindSurface = 0, // a picture copied into the back buffer
        KindTexture = 1, // a picture drawn as a texture
        KindArray = 2,   // a sprite array (button states, frames)
        KindDigitFont = 3 // a bitmap font from '0', spacing 1, monospace
    };
    struct Item
    {
        int entry;
        int kind;
    };
    // Table rows by kind.
    static constexpr Item Surface(int entry) { return {entry, KindSurface}; }
    static constexpr Item Texture(int entry) { return {entry, KindTexture}; }
    static constexpr Item Array(int entry) { return {entry, KindArray}; }
    static constexpr Item DigitFont(int entry) { return {entry, KindDigitFont}; }

    CSceneAssets() = default;
    ~CSceneAssets() { Free(); }
    CSceneAssets(const CSceneAssets&) = delete;
    CSceneAssets& operator=(const CSceneAssets&) = delete;

    // Frees what was read before, then reads the items; an item of another
    // entry than the item before it starts at the first chunk of its entry.
    // Without a file nothing is read. What was read before a loader raised
    // stays owned here.
    void Load(CFileMM* file, const std::vector<Item>& items);
    void Free();

    // Null for an index outside the table, an item not read, or an item of
    // another kind.
    CSprite* Picture(int index) const;
    CSpriteArray* Frames(int index) const;
    CFont* Font(int index) const;

private:
    struct Slot
    {
        int kind;
        CSprite* picture;
        CSpriteArray* frames;
    };
    const Slot* At(int index) const;

    std::vector<Slot> slots;
};
