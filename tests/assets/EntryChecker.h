#pragma once

#include "AssetManifest.h"

#include <string>

class CFileMM;
class CScreen;

namespace assettest
{
// Reads one entry of the asset file with the engine's loaders, item by item
// as the manifest lists them, and says where the file and the manifest
// disagree. Pictures need the graphics device, sounds the sound manager;
// music goes to the screen (and counts as none when DirectMusic is not
// ready, as the program treats it).
class EntryChecker
{
public:
    EntryChecker(CScreen* screen, const std::string& path) : screen(screen), path(path) {}

    // The first disagreement, naming the entry and item; empty when the
    // entry reads back as described and ends where the next one begins.
    // Every entry is read from a freshly opened file: a loader that raised
    // leaves the file inside its chunk.
    std::string Check(const ManifestEntry& entry);

    // Where entry i's data ends: the next entry's start, or the end of the
    // container after the last one.
    static int EntryEnd(CFileMM* file, int i);

private:
    // "" when the item reads back as described.
    std::string CheckItem(CFileMM* file, const ManifestItem& item);
    std::string CheckPicture(CFileMM* file, const ManifestItem& item, int asTexture);
    std::string CheckArray(CFileMM* file, const ManifestItem& item);
    std::string CheckFont(CFileMM* file, const ManifestItem& item);
    std::string CheckSound(CFileMM* file, const ManifestItem& item);
    std::string CheckMusic(CFileMM* file, const ManifestItem& item);

    CScreen* screen;
    std::string path;
};
} // namespace assettest
