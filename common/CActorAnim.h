#pragma once

#include "CActorSprite.h"
#include "CAnimParams.h"

class CSpriteArray;

// Shows a sprite array as a frame animation: looping, ping-pong, once,
// stopping at a given frame or killing itself at the end.
class CActorAnim : public CActorSprite
{
public:
    // params null: the defaults. frames is not owned.
    CActorAnim(CScene* scene, CFix x, CFix y, CFix z, CSpriteArray* frames, const CAnimParams* params,
               int killAtEnd, int playOnce);
    // No frames yet.
    CActorAnim(CScene* scene, CFix x, CFix y, CFix z, int killAtEnd, int playOnce);

    void Tick(int dt) override;
    void SetVelocity(CFix vx, CFix vy, CFix vz) override;
    void AddVelocity(CFix dvx, CFix dvy, CFix dvz) override;
    void StopMotion() override;
    void StartMotion() override;

    void InitAnim();
    void SetAnimation(CSpriteArray* frames, const CAnimParams* params, int killAtEnd, int keepFrame);
    // Another array of the same frames in another colour: the animation goes
    // on from the frame it shows, in the same direction and state.
    void ChangeFrames(CSpriteArray* frames);
    void ApplyParams(const CAnimParams* params, int keepFrame);
    void Rewind();
    void SetFrame(int i);
    // -1: no stop frame.
    void SetStopFrame(int f);
    // Frame interval from the base rate and the horizontal speed.
    void UpdateRate();

    int frameLeft = 0;
    int framesShown = 0;
    int backward = 0;
    int frame = 0;
    short stopFrame = 0;
    int hasStopFrame = 0;
    CSpriteArray* frames = nullptr;
    CAnimParams params;
    int frameInterval = 0;
    int baseRate = 0;
    int rateFactor = 0;
    int firstPending = 0;
    int speedLinked = 0;
    int killAtEnd = 0;
    int pingPong = 0;
    int playOnce = 0;
    int stopped = 0;

private:
    int ImageCount() const;
    // The frame has an image to show.
    bool HasImage(int i) const;
};
