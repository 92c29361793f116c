/*
 * Keeps the state both variants share outside their scenes, so it outlives a rebuild, maps an
 * out-of-range level to record 0, and hands back null when no button was made.
 */
#include "SnarlShared.h"

#include "PictureButtons.h"
#include "SnarlData.h"

namespace SnarlShared
{
int bPlayerReady = 0;
int levelCount = 1;

void OnLeaveGame()
{
    bPlayerReady = 0;
}

int LevelIndex(int level)
{
    return level < 0 || level >= SnarlData::MaxLevels ? 0 : level;
}

CActorButton* MakeButton(CScene* scene, int x, int y, int command, CSpriteArray* frames)
{
    CActorButton* button =
        MakeFrontendButton(scene, x, y, 200, CLabelStyle::KindPush, command, frames, kCaptionYellow, 8);
    if (button)
        button->style.boxColour = 0xFF7F0000u;
    return button;
}
} // namespace SnarlShared
