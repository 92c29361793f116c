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
    // What an item's pointers are kept as outside the table.
    enum IntoKind
    {
        IntoNothing,
        IntoSounds,
        IntoPictures,
        IntoFrames,
        IntoFonts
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
        // Its sounds keep their volume when the table's is set.
        int keepsVolume = 0;
        // Read only when the sound read just before it did not fail (a run
        // of `a || b` loads); a skipped item counts as failed for the next.
        int afterGoodSound = 0;
        // Where the row's items are also kept, one pointer each (a class's
        // own pointers that other code reads or replaces): set as they are
        // read, cleared when the table is freed.
        void* into = nullptr;
        int intoKind = IntoNothing;

        constexpr Item Times(int n) const { return With(&Item::count, n); }
        constexpr Item Required() const { return With(&Item::required, 1); }
        constexpr Item As(int name) const { return With(&Item::role, name); }
        constexpr Item KeepsVolume() const { return With(&Item::keepsVolume, 1); }
        constexpr Item AfterGoodSound() const { return With(&Item::afterGoodSound, 1); }
        constexpr Item Into(BSound** to) const { return Kept(to, IntoSounds); }
        constexpr Item Into(CSprite** to) const { return Kept(to, IntoPictures); }
        constexpr Item Into(CSpriteArray** to) const { return Kept(to, IntoFrames); }
        constexpr Item Into(CFont** to) const { return Kept(to, IntoFonts); }

    private:
        constexpr Item With(int Item::*field, int value) const
        {
            Item item = *this;
            item.*field = value;
            return item;
        }
        constexpr Item Kept(void* to, int what) const
        {
            Item item = *this;
            item.into = to;
            item.intoKind = what;
            return item;
        }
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
        int keepsVolume;
    };
    struct Row
    {
        int first;
        int count;
        int role;
        void* into;
        int intoKind;
    };
    const Slot* At(int row, int i) const;
    // Copies item i of the row to where the row keeps it (null: clears it).
    void Keep(const Row& row, int i, const Slot* slot);

    std::vector<Slot> slots;
    std::vector<Row> rows;
};
