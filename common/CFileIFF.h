#pragma once

#include <vector>

#include "MFileMMIO.h"

// A chunk id: the 32-bit value of its four-character constant ("RIFF" is
// ('R' << 24) | ('I' << 16) | ('F' << 8) | 'F'). Stored as a little-endian
// value, so its letters stand reversed in the file.
constexpr int ChunkId(const char (&code)[5])
{
    return static_cast<int>((static_cast<unsigned>(static_cast<unsigned char>(code[0])) << 24) |
                            (static_cast<unsigned>(static_cast<unsigned char>(code[1])) << 16) |
                            (static_cast<unsigned>(static_cast<unsigned char>(code[2])) << 8) |
                            static_cast<unsigned>(static_cast<unsigned char>(code[3])));
}

constexpr int ChunkIdRiff = ChunkId("RIFF");
constexpr int ChunkIdMmfl = ChunkId("MMFL");
constexpr int ChunkIdMap = ChunkId("map ");
constexpr int ChunkIdAnim = ChunkId("anim");
constexpr int ChunkIdRgba = ChunkId("rgba");
constexpr int ChunkIdWave = ChunkId("wave");
constexpr int ChunkIdMidi = ChunkId("midi");
constexpr int ChunkIdFile = ChunkId("file");

// The 8-byte header in front of every chunk's data.
struct CChunkHeader
{
    int id;
    int size;
};

// Reader and writer of RIFF-style chunk files: one group chunk with a form
// type, chunks nested inside it, data padded to an even length. Sizes are
// big-endian when the group id is not 'RIFF'. Structural errors raise
// CFileException("common/CFileIFF", line).
class CFileIFF : public MFileMMIO
{
public:
    CFileIFF(int groupId, int formType);
    ~CFileIFF() override;

    // Opens the file; in any mode but 9 also begins (writing) or enters
    // (reading) the group. Returns the open result.
    int OpenGroup(const CFilePath& path, int mode);
    int BeginGroup();
    int EndGroup();

    // Ends the group if one is open, then closes the file.
    int Close() override;
    // Bytes from the current position to the end of the innermost chunk.
    int BytesLeft() override;
    virtual void UpdateByteOrder();

    // Reads the chunk header at the current position and enters the chunk.
    // The chunk must lie inside the chunk around it and inside the file.
    int Descend(CChunkHeader* out);
    // Leaves the innermost chunk: the position moves to its (padded) end.
    int Ascend();

    int BeginChunk(int id);
    int EndChunk();
    int WritePad(int size);

    int groupId;
    int formType;
    int lastChunkSize;

protected:
    std::vector<int> chunkStack;   // chunk ends when reading, starts when writing
};
