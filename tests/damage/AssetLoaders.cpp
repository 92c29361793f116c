/*
 * Puts one file through the engine's loaders and boils what happens down to a single Outcome. Run
 * picks entries and items from the damage case, ReadEntry opens the file anew and reads from the
 * given item to the end of the entry, and LoadItem calls the loader for the item's kind and checks
 * what came back. Kinds come from the manifest and item offsets from the undamaged tree, so damage
 * does not change what is asked of the loaders. Outcome::Merge keeps the worst result.
 */
#include "AssetLoaders.h"

#include "GuardedHeap.h"

#include "BSound.h"
#include "CFileException.h"
#include "CFileMM.h"
#include "CFilePath.h"
#include "CFont.h"
#include "CMemException.h"
#include "CSprite.h"
#include "CSpriteA.h"
#include "MMusicSegment.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace
{
std::string Where(const CException& e)
{
    return std::string(e.file ? e.file : "?") + " " + std::to_string(e.line);
}

// Either device object will do, as this serves "tex" and "surf" alike; a picture without width or
// height counts as missing.
bool IsWhole(const CSprite* sprite)
{
    return sprite && (sprite->texture || sprite->surface) && sprite->width > 0 && sprite->height > 0;
}
} // namespace

AssetLoaders::AssetLoaders(std::vector<std::vector<std::string>> entryKinds, const ChunkTree& chunks)
    : kinds(std::move(entryKinds)), tree(chunks)
{
}

int AssetLoaders::LoadItem(CFileMM* file, const std::string& kind, std::string* fault)
{
    if (kind == "tex" || kind == "surf")
    {
        std::unique_ptr<CSprite> sprite(LoadSprite(file, kind == "tex"));
        // A null sprite is a fault here, not an error result, so the return stays 0 and *fault
        // tells the caller.
        if (!IsWhole(sprite.get()))
            *fault = kind + " loaded without its picture";
        return 0;
    }
    if (kind == "arr" || kind == "font")
    {
        std::unique_ptr<CSpriteArray> array(kind == "arr" ? LoadSpriteArray(file, 1) : LoadFont('0', file, 1, 1));
        // A null array is an error result, while an image missing inside an array is a fault.
        if (!array)
            return 1;
        for (int i = 0; i < array->count; ++i)
            if (!IsWhole(array->GetAt(i)))
                *fault = kind + " loaded without image " + std::to_string(i);
        return 0;
    }
    if (kind == "wav")
    {
        BSound* made = nullptr;
        const int result = LoadSound(&made, file);
        std::unique_ptr<BSound> sound(made);
        // 0 must come with a sound and 62 without one; another number or a mismatch is a fault.
        if (result != 0 && result != 62)
            *fault = "LoadSound gave " + std::to_string(result);
        else if ((result == 0) != (made != nullptr))
            *fault = "LoadSound gave " + std::to_string(result) + (made ? " and a sound" : " and no sound");
        return result ? 1 : 0;
    }
    if (kind == "mid")
    {
        const int result = screen.LoadMusic(file);
        if (result != 0 && result != 62)
            *fault = "LoadMusic gave " + std::to_string(result);
        else if ((result == 0) != (screen.music != nullptr))
            *fault = "LoadMusic gave " + std::to_string(result) + (screen.music ? " and music" : " and no music");
        return result ? 1 : 0;
    }
    throw std::runtime_error("no loader for the kind " + kind);
}

void AssetLoaders::ReadEntry(const std::string& path, int entry, int item, Outcome* outcome)
{
    try
    {
        CFileMM file;
        file.Open(CFilePath("", path.c_str()), 2);
        if (!file.IsOpen())
        {
            outcome->Merge(Outcome::Fault, "the open neither raised nor opened the file");
            return;
        }
        // Entry -1 asks for the open alone, for damage that lies in no entry.
        if (entry < 0)
            return;
        file.SeekEntry(entry);
        if (item > 0)
            file.Seek(tree.ItemOffset(entry, item), 0);
        for (int k = item; k < ItemCount(entry); ++k)
        {
            std::string fault;
            const int result = LoadItem(&file, kinds[entry][k], &fault);
            const std::string where = "entry " + std::to_string(entry) + " item " + std::to_string(k);
            if (!fault.empty())
            {
                outcome->Merge(Outcome::Fault, where + ": " + fault);
                // Fault is the worst kind, so later items could not change the outcome.
                return;
            }
            if (result)
                outcome->Merge(Outcome::ErrorResult, where);
        }
    }
    catch (const CFileException&)
    {
        // Ends this entry; Run still goes on to the next one with a new file.
        outcome->Merge(Outcome::Refused);
    }
    catch (const CMemException& e)
    {
        outcome->Merge(Outcome::Fault, "CMemException " + Where(e) + " in entry " + std::to_string(entry));
    }
}

Outcome AssetLoaders::Run(const std::string& path, const DamageCase& damage)
{
    Outcome outcome;
    GuardedHeap::Reset();
    {
        GuardedHeap::Scope guard(AllocationLimit);
        if (damage.readAll)
            for (int e = 0; e < EntryCount(); ++e)
                ReadEntry(path, e, 0, &outcome);
        else if (damage.reads.empty())
            ReadEntry(path, -1, 0, &outcome);
        for (const auto& read : damage.reads)
            ReadEntry(path, read.first, read.second, &outcome);
        screen.Release();
    }
    // Checked after the reads, so a huge request counts even when the loader went on to raise a
    // CFileException.
    if (GuardedHeap::Largest() > AllocationLimit)
        outcome.Merge(Outcome::Fault, "an allocation of " + std::to_string(GuardedHeap::Largest()) + " bytes");
    return outcome;
}

std::vector<std::vector<std::string>> ReadManifestKinds(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("no manifest " + path);
    std::vector<std::vector<std::string>> kinds;
    std::string line;
    while (std::getline(in, line))
    {
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, '\t');)
            fields.push_back(field);
        std::vector<std::string> items;
        // The line "a<tab>b<tab>tex x<tab>wav" gives {"tex", "wav"}: find returns npos for "wav",
        // so substr takes the whole field. A line with fewer than three fields still adds an empty
        // entry, which keeps entry numbers equal to line numbers.
        for (size_t i = 2; i < fields.size(); ++i)
            items.push_back(fields[i].substr(0, fields[i].find(' ')));
        kinds.push_back(items);
    }
    return kinds;
}
