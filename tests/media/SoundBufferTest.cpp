// MSound and MSoundManager against stand-in DirectSound objects, for what a
// real device will not do on request: lose buffers, refuse restores, answer
// with unusual success codes.
#include "MediaFiles.h"
#include "MSound.h"
#include "MSoundManager.h"
#include "MWaveFile.h"

#include <gtest/gtest.h>

#include <memory>

using media_test::ScratchFile;

namespace
{
// A buffer whose state the tests set and read directly. Release just counts down and deletes
// nothing, as the object belongs to a test or to FakeDirectSound; refs can therefore still be read
// after the last release.
class FakeBuffer : public IDirectSoundBuffer
{
public:
    explicit FakeBuffer(DWORD size) : memory(size, 0) {}

    STDMETHOD(QueryInterface)(REFIID, void**) override { return E_NOINTERFACE; }
    STDMETHOD_(ULONG, AddRef)() override { return ++refs; }
    STDMETHOD_(ULONG, Release)() override { return --refs; }
    STDMETHOD(GetCaps)(LPDSBCAPS) override { return E_NOTIMPL; }
    STDMETHOD(GetCurrentPosition)(LPDWORD, LPDWORD) override { return E_NOTIMPL; }
    STDMETHOD(GetFormat)(LPWAVEFORMATEX, DWORD, LPDWORD) override { return E_NOTIMPL; }
    STDMETHOD(GetVolume)(LPLONG v) override
    {
        *v = volume;
        return DS_OK;
    }
    STDMETHOD(GetPan)(LPLONG) override { return E_NOTIMPL; }
    STDMETHOD(GetFrequency)(LPDWORD) override { return E_NOTIMPL; }
    STDMETHOD(GetStatus)(LPDWORD status) override
    {
        *status = (lost ? DSBSTATUS_BUFFERLOST : 0) | (playing ? DSBSTATUS_PLAYING : 0);
        return DS_OK;
    }
    STDMETHOD(Initialize)(LPDIRECTSOUND, LPCDSBUFFERDESC) override { return E_NOTIMPL; }
    // Hands out one unbroken region and clears the second, so there is no wrap-around. The range
    // is not checked: offset + bytes must lie within memory.
    STDMETHOD(Lock)(DWORD offset, DWORD bytes, LPVOID* p1, LPDWORD n1, LPVOID* p2, LPDWORD n2, DWORD) override
    {
        // A lost buffer refuses Lock and Play until Restore succeeds, which forces the caller to
        // restore first.
        if (lost)
            return DSERR_BUFFERLOST;
        *p1 = memory.data() + offset;
        *n1 = bytes;
        if (p2)
            *p2 = nullptr;
        if (n2)
            *n2 = 0;
        return DS_OK;
    }
    STDMETHOD(Play)(DWORD, DWORD, DWORD flags) override
    {
        if (lost)
            return DSERR_BUFFERLOST;
        playing = true;
        playFlags = flags;
        return DS_OK;
    }
    STDMETHOD(SetCurrentPosition)(DWORD position) override
    {
        ++rewinds;
        this->position = position;
        return DS_OK;
    }
    STDMETHOD(SetFormat)(LPCWAVEFORMATEX) override { return E_NOTIMPL; }
    STDMETHOD(SetVolume)(LONG v) override
    {
        volume = v;
        return DS_OK;
    }
    STDMETHOD(SetPan)(LONG) override { return E_NOTIMPL; }
    STDMETHOD(SetFrequency)(DWORD) override { return E_NOTIMPL; }
    STDMETHOD(Stop)() override
    {
        playing = false;
        return DS_OK;
    }
    STDMETHOD(Unlock)(LPVOID, DWORD, LPVOID, DWORD) override { return DS_OK; }
    // Counts the attempt, then returns whatever the test chose. Memory is left as it was, so
    // filling it again is up to MSound.
    STDMETHOD(Restore)() override
    {
        ++restores;
        if (SUCCEEDED(restoreResult))
            lost = false;
        return restoreResult;
    }

    std::vector<unsigned char> memory;
    ULONG refs = 1;
    bool lost = false;
    bool playing = false;
    DWORD playFlags = 0;
    // Starts away from zero so that a rewind to 0 can be seen.
    DWORD position = 99;
    int rewinds = 0;
    int restores = 0;
    LONG volume = 0;
    HRESULT restoreResult = DS_OK;
};

// A device that makes FakeBuffers and returns the results a test sets. It owns every buffer in
// made, which keeps them readable after the sound has released them.
class FakeDirectSound : public IDirectSound8
{
public:
    STDMETHOD(QueryInterface)(REFIID, void**) override { return E_NOINTERFACE; }
    STDMETHOD_(ULONG, AddRef)() override { return ++refs; }
    STDMETHOD_(ULONG, Release)() override { return --refs; }
    STDMETHOD(CreateSoundBuffer)(LPCDSBUFFERDESC desc, LPLPDIRECTSOUNDBUFFER out, IUnknown*) override
    {
        // The buffer is made and handed out even when createResult is a failure, so the caller has
        // to go by the code and not by the pointer.
        made.emplace_back(new FakeBuffer(desc->dwBufferBytes));
        flags = desc->dwFlags;
        *out = made.back().get();
        return createResult;
    }
    STDMETHOD(GetCaps)(LPDSCAPS) override { return E_NOTIMPL; }
    STDMETHOD(DuplicateSoundBuffer)(LPDIRECTSOUNDBUFFER, LPLPDIRECTSOUNDBUFFER out) override
    {
        if (FAILED(duplicateResult))
            return duplicateResult;
        // A duplicate has no bytes of its own, so the wave has to be written through the first
        // buffer.
        made.emplace_back(new FakeBuffer(0));
        *out = made.back().get();
        return DS_OK;
    }
    STDMETHOD(SetCooperativeLevel)(HWND, DWORD) override { return DS_OK; }
    STDMETHOD(Compact)() override { return DS_OK; }
    STDMETHOD(GetSpeakerConfig)(LPDWORD) override { return E_NOTIMPL; }
    STDMETHOD(SetSpeakerConfig)(DWORD) override { return E_NOTIMPL; }
    STDMETHOD(Initialize)(LPCGUID) override { return DS_OK; }
    STDMETHOD(VerifyCertification)(LPDWORD) override { return E_NOTIMPL; }

    std::vector<std::unique_ptr<FakeBuffer>> made;
    ULONG refs = 1;
    DWORD flags = 0;
    HRESULT createResult = DS_OK;
    HRESULT duplicateResult = DS_OK;
};

// Ramp(10) is 0x10 to 0x19, clear of both silence values, 0x80 and 0, and of the 0xEE filler.
std::vector<unsigned char> Ramp(int n)
{
    std::vector<unsigned char> bytes;
    for (int i = 0; i < n; ++i)
        bytes.push_back(static_cast<unsigned char>(0x10 + i));
    return bytes;
}

// A sound on one stand-in buffer of bufferSize bytes holding a wave of
// bits-per-sample samples (Ramp(10)).
class FakeSound : public ::testing::Test
{
protected:
    void Make(int bits, DWORD bufferSize)
    {
        // The old sound goes first, while the buffer and file it was built on still exist.
        sound.reset();
        file.reset(new ScratchFile(WaveBytes(1, 22050, bits, Ramp(10))));
        MWaveFile* wave = new MWaveFile();
        ASSERT_EQ(wave->Open(file->Open(0), nullptr, MWaveFile::ReadMode), S_OK);
        buffer.reset(new FakeBuffer(bufferSize));
        // The constructor already fills the buffer, which is why tests can look at memory straight
        // after Make. The pointer array and the wave are handed over with it and not freed here.
        sound.reset(new MSound(new IDirectSoundBuffer* [1] { buffer.get() }, bufferSize, 1, wave));
    }
    std::vector<unsigned char> Expected(std::initializer_list<std::vector<unsigned char>> parts)
    {
        std::vector<unsigned char> all;
        for (const auto& part : parts)
            AppendBytes(all, part.data(), part.size());
        return all;
    }
    // The order matters: members are destroyed in reverse, so the sound goes before its buffer and
    // the file it reads from.
    std::unique_ptr<ScratchFile> file;
    std::unique_ptr<FakeBuffer> buffer;
    std::unique_ptr<MSound> sound;
};
} // namespace

// 8-bit samples are unsigned with silence at 0x80, 16-bit ones are signed with silence at 0. The
// ten wave bytes leave 15 to pad in a buffer of 25, and 4 in one of 14.
TEST_F(FakeSound, ShortWaveIsPaddedWithTheSilenceOfItsDepth)
{
    Make(8, 25);
    EXPECT_EQ(buffer->memory, Expected({Ramp(10), std::vector<unsigned char>(15, 0x80)}));
    EXPECT_EQ(buffer->position, 0u); // rewound after the fill

    Make(16, 14);
    EXPECT_EQ(buffer->memory, Expected({Ramp(10), std::vector<unsigned char>(4, 0)}));
}

TEST_F(FakeSound, RepeatFillsTheBufferWithTheWaveOverAndOver)
{
    Make(8, 25);
    // The fill in Make has already read the wave, so this one must start it again from the
    // beginning. 25 bytes take two full passes and five bytes of a third.
    ASSERT_EQ(sound->FillBuffer(buffer.get(), 1), S_OK);
    const std::vector<unsigned char> ramp = Ramp(10);
    EXPECT_EQ(buffer->memory, Expected({ramp, ramp, std::vector<unsigned char>(ramp.begin(), ramp.begin() + 5)}));
}

TEST_F(FakeSound, LostBufferIsRestoredRefilledAndRewoundAtPlay)
{
    Make(8, 10);
    // Stands for the contents lost with the buffer; finding the ramp afterwards proves a refill
    // from the file.
    buffer->memory.assign(10, 0xEE);
    buffer->lost = true;
    // Filling the buffer in Make has already rewound it, so just a further rewind counts.
    const int rewindsBefore = buffer->rewinds;

    EXPECT_EQ(sound->Play(1), 0);
    EXPECT_EQ(buffer->restores, 1);
    EXPECT_EQ(buffer->memory, Ramp(10));
    EXPECT_GT(buffer->rewinds, rewindsBefore);
    EXPECT_TRUE(buffer->playing);
    EXPECT_EQ(buffer->playFlags, static_cast<DWORD>(DSBPLAY_LOOPING));
}

// DSERR_BUFFERLOST from Restore is not retried within a call: two plays make two attempts, and
// each returns 63. The sound stays usable, so the third play succeeds once the restore does.
TEST_F(FakeSound, BufferStillHeldElsewhereFailsThisPlayAndIsTriedAgainNextTime)
{
    Make(8, 10);
    buffer->lost = true;
    buffer->restoreResult = DSERR_BUFFERLOST;
    EXPECT_EQ(sound->Play(0), 63);
    EXPECT_EQ(sound->Play(0), 63);
    EXPECT_EQ(buffer->restores, 2);

    buffer->restoreResult = DS_OK;
    EXPECT_EQ(sound->Play(0), 0);
}

// Unlike a buffer held elsewhere, another error is retried within the same call, up to
// RestoreAttempts times. Play then returns 61 instead of 63.
TEST_F(FakeSound, RestoreThatKeepsFailingIsGivenUp)
{
    Make(8, 10);
    buffer->lost = true;
    buffer->restoreResult = DSERR_GENERIC;
    // Neither 0 nor 1, so the check below shows that the call wrote it.
    int restored = 7;
    EXPECT_EQ(sound->RestoreBuffer(buffer.get(), &restored), DSERR_GENERIC);
    EXPECT_EQ(restored, 0);
    EXPECT_GT(buffer->restores, 1);
    EXPECT_LE(buffer->restores, static_cast<int>(MSound::RestoreAttempts));

    EXPECT_EQ(sound->Play(0), 61);
    EXPECT_FALSE(buffer->playing);
}

TEST_F(FakeSound, VolumeSetsTheFirstBuffer)
{
    Make(8, 10);
    sound->SetVolume(0.8f);
    // DirectSound counts in hundredths of a decibel, so this is -6.66 dB. GetVolume returns that
    // level, not the 0.8 passed in.
    EXPECT_EQ(buffer->volume, -666);
    EXPECT_EQ(sound->GetVolume(), -666);
}

TEST(SoundBuffers, PlayTakesTheFirstBufferThatIsNotPlaying)
{
    FakeBuffer first(4), second(4), third(4);
    // No wave is needed, as none of these buffers is lost and has to be refilled. The sound is
    // declared after the buffers and so is destroyed before them.
    MSound sound(new IDirectSoundBuffer* [3] { &first, &second, &third }, 4, 3, nullptr);
    first.playing = true;
    EXPECT_EQ(sound.GetFreeBuffer(), &second);
    EXPECT_EQ(sound.Play(0), 0);
    EXPECT_TRUE(second.playing);
    EXPECT_FALSE(third.playing);
    EXPECT_EQ(sound.GetFreeBuffer(), &third);
    third.playing = true;
    IDirectSoundBuffer* any = sound.GetFreeBuffer(); // all busy: one of them
    EXPECT_TRUE(any == &first || any == &second || any == &third);
    EXPECT_EQ(sound.Stop(), 0);
    EXPECT_FALSE(first.playing || second.playing || third.playing);
}

// Having no buffers is an error for Play (63) and for Stop and Rewind (61), while setting the
// volume, pausing and resuming succeed with nothing to do. GetVolume's 0 is also the level of full
// volume, so it doesn't reveal the missing buffer.
TEST(SoundWithoutBuffers, ReturnsItsCodes)
{
    MSound sound(nullptr, 0, 0, nullptr);
    EXPECT_EQ(sound.Play(0), 63);
    EXPECT_EQ(sound.Stop(), 61);
    EXPECT_EQ(sound.Rewind(), 61);
    EXPECT_EQ(sound.IsPlaying(), 0);
    EXPECT_EQ(sound.GetVolume(), 0);
    EXPECT_EQ(sound.SetVolume(0.5f), 0);
    EXPECT_EQ(sound.Pause(), 0);
    EXPECT_EQ(sound.Resume(), 0);
    EXPECT_EQ(sound.GetFreeBuffer(), nullptr);
}

class FakeManager : public ::testing::Test
{
protected:
    void SetUp() override { MSoundManager::Get()->Attach(&device); }
    void TearDown() override { MSoundManager::Destroy(); }
    FakeDirectSound device;
    ScratchFile file{WaveBytes(2, 22050, 16, Ramp(40))};
};

TEST_F(FakeManager, SuccessCodeOtherThanOkStillMakesTheSound)
{
    // A success code that isn't zero: comparing with S_OK would take it for a failure, SUCCEEDED
    // does not.
    device.createResult = DS_NO_VIRTUALIZATION;
    MSound* sound = nullptr;
    const HRESULT hr = MSoundManager::Get()->CreateSound(&sound, file.Open(0), DSBCAPS_CTRLVOLUME, GUID_NULL, 2);
    EXPECT_EQ(hr, DS_NO_VIRTUALIZATION);
    EXPECT_TRUE(SUCCEEDED(hr));
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(device.made.size(), 2u); // the first buffer and one duplicate
    EXPECT_EQ(device.made[0]->memory, Ramp(40));
    EXPECT_EQ(device.flags, static_cast<DWORD>(DSBCAPS_CTRLVOLUME));
    EXPECT_EQ(sound->Play(0), 0);
    delete sound;
    // One release for each buffer, duplicates included, takes the count from 1 to 0.
    EXPECT_EQ(device.made[0]->refs, 0u);
    EXPECT_EQ(device.made[1]->refs, 0u);
}

// Three buffers are asked for, but the first duplicate fails, so one has been made by then. It
// must be released, the junk pointer cleared and the device's own error returned.
TEST_F(FakeManager, FailedDuplicateMakesNoSoundAndReleasesTheBuffers)
{
    device.duplicateResult = DSERR_OUTOFMEMORY;
    MSound* sound = reinterpret_cast<MSound*>(1);
    EXPECT_EQ(MSoundManager::Get()->CreateSound(&sound, file.Open(0), 0, GUID_NULL, 3), DSERR_OUTOFMEMORY);
    EXPECT_EQ(sound, nullptr);
    ASSERT_EQ(device.made.size(), 1u);
    EXPECT_EQ(device.made[0]->refs, 0u);
}

TEST_F(FakeManager, FailedBufferIsReturned)
{
    // The device still hands out a buffer here, yet no sound may come of it.
    device.createResult = DSERR_BADFORMAT;
    MSound* sound = nullptr;
    EXPECT_EQ(MSoundManager::Get()->CreateSound(&sound, file.Open(0), 0, GUID_NULL, 1), DSERR_BADFORMAT);
    EXPECT_EQ(sound, nullptr);
}
