#include "AGameTable.h"

#include "COptions.h"
#include "Quadrille/AGameQuadrille.h"
#include "Quadrille/AOptionsQuadrille.h"
#include "Snarl/AGameSnarl.h"
#include "Snarl/AOptionsSnarl.h"
#include "Snarl/SnarlShared.h"
#include "Tether/AGameTether.h"

#include <new>

// Each game fills in its row when it is built.
namespace
{
COptions* MakeQuadrilleOptions()
{
    return new (std::nothrow) AOptionsQuadrille();
}

CScene* MakeQuadrille(CScreen* screen, CFix originX, CFix originY, int)
{
    return new (std::nothrow) AGameQuadrille(screen, originX, originY);
}

COptions* MakeSnarlOptions()
{
    return new (std::nothrow) AOptionsSnarl();
}

// Game 6: the ring variant while UseRingMode is set, else the chain variant.
CScene* MakeSnarl(CScreen* screen, CFix originX, CFix originY, int useRingMode)
{
    if (useRingMode)
        return new (std::nothrow) AGameSnarl(screen, originX, originY);
    return new (std::nothrow) AGameTether(screen, originX, originY);
}

AGameTable::Entry table[GameTitleCount] = {
    {"Quadrille", MakeQuadrilleOptions, MakeQuadrille, nullptr}, {"Nonesuch", nullptr, nullptr, nullptr},
    {"Plummet", nullptr, nullptr, nullptr},   {"Crevasse", nullptr, nullptr, nullptr},
    {"Glissade", nullptr, nullptr, nullptr},  {"Snarl", MakeSnarlOptions, MakeSnarl, SnarlShared::OnLeaveGame},
};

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
    const Entry old = *row;
    *row = entry;
    return old;
}
