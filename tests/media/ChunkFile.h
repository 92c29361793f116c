#pragma once

#include "CFileMM.h"
#include "CFilePath.h"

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

    explicit ChunkFile(const std::vector<Chunk>& chunks)
    {
        char dir[MAX_PATH];
        char name[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        GetTempFileNameA(dir, "kmc", 0, name);
        path = name;
        CFileIFF out(ChunkIdRiff, ChunkIdMmfl);
        out.OpenGroup(CFilePath("", name), 5);
        out.BeginChunk(ChunkIdMap);
        out.WriteInt32(static_cast<int>(chunks.size()));
        const int table = out.Tell();
        for (size_t i = 0; i < chunks.size(); ++i)
            out.WriteInt32(0);
        out.EndChunk();
        std::vector<int> offsets;
        for (const Chunk& chunk : chunks)
        {
            offsets.push_back(out.Tell());
            out.BeginChunk(chunk.first);
            out.Write(chunk.second.data(), static_cast<int>(chunk.second.size()));
            out.EndChunk();
        }
        const int end = out.Tell();
        for (size_t i = 0; i < offsets.size(); ++i)
        {
            out.Seek(table + 4 * static_cast<int>(i), 0);
            out.WriteInt32(offsets[i]);
        }
        out.Seek(end, 0);
        out.Close();
        file.reset(new CFileMM());
        file->Open(CFilePath("", name), 1);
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

    std::unique_ptr<CFileMM> file;
    std::string path;
};
