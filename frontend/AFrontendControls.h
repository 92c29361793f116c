#pragma once

#include "CActorButton.h"

class CScene;
class CSpriteArray;

// The front end's buttons: picture buttons with an empty caption, no box,
// no digits, pinned.
const unsigned kCaptionWhite = 0xFFFFFFFFu;
const unsigned kCaptionYellow = 0xFFFFFF00u;

// kind: CLabelStyle::KindPush or KindLatch. Yellow captions have a shadow.
CActorButton* MakeFrontendButton(CScene* scene, int x, int y, int z, int kind, int command, CSpriteArray* frames,
                                 unsigned captionColour, int maxLength);

inline CActorButton* MakePushButton(CScene* scene, int x, int y, int z, int command, CSpriteArray* frames,
                                    unsigned captionColour, int maxLength)
{
    return MakeFrontendButton(scene, x, y, z, CLabelStyle::KindPush, command, frames, captionColour, maxLength);
}

template <class T> void DeleteAndClear(T*& p)
{
    delete p;
    p = nullptr;
}
