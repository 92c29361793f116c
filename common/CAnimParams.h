#pragma once

// How an animation actor runs its frames.
struct CAnimParams
{
    int firstFrame = 0;
    // The actor's flip code while it animates (CActor::Flip).
    int flipMode = 0;
    float framesPerSecond = 1.0f;
};
