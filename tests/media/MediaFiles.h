#pragma once

#include "support/AssetContainer.h"
#include "support/WaveBytes.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstdio>
#include <string>
#include <vector>

// Scratch files for the sound and music tests.
namespace media_test
{
// A file of its own per test, deleted at the end.
class ScratchFile
{
public:
    explicit ScratchFile(const std::vector<unsigned char>& bytes) : path(TempFileName("kmt"))
    {
        FILE* f = fopen(path.c_str(), "wb");
        fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    ~ScratchFile()
    {
        if (handle)
            mmioClose(handle, 0);
        DeleteFileA(path.c_str());
    }
    // Opened the way the asset file is: for reading, buffered by the library.
    HMMIO Open(long offset)
    {
        handle = mmioOpenA(const_cast<char*>(path.c_str()), nullptr, MMIO_READ | MMIO_ALLOCBUF);
        if (handle)
            mmioSeek(handle, offset, SEEK_SET);
        return handle;
    }
    std::string path;
    HMMIO handle = nullptr;
};
} // namespace media_test
