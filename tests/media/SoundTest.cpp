/*
 * Exercises sound loading and playback against the real DirectSound library, from raw wave bytes
 * to a playing buffer. Test waves are built in memory, wrapped in foreign bytes or asset chunks
 * and written to a file, then read back from the position where the wave begins. The device tests
 * share one singleton manager, which the fixture opens on a test window before the body and
 * destroys after it, so a sound made in a body has to be deleted there. The remaining tests need
 * no device: they check an exported function, the volume formula and the manager's refusals before
 * initialisation.
 */
#include "CScreen.h"
#include "ChunkFile.h"
#include "MediaFiles.h"
#include "MSound.h"
#include "MSoundManager.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

using media_test::ScratchFile;

namespace
{
// 16-bit stereo at 22050 Hz: a quarter of a second of a square wave.
std::vector<unsigned char> QuarterSecond()
{
    std::vector<unsigned char> samples;
    // 22050 / 4 cuts to 5512 frames; at two channels of two bytes each the result is 22048 bytes.
    for (int i = 0; i < 22050 / 4; ++i)
        for (int channel = 0; channel < 2; ++channel)
        {
            const int16_t v = (i / 50) % 2 ? 8000 : -8000;
            samples.push_back(static_cast<unsigned char>(v));
            samples.push_back(static_cast<unsigned char>(v >> 8));
        }
    return samples;
}

// Asset-like file: a few bytes of something else, then the wave, then more.
std::vector<unsigned char> Embedded(const std::vector<unsigned char>& payload)
{
    std::vector<unsigned char> bytes;
    AppendBytes(bytes, "header!!", 8);
    AppendBytes(bytes, payload.data(), payload.size());
    AppendBytes(bytes, "tail", 4);
    return bytes;
}

// gtest runs TearDown even when an assertion in SetUp fails, so the manager is destroyed on that
// path too and the next test starts with a new one. The window is a member because it must outlive
// the device opened on its handle.
class SoundDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(window.Handle(), nullptr);
        manager = MSoundManager::Get();
        ASSERT_NE(manager, nullptr);
        // Setting the format of the primary buffer needs at least the priority cooperative level.
        ASSERT_EQ(manager->Initialize(window.Handle(), DSSCL_PRIORITY, 2, 22050, 16), S_OK);
        ASSERT_NE(manager->GetDirectSound(), nullptr);
    }
    void TearDown() override
    {
        MSoundManager::Destroy();
    }
    TestWindow window;
    MSoundManager* manager = nullptr;
};
} // namespace

TEST(SoundLibrary, Ordinal11IsTheDirectSound8Constructor)
{
    HMODULE dsound = LoadLibraryA("dsound.dll");
    ASSERT_NE(dsound, nullptr);
    EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(dsound, MAKEINTRESOURCEA(11))),
              reinterpret_cast<void*>(GetProcAddress(dsound, "DirectSoundCreate8")));
    FreeLibrary(dsound);
}

TEST(SoundVolume, ConvertsToHundredthsOfADecibelCutTowardsZero)
{
    const struct
    {
        // The expected values fit (volume - 1) * 3333 with the fraction dropped: 0.8 gives -666.6
        // and becomes -666, where rounding or flooring would give -667.
        float volume;
        LONG hundredths;
    } cases[] = {{1.0f, 0}, {0.8f, -666}, {0.5f, -1666}, {0.01f, -3299}, {0.0f, -3333}};
    for (const auto& c : cases)
        EXPECT_EQ(MSound::BufferVolume(c.volume), c.hundredths) << c.volume;
}

TEST_F(SoundDevice, WaveChunkBecomesASoundThatPlaysAndStops)
{
    ScratchFile file(Embedded(WaveBytes(2, 22050, 16, QuarterSecond())));
    HMMIO handle = file.Open(8);
    ASSERT_NE(handle, nullptr);

    MSound* sound = nullptr;
    const HRESULT hr = manager->CreateSound(&sound, handle, DSBCAPS_CTRLVOLUME, GUID_NULL, 1);
    ASSERT_TRUE(SUCCEEDED(hr)) << std::hex << hr;
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->IsPlaying(), 0);

    // Play(1) loops. The wave lasts only a quarter of a second, so without looping the IsPlaying
    // checks below would depend on how fast the test runs.
    EXPECT_EQ(sound->Play(1), 0);
    EXPECT_EQ(sound->IsPlaying(), 1);
    // The only buffer is the one playing: playing again carries on with it.
    EXPECT_EQ(sound->Play(1), 0);
    EXPECT_EQ(sound->IsPlaying(), 1);
    EXPECT_EQ(sound->TogglePause(), 0);
    EXPECT_EQ(sound->IsPlaying(), 0);
    EXPECT_EQ(sound->TogglePause(), 0); // resumes, looping as before
    EXPECT_EQ(sound->IsPlaying(), 1);
    EXPECT_EQ(sound->Stop(), 0);
    EXPECT_EQ(sound->IsPlaying(), 0);
    EXPECT_EQ(sound->Rewind(), 0);
    delete sound;
}

TEST_F(SoundDevice, VolumeGoesToTheFirstBuffer)
{
    ScratchFile file(Embedded(WaveBytes(2, 22050, 16, QuarterSecond())));
    MSound* sound = nullptr;
    ASSERT_TRUE(SUCCEEDED(manager->CreateSound(&sound, file.Open(8), DSBCAPS_CTRLVOLUME, GUID_NULL, 1)));
    EXPECT_EQ(sound->GetVolume(), 0);
    EXPECT_EQ(sound->SetVolume(0.8f), 0);
    EXPECT_EQ(sound->GetVolume(), -666);
    EXPECT_EQ(sound->SetVolume(0.0f), 0);
    EXPECT_EQ(sound->GetVolume(), -3333);
    delete sound;
}

TEST_F(SoundDevice, SeveralBuffersPlayTogether)
{
    ScratchFile file(Embedded(WaveBytes(2, 22050, 16, QuarterSecond())));
    MSound* sound = nullptr;
    ASSERT_TRUE(SUCCEEDED(manager->CreateSound(&sound, file.Open(8), DSBCAPS_CTRLVOLUME, GUID_NULL, 3)));
    for (int i = 0; i < 4; ++i) // the fourth takes one of the three playing
        EXPECT_EQ(sound->Play(1), 0);
    EXPECT_EQ(sound->IsPlaying(), 1);
    EXPECT_EQ(sound->Stop(), 0);
    EXPECT_EQ(sound->IsPlaying(), 0);
    delete sound;
}

TEST_F(SoundDevice, ChunkThatIsNotAWaveMakesNoSoundAndLeavesTheFileOpen)
{
    // A well-formed RIFF group, its length 12 being 4 for the form type and 8 for an empty junk
    // chunk, so the form type is what has to refuse it.
    std::vector<unsigned char> notWave = {'R', 'I', 'F', 'F', 12, 0, 0, 0, 'A', 'V', 'I', ' ',
                                          'j', 'u', 'n', 'k', 0, 0, 0, 0};
    // a WAVE without "data": the format is read, the data is not found
    std::vector<unsigned char> noData = WaveBytes(1, 22050, 8, {});
    // An empty wave is 44 bytes; cutting it to 36 removes the 8-byte data header, and the group
    // length follows as 36 - 8 = 28.
    noData.resize(36);
    noData[4] = 28;
    // lengths that lie: a 'fmt ' length that wraps the search back onto
    // itself, data, a group and a format past what holds them, no channels
    const std::vector<unsigned char> wave = WaveBytes(1, 22050, 8, std::vector<unsigned char>(100, 0x40));
    // Overwrites one little-endian length: offset 4 is the group's, 16 the 'fmt ' chunk's and 40
    // the data's. With 0xFFFFFFF8 at 16, skipping from offset 20 gives 20 - 8 = 12 in 32-bit
    // arithmetic, the start of that same chunk, so an unchecked search would never end.
    auto lying = [&wave](int at, uint32_t value) {
        std::vector<unsigned char> bytes(wave);
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
        return bytes;
    };
    std::vector<unsigned char> noChannels(wave);
    noChannels[22] = 0;
    const std::vector<unsigned char> cases[] = {notWave,
                                                {'n', 'o', 't', ' ', 'r', 'i', 'f', 'f', 0, 0, 0, 0},
                                                noData,
                                                lying(16, 0xFFFFFFF8),
                                                lying(16, 0x7FFFFFFF),
                                                lying(40, 1000),
                                                lying(4, 100000),
                                                noChannels};
    for (const auto& payload : cases)
    {
        ScratchFile file(Embedded(payload));
        HMMIO handle = file.Open(8);
        // A non-null start value shows that CreateSound itself writes null on failure.
        MSound* sound = reinterpret_cast<MSound*>(1);
        EXPECT_TRUE(FAILED(manager->CreateSound(&sound, handle, DSBCAPS_CTRLVOLUME, GUID_NULL, 1)));
        EXPECT_EQ(sound, nullptr);
        // The borrowed handle still reads.
        char head[8] = {};
        ASSERT_EQ(mmioSeek(handle, 0, SEEK_SET), 0);
        ASSERT_EQ(mmioRead(handle, head, 8), 8);
        EXPECT_EQ(std::string(head, 8), "header!!");
    }
}

TEST_F(SoundDevice, DeletingASoundLeavesTheFileOpen)
{
    ScratchFile file(Embedded(WaveBytes(1, 22050, 8, std::vector<unsigned char>(1000, 0x40))));
    HMMIO handle = file.Open(8);
    MSound* sound = nullptr;
    ASSERT_TRUE(SUCCEEDED(manager->CreateSound(&sound, handle, DSBCAPS_CTRLVOLUME, GUID_NULL, 1)));
    delete sound;
    char tail[4] = {};
    // 8 leading bytes, 44 bytes of wave header and 1000 samples put the tail at offset 1052.
    ASSERT_EQ(mmioSeek(handle, 8 + 44 + 1000, SEEK_SET), static_cast<LONG>(8 + 44 + 1000));
    ASSERT_EQ(mmioRead(handle, tail, 4), 4);
    EXPECT_EQ(std::string(tail, 4), "tail");
}

TEST_F(SoundDevice, AssetEntriesLoadAsSoundsOrGive62)
{
    std::vector<unsigned char> notWave;
    AppendBytes(notWave, "RIFF\x04\0\0\0AVI ", 12);
    // A wave whose group claims more than its chunk holds: the next chunk
    // is no part of it.
    std::vector<unsigned char> overlong = WaveBytes(1, 22050, 8, std::vector<unsigned char>(64, 0x40));
    // The true length is 36 + 64 = 100, so 140 still fits the low byte. The following chunk
    // supplies enough bytes for the false claim to be readable, which leaves the chunk's own end
    // as the reason to refuse it.
    overlong[4] = static_cast<unsigned char>(overlong[4] + 40);
    ChunkFile assets({{ChunkIdWave, WaveBytes(2, 22050, 16, QuarterSecond())},
                      {ChunkIdWave, notWave},
                      {ChunkIdRgba, std::vector<unsigned char>(6, 1)},
                      {ChunkIdWave, overlong},
                      {ChunkIdRgba, std::vector<unsigned char>(64, 1)}});

    ASSERT_EQ(assets.file->SeekEntry(0), 0);
    BSound* sound = nullptr;
    ASSERT_EQ(LoadSound(&sound, assets.file.get()), 0);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Play(1), 0);
    EXPECT_EQ(sound->IsPlaying(), 1);
    EXPECT_EQ(sound->Stop(), 0);

    assets.file->SeekEntry(1);
    BSound* refused = nullptr;
    EXPECT_EQ(LoadSound(&refused, assets.file.get()), 62);
    EXPECT_EQ(refused, nullptr);
    assets.file->SeekEntry(3);
    EXPECT_EQ(LoadSound(&refused, assets.file.get()), 62);
    EXPECT_EQ(refused, nullptr);

    // The asset file goes on working, while the sound lives and after it.
    assets.file->SeekEntry(2);
    EXPECT_EQ(assets.Descend(), ChunkIdRgba);
    delete sound;
    assets.file->SeekEntry(0);
    EXPECT_EQ(assets.Descend(), ChunkIdWave);
}

TEST(SoundManager, RefusesWithoutDirectSoundOrArguments)
{
    MSoundManager* manager = MSoundManager::Get();
    MSound* sound = nullptr;
    // The handle is a dummy that only has to be non-null: the missing device must be reported
    // before anything is read from it.
    EXPECT_EQ(manager->CreateSound(&sound, reinterpret_cast<HMMIO>(1), 0, GUID_NULL, 1), CO_E_NOTINITIALIZED);
    EXPECT_EQ(manager->SetPrimaryBufferFormat(2, 22050, 16), CO_E_NOTINITIALIZED);
    MSoundManager::Destroy();
    EXPECT_NE(MSoundManager::Get(), nullptr); // made again on first use
    MSoundManager::Destroy();
}
