#pragma once

#include <cstddef>
#include <vector>

class CFrameDevice;

// What one frame draws, as a list of commands: filled while the scenes draw
// (the device primitives add themselves instead of drawing), compared with
// the list of the last presented frame, and replayed on the device only when
// the two differ. Each entry is a kind, a size and that many bytes.
class CDrawRecord
{
public:
    enum Kind
    {
        KindBeginSprites = 1,
        KindEndSprites = 2,
        KindNote = 3,  // compared, never replayed
        KindDevice = 4 // replayed by the installed replayer
    };

    // Carries out the device entries; the platform layer installs one.
    class Replayer
    {
    public:
        virtual ~Replayer() {}
        // Before the first entry, with the whole record to look ahead in.
        virtual void BeginReplay(const CDrawRecord& record) = 0;
        virtual void Command(const unsigned char* data, int size) = 0;
        virtual void EndReplay() = 0;
    };

    // The record being filled, or null when drawing goes to the device.
    static CDrawRecord* Recording() { return recording; }
    static void SetReplayer(Replayer* replayer);
    // A fresh value for a picture whose contents were made or changed, so
    // that a record never mistakes new contents at an old address for the old.
    static unsigned NewContentStamp();

    void Start();
    void Stop();
    void Add(int kind, const void* data, int size);
    // One entry of a head and a tail (a command and its text).
    void Add(int kind, const void* head, int headSize, const void* tail, int tailSize);
    bool SameAs(const CDrawRecord& other) const { return bytes == other.bytes; }
    bool IsEmpty() const { return bytes.empty(); }
    // A short digest of the commands (FNV-1a), for logs that follow what was drawn.
    unsigned Digest() const;
    // One entry: its kind, its bytes and their count.
    struct Entry
    {
        int kind;
        const unsigned char* data;
        int size;
    };
    // The entry at the offset (0 for the first), moving the offset past it;
    // false after the last.
    bool Next(size_t* at, Entry* out) const;
    // Sprite batches through the frame device, device entries through the
    // replayer; a batch that cannot begin is left out whole.
    void Replay(CFrameDevice* device) const;
    void Swap(CDrawRecord& other) { bytes.swap(other.bytes); }

private:
    static CDrawRecord* recording;
    static Replayer* replayer;
    static unsigned contentStamp;
    std::vector<unsigned char> bytes;
};
