#pragma once

#include "CFileIFF.h"

// The asset container: a 'RIFF' group of form 'MMFL' whose first chunk
// 'map ' holds the count and the absolute file offsets of numbered entries.
class CFileMM : public CFileIFF
{
public:
    CFileMM();
    ~CFileMM() override;

    // OpenGroup, then in a read mode the entry table. Returns the open result.
    int Open(const CFilePath& path, int mode);
    int ReadEntryTable();
    // Moves to the first chunk header of entry i.
    int SeekEntry(int i);

    int entryCount;
    int* rglEPOffset;   // entry offsets, owned

private:
    [[noreturn]] void CloseAndFail(int line);
};
