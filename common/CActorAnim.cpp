/*
 * Tick counts frameLeft down and, when it runs out, moves frame one step, deals with the end of
 * the array and passes the new image to SetSprite. The interval comes from params or, when
 * speedLinked is set, from baseRate and the horizontal speed, which the motion overrides refresh.
 * SetAnimation loads only the array and its timing; the picture changes at Tick's next step. While
 * stopped is set the image holds, but the timer and CActor::Tick go on.
 */
#include "CActorAnim.h"

#include "CSprite.h"
#include "CSpriteA.h"

#include <cstdlib>

namespace
{
CSprite* FirstImage(CSpriteArray* frames)
{
    return frames && frames->count > 0 ? frames->GetAt(0) : nullptr;
}
} // namespace

CActorAnim::CActorAnim(CScene* owner, CFix px, CFix py, CFix pz, CSpriteArray* array, const CAnimParams* p,
                       int kill, int once)
    : CActorSprite(owner, px, py, pz, FirstImage(array), 0)
{
    // Must precede SetAnimation, since it clears frames, params and speedLinked; it leaves
    // killAtEnd and playOnce to the constructors.
    InitAnim();
    playOnce = once;
    SetAnimation(array, p, kill, 0);
}

CActorAnim::CActorAnim(CScene* owner, CFix px, CFix py, CFix pz, int kill, int once)
    : CActorSprite(owner, px, py, pz, 0)
{
    InitAnim();
    killAtEnd = kill;
    playOnce = once;
}

void CActorAnim::InitAnim()
{
    firstPending = 1;
    frames = nullptr;
    params = CAnimParams();
    speedLinked = stopped = framesShown = backward = pingPong = hasStopFrame = 0;
    frame = 0;
    stopFrame = 0;
    frameLeft = frameInterval = baseRate = rateFactor = 0;
}

// Leaves stopped and backward alone, so a halted animation stays halted until the caller clears
// stopped.
void CActorAnim::SetAnimation(CSpriteArray* array, const CAnimParams* p, int kill, int keepFrame)
{
    frames = array;
    killAtEnd = kill;
    if (!keepFrame)
        framesShown = 0;
    ApplyParams(p, keepFrame);
    firstPending = 1;
}

void CActorAnim::ChangeFrames(CSpriteArray* array)
{
    if (array == frames)
        return;
    frames = array;
    // If the new array has no image at this index, the old one stays up until Tick moves on.
    if (HasImage(frame))
        SetSprite(frames->GetAt(frame));
}

void CActorAnim::ApplyParams(const CAnimParams* p, int keepFrame)
{
    params = p ? *p : CAnimParams();
    // A kept frame counts from the new firstFrame: frame 2 with firstFrame 8 gives 10.
    frame = keepFrame ? params.firstFrame + frame : params.firstFrame;
    const int perSecond = static_cast<int>(params.framesPerSecond * 256.0f);
    // Ticks per frame, rounded down: 10 frames per second give 2560, and 65536 / 2560 is 25. Rate
    // 0 gives interval 0, which lets Tick step on every call.
    frameInterval = perSecond ? 65536 / perSecond : 0;
    if (speedLinked)
        UpdateRate();
    if (!keepFrame)
        frameLeft = frameInterval;
}

int CActorAnim::ImageCount() const
{
    return frames ? frames->count : 0;
}

bool CActorAnim::HasImage(int i) const
{
    // An empty slot counts as no image, so Tick ends a forward run there even below count.
    return frames && i >= 0 && i < frames->capacity && frames->GetAt(i);
}

void CActorAnim::Rewind()
{
    if (!frames)
        return;
    SetSprite(frames->GetAt(params.firstFrame));
    frame = params.firstFrame;
    frameLeft = frameInterval;
}

void CActorAnim::SetFrame(int i)
{
    if (i < params.firstFrame || i >= ImageCount())
        return;
    SetSprite(frames->GetAt(i));
    frame = i;
    frameLeft = frameInterval;
}

void CActorAnim::SetStopFrame(int f)
{
    stopFrame = static_cast<short>(f);
    hasStopFrame = f != -1;
}

void CActorAnim::Tick(int dt)
{
    CActor::Tick(dt);
    frameLeft -= dt;
    if (frameLeft > 0)
        return;

    if (!stopped && frames)
    {
        const int count = ImageCount();
        // The first step after SetAnimation shows the starting frame itself instead of skipping
        // past it.
        if (firstPending)
            firstPending = 0;
        else
            frame += backward ? -1 : 1;

        if (!backward && (frame >= count || !HasImage(frame)))
        {
            if (killAtEnd)
            {
                Kill();
                frame = -1;
                return;
            }
            if (pingPong)
            {
                // The end frames are not shown twice: 4 images run 0 1 2 3 2 1 0 1. With fewer
                // than two images the frame stays 0.
                frame = count < 2 ? 0 : count - 2;
                backward = 1;
            }
            else
            {
                // Looping returns to 0, not to params.firstFrame.
                frame = 0;
            }
        }
        else if (backward && frame == -1)
        {
            if (killAtEnd)
            {
                Kill();
                return;
            }
            if (pingPong)
            {
                backward = 0;
                frame = count < 2 ? 0 : 1;
            }
            else
            {
                frame = count - 1;
            }
        }

        flip = params.flipMode;
        SetSprite(frames->GetAt(frame));
        ++framesShown;

        // Tested after SetSprite, so the last image stays visible. A ping-pong played once stops
        // only when it is back at 0.
        if ((hasStopFrame && frame == stopFrame) || (playOnce && backward && frame == 0) ||
            (playOnce && !backward && !pingPong && (frame + 1 == count || !HasImage(frame))))
            stopped = 1;
    }

    // The overshoot carries over: 7 ticks late with interval 25 leaves 18. A longer delay is cut
    // to 0, so one call never steps more than one frame.
    frameLeft += frameInterval;
    if (frameLeft < 0)
        frameLeft = 0;
}

void CActorAnim::UpdateRate()
{
    int rate = baseRate;
    // The product is taken in 64 bits to avoid overflow. Raw speed 512 with factor 640 adds 1280;
    // on baseRate 1280 that makes 25 ticks.
    if (moving)
        rate += static_cast<int>((static_cast<long long>(std::abs(vx.raw)) * rateFactor) >> 8);
    frameInterval = rate ? 65536 / rate : 0;
    // A faster rate takes effect at once rather than after the old, longer wait.
    if (frameLeft > frameInterval)
        frameLeft = frameInterval;
}

// Only a speed-linked animation follows the motion; others keep their rate.
void CActorAnim::SetVelocity(CFix pvx, CFix pvy, CFix pvz)
{
    // The base call comes first because UpdateRate reads the new vx.
    CActor::SetVelocity(pvx, pvy, pvz);
    if (speedLinked)
        UpdateRate();
}

void CActorAnim::AddVelocity(CFix dvx, CFix dvy, CFix dvz)
{
    CActor::AddVelocity(dvx, dvy, dvz);
    if (speedLinked)
        UpdateRate();
}

void CActorAnim::StartMotion()
{
    CActor::StartMotion();
    if (speedLinked)
        UpdateRate();
}

void CActorAnim::StopMotion()
{
    CActor::StopMotion();
    // Speed no longer counts; the frame on show keeps its remaining time.
    if (speedLinked)
        frameInterval = baseRate ? 65536 / baseRate : 0;
}
