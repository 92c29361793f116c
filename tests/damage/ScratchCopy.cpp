/*
 * Keeps a temporary file on disk equal to the caller's bytes except for the damage now applied.
 * Apply sets the file's length and then writes the patches; Mend puts the original bytes back
 * under the same patches but leaves the length alone. Mend must therefore get the same case before
 * the next Apply, or old patches stay in the file. The member length mirrors the size on disk, and
 * both growing and clipping rely on it.
 */
#include "ScratchCopy.h"

#include "support/AssetContainer.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

// Only a reference to the bytes is kept, so the caller's vector must outlive this object.
ScratchCopy::ScratchCopy(const std::vector<unsigned char>& bytes, const std::string& extension)
    : original(bytes), path(TempFileName("kdm")), length(0)
{
    // The puzzle reader looks at the text after the name's first dot.
    DeleteFileA(path.c_str());
    path = path.substr(0, path.rfind('.')) + extension;
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot make " + path);
    // The file was opened without sharing, so it must be closed before SetLength opens it again to
    // write the contents.
    CloseHandle(h);
    SetLength(static_cast<int>(original.size()));
}

ScratchCopy::~ScratchCopy()
{
    DeleteFileA(path.c_str());
}

void ScratchCopy::Write(int offset, const unsigned char* bytes, int count)
{
    if (count <= 0)
        return;
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot write " + path);
    DWORD done = 0;
    const bool ok = SetFilePointer(h, offset, nullptr, FILE_BEGIN) == static_cast<DWORD>(offset) &&
                    WriteFile(h, bytes, count, &done, nullptr) && done == static_cast<DWORD>(count);
    // Closed before the throw, so that a failed write leaves no handle open.
    CloseHandle(h);
    if (!ok)
        throw std::runtime_error("cannot write " + path);
}

void ScratchCopy::SetLength(int wanted)
{
    // Growing copies the missing bytes from the original, so wanted may not exceed its size: from
    // 10 to 14, bytes 10 to 13 are written.
    if (wanted > length)
    {
        Write(length, original.data() + length, wanted - length);
    }
    else if (wanted < length)
    {
        HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        const bool ok = h != INVALID_HANDLE_VALUE && SetFilePointer(h, wanted, nullptr, FILE_BEGIN) ==
                                                         static_cast<DWORD>(wanted) && SetEndOfFile(h);
        if (h != INVALID_HANDLE_VALUE)
            CloseHandle(h);
        if (!ok)
            throw std::runtime_error("cannot cut " + path);
    }
    length = wanted;
}

void ScratchCopy::Apply(const DamageCase& damage)
{
    // A negative length stands for the whole file.
    SetLength(damage.length >= 0 ? damage.length : static_cast<int>(original.size()));
    for (const DamageCase::Patch& p : damage.patches)
    {
        // Patches are clipped and never lengthen the file: at length 10, four bytes at offset 8
        // write only two, and a patch at offset 12 is skipped.
        const int end = std::min(p.offset + static_cast<int>(p.bytes.size()), length);
        if (p.offset >= 0 && end > p.offset)
            Write(p.offset, p.bytes.data(), end - p.offset);
    }
}

void ScratchCopy::Mend(const DamageCase& damage)
{
    // A cut stays until a case needs the bytes again.
    for (const DamageCase::Patch& p : damage.patches)
    {
        // The same clipping as in Apply, which matches as long as length has not changed in
        // between.
        const int end = std::min(p.offset + static_cast<int>(p.bytes.size()), length);
        if (p.offset >= 0 && end > p.offset)
            Write(p.offset, original.data() + p.offset, end - p.offset);
    }
}
