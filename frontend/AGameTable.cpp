/*
 * Maps a game number to a row of function pointers, so callers can make a game's options or scene
 * without knowing its class. Lookups go through Row, which turns a number outside the table into
 * null, and each public function turns that null into its own fallback. The rows are writable and
 * shared by the whole program, so a row put in by Replace stays until another call puts the old
 * one back.
 */
#include "AGameTable.h"

#include "COptions.h"
#include "Crevasse/AGameCrevasse.h"
#include "Crevasse/AOptionsCrevasse.h"
#include "Glissade/AGameGlissade.h"
#include "Glissade/AOptionsGlissade.h"
#include "Nonesuch/AGameNonesuch.h"
#include "Nonesuch/AOptionsNonesuch.h"
#include "Plummet/AGamePlummet.h"
#include "Plummet/AOptionsPlummet.h"
#include "Quadrille/AGameQuadrille.h"
#include "Quadrille/AOptionsQuadrille.h"
#include "Snarl/AGameSnarl.h"
#include "Snarl/AOptionsSnarl.h"
#include "Snarl/SnarlShared.h"
#include "Tether/AGameTether.h"

#include <new>

namespace
{
template <class Options> COptions* MakeOptionsOf()
{
    return new (std::nothrow) Options();
}

// The unnamed last parameter gives these makers the same signature as MakeSnarl, which does use
// it.
template <class Game> CScene* MakeGameOf(CScreen* screen, CFix originX, CFix originY, int)
{
    return new (std::nothrow) Game(screen, originX, originY);
}

// Game 6: the ring variant while UseRingMode is set, the chain variant otherwise.
CScene* MakeSnarl(CScreen* screen, CFix originX, CFix originY, int useRingMode)
{
    if (useRingMode)
        return new (std::nothrow) AGameSnarl(screen, originX, originY);
    return new (std::nothrow) AGameTether(screen, originX, originY);
}

// Rows stand in the order of GameTitle, since Row finds them by number alone.
AGameTable::Entry table[GameTitleCount] = {
    {"Quadrille", MakeOptionsOf<AOptionsQuadrille>, MakeGameOf<AGameQuadrille>, nullptr},
    {"Nonesuch", MakeOptionsOf<AOptionsNonesuch>, MakeGameOf<AGameNonesuch>, nullptr},
    {"Plummet", MakeOptionsOf<AOptionsPlummet>, MakeGameOf<AGamePlummet>, nullptr},
    {"Crevasse", MakeOptionsOf<AOptionsCrevasse>, MakeGameOf<AGameCrevasse>, nullptr},
    {"Glissade", MakeOptionsOf<AOptionsGlissade>, MakeGameOf<AGameGlissade>, nullptr},
    {"Snarl", MakeOptionsOf<AOptionsSnarl>, MakeSnarl, SnarlShared::OnLeaveGame},
};

// Game 1 gives table[0] and game 6 gives table[5], while 0 and 7 give null.
AGameTable::Entry* Row(int game)
{
    return game >= 1 && game <= GameTitleCount ? &table[game - 1] : nullptr;
}
} // namespace

const char* AGameTable::GetTitle(int game)
{
    const Entry* row = Row(game);
    return row ? row->title : nullptr;
}

int AGameTable::IsPlayable(int game)
{
    const Entry* row = Row(game);
    return row && row->makeGame ? 1 : 0;
}

COptions* AGameTable::MakeOptions(int game)
{
    const Entry* row = Row(game);
    if (row && row->makeOptions)
        return row->makeOptions();
    return new (std::nothrow) COptions();
}

CScene* AGameTable::MakeGame(int game, CScreen* screen, CFix originX, CFix originY, int useRingMode)
{
    const Entry* row = Row(game);
    return row && row->makeGame ? row->makeGame(screen, originX, originY, useRingMode) : nullptr;
}

void AGameTable::Leave(int game)
{
    const Entry* row = Row(game);
    if (row && row->onLeave)
        row->onLeave();
}

AGameTable::Entry AGameTable::Replace(int game, const Entry& entry)
{
    Entry* row = Row(game);
    if (!row)
        return Entry{nullptr, nullptr, nullptr, nullptr};
    // Copied before the write, so the caller can pass the old row to a second Replace and restore
    // it.
    const Entry old = *row;
    *row = entry;
    return old;
}
