/*
 * Opens an asset container and loads its table of offsets, so that SeekEntry can jump to a
 * numbered entry. When reading, Open enters the group and ReadEntryTable checks the form type, the
 * first chunk and the count before filling the table; a failed check closes the file and then
 * throws.
 */
#include "CFileMM.h"

#include <new>

#include "CFileException.h"

namespace
{
const char* const kSource = "common/CFileMM";
}

CFileMM::CFileMM() : CFileIFF(ChunkIdRiff, ChunkIdMmfl), entryCount(0), rglEPOffset(nullptr) {}

CFileMM::~CFileMM()
{
    delete[] rglEPOffset;
}

int CFileMM::Open(const CFilePath& path, int openMode)
{
    int result = OpenGroup(path, openMode);
    if (result == 0 && IsReadMode())
        ReadEntryTable();
    return result;
}

void CFileMM::CloseAndFail(int line)
{
    try
    {
        Close();
    }
    catch (const CFileException&)
    {
        // The header is wrong; that is the error to report.
    }
    throw CFileException(kSource, line);
}

int CFileMM::ReadEntryTable()
{
    // Pointer and count are reset together, so a failure further down leaves an empty table and
    // SeekEntry refuses all indexes.
    delete[] rglEPOffset;
    rglEPOffset = nullptr;
    entryCount = 0;

    if (formType != ChunkIdMmfl)
        CloseAndFail(84);
    CChunkHeader header;
    Descend(&header);
    if (header.id != ChunkIdMap || lastChunkSize < 4)
        CloseAndFail(92);

    int count = 0;
    Read(&count, 4);
    SwapFields(&count, "\x01\x04");
    // The map must hold every offset it announces.
    if (count < 0 || count > (lastChunkSize - 4) / 4)
        CloseAndFail(92);

    int* offsets = new (std::nothrow) int[count > 0 ? count : 1];
    if (!offsets)
        CloseAndFail(92);
    for (int i = 0; i < count; ++i)
        ReadValue(&offsets[i], 4);
    rglEPOffset = offsets;
    entryCount = count;
    Ascend();
    return 0;
}

int CFileMM::SeekEntry(int i)
{
    if (i < 0 || i >= entryCount || !rglEPOffset)
        throw CFileException(kSource, 152);
    if (RawSeek(rglEPOffset[i], 0) != rglEPOffset[i])
        throw CFileException(kSource, 158);
    return 0;
}
