/*
 * Loads the items of an entry in manifest order and compares what the engine's loaders made with
 * what the manifest says. The order matters, because an item is read from the position where the
 * loader before it left the file. Problems travel as text, with an empty string for agreement: the
 * check for a kind states the bare fault, and Check adds the entry, item and position and stops
 * there. Loaded sprites, arrays, fonts and sounds are freed at the end of their check, while music
 * is loaded into the screen.
 */
#include "EntryChecker.h"

#include "BSound.h"
#include "CException.h"
#include "CFileMM.h"
#include "CFilePath.h"
#include "CFont.h"
#include "CScreen.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "MMusicManager.h"

#include <memory>

namespace assettest
{
namespace
{
// The chunk's data size as the file gives it, after the loader has left it.
std::string ChunkSizeProblem(CFileMM* file, const ManifestItem& item)
{
    // For sounds and music the size of the chunk is the one number the manifest gives, so this is
    // the comparison that notices a wrong count.
    if (file->lastChunkSize == item.bytes)
        return "";
    return "the chunk holds " + std::to_string(file->lastChunkSize) + " bytes";
}
} // namespace

int EntryChecker::EntryEnd(CFileMM* file, int i)
{
    // After SeekEntry the only open chunk is the container's group.
    file->SeekEntry(i);
    // Starts from the container's end and pulls it in to the nearest later start, so the map need
    // not be in file order. With starts 100, 500 and 300 and a container end of 900, entry 0 ends
    // at 300 and entry 1 at 900. Entries that share a start do not cut each other to nothing.
    int end = file->Tell() + file->BytesLeft();
    const int start = file->rglEPOffset[i];
    for (int k = 0; k < file->entryCount; ++k)
        if (file->rglEPOffset[k] > start && file->rglEPOffset[k] < end)
            end = file->rglEPOffset[k];
    return end;
}

std::string EntryChecker::Check(const ManifestEntry& entry)
{
    const std::string where = entry.Describe();
    CFileMM file;
    if (file.Open(CFilePath("", path.c_str()), 1) != 0)
        return where + ": cannot open " + path;
    // This comes before EntryEnd, which uses the number as an index into the map's offsets.
    if (entry.number < 0 || entry.number >= file.entryCount)
        return where + ": the map has " + std::to_string(file.entryCount) + " entries";
    const int end = EntryEnd(&file, entry.number);
    // EntryEnd has moved the file position, so the entry is sought once more before its first item
    // is read.
    file.SeekEntry(entry.number);
    for (size_t i = 0; i < entry.items.size(); ++i)
    {
        const ManifestItem& item = entry.items[i];
        const std::string what = where + " " + item.Describe(static_cast<int>(i));
        const int start = file.Tell();
        // Without this test a surplus item would be read from the bytes of the next entry, and
        // could even pass.
        if (start >= end)
            return what + ": the entry ended at " + std::to_string(end) + " before this item";
        std::string problem;
        // A raised CException becomes a problem text, so the caller can go on with the next entry.
        try
        {
            problem = CheckItem(&file, item);
        }
        catch (const CException& e)
        {
            problem = "the loader raised an exception at " + std::string(e.file) + " line " + std::to_string(e.line);
        }
        // The items after it cannot be told apart from what this one left.
        if (!problem.empty())
            return what + " at " + std::to_string(start) + ": " + problem;
    }
    // Catches a last item that read past the entry's end as well as bytes that no listed item
    // accounts for.
    const int at = file.Tell();
    if (at != end)
        return where + ": after its " + std::to_string(entry.items.size()) + " items the file stands at " +
               std::to_string(at) + ", the entry ends at " + std::to_string(end);
    return "";
}

std::string EntryChecker::CheckItem(CFileMM* file, const ManifestItem& item)
{
    if (item.kind == "tex")
        return CheckPicture(file, item, 1);
    if (item.kind == "surf")
        return CheckPicture(file, item, 0);
    if (item.kind == "arr")
        return CheckArray(file, item);
    if (item.kind == "font")
        return CheckFont(file, item);
    if (item.kind == "wav")
        return CheckSound(file, item);
    if (item.kind == "mid")
        return CheckMusic(file, item);
    return "no loader for this kind";
}

std::string EntryChecker::CheckPicture(CFileMM* file, const ManifestItem& item, int asTexture)
{
    std::unique_ptr<CSprite> sprite(LoadSprite(file, asTexture));
    // Exactly one of the two must be set, the one the kind asks for.
    if (asTexture ? !sprite->texture || sprite->surface : !sprite->surface || sprite->texture)
        return std::string("the picture did not become a ") + (asTexture ? "texture" : "surface");
    // The copy keeps the item's kind, so Count uses the same format for both. One text comparison
    // then covers size and origin, and the message can show the loaded numbers.
    ManifestItem got = item;
    got.width = sprite->width;
    got.height = sprite->height;
    got.originX = sprite->originX;
    got.originY = sprite->originY;
    if (got.Count() != item.Count())
        return "the sprite is " + got.Count();
    return "";
}

std::string EntryChecker::CheckArray(CFileMM* file, const ManifestItem& item)
{
    std::unique_ptr<CSpriteArray> array(LoadSpriteArray(file, 1));
    if (!array)
        return "LoadSpriteArray stored no array";
    if (array->count != item.images)
        return "the array holds " + std::to_string(array->count) + " images";
    // The manifest gives no sizes for the images of an array, so they are held to being textures
    // with a positive size.
    for (int i = 0; i < item.images; ++i)
    {
        const CSprite* sprite = array->GetAt(i);
        if (!sprite || !sprite->texture || sprite->width <= 0 || sprite->height <= 0)
            return "image " + std::to_string(i) + " did not become a texture";
    }
    return "";
}

std::string EntryChecker::CheckFont(CFileMM* file, const ManifestItem& item)
{
    std::unique_ptr<CFont> font(LoadFont(static_cast<char>(item.firstChar), file, 0, 0));
    if (!font)
        return "LoadFont stored no font";
    if (font->count != item.images)
        return "the font holds " + std::to_string(font->count) + " glyphs";
    for (int ch = item.firstChar; ch <= item.lastChar; ++ch)
    {
        const CSprite* glyph = font->GetGlyph(ch);
        if (!glyph || !glyph->texture || glyph->width <= 0)
            return "no glyph for character " + std::to_string(ch);
    }
    // The codes next to the range must give no glyph: for 48-90 these are 47 and 91.
    if (font->GetGlyph(item.firstChar - 1) || font->GetGlyph(item.lastChar + 1))
        return "the font has glyphs outside its range";
    if (font->lineHeight <= 0)
        return "the font has no line height";
    return "";
}

std::string EntryChecker::CheckSound(CFileMM* file, const ManifestItem& item)
{
    BSound* made = nullptr;
    const int result = LoadSound(&made, file);
    // Ownership is taken before the result is looked at, so a sound made along with an error code
    // is freed too.
    std::unique_ptr<BSound> sound(made);
    if (result != 0 || !sound)
        return "LoadSound gave " + std::to_string(result);
    return ChunkSizeProblem(file, item);
}

std::string EntryChecker::CheckMusic(CFileMM* file, const ManifestItem& item)
{
    // Without a ready DirectMusic the program plays no music: a clean 62.
    const bool ready = MMusicManager::Get()->IsReady() != 0;
    const int result = screen->LoadMusic(file);
    if (ready && (result != 0 || !screen->music))
        return "LoadMusic gave " + std::to_string(result);
    if (!ready && (result != 62 || screen->music))
        return "LoadMusic without DirectMusic gave " + std::to_string(result);
    // The size is compared in both cases, so a wrong count is noticed even where no music can be
    // played.
    return ChunkSizeProblem(file, item);
}
} // namespace assettest
