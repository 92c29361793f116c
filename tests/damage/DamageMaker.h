#pragma once

#include "ChunkTree.h"
#include "DamageCase.h"

#include <random>
#include <string>
#include <vector>

// The ways a real ".mm" file gets damaged, aimed with the layout of its
// undamaged bytes. A sample of 0 takes every target; otherwise that many,
// chosen by the seed. Each case reads from the item the damage lies in (the
// whole entry for damage to the map's offsets, only the open for damage to
// the group's and the map's headers).
class DamageMaker
{
public:
    // How much of each kind a campaign takes; a sample of 0 takes all.
    struct Plan
    {
        std::vector<int> insideHeader; // the cuts inside headers
        bool everyByteCut;             // besides, a cut after every byte
        bool oneHeaderByteEach;        // else every header byte
        int payloadStride;
        int sizes;
        int images;
        int sounds;
        int musicStride;
        int digits;

        // Every damage at every place.
        static Plan EveryPlace() { return {{1, 2, 3, 4, 5, 6, 7, 8}, true, false, 1, 0, 0, 0, 1, 0}; }
        // Cuts at and inside every chunk header, one id byte and one size
        // byte of every header, a byte every payloadStride, samples of the
        // rest.
        static Plan Sampled(int payloadStride, int sizes, int images, int sounds, int musicStride, int digits)
        {
            return {{1, 4, 7, 8}, false, true, payloadStride, sizes, images, sounds, musicStride, digits};
        }
    };

    DamageMaker(const std::vector<unsigned char>& bytes, const ChunkTree& tree, unsigned seed);

    // Every kind below, as the plan says (kinds without targets in the file
    // give no cases).
    std::vector<DamageCase> All(const Plan& plan);

    // Cut at the start of every chunk header, at the given offsets inside it
    // (1..8, 8 being the data's start) and at the data's end: each as it is
    // and with the group's size made to fit the shorter file.
    std::vector<DamageCase> Cuts(const std::vector<int>& insideHeader) const;
    // Cut after every byte, with the group's size made to fit.
    std::vector<DamageCase> CutsAtEveryByte() const;
    // Every byte of every chunk header inverted; with `oneEach`, one byte of
    // each header's id and one of its size, chosen by the seed.
    std::vector<DamageCase> HeaderBytes(bool oneEach);
    // A byte inverted every `stride` bytes of the chunks' data, from a
    // seeded start.
    std::vector<DamageCase> PayloadBytes(int stride);
    // Chunk sizes set to 0, to one past the end of the chunk around, to
    // 2^31 - 1 and to 2^32 - 1.
    std::vector<DamageCase> ChunkSizes(int sample);
    // The map's count and every 'anim' count set to 0, one more, 2^31 - 1
    // and -1.
    std::vector<DamageCase> Counts() const;
    // Each entry's offset pointing at the file's end, past it, at 2^31 - 1,
    // at -1, into the middle of a chunk and at another entry.
    std::vector<DamageCase> MapOffsets();
    // Image headers with zero, negative and huge sizes, other depths and
    // types, a long image id and a colour map past the data.
    std::vector<DamageCase> ImageHeaders(int sample);
    // The lengths and format fields of the waves.
    std::vector<DamageCase> SoundHeaders(int sample);
    // The MIDI header and track lengths, and a byte inverted every
    // `stride` bytes of each MIDI file.
    std::vector<DamageCase> MusicHeaders(int sample, int stride);
    // Each digit of the text chunks' numbers set to 0 and to 9, and a sign
    // in its place.
    std::vector<DamageCase> TextDigits(int sample);
    // One byte inverted every `step` bytes from `start` to the end, read whole.
    DamageCase InvertEvery(int step, int start) const;

private:
    DamageCase At(const std::string& name, int offset) const;
    DamageCase CutAt(int offset) const;
    DamageCase SetLe32(const std::string& name, int offset, unsigned value) const;
    std::vector<const ChunkInfo*> Chunks(const std::string& id, int sample);
    static std::string Name(const ChunkInfo& c);

    const std::vector<unsigned char>& bytes;
    const ChunkTree& tree;
    std::mt19937 rng;
};
