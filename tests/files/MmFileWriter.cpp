/*
 * Writes test containers through CFileIFF. WriteMmFile lays down a map of zero offsets, lets each
 * EntryWriter append its chunks, and then goes back to fill in where the entries began.
 */
#include "MmFileWriter.h"

#include <stdexcept>

#include "CFilePath.h"

void WriteChunk(CFileIFF& file, int id, const std::string& data)
{
    // BeginChunk and EndChunk must pair up, because the size is known only at the end.
    file.BeginChunk(id);
    file.Write(data.data(), static_cast<int>(data.size()));
    file.EndChunk();
}

std::string Payload(int size, char first)
{
    std::string s;
    for (int i = 0; i < size; ++i)
        s += static_cast<char>(first + i % 26);
    return s;
}

void WriteMmFile(const std::string& path, const std::vector<EntryWriter>& entries)
{
    CFileIFF file(ChunkIdRiff, ChunkIdMmfl);
    if (file.OpenGroup(CFilePath("", path.c_str()), 5) != 0)
        throw std::runtime_error("cannot write " + path);
    file.BeginChunk(ChunkIdMap);
    file.WriteInt32(static_cast<int>(entries.size()));
    // The offsets are not known yet, so zeros reserve their places. The table starts at 24, and
    // entry 1's offset goes to 24 + 4 = 28.
    int table = file.Tell();
    for (size_t i = 0; i < entries.size(); ++i)
        file.WriteInt32(0);
    file.EndChunk();

    std::vector<int> offsets;
    for (const EntryWriter& entry : entries)
    {
        offsets.push_back(file.Tell());
        entry(file);
    }
    int end = file.Tell();
    for (size_t i = 0; i < offsets.size(); ++i)
    {
        file.Seek(table + 4 * static_cast<int>(i), 0);
        file.WriteInt32(offsets[i]);
    }
    // Filling in the table moved the position back; it must return to the end before Close
    // completes the group.
    file.Seek(end, 0);
    file.Close();
}

std::string Le32(int value)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
    return s;
}

int ReadLe32(const std::string& bytes, size_t at)
{
    unsigned v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return static_cast<int>(v);
}
