#pragma once

#include <initializer_list>
#include <vector>

class BSound;
class CFileMM;
class CFont;
class CSprite;
class CSpriteArray;

// The pictures, sprite arrays, fonts and sounds a scene reads from the asset
// file, listed in a table and read in its order; owned and freed together.
class CSceneAssets
{
public:
    enum Kind
    {
        KindSurface = 0,   // a picture copied into the back buffer
        KindTexture = 1,   // a picture drawn as a texture
        KindArray = 2,     // a sprite array (button states, frames)
        KindDigitFont = 3, // a bitmap font from '0', spacing 1, monospace
        KindSound = 4,     // a 'wave' chunk
        KindPanelFont = 5  // a bitmap font from '0', spacing 1, proportional (the panels' numbers)
    };
    enum
    {
        // Load's results.
        LoadedAll = 0,
        NoFile = 18,
        MissingItem = 18,
        BadSound = 68
    };
    struct Item
    {
        int entry;
        int kind;
        // Read this many in a row (a row of hints, a set per colour).
        int count = 1;
        // A missing item after loading makes the result MissingItem.
        int required = 0;
        // A name the bases look the row up by (0: none).
        int role = 0;

        constexpr Item Times(int n) const { return {entry, kind, n, required, role}; }
        constexpr Item Required() const { return {entry, kind, count, 1, role}; }
        constexpr Item As(int name) const { return {entry, kind, count, required, name}; }
    };
    // Table rows by kind.
    static constexpr Item Surface(int entry) { return {entry, KindSurface}; }
    static constexpr Item Texture(int entry) { return {entry, KindTexture}; }
    static constexpr Item Array(int entry) { return {entry, KindArray}; }
    static constexpr Item DigitFont(int entry) { return {entry, KindDigitFont}; }
    static constexpr Item Wave(int entry) { return {entry, KindSound}; }
    static constexpr Item PanelFont(int entry) { return {entry, KindPanelFont}; }
    // Tables put together from parts, in order.
    static std::vector<Item> Join(std::initializer_list<std::vector<Item>> parts);

    CSceneAssets() = default;
    ~CSceneAssets() { Free(); }
    CSceneAssets(const CSceneAssets&) = delete;
    CSceneAssets& operator=(const CSceneAssets&) = delete;

    // Frees what was read before, then reads the items; an item of another
    // entry than the item before it starts at the first chunk of its entry,
    // one of the same entry goes on where the one before stopped. Without a
    // file nothing is read (NoFile). A sound that fails leaves its slot
    // empty and makes the result BadSound; with stopAtBadSound the reading
    // ends there. What was read before a loader raised stays owned here.
    int Load(CFileMM* file, const std::vector<Item>& items, int stopAtBadSound = 0);
    // Stops the sounds, then deletes everything.
    void Free();
    int IsLoaded() const { return !slots.empty(); }

    // Null for a row outside the table, an item not read, or an item of
    // another kind; i counts within a row of several.
    CSprite* Picture(int row, int i = 0) const;
    CSpriteArray* Frames(int row, int i = 0) const;
    CFont* Font(int row, int i = 0) const;
    BSound* Sound(int row, int i = 0) const;
    // The first row with the role, or -1.
    int RowOf(int role) const;

    void SetVolume(float volume);
    void StopSounds();

private:
    struct Slot
    {
        int kind;
        CSprite* picture;
        CSpriteArray* frames;
        BSound* sound;
    };
    struct Row
    {
        int first;
        int count;
        int role;
    };
    const Slot* At(int row, int i) const;

    std::vector<Slot> slots;
    std::vector<Row> rows;
};
