#pragma once

#include "ChunkTree.h"
#include "DamageCase.h"

#include "CScreen.h"

#include <string>
#include <vector>

class CFileMM;

// The engine's loaders as the program calls them, on an asset container
// whose entries hold items of the kinds "tex" and "surf" (LoadSprite), "arr"
// (LoadSpriteArray), "font" (LoadFont), "wav" (LoadSound) and "mid"
// (CScreen::LoadMusic), read under the guarded heap. Each entry is read from
// a freshly opened file, as a loader that raised leaves the file inside its
// chunk. Besides a CFileException or a documented error result, what loads
// must be whole: a picture with its device object, an array with every
// image, a sound or music that exists.
class AssetLoaders
{
public:
    // The largest single allocation any damaged file may ask for: four times
    // the largest picture of the built asset file.
    static const size_t AllocationLimit = 8u << 20;

    AssetLoaders(std::vector<std::vector<std::string>> kinds, const ChunkTree& tree);

    Outcome Run(const std::string& path, const DamageCase& damage);

    int EntryCount() const { return static_cast<int>(kinds.size()); }
    int ItemCount(int entry) const { return static_cast<int>(kinds[entry].size()); }

private:
    void ReadEntry(const std::string& path, int entry, int item, Outcome* outcome);
    // 0 loaded whole, 1 an error result; *fault says what broke a promise.
    int LoadItem(CFileMM* file, const std::string& kind, std::string* fault);

    std::vector<std::vector<std::string>> kinds;
    const ChunkTree& tree;
    CScreen screen;
};

// The kinds of every entry's items from the generator's manifest beside
// the asset file: one line per entry, tab-separated, the items from the third
// field on, each starting with its kind.
std::vector<std::vector<std::string>> ReadManifestKinds(const std::string& path);
