#include "AGameTable.h"

#include "COptions.h"
#include "Nonesuch/AGameNonesuch.h"
#include "Nonesuch/AOptionsNonesuch.h"
#include "Quadrille/AGameQuadrille.h"
#include "Quadrille/AOptionsQuadrille.h"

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

COptions* MakeNonesuchOptions()
{
    return new (std::nothrow) AOptionsNonesuch();
}

CScene* MakeNonesuch(CScreen* screen, CFix originX, CFix originY, int)
{
    return new (std::nothrow) AGameNonesuch(screen, originX, originY);
}

AGameTable::Entry table[GameTitleCount] = {
    {"Quadrille", MakeQuadrilleOptions, MakeQuadrille, nullptr},
    {"Nonesuch", MakeNonesuchOptions, MakeNonesuch, nullptr},
    {"Plummet", nullptr, nullptr, nullptr},
    {"Crevasse", nullptr, nullptr, nullptr},
    {"Glissade", nullptr, nullptr, nullptr},
    {"Snarl", nullptr, nullptr, nullptr},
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
