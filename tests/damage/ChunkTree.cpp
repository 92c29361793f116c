/*
 * Parses the container into a flat list of chunks and ties them to the map's entries. The
 * constructor checks the headers and reads the map's offsets, which Walk then needs to assign
 * top-level chunks to entries and items. Walk calls itself for the chunks inside 'anim', and
 * Locate answers from the finished list.
 */
#include "ChunkTree.h"

#include <algorithm>
#include <stdexcept>

uint32_t ReadLe32(const std::vector<unsigned char>& bytes, int offset)
{
    return uint32_t(bytes[offset]) | (uint32_t(bytes[offset + 1]) << 8) | (uint32_t(bytes[offset + 2]) << 16) |
           (uint32_t(bytes[offset + 3]) << 24);
}

namespace
{
std::string IdAt(const std::vector<unsigned char>& bytes, int offset)
{
    // Stored as a little-endian value: the letters stand reversed.
    return std::string{char(bytes[offset + 3]), char(bytes[offset + 2]), char(bytes[offset + 1]), char(bytes[offset])};
}
} // namespace

ChunkTree::ChunkTree(const std::vector<unsigned char>& bytes) : length(static_cast<int>(bytes.size()))
{
    // 24 bytes reach to the end of the map's count: group header 8, form type 4, map header 8,
    // count 4.
    if (length < 24 || IdAt(bytes, 0) != "RIFF" || IdAt(bytes, 8) != "MMFL" || IdAt(bytes, 12) != "map ")
        throw std::runtime_error("not an MMFL file");
    // The stored size counts from offset 8, so a size of 100 ends the group at 108.
    const int groupEnd = 8 + static_cast<int>(ReadLe32(bytes, 4));
    if (groupEnd > length)
        throw std::runtime_error("group past the end");
    chunks.push_back({0, "RIFF", groupEnd - 8, 0, length, -1, -1});
    const int count = static_cast<int>(ReadLe32(bytes, 20));
    for (int i = 0; i < count; ++i)
        entryOffsets.push_back(static_cast<int>(ReadLe32(bytes, 24 + 4 * i)));
    items.resize(count);
    Walk(bytes, 12, groupEnd, 1);
}

void ChunkTree::Walk(const std::vector<unsigned char>& bytes, int from, int end, int depth)
{
    std::vector<int> sorted(entryOffsets);
    std::sort(sorted.begin(), sorted.end());
    int pos = from;
    int parentItem = -1, parentEntry = -1;
    if (depth == 2)
    {
        // Walk is called right after the 'anim' chunk was pushed, so back() is the parent whose
        // entry and item its children take over.
        parentEntry = chunks.back().entry;
        parentItem = chunks.back().item;
    }
    while (pos + 8 <= end)
    {
        ChunkInfo c{pos, IdAt(bytes, pos), static_cast<int>(ReadLe32(bytes, pos + 4)), depth, end, parentEntry,
                    parentItem};
        if (c.size < 0 || c.DataEnd() > end)
            throw std::runtime_error("chunk past its parent at " + std::to_string(pos));
        if (depth == 1 && c.id != "map ")
        {
            // The entry is the last one starting at or before the chunk.
            auto at = std::upper_bound(sorted.begin(), sorted.end(), pos);
            if (at == sorted.begin())
                throw std::runtime_error("chunk before the first entry");
            const int start = *(at - 1);
            // Turns the sorted offset back into the map's index: with offsets {500, 100}, a chunk
            // at 520 belongs to entry 0. Of entries that share an offset, the first listed gets
            // the chunks.
            const auto listed = std::find(entryOffsets.begin(), entryOffsets.end(), start);
            c.entry = static_cast<int>(listed - entryOffsets.begin());
            c.item = static_cast<int>(items[c.entry].size());
            items[c.entry].push_back(pos);
        }
        chunks.push_back(c);
        if (c.id == "anim")
            Walk(bytes, c.DataStart() + 4, c.DataEnd(), depth + 1);
        // Odd sizes are followed by a pad byte: size 5 puts the next chunk 14 bytes on.
        pos = c.DataEnd() + (c.size & 1);
    }
}

bool ChunkTree::Locate(int offset, int* entry, int* item) const
{
    for (auto c = chunks.rbegin(); c != chunks.rend(); ++c)
        if (c->depth == 1 && c->entry >= 0 && offset >= c->offset && offset < c->DataEnd() + (c->size & 1))
        {
            *entry = c->entry;
            *item = c->item;
            return true;
        }
    return false;
}
