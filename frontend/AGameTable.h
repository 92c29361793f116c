#pragma once

#include "CFix.h"

class COptions;
class CScene;
class CScreen;

// The menu's game number (0 until a tile is chosen).
enum GameTitle
{
    GameTitleNone = 0,
    GameTitleQuadrille = 1,
    GameTitleNonesuch = 2,
    GameTitlePlummet = 3,
    GameTitleCrevasse = 4,
    GameTitleGlissade = 5,
    GameTitleSnarl = 6,
    GameTitleCount = 6
};

// What the front end knows of each game: its title (window title and
// registry key), its options class and its game scene. A game that is not
// built yet has no makers: its options are plain COptions and its tile
// leads nowhere.
class AGameTable
{
public:
    // useRingMode picks the variant of game 6; the others ignore it.
    typedef CScene* (*GameMaker)(CScreen* screen, CFix originX, CFix originY, int useRingMode);
    typedef COptions* (*OptionsMaker)();
    // Run when the game hands back to the menu (game 6 forgets its player).
    typedef void (*LeaveHook)();

    struct Entry
    {
        const char* title;
        OptionsMaker makeOptions;
        GameMaker makeGame;
        LeaveHook onLeave;
    };

    // The title of game 1..6, null for any other number.
    static const char* GetTitle(int game);
    // Nonzero when the game's scene can be made.
    static int IsPlayable(int game);
    // The game's options object, plain COptions for an unknown or unbuilt
    // game; null when it cannot be allocated. Not loaded.
    static COptions* MakeOptions(int game);
    // The game scene (screen, origin, redraw 0, on top 1, tag 0, collision
    // from the head 1); null for a game without one.
    static CScene* MakeGame(int game, CScreen* screen, CFix originX, CFix originY, int useRingMode);
    static void Leave(int game);

    // Replaces a game's row and returns the old one (tests plug stand-ins in).
    static Entry Replace(int game, const Entry& entry);
};
