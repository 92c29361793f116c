/*
 * Builds asset files whose offset table is known only once the entries are written. WriteMmFile
 * reserves the table with zeros, lets each callback append its entry, then goes back to fill in
 * the offsets.
 */
#include "AssetContainer.h"

#include "CFilePath.h"

#include <windows.h>

#include <stdexcept>

std::string TempFileName(const char* prefix)
{
    char dir[MAX_PATH];
    char name[MAX_PATH];
    // Zero as the unique number makes Windows pick the name and create the file, which reserves
    // it.
    if (!GetTempPathA(MAX_PATH, dir) || !GetTempFileNameA(dir, prefix, 0, name))
        throw std::runtime_error("no temporary file name");
    return name;
}

void WriteChunk(CFileIFF& file, int id, const std::string& data)
{
    file.BeginChunk(id);
    file.Write(data.data(), static_cast<int>(data.size()));
    file.EndChunk();
}

void WriteMmFile(const std::string& path, const std::vector<EntryWriter>& entries)
{
    CFileIFF file(ChunkIdRiff, ChunkIdMmfl);
    if (file.OpenGroup(CFilePath("", path.c_str()), 5) != 0)
        throw std::runtime_error("cannot write " + path);
    file.BeginChunk(ChunkIdMap);
    file.WriteInt32(static_cast<int>(entries.size()));
    const int table = file.Tell();
    for (size_t i = 0; i < entries.size(); ++i)
        file.WriteInt32(0);
    file.EndChunk();

    std::vector<int> offsets;
    for (const EntryWriter& entry : entries)
    {
        offsets.push_back(file.Tell());
        entry(file);
    }
    const int end = file.Tell();
    for (size_t i = 0; i < offsets.size(); ++i)
    {
        // Slots are four bytes: with the table at 24, entry 2 is patched at 32.
        file.Seek(table + 4 * static_cast<int>(i), 0);
        file.WriteInt32(offsets[i]);
    }
    file.Seek(end, 0);
    file.Close();
}
