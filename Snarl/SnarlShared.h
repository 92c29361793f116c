#pragma once

class CActorButton;
class CScene;
class CSpriteArray;

// What the two variants of game 6 share while the program runs.
namespace SnarlShared
{
// The player confirmed the initials with Start since game 6 was entered
// from the menu; it survives a rebuild of the game scene. While it is set
// the intro, the about picture and the Start step are skipped.
extern int bPlayerReady;
// The levels the data file's header gives (the last variant loaded).
extern int levelCount;

// Game 6 hands back to the menu: the next entry starts with the intro.
void OnLeaveGame();

// The record a level number reads: the first for one out of range.
int LevelIndex(int level);

// The variants' push buttons: a yellow caption of 8 on a dark red box.
CActorButton* MakeButton(CScene* scene, int x, int y, int command, CSpriteArray* frames);
} // namespace SnarlShared
