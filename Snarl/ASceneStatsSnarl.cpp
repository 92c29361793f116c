#include "ASceneStatsSnarl.h"

#include "CStatsRegistryConfig.h"
#include "CStatsStore.h"

#include <cstring>

static_assert(int(ASceneStatsSnarl::NameSize) == int(CStatsStore::NameSize), "one name size");
static_assert(int(ASceneStatsSnarl::InitialsSize) == int(CStatsStore::InitialsSize), "one initials size");

const char* const ASceneStatsSnarl::kRing = "A";
const char* const ASceneStatsSnarl::kChain = "B";

namespace
{
CStatsPolicy VariantPolicy(const char* variant)
{
    return variant && variant[0] == 'B' ? CStatsPolicy::Tether() : CStatsPolicy::Snarl();
}

CStatsStore VariantStore(const char* variant)
{
    return CStatsStore::ForProgram(VariantPolicy(variant));
}

CStatsRegistry& Values()
{
    return CStatsRegistryConfig::Program();
}

// Slot k of the list; the empty-slot initials when there is none.
void ReadSlot(const CStatsStore& store, int k, char* out)
{
    char name[CStatsStore::NameSize];
    store.PlayerListValueName(name, k);
    Values().ReadString(out, CStatsStore::InitialsSize, name, store.GetPolicy().emptyInitials);
}

int IsEmptySlot(const CStatsStore& store, const char* slot)
{
    return std::strcmp(slot, store.GetPolicy().emptyInitials) == 0;
}
} // namespace

int ASceneStatsSnarl::IsLevelSolved(int level, const char* variant)
{
    char name[NameSize];
    PlayerSolvedValueName(name, level, variant);
    return Values().ReadDword(name, 0) != 0 ? 1 : 0;
}

void ASceneStatsSnarl::CountLevelStarted(const char* variant)
{
    CStatsStore store = VariantStore(variant);
    store.RaiseCounter(store.GetPolicy().started);
    AddPlayerToList(variant);
}

void ASceneStatsSnarl::RecordLevelFinished(int level, int bSolved, const char* variant)
{
    CStatsStore store = VariantStore(variant);
    store.RaiseCounter(store.GetPolicy().finished);
    if (!bSolved)
        return;
    char name[NameSize];
    store.SolvedValueName(name, store.GetInitials(), level);
    Values().WriteDword(name, 1);
}

void ASceneStatsSnarl::AddPlayerToList(const char* variant)
{
    const CStatsStore store = VariantStore(variant);
    for (int k = 0;; ++k)
    {
        char slot[InitialsSize];
        ReadSlot(store, k, slot);
        if (std::strcmp(slot, store.GetInitials()) == 0)
            return;
        if (IsEmptySlot(store, slot))
        {
            char name[NameSize];
            store.PlayerListValueName(name, k);
            Values().WriteString(name, store.GetInitials());
            return;
        }
    }
}

void ASceneStatsSnarl::RemovePlayerFromList(int* index, const char* variant)
{
    const CStatsStore store = VariantStore(variant);
    for (int k = 0;; ++k)
    {
        char slot[InitialsSize];
        ReadSlot(store, k, slot);
        if (IsEmptySlot(store, slot))
        {
            if (index)
                *index = k + 1;
            return;
        }
        if (std::strcmp(slot, store.GetInitials()) == 0)
        {
            char name[NameSize];
            store.PlayerListValueName(name, k);
            Values().DeleteValue(name);
            if (index)
                *index = k;
            return;
        }
    }
}

void ASceneStatsSnarl::CompactPlayerList(int a, const char* variant)
{
    const CStatsStore store = VariantStore(variant);
    char name[NameSize];
    for (;; ++a)
    {
        char next[InitialsSize];
        ReadSlot(store, a + 1, next);
        if (IsEmptySlot(store, next))
            break;
        store.PlayerListValueName(name, a);
        Values().WriteString(name, next);
    }
    store.PlayerListValueName(name, a);
    Values().DeleteValue(name);
}

int ASceneStatsSnarl::FindBestPlayer(char* out, const char* variant)
{
    return VariantStore(variant).FindBestPlayer(out);
}

int ASceneStatsSnarl::CountSolvedLevels(const char* initials, const char* variant)
{
    return VariantStore(variant).CountSolvedLevels(initials);
}

void ASceneStatsSnarl::PlayerListValueName(char* out, int k, const char* variant)
{
    VariantStore(variant).PlayerListValueName(out, k);
}

void ASceneStatsSnarl::SolvedValueName(char* out, const char* initials, int level, const char* variant)
{
    VariantStore(variant).SolvedValueName(out, initials, level);
}

void ASceneStatsSnarl::PlayerSolvedValueName(char* out, int level, const char* variant)
{
    const CStatsStore store = VariantStore(variant);
    store.SolvedValueName(out, store.GetInitials(), level);
}

void ASceneStatsSnarl::LevelsStartedValueName(char* out, int bAll, const char* variant)
{
    const CStatsStore store = VariantStore(variant);
    store.CounterName(out, store.GetPolicy().started, bAll ? CStatsStore::ScopeAll : CStatsStore::ScopePlayer);
}

void ASceneStatsSnarl::LevelsFinishedValueName(char* out, int bAll, const char* variant)
{
    const CStatsStore store = VariantStore(variant);
    store.CounterName(out, store.GetPolicy().finished, bAll ? CStatsStore::ScopeAll : CStatsStore::ScopePlayer);
}

void ASceneStatsSnarl::BestScoreValueName(char* out, const char* variant)
{
    VariantStore(variant).BestScoreValueName(out);
}
