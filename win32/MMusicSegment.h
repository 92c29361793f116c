#pragma once

#include <windows.h>
#include <dmusici.h>

// One piece of music on the performance: plays, stops, repeats, and sets the
// performance's master volume. Results are COM codes.
class MMusicSegment
{
public:
    // Takes the segment; holds references to the manager's performance and
    // loader, so it may outlive the manager.
    // A segment with an audio-path configuration gets an active path of its own.
    MMusicSegment(IDirectMusicPerformance8* performance, IDirectMusicLoader8* loader, IDirectMusicSegment8* segment);
    ~MMusicSegment();
    MMusicSegment(const MMusicSegment&) = delete;
    MMusicSegment& operator=(const MMusicSegment&) = delete;

    // Path: the given one, else the segment's own, else the default.
    HRESULT Play(DWORD flags, IDirectMusicAudioPath* path);
    // Instruments to the target, else the segment's path, else the performance.
    HRESULT Download(IUnknown* target);
    // 1 or 0; CO_E_NOTINITIALIZED without segment or performance.
    int IsPlaying();
    HRESULT Stop(DWORD flags);
    // -1 repeats forever.
    HRESULT SetRepeats(int repeats);
    // 0..1; the performance's master volume, so all music follows it.
    HRESULT SetVolume(float volume);

    int IsDownloaded() const { return downloaded; }
    IDirectMusicSegment8* GetSegment() const { return segment; }

    // f x 2500 - 2500 hundredths of a decibel cut towards zero, or silence
    // (-10000) below 0.01.
    static long MasterVolume(float volume);

private:
    IDirectMusicSegment8* segment;
    IDirectMusicLoader8* loader;
    IDirectMusicPerformance8* performance;
    IDirectMusicAudioPath* audioPath;
    int downloaded;
};
