#pragma once

#include "CFileIFF.h"
#include "CFilePath.h"

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A chunk file of the asset container's kind written with the engine's own
// chunk writer, then opened for reading at its first chunk.
class ChunkFile
{
public:
    typedef std::pair<int, std::vector<unsigned char>> Chunk;

    explicit ChunkFile(const std::vector<Chunk>& chunks)
    {
        char name[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        GetTempFileNameA(dir, "kmc", 0, name);
        path = name;
        CFileIFF out(ChunkIdRiff, ChunkIdMmfl);
        out.OpenGroup(CFilePath("", name), 5);
        for (const Chunk& chunk : chunks)
        {
            out.BeginChunk(chunk.first);
            out.Write(chunk.second.data(), static_cast<int>(chunk.second.size()));
            out.EndChunk();
        }
        out.Close();
        file.reset(new CFileIFF(ChunkIdRiff, ChunkIdMmfl));
        file->OpenGroup(CFilePath("", name), 1);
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

    std::unique_ptr<CFileIFF> file;
    std::string path;

private:
    char dir[MAX_PATH];
};
