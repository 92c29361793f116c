#pragma once

#include "CActorButton.h"

class CScene;
class CSpriteArray;

// The program's picture buttons (the front end's look, shared by the games):
// an empty caption, no box, no digits, pinned.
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
