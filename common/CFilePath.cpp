/*
 * Keeps a directory and a file name in two fixed buffers, cutting input that is too long.
 */
#include "CFilePath.h"

namespace
{
void CopyBounded(char* dst, const char* src, int size)
{
    // A null src leaves an empty string, and the bound of size - 1 keeps room for the terminator.
    int i = 0;
    if (src)
        for (; i < size - 1 && src[i]; ++i)
            dst[i] = src[i];
    dst[i] = 0;
}
} // namespace

CFilePath::CFilePath()
{
    dir[0] = 0;
    name[0] = 0;
}

CFilePath::CFilePath(const char* directory, const char* fileName)
{
    SetDir(directory);
    SetName(fileName);
}

void CFilePath::SetDir(const char* directory)
{
    CopyBounded(dir, directory, sizeof dir);
}

void CFilePath::SetName(const char* fileName)
{
    CopyBounded(name, fileName, sizeof name);
}
