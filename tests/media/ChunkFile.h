#pragma once

#include "CFileMM.h"
#include "CFilePath.h"
#include "support/AssetContainer.h"

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// An asset container written with the engine's own chunk writer: the 'map '
// chunk lists one entry per chunk, then the chunks follow. Opened for
// reading, it stands at the first chunk.
class ChunkFile
{
public:
    typedef std::pair<int, std::vector<unsigned char>> Chunk;

    explicit ChunkFile(const std::vector<Chunk>& chunks) : path(TempFileName("kmc"))
    {
        std::vector<EntryWriter> entries;
        for (const Chunk& chunk : chunks)
            entries.push_back([&chunk](CFileIFF& out) {
                WriteChunk(out, chunk.first, std::string(chunk.second.begin(), chunk.second.end()));
            });
        WriteMmFile(path, entries);
        file.reset(new CFileMM());
        file->Open(CFilePath("", path.c_str()), 1);
    }
    ~ChunkFile()
    {
        file.reset();
        DeleteFileA(path.c_str());
    }
    // Enters the next chunk; its id.
    int Descend()
    {
        CChunkHeader header;
        file->Descend(&header);
        return header.id;
    }

    std::string path;
    std::unique_ptr<CFileMM> file;
};
