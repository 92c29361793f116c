#pragma once

#include <string>
#include <utility>
#include <vector>

// One damaged variant of a file: bytes written over the original, and the
// file cut short or not. `reads` says what the loaders read of it: pairs of
// an entry and the first of its items to read (the items before it hold
// the bytes they always held, so they would read as they always did).
struct DamageCase
{
    struct Patch
    {
        int offset;
        std::vector<unsigned char> bytes;
    };

    std::string name;
    std::vector<Patch> patches;
    int length = -1; // the file cut to this many bytes; -1 keeps it whole
    std::vector<std::pair<int, int>> reads;
    bool readAll = false; // every entry from its first item

    DamageCase& Put(int offset, std::vector<unsigned char> bytes)
    {
        patches.push_back({offset, std::move(bytes)});
        return *this;
    }
    DamageCase& PutLe32(int offset, unsigned value)
    {
        return Put(offset, {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                            static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)});
    }
    DamageCase& Read(int entry, int item)
    {
        reads.emplace_back(entry, item);
        return *this;
    }
};

// How the loaders took one damaged file.
struct Outcome
{
    enum Kind
    {
        Clean,       // everything read loaded whole
        ErrorResult, // a loader's documented error result (62, null, refused puzzle)
        Refused,     // a CFileException
        Fault        // anything else: the test fails
    };
    Kind kind = Clean;
    std::string detail;

    // Keeps the worst of the outcomes of one case's reads.
    void Merge(Kind k, const std::string& why = std::string())
    {
        if (k > kind)
        {
            kind = k;
            detail = why;
        }
    }
};
