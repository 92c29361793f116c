/*
 * Wraps one DirectMusic segment together with the performance that plays it. The constructor gives
 * it an audio path if the segment carries a configuration; Download must then succeed before Play
 * will start it. The destructor undoes both and drops the references.
 */
#include "MMusicSegment.h"

#include "ReleaseInterface.h"

MMusicSegment::MMusicSegment(IDirectMusicPerformance8* performance, IDirectMusicLoader8* loader,
                             IDirectMusicSegment8* segment)
    : segment(segment), loader(loader), performance(performance), audioPath(nullptr), downloaded(0)
{
    // The screen deletes its music after the manager at shut-down: the
    // segment keeps the loader and the performance alive until then.
    if (loader)
        loader->AddRef();
    if (performance)
        performance->AddRef();
    IUnknown* config = nullptr;
    // Many segments carry no configuration; audioPath then stays null and the performance's
    // default path serves.
    if (segment && SUCCEEDED(segment->GetAudioPathConfig(&config)) && config)
    {
        IDirectMusicAudioPath* path = nullptr;
        // TRUE activates the path as it is created, so it can play at once.
        if (performance && SUCCEEDED(performance->CreateAudioPath(config, TRUE, &path)) && path)
            audioPath = path;
        config->Release();
    }
}

MMusicSegment::~MMusicSegment()
{
    if (segment)
    {
        // The loader's hold is dropped and the instruments are unloaded while the segment, path
        // and performance are all still referenced; the releases follow.
        if (loader)
            loader->ReleaseObjectByUnknown(segment);
        if (downloaded)
        {
            // Chooses in the same order as Download does for a null target.
            if (audioPath)
                segment->Unload(audioPath);
            else if (performance)
                segment->Unload(performance);
        }
    }
    ReleaseInterface(audioPath);
    ReleaseInterface(segment);
    ReleaseInterface(loader);
    ReleaseInterface(performance);
}

HRESULT MMusicSegment::Play(DWORD flags, IDirectMusicAudioPath* path)
{
    if (!segment || !performance)
        return CO_E_NOTINITIALIZED;
    if (!downloaded)
        return E_FAIL;
    return performance->PlaySegmentEx(segment, nullptr, nullptr, flags, 0, nullptr, nullptr,
                                      path ? path : audioPath);
}

HRESULT MMusicSegment::Download(IUnknown* target)
{
    if (!segment)
        return CO_E_NOTINITIALIZED;
    if (!target)
        target = audioPath ? static_cast<IUnknown*>(audioPath) : static_cast<IUnknown*>(performance);
    if (!target)
        return CO_E_NOTINITIALIZED;
    const HRESULT hr = segment->Download(target);
    if (SUCCEEDED(hr))
        downloaded = 1;
    return hr;
}

int MMusicSegment::IsPlaying()
{
    // This code is not zero, so a caller must compare with 1 rather than test for truth.
    if (!segment || !performance)
        return CO_E_NOTINITIALIZED;
    // S_FALSE means not playing, yet SUCCEEDED would accept it, hence the exact comparison.
    return performance->IsPlaying(segment, nullptr) == S_OK ? 1 : 0;
}

HRESULT MMusicSegment::Stop(DWORD flags)
{
    if (!segment || !performance)
        return CO_E_NOTINITIALIZED;
    return performance->StopEx(segment, 0, flags);
}

HRESULT MMusicSegment::SetRepeats(int repeats)
{
    if (!segment)
        return CO_E_NOTINITIALIZED;
    // -1 becomes 0xFFFFFFFF, DirectMusic's value for endless repetition.
    return segment->SetRepeats(static_cast<DWORD>(repeats));
}

long MMusicSegment::MasterVolume(float volume)
{
    // 1.0 gives 0, 0.5 gives -1250 (12.5 dB down). The float 0.01f is slightly less than the
    // double 0.01, so it already gives silence.
    if (static_cast<double>(volume) >= 0.01)
        return static_cast<long>(static_cast<double>(volume) * 2500.0 - 2500.0);
    return -10000;
}

HRESULT MMusicSegment::SetVolume(float volume)
{
    if (!performance)
        return CO_E_NOTINITIALIZED;
    long level = MasterVolume(volume);
    performance->SetGlobalParam(GUID_PerfMasterVolume, &level, sizeof level);
    return 0;
}
