/*
 * Converts values between byte orders by reversing them in place, singly or field by field.
 */
#include "BFile.h"

void ReverseBytes(void* data, int len)
{
    unsigned char* p = static_cast<unsigned char*>(data);
    for (int i = 0, j = len - 1; i < j; ++i, --j)
    {
        unsigned char t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
}

int BFile::ReadValue(void* dst, int len)
{
    int got = Read(dst, len);
    // A short read stays as it came, since reversing it would mix in bytes that were never read.
    if (got == len && len > 1 && swapBytes)
        ReverseBytes(dst, len);
    return got;
}

void BFile::SwapFields(void* record, const char* sizes)
{
    if (!swapBytes || !record || !sizes)
        return;
    unsigned char* p = static_cast<unsigned char*>(record);
    // Fields must lie without padding: sizes {2, 4, 2} reverse bytes 0-3, then 4-5.
    int count = static_cast<unsigned char>(sizes[0]);
    for (int i = 1; i <= count; ++i)
    {
        int size = static_cast<unsigned char>(sizes[i]);
        ReverseBytes(p, size);
        p += size;
    }
}

void BFile::FixPathSeparators(char* path)
{
    if (!path)
        return;
    for (; *path; ++path)
        if (*path == '/')
            *path = '\\';
}
