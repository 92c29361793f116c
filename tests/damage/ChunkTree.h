#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The layout of an undamaged ".mm" file, read by the test on its own (not
// with the engine's reader): every chunk with where it lies, the map, and
// which entry and item each chunk belongs to. The damage is aimed with it.
struct ChunkInfo
{
    int offset;      // of the 8-byte header
    std::string id;  // as the letters of the constant ("rgba")
    int size;        // as stored
    int depth;       // 0 the group, 1 the map and the entries' chunks, 2 inside 'anim'
    int parentEnd;   // where the chunk around it ends
    int entry;       // -1 for the group and the map
    int item;        // the entry's top-level chunk it lies in (-1 as above)

    int DataStart() const { return offset + 8; }
    int DataEnd() const { return offset + 8 + size; }
};

class ChunkTree
{
public:
    // Throws std::runtime_error when the bytes are not a well-formed file.
    explicit ChunkTree(const std::vector<unsigned char>& bytes);

    // The entry and the item holding the byte at offset; false for the
    // group's and the map's own bytes and for bytes past the last entry.
    bool Locate(int offset, int* entry, int* item) const;
    // Where item i of entry e begins (its top-level chunk's header).
    int ItemOffset(int entry, int item) const { return items[entry][item]; }
    int ItemCount(int entry) const { return static_cast<int>(items[entry].size()); }
    int EntryCount() const { return static_cast<int>(entryOffsets.size()); }

    std::vector<ChunkInfo> chunks;          // in file order, the group first
    std::vector<int> entryOffsets;          // as the map lists them
    std::vector<std::vector<int>> items;    // per entry, its top-level chunks
    int mapCountOffset = 20;
    int length = 0;

private:
    void Walk(const std::vector<unsigned char>& bytes, int from, int end, int depth);
};

uint32_t ReadLe32(const std::vector<unsigned char>& bytes, int offset);
