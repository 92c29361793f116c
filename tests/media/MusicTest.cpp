/*
 * Tests the way from a 'midi' chunk to a playing segment, first without DirectMusic and then on a
 * real DirectSound object. The early tests need no device: they check the volume scale, the padded
 * chunk reader and the codes returned when nothing is initialised. The fixture then brings up the
 * sound manager, hands its DirectSound object to the music manager, and takes both down in reverse
 * order. Both managers are shared through Get(), so each test that sets one up must also remove
 * it.
 */
#include "ChunkFile.h"
#include "MediaFiles.h"
#include "MMusicManager.h"
#include "MMusicSegment.h"
#include "MSoundManager.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
// Bytes(13, 1) is 1 to 13: with no zero among them, the padding can be told from the data.
std::vector<unsigned char> Bytes(int n, unsigned char first)
{
    std::vector<unsigned char> bytes;
    for (int i = 0; i < n; ++i)
        bytes.push_back(static_cast<unsigned char>(first + i));
    return bytes;
}

// A standard MIDI file, format 0: a few notes at 96 ticks a quarter.
std::vector<unsigned char> MidiFile()
{
    // Delta times are in ticks: 0x60 is 96, one quarter, and the pair 0x81 0x40 is 128 + 64 = 192,
    // two quarters. At 500000 microseconds a quarter the four quarters last two seconds.
    const unsigned char track[] = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, // tempo 500000
                                   0x00, 0xC0, 0x00,                         // piano
                                   0x00, 0x90, 0x3C, 0x60, 0x60, 0x80, 0x3C, 0x40,
                                   0x00, 0x90, 0x40, 0x60, 0x60, 0x80, 0x40, 0x40,
                                   0x00, 0x90, 0x43, 0x60, 0x81, 0x40, 0x80, 0x43, 0x40,
                                   0x00, 0xFF, 0x2F, 0x00};
    std::vector<unsigned char> midi;
    // The track length is written as a single low byte, so the track must stay under 256 bytes.
    const unsigned char header[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0,
                                    static_cast<unsigned char>(sizeof track)};
    AppendBytes(midi, header, sizeof header);
    AppendBytes(midi, track, sizeof track);
    return midi;
}

// Writes the chunk, and the one after it if given, to a scratch file and reads the first back.
// ReadChunkPadded returns an array that the caller frees with delete[], and its padded length
// through size.
std::vector<unsigned char> Read(const ChunkFile::Chunk& chunk, const ChunkFile::Chunk* after, int* size)
{
    std::vector<ChunkFile::Chunk> chunks = {chunk};
    if (after)
        chunks.push_back(*after);
    ChunkFile file(chunks);
    file.Descend();
    unsigned char* buffer = MMusicManager::ReadChunkPadded(file.file.get(), size);
    std::vector<unsigned char> bytes(buffer, buffer + *size);
    delete[] buffer;
    // Chunks are aligned to two bytes in the file: 13 bytes leave one behind, 24 leave none.
    EXPECT_EQ(file.file->BytesLeft(), chunk.second.size() & 1); // only the pad byte, if any, is left
    return bytes;
}
} // namespace

TEST(MusicVolume, MasterVolumeInHundredthsOfADecibel)
{
    // The levels fit (volume - 1) * 2500, so 0.5 gives -1250 and 0.011 gives -2472.5, cut to
    // -2472. At 0.01 the scale drops straight to -10000, DirectMusic's silence, instead of -2475.
    const struct
    {
        float volume;
        long level;
    } cases[] = {{1.0f, 0}, {0.5f, -1250}, {0.02f, -2450}, {0.01f, -10000}, {0.0f, -10000}, {0.011f, -2472}};
    for (const auto& c : cases)
        EXPECT_EQ(MMusicSegment::MasterVolume(c.volume), c.level) << c.volume;
}

TEST(MusicChunk, ReadsExactlyTheChunkIntoAZeroPaddedBuffer)
{
    // 0xEE occurs in no expected buffer, so a read that runs into the next chunk shows up.
    const ChunkFile::Chunk foreign = {ChunkIdRgba, std::vector<unsigned char>(32, 0xEE)};
    int size = 0;

    // 13 bytes, followed by another chunk: 16 bytes, the last 3 zero.
    std::vector<unsigned char> expected = Bytes(13, 1);
    expected.resize(16, 0);
    EXPECT_EQ(Read({ChunkIdMidi, Bytes(13, 1)}, &foreign, &size), expected);
    EXPECT_EQ(size, 16);

    // The last chunk of the file: nothing is read past it.
    EXPECT_EQ(Read({ChunkIdMidi, Bytes(13, 1)}, nullptr, &size), expected);

    // A multiple of 8 stays as it is.
    EXPECT_EQ(Read({ChunkIdMidi, Bytes(24, 1)}, &foreign, &size), Bytes(24, 1));
    EXPECT_EQ(size, 24);

    // Nine bytes need the largest padding, seven zeros.
    expected = Bytes(9, 1);
    expected.resize(16, 0);
    EXPECT_EQ(Read({ChunkIdMidi, Bytes(9, 1)}, nullptr, &size), expected);
}

TEST(MusicManagerNotReady, MakesNoSegmentAndSaysSo)
{
    MMusicManager* manager = MMusicManager::Get();
    ASSERT_NE(manager, nullptr);
    // Holds as long as no earlier test has left an initialised manager behind.
    ASSERT_EQ(manager->IsReady(), 0);
    ChunkFile file({{ChunkIdMidi, MidiFile()}});
    file.Descend();
    // A non-null junk pointer, so that the null check below proves the call cleared it.
    MMusicSegment* segment = reinterpret_cast<MMusicSegment*>(1);
    EXPECT_EQ(manager->CreateSegmentFromFile(&segment, file.file.get(), 1, 1), 3);
    EXPECT_EQ(segment, nullptr);
    const std::vector<unsigned char> midi = MidiFile();
    segment = reinterpret_cast<MMusicSegment*>(1);
    EXPECT_TRUE(FAILED(manager->CreateSegmentFromMemory(&segment, midi.data(), (int)midi.size(), 1, 1)));
    EXPECT_EQ(segment, nullptr);
    // There is no fixture here to remove the shared manager.
    delete manager;
}

// With null pointers the calls return an error code instead of using them. IsPlaying then gives a
// nonzero HRESULT, so its result can't be read as a plain yes or no; IsDownloaded does answer 0.
TEST(MusicSegmentWithoutObjects, ReturnsItsCodes)
{
    MMusicSegment segment(nullptr, nullptr, nullptr);
    EXPECT_EQ(segment.Play(0, nullptr), CO_E_NOTINITIALIZED);
    EXPECT_EQ(segment.IsPlaying(), CO_E_NOTINITIALIZED);
    EXPECT_EQ(segment.Stop(0), CO_E_NOTINITIALIZED);
    EXPECT_EQ(segment.Download(nullptr), CO_E_NOTINITIALIZED);
    EXPECT_EQ(segment.IsDownloaded(), 0);
}

namespace
{
// DirectMusic on the program's DirectSound object. Whether it gets ready, and
// whether it accepts MIDI segments, depends on the platform (Wine may refuse);
// the tests accept either outcome as long as it is a clean one.
class MusicOnDirectSound : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come first: the music manager is given the DirectSound object made here.
        ASSERT_EQ(MSoundManager::Get()->Initialize(window.Handle(), DSSCL_PRIORITY, 2, 22050, 16), S_OK);
        manager = MMusicManager::Get();
        // Kept rather than asserted, so that each test can judge the outcome for itself.
        initialized = manager->Initialize(window.Handle(), MSoundManager::Get()->GetDirectSound(), 64,
                                          DMUS_APATH_DYNAMIC_STEREO);
        printf("DirectMusic InitAudio: 0x%08lX\n", static_cast<unsigned long>(initialized));
    }
    void TearDown() override
    {
        // Asks Get() again instead of using the manager member, which is null if SetUp stopped
        // early and dangling after SegmentMayOutliveItsManager. Music goes before the sound
        // manager whose DirectSound object it was given.
        delete MMusicManager::Get();
        MSoundManager::Destroy();
    }
    TestWindow window;
    MMusicManager* manager = nullptr;
    HRESULT initialized = E_FAIL;
};
} // namespace

TEST_F(MusicOnDirectSound, ReadinessFollowsInitialisation)
{
    EXPECT_EQ(manager->IsReady(), SUCCEEDED(initialized) ? 1 : 0);
    EXPECT_EQ(manager->GetLoader() != nullptr && manager->GetPerformance() != nullptr, SUCCEEDED(initialized));
}

TEST_F(MusicOnDirectSound, MidiChunkBecomesASegmentOrCleanlyNone)
{
    const struct
    {
        const char* name;
        std::vector<unsigned char> payload;
    } cases[] = {{"standard MIDI file", MidiFile()}, {"not music", Bytes(21, 'a')}};
    for (const auto& c : cases)
    {
        // The second chunk gives a reader that goes too far something to run into.
        ChunkFile file({{ChunkIdMidi, c.payload}, {ChunkIdRgba, std::vector<unsigned char>(16, 0xEE)}});
        file.Descend();
        MMusicSegment* segment = reinterpret_cast<MMusicSegment*>(1);
        const int made = manager->CreateSegmentFromFile(&segment, file.file.get(), 1, 1);
        printf("segment from a 'midi' chunk holding %s: %d\n", c.name, made);
        // 0 means a segment was made and 3 that none was; any other code fails.
        ASSERT_TRUE(made == 0 || made == 3) << made;
        if (made == 3)
        {
            EXPECT_EQ(segment, nullptr);
            continue;
        }
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->IsDownloaded(), 1);
        // -1 is DirectMusic's endless repeat.
        EXPECT_EQ(segment->SetRepeats(-1), S_OK);
        const HRESULT played = segment->Play(DMUS_SEGF_BEAT, nullptr);
        Sleep(50);
        const int playing = segment->IsPlaying();
        printf("PlaySegmentEx: 0x%08lX, playing %d\n", static_cast<unsigned long>(played), playing);
        EXPECT_TRUE(SUCCEEDED(played));
        // Playback waits for a beat, which may not have come after 50 ms, so 0 is as good as 1; an
        // error code is not.
        EXPECT_TRUE(playing == 0 || playing == 1);
        EXPECT_TRUE(SUCCEEDED(segment->Stop(0)));
        delete segment;
    }
}

TEST_F(MusicOnDirectSound, SegmentMayOutliveItsManager)
{
    ChunkFile file({{ChunkIdMidi, MidiFile()}});
    file.Descend();
    MMusicSegment* segment = nullptr;
    if (manager->CreateSegmentFromFile(&segment, file.file.get(), 1, 1) != 0)
        GTEST_SKIP() << "no MIDI segments here";
    EXPECT_TRUE(SUCCEEDED(segment->Play(0, nullptr)));
    // Shut-down order: the managers go first, the screen's music after them.
    delete MMusicManager::Get();
    // The result is left unchecked: what matters is that Stop and the destructor still work with
    // the manager gone.
    segment->Stop(0);
    delete segment;
}

TEST_F(MusicOnDirectSound, VolumeIsThePerformanceMasterVolume)
{
    if (!manager->IsReady())
        GTEST_SKIP() << "DirectMusic is not ready here";
    // No segment object is needed, because the volume is set on the performance and so applies to
    // whatever it plays.
    MMusicSegment segment(manager->GetPerformance(), manager->GetLoader(), nullptr);
    const struct
    {
        float volume;
        long level;
    } cases[] = {{0.5f, -1250}, {0.01f, -10000}, {1.0f, 0}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(segment.SetVolume(c.volume), 0);
        // A value no case expects, so a call that writes nothing is noticed.
        long level = 12345;
        ASSERT_EQ(manager->GetPerformance()->GetGlobalParam(GUID_PerfMasterVolume, &level, sizeof level), S_OK);
        EXPECT_EQ(level, c.level) << c.volume;
    }
}
