/*
 * Packs a frame's drawing commands into one byte buffer and plays them back on the device. Add
 * appends a header and its payload, Next steps through that same layout, and Replay uses Next to
 * drive the sprite batches and the installed replayer. The recording pointer is shared, so
 * starting one record displaces another.
 */
#include "CDrawRecord.h"

#include "CFrameDevice.h"

#include <cstring>

CDrawRecord* CDrawRecord::recording = nullptr;
CDrawRecord::Replayer* CDrawRecord::replayer = nullptr;
unsigned CDrawRecord::contentStamp = 0;

namespace
{
struct EntryHead
{
    int kind;
    int size;
};

// Entries stay aligned for the structs the primitives store.
int Padded(int size)
{
    // Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
    return (size + 3) & ~3;
}
} // namespace

void CDrawRecord::SetReplayer(Replayer* r)
{
    replayer = r;
}

unsigned CDrawRecord::NewContentStamp()
{
    return ++contentStamp;
}

void CDrawRecord::Start()
{
    // The capacity stays: after the first frames no frame allocates.
    bytes.clear();
    recording = this;
}

void CDrawRecord::Stop()
{
    // A record started later stays the recording one.
    if (recording == this)
        recording = nullptr;
}

void CDrawRecord::Add(int kind, const void* data, int size)
{
    Add(kind, data, size, nullptr, 0);
}

void CDrawRecord::Add(int kind, const void* head, int headSize, const void* tail, int tailSize)
{
    const EntryHead entry = {kind, headSize + tailSize};
    const size_t at = bytes.size();
    // The zero fill gives padding fixed bytes, so it never makes equal entries compare unequal.
    bytes.resize(at + sizeof entry + Padded(entry.size), 0);
    std::memcpy(&bytes[at], &entry, sizeof entry);
    if (headSize > 0)
        std::memcpy(&bytes[at + sizeof entry], head, headSize);
    if (tailSize > 0)
        std::memcpy(&bytes[at + sizeof entry + headSize], tail, tailSize);
}

unsigned CDrawRecord::Digest() const
{
    unsigned h = 2166136261u;
    for (unsigned char b : bytes)
        h = (h ^ b) * 16777619u;
    return h;
}

bool CDrawRecord::Next(size_t* at, Entry* out) const
{
    if (*at + sizeof(EntryHead) > bytes.size())
        return false;
    EntryHead head;
    std::memcpy(&head, &bytes[*at], sizeof head);
    out->kind = head.kind;
    out->data = &bytes[*at + sizeof head];
    // The size excludes padding, but the offset skips it: a 5-byte payload moves it by 8 + 8 = 16.
    out->size = head.size;
    *at += sizeof head + Padded(head.size);
    return true;
}

void CDrawRecord::Replay(CFrameDevice* device) const
{
    if (replayer)
        replayer->BeginReplay(*this);
    bool batchFailed = false;
    size_t at = 0;
    Entry entry;
    while (Next(&at, &entry))
    {
        switch (entry.kind)
        {
        case KindBeginSprites:
            // After a failed begin, device entries and the matching end are skipped; that end
            // clears the flag for the next batch.
            batchFailed = device->BeginSprites() != 0;
            break;
        case KindEndSprites:
            if (!batchFailed)
                device->EndSprites();
            batchFailed = false;
            break;
        case KindDevice:
            if (!batchFailed && replayer)
                replayer->Command(entry.data, entry.size);
            break;
        default:
            break;
        }
    }
    if (replayer)
        replayer->EndReplay();
}
