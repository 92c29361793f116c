#pragma once

// The engine's sound effect: operations in slot order; MSound is the
// DirectSound body.
class BSound
{
public:
    virtual int SpareHook() { return 0; }
    virtual int IsPlaying() = 0;
    virtual int Play(int loop) = 0;
    virtual int Stop() = 0;
    virtual int Pause() = 0;
    virtual int Resume() = 0;
    virtual int TogglePause() = 0;
    virtual int GetVolume() = 0;
    virtual int SetVolume(float volume) = 0;
    virtual ~BSound() {}
};
