/*
 * Builds lists of damage cases from the undamaged bytes and their chunk tree, without touching a
 * file. At names a case and works out which entry and item must be read to meet the damaged byte;
 * the makers for cuts, headers, sizes, counts and media fields add patches or a length to it. All
 * strings the makers together according to a plan. The random choices come from one generator, so
 * the same seed, data and order of calls give the same cases.
 */
#include "DamageMaker.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace
{
unsigned ReadBe32(const std::vector<unsigned char>& b, int at)
{
    return (unsigned(b[at]) << 24) | (unsigned(b[at + 1]) << 16) | (unsigned(b[at + 2]) << 8) | b[at + 3];
}

std::vector<unsigned char> Be32(unsigned v)
{
    return {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
}

std::vector<unsigned char> Le16(unsigned v)
{
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
}

std::vector<unsigned char> Le32(unsigned v)
{
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 24)};
}

std::string Hex(unsigned v)
{
    char text[16];
    snprintf(text, sizeof text, "0x%X", v);
    return text;
}

// A sub-chunk of a RIFF WAVE or of a MIDI file.
struct Part
{
    std::string id;
    int offset;
    // As stored, so it may reach past the data.
    unsigned size;
};

// The sub-chunks from `from` to `end`, sizes read little- or big-endian.
std::vector<Part> Parts(const std::vector<unsigned char>& b, int from, int end, bool bigEndian, bool padded)
{
    std::vector<Part> parts;
    for (int pos = from; pos + 8 <= end;)
    {
        const unsigned size = bigEndian ? ReadBe32(b, pos + 4) : ReadLe32(b, pos + 4);
        // Listed before its size is checked, so a last part that overruns the data can still be
        // damaged; the walk then stops, as no next header can be found.
        parts.push_back({std::string(b.begin() + pos, b.begin() + pos + 4), pos, size});
        if (size > static_cast<unsigned>(end - pos - 8))
            break;
        // RIFF pads odd sizes to even, MIDI does not: after a size of 5 the next header is 14
        // bytes on in a WAVE and 13 in a MIDI file.
        pos += 8 + static_cast<int>(size) + (padded ? static_cast<int>(size & 1) : 0);
    }
    return parts;
}
} // namespace

DamageMaker::DamageMaker(const std::vector<unsigned char>& data, const ChunkTree& chunks, unsigned seed)
    : bytes(data), tree(chunks), rng(seed)
{
}

std::vector<DamageCase> DamageMaker::All(const Plan& plan)
{
    std::vector<DamageCase> all;
    // The order below decides which random numbers each maker draws; moving a line changes the
    // cases a given seed stands for.
    auto add = [&all](std::vector<DamageCase> more) { all.insert(all.end(), more.begin(), more.end()); };
    add(Cuts(plan.insideHeader));
    if (plan.everyByteCut)
        add(CutsAtEveryByte());
    add(HeaderBytes(plan.oneHeaderByteEach));
    add(PayloadBytes(plan.payloadStride));
    add(ChunkSizes(plan.sizes));
    add(Counts());
    add(MapOffsets());
    add(ImageHeaders(plan.images));
    add(SoundHeaders(plan.sounds));
    add(MusicHeaders(0, plan.musicStride));
    add(TextDigits(plan.digits));
    return all;
}

std::string DamageMaker::Name(const ChunkInfo& c)
{
    return "'" + c.id + "' at " + std::to_string(c.offset) +
           (c.entry >= 0 ? " (entry " + std::to_string(c.entry) + " item " + std::to_string(c.item) + ")" : "");
}

DamageCase DamageMaker::At(const std::string& name, int offset) const
{
    DamageCase c;
    c.name = name;
    int entry = -1, item = -1;
    // An offset in the group's or the map's own bytes leaves reads empty, and the loaders then
    // just open the file.
    if (tree.Locate(offset, &entry, &item))
        c.Read(entry, item);
    return c;
}

DamageCase DamageMaker::SetLe32(const std::string& name, int offset, unsigned value) const
{
    DamageCase c = At(name + " = " + Hex(value), offset);
    c.PutLe32(offset, value);
    return c;
}

std::vector<const ChunkInfo*> DamageMaker::Chunks(const std::string& id, int sample)
{
    std::vector<const ChunkInfo*> found;
    for (const ChunkInfo& c : tree.chunks)
        if (id.empty() || c.id == id)
            found.push_back(&c);
    // A sample of 0 or less keeps the whole list. The chosen chunks go back into file order after
    // the shuffle; the pointers lead into tree.chunks and hold as long as the tree does.
    if (sample > 0 && static_cast<int>(found.size()) > sample)
    {
        std::shuffle(found.begin(), found.end(), rng);
        found.resize(sample);
        std::sort(found.begin(), found.end(),
                  [](const ChunkInfo* a, const ChunkInfo* b) { return a->offset < b->offset; });
    }
    return found;
}

namespace
{
// Makes the group size agree with the shortened file, so the outer check passes and the loader
// meets the missing bytes further in. A cut at 1000 stores 992. The length must be set before the
// call.
DamageCase Fitted(DamageCase cut)
{
    cut.name += ", group size fitted";
    cut.PutLe32(4, static_cast<unsigned>(cut.length - 8));
    return cut;
}
} // namespace

DamageCase DamageMaker::CutAt(int at) const
{
    // The item the first missing byte belonged to; the one before when the
    // cut falls between items.
    DamageCase cut = At("cut at " + std::to_string(at), at);
    if (cut.reads.empty())
        cut = At("cut at " + std::to_string(at), at - 1);
    // Set after the second At, which replaces the whole case.
    cut.length = at;
    return cut;
}

std::vector<DamageCase> DamageMaker::Cuts(const std::vector<int>& insideHeader) const
{
    // A set, because the end of one chunk is often the start of the next and would otherwise give
    // the same cut twice.
    std::set<int> points;
    for (const ChunkInfo& c : tree.chunks)
    {
        points.insert(c.offset);
        for (int i : insideHeader)
            points.insert(c.offset + i);
        points.insert(c.DataEnd());
    }
    std::vector<DamageCase> cases;
    for (int at : points)
    {
        // Cutting to nothing or to the full length is left out; the latter would be no damage.
        if (at <= 0 || at >= tree.length)
            continue;
        cases.push_back(CutAt(at));
        // From 12 on, the size field at 4 and the form type after it are still there to be fitted.
        if (at >= 12)
            cases.push_back(Fitted(CutAt(at)));
    }
    return cases;
}

std::vector<DamageCase> DamageMaker::CutsAtEveryByte() const
{
    std::vector<DamageCase> cases;
    for (int at = 12; at < tree.length; ++at)
        cases.push_back(Fitted(CutAt(at)));
    return cases;
}

std::vector<DamageCase> DamageMaker::HeaderBytes(bool oneEach)
{
    std::vector<DamageCase> cases;
    for (const ChunkInfo& c : tree.chunks)
    {
        std::vector<int> which = {0, 1, 2, 3, 4, 5, 6, 7};
        // One byte of the id (0 to 3) and one of the size (4 to 7), so both halves of the header
        // are hit.
        if (oneEach)
            which = {static_cast<int>(rng() % 4), 4 + static_cast<int>(rng() % 4)};
        for (int i : which)
        {
            const int at = c.offset + i;
            DamageCase d = At("header byte " + std::to_string(i) + " of " + Name(c) + " inverted", at);
            // Flipping all eight bits is sure to change the byte: 0x10 becomes 0xEF.
            d.Put(at, {static_cast<unsigned char>(bytes[at] ^ 0xFF)});
            cases.push_back(d);
        }
    }
    return cases;
}

std::vector<DamageCase> DamageMaker::PayloadBytes(int stride)
{
    std::vector<DamageCase> cases;
    std::set<int> headers;
    for (const ChunkInfo& c : tree.chunks)
        for (int i = 0; i < 8; ++i)
            headers.insert(c.offset + i);
    // Starts somewhere in the first stride after the form type, so other seeds hit other bytes. A
    // stride of 1 gives 12 and so visits each byte from there; 0 would divide by zero.
    const int first = 12 + static_cast<int>(rng() % static_cast<unsigned>(stride));
    for (int at = first; at < tree.length; at += stride)
    {
        // Header bytes are left to HeaderBytes; the step is skipped, not moved to a neighbour.
        if (headers.count(at))
            continue;
        DamageCase d = At("byte " + std::to_string(at) + " inverted", at);
        d.Put(at, {static_cast<unsigned char>(bytes[at] ^ 0xFF)});
        cases.push_back(d);
    }
    return cases;
}

std::vector<DamageCase> DamageMaker::ChunkSizes(int sample)
{
    std::vector<DamageCase> cases;
    for (const ChunkInfo* c : Chunks("", sample))
    {
        // The smallest size that overruns the parent: with data at 108 and the parent ending at
        // 200 it is 93, which ends at 201.
        const unsigned pastParent = static_cast<unsigned>(c->parentEnd - c->DataStart() + 1);
        // 0x7FFFFFFF is the largest signed size, and 0xFFFFFFFF turns into -1 when read as signed.
        for (unsigned v : {0u, pastParent, 0x7FFFFFFFu, 0xFFFFFFFFu})
            cases.push_back(SetLe32("size of " + Name(*c), c->offset + 4, v));
    }
    return cases;
}

std::vector<DamageCase> DamageMaker::Counts() const
{
    std::vector<DamageCase> cases;
    for (const ChunkInfo& c : tree.chunks)
    {
        if (c.id != "map " && c.id != "anim")
            continue;
        const unsigned count = ReadLe32(bytes, c.DataStart());
        for (unsigned v : {0u, count + 1, 0x7FFFFFFFu, 0xFFFFFFFFu})
        {
            // For an 'anim', SetLe32 already found the item to read. The map lies in no item, so
            // its first and last entries are named by hand.
            DamageCase d = SetLe32("count of " + Name(c), c.DataStart(), v);
            // A map whose count still holds reads every entry as before.
            if (c.id == "map ")
                d.Read(0, 0).Read(tree.EntryCount() - 1, 0);
            cases.push_back(d);
        }
    }
    return cases;
}

std::vector<DamageCase> DamageMaker::MapOffsets()
{
    std::vector<DamageCase> cases;
    const int entries = tree.EntryCount();
    for (int e = 0; e < entries; ++e)
    {
        // The offsets follow the count, four bytes apart: entry 2 has its offset at 20 + 4 + 8 =
        // 32.
        const int at = tree.mapCountOffset + 4 + 4 * e;
        // Index 0 is the group, so the draw starts at 1.
        const ChunkInfo& inside = tree.chunks[1 + rng() % (tree.chunks.size() - 1)];
        // Lands between the chunk's second byte and its last, not on its start: for a size of 10,
        // from 1 to 17 bytes past the header's beginning.
        const int middle = inside.offset + 1 + static_cast<int>(rng() % static_cast<unsigned>(inside.size + 7));
        const int other = tree.entryOffsets[rng() % entries];
        // The values at or past the end come first, then one inside a chunk and one that belongs
        // to the map's own list. The last leaves four bytes, half of a chunk header.
        const unsigned values[] = {static_cast<unsigned>(tree.length), static_cast<unsigned>(tree.length + 1000),
                                   0x7FFFFFFFu, 0xFFFFFFFFu, static_cast<unsigned>(middle),
                                   static_cast<unsigned>(other), static_cast<unsigned>(tree.length - 4)};
        for (unsigned v : values)
        {
            DamageCase d = SetLe32("offset of entry " + std::to_string(e), at, v);
            d.reads.clear();
            // The patched bytes belong to the map, so the entry whose offset they hold has to be
            // named here.
            d.Read(e, 0);
            cases.push_back(d);
        }
    }
    return cases;
}

std::vector<DamageCase> DamageMaker::ImageHeaders(int sample)
{
    std::vector<DamageCase> cases;
    for (const ChunkInfo* c : Chunks("rgba", sample))
    {
        // A TGA header has 18 bytes; in a smaller chunk the patches below could fall outside it.
        if (c->size < 18)
            continue;
        const int tga = c->DataStart();
        auto put = [&](const std::string& what, int field, std::vector<unsigned char> value) {
            DamageCase d = At("image " + Name(*c) + ": " + what, tga + field);
            d.Put(tga + field, std::move(value));
            cases.push_back(d);
        };
        for (unsigned v : {0u, 1u, 0x8000u, 0xFFFFu})
        {
            put("width " + Hex(v), 12, Le16(v));
            put("height " + Hex(v), 14, Le16(v));
        }
        // Both sides at once test the product: 65535 x 65535 pixels still fit an unsigned 32-bit
        // number, but at four bytes a pixel the byte count does not.
        put("both sides 0xFFFF", 12, {0xFF, 0xFF, 0xFF, 0xFF});
        const unsigned char depth = bytes[tga + 16];
        // The last value differs from the stored depth: 24 becomes 32, anything else 24.
        for (unsigned char v : {0, 8, 16, 255, depth == 24 ? 32 : 24})
            put("depth " + std::to_string(v), 16, {v});
        const unsigned char type = bytes[tga + 2];
        // The last value swaps plain true colour (2) for run-length coded (10), and other types
        // for 2, so pixel data is read by the wrong scheme.
        for (unsigned char v : {0, 1, 3, 9, 11, 255, type == 2 ? 10 : 2})
            put("type " + std::to_string(v), 2, {v});
        // The id sits between header and pixels, so this moves the expected pixel data.
        put("image id of 255 bytes", 0, {255});
        // Bytes 5 to 7 hold the map's length and entry depth: 65535 entries of 32 bits claim
        // 262140 bytes.
        put("colour map past the data", 5, {0xFF, 0xFF, 32});
        put("descriptor 0xFF", 17, {0xFF});
        put("descriptor 0x00", 17, {0x00});
    }
    return cases;
}

std::vector<DamageCase> DamageMaker::SoundHeaders(int sample)
{
    std::vector<DamageCase> cases;
    for (const ChunkInfo* c : Chunks("wave", sample))
    {
        const int riff = c->DataStart();
        if (c->size < 12)
            continue;
        const unsigned riffSize = ReadLe32(bytes, riff + 4);
        auto size = [&](const std::string& what, int at, std::vector<unsigned> values) {
            for (unsigned v : values)
                cases.push_back(SetLe32("sound " + Name(*c) + ": " + what, at, v));
        };
        // In a chunk of 100 bytes the third value is 93, which with the 8-byte header ends one
        // byte past the chunk. 0xFFFFFFF8 plus 8 wraps to 0 in 32 bits, which a check made after
        // the addition would let through.
        size("RIFF size", riff + 4,
             {0, 3, static_cast<unsigned>(c->size - 8 + 1), riffSize + 2, 0x7FFFFFFF, 0xFFFFFFFF, 0xFFFFFFF8});
        // Held to the chunk, so that a stored RIFF size that is too large does not lead Parts into
        // the bytes behind it.
        const int riffEnd = riff + 8 + static_cast<int>(std::min<unsigned>(riffSize, c->size - 8));
        for (const Part& p : Parts(bytes, riff + 12, riffEnd, false, true))
        {
            const unsigned past = static_cast<unsigned>(riffEnd - p.offset - 8 + 1);
            // 15 is one byte short of the 16 that the basic format fields take; past ends one byte
            // beyond the RIFF data.
            size("'" + p.id + "' size", p.offset + 4, {0, 1, 15, past, 0x7FFFFFFF, 0xFFFFFFFF, 0xFFFFFFF8});
            DamageCase renamed = At("sound " + Name(*c) + ": '" + p.id + "' renamed", p.offset);
            // Changing the first letter is enough: "fmt " becomes "xmt " and a search by id misses
            // it.
            renamed.Put(p.offset, {'x'});
            cases.push_back(renamed);
            // In a shorter "fmt " the fields below would lie in the next sub-chunk.
            if (p.id != "fmt " || p.size < 16)
                continue;
            // The fields follow the WAVE format layout: tag at 0, channels 2, rate 4, bytes a
            // second 8, block size 12, bits 14.
            const int f = p.offset + 8;
            auto field = [&](const std::string& what, int at, std::vector<unsigned char> value) {
                DamageCase d = At("sound " + Name(*c) + ": " + what, at);
                d.Put(at, std::move(value));
                cases.push_back(d);
            };
            field("format tag 2", f, Le16(2));
            field("format tag 0xFFFE", f, Le16(0xFFFE));
            field("no channels", f + 2, Le16(0));
            field("65535 channels", f + 2, Le16(0xFFFF));
            field("rate 0", f + 4, Le32(0));
            field("rate 0xFFFFFFFF", f + 4, Le32(0xFFFFFFFF));
            field("no bytes a second", f + 8, Le32(0));
            field("block of 0", f + 12, Le16(0));
            field("block of 0xFFFF", f + 12, Le16(0xFFFF));
            field("0 bits", f + 14, Le16(0));
            field("7 bits", f + 14, Le16(7));
        }
    }
    return cases;
}

std::vector<DamageCase> DamageMaker::MusicHeaders(int sample, int stride)
{
    std::vector<DamageCase> cases;
    for (const ChunkInfo* c : Chunks("midi", sample))
    {
        const int midi = c->DataStart();
        const int end = c->DataEnd();
        // A MIDI header chunk takes 14 bytes, 8 of header and 6 of data; the fixed offsets below
        // rely on them.
        if (c->size < 14)
            continue;
        auto put = [&](const std::string& what, int at, std::vector<unsigned char> value) {
            DamageCase d = At("music " + Name(*c) + ": " + what, at);
            d.Put(at, std::move(value));
            cases.push_back(d);
        };
        for (const Part& p : Parts(bytes, midi, end, true, false))
        {
            // One byte more than is left: a track header 100 bytes before the end has 92 bytes of
            // data, so past is 93.
            const unsigned past = static_cast<unsigned>(end - p.offset - 8 + 1);
            for (unsigned v : {0u, 1u, 5u, past, 0x7FFFFFFFu, 0xFFFFFFFFu})
                put("'" + p.id + "' length " + Hex(v), p.offset + 4, Be32(v));
            put("'" + p.id + "' renamed", p.offset, {'x'});
        }
        // The standard defines formats 0 to 2. Format, track count and division are big-endian
        // 16-bit numbers at 8, 10 and 12.
        put("format 3", midi + 8, {0, 3});
        put("no tracks", midi + 10, {0, 0});
        put("one track more", midi + 10, {0, static_cast<unsigned char>(bytes[midi + 11] + 1)});
        put("65535 tracks", midi + 10, {0xFF, 0xFF});
        put("division 0", midi + 12, {0, 0});
        // A random start below the stride, drawn anew for each chunk, then one byte in each stride
        // up to the chunk's end; the stride must not be 0.
        for (int at = midi + static_cast<int>(rng() % static_cast<unsigned>(stride)); at < end; at += stride)
            put("byte " + std::to_string(at) + " inverted", at, {static_cast<unsigned char>(bytes[at] ^ 0xFF)});
    }
    return cases;
}

std::vector<DamageCase> DamageMaker::TextDigits(int sample)
{
    std::vector<int> digits;
    for (const ChunkInfo& c : tree.chunks)
        if (c.id == "file")
            for (int at = c.DataStart(); at < c.DataEnd(); ++at)
                if (std::isdigit(bytes[at]))
                    digits.push_back(at);
    // Sampled as in Chunks: shuffled, shortened, then put back into file order.
    if (sample > 0 && static_cast<int>(digits.size()) > sample)
    {
        std::shuffle(digits.begin(), digits.end(), rng);
        digits.resize(sample);
        std::sort(digits.begin(), digits.end());
    }
    std::vector<DamageCase> cases;
    for (int at : digits)
        for (unsigned char v : {'0', '9', '-'})
        {
            // The text keeps its length while its numbers change: "12" can become "92", "-2" or
            // "1-", which is a larger number, a negative one or one that breaks off.
            DamageCase d = At("digit at " + std::to_string(at) + " made '" + std::string(1, char(v)) + "'", at);
            d.Put(at, {v});
            cases.push_back(d);
        }
    return cases;
}

DamageCase DamageMaker::InvertEvery(int step, int start) const
{
    DamageCase d;
    d.name = "a byte inverted every " + std::to_string(step) + " bytes from " + std::to_string(start);
    // The patches are spread over many entries, so no single item could be named to read. With
    // step 4096 and start 1000 they fall at 1000, 5096, 9192 and so on; step must be above 0 or
    // the loop does not end.
    d.readAll = true;
    for (int at = start; at < tree.length; at += step)
        d.Put(at, {static_cast<unsigned char>(bytes[at] ^ 0xFF)});
    return d;
}
