/*
 * Keeps the level statistics of both variants in the program's registry values and shows them on a
 * page. The static functions turn the variant letter into a policy and a short-lived CStatsStore,
 * which supplies the value names and does part of the counting. Listed players sit in consecutive
 * slots from 0 and the first empty slot ends a scan, so a removal has to be followed by
 * CompactPlayerList. The page reads through the same functions: RefreshStats sets the marks first
 * and then the counters, one of which may depend on them.
 */
#include "ASceneStatsSnarl.h"

#include "ActorCalls.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CGame.h"
#include "COptions.h"
#include "CStatsRegistryConfig.h"
#include "CStatsStore.h"
#include "CStatus.h"
#include "SnarlShared.h"

#include <cstdio>
#include <cstring>

// Buffers declared with this class's sizes are filled by CStatsStore and by reads that use its
// sizes, so the two must stay equal.
static_assert(int(ASceneStatsSnarl::NameSize) == int(CStatsStore::NameSize), "one name size");
static_assert(int(ASceneStatsSnarl::InitialsSize) == int(CStatsStore::InitialsSize), "one initials size");

const char* const ASceneStatsSnarl::kRing = "A";
const char* const ASceneStatsSnarl::kChain = "B";

namespace
{
CStatsPolicy VariantPolicy(const char* variant)
{
    // Just the first character decides: "B" selects the chain policy, while null, an empty string
    // or another letter falls back to the ring policy.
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
    // An unsolved level still counts as finished, but its solved value is left alone, so a mark
    // earned earlier survives a later loss.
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
        // This test comes before the empty-slot test: if the current initials equal the empty-slot
        // initials, the first empty slot already matches and nothing is written.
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
        // Here the empty test comes first, so initials equal to the empty-slot initials count as
        // not listed and no value is deleted.
        if (IsEmptySlot(store, slot))
        {
            // With players in slots 0 and 1 and the current one not listed, k stops at 2 and the
            // index becomes 3. CompactPlayerList(3) then finds slot 4 empty and deletes slot 3,
            // which leaves both players in place.
            if (index)
                *index = k + 1;
            return;
        }
        if (std::strcmp(slot, store.GetInitials()) == 0)
        {
            char name[NameSize];
            store.PlayerListValueName(name, k);
            // The deleted slot now reads as empty and would hide the players behind it from later
            // scans, until CompactPlayerList closes the gap from this index.
            Values().DeleteValue(name);
            if (index)
                *index = k;
            return;
        }
    }
}

void ASceneStatsSnarl::CompactPlayerList(int a, const char* variant)
{
    // Starts at the gap and copies each next slot down by one index. With slot 1 freed and players
    // in 0, 2 and 3, slot 2 goes to 1 and 3 goes to 2; slot 4 is empty, so the loop stops with a
    // at 3.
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
    // Slot a is now the last one copied from, a duplicate that must go, or the gap itself when no
    // player followed it.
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

// ---- the statistics page ------------------------------------------------------------

namespace
{
const unsigned kNumberColour = 0xFFFFFF00u;
// The table's rows; the controls' rows (view, reset and back buttons, the
// dialog's panel and buttons, the font) follow the title.
enum
{
    // The first four values index the rows at the front of a variant's asset table, and
    // AssetControls is where PageControls expects its own rows to begin. Reordering either side
    // alone would show the wrong pictures.
    AssetBackground,
    AssetSolvedMark,
    AssetCorner,
    AssetTitle,
    AssetControls
};

// Four lines higher than the score-list games' page.
CStatsPage::Controls PageControls()
{
    return {AssetControls,
            {201, 480, 0}, {201, 508, 0},
            {359, 479, 0}, ASceneStatsSnarl::KeyReset,
            {473, 479, 0}, ASceneStatsSnarl::KeyBack,
            {223, 484, 341, 508}, {223, 512, 341, 536},
            {283, 34, 2},
            {400, 238, 0}};
}

const char* CurrentInitials()
{
    COptions* options = GetAppOptions();
    return options ? options->GetInitials() : "???";
}

// Slot k of the list holds a player: their initials into out.
int ListedPlayer(int k, char* out, const char* variant)
{
    const CStatsStore store = VariantStore(variant);
    ReadSlot(store, k, out);
    return !IsEmptySlot(store, out);
}

int IsSolvedBy(const char* player, int level, const char* variant)
{
    char name[ASceneStatsSnarl::NameSize];
    ASceneStatsSnarl::SolvedValueName(name, player, level, variant);
    return Values().ReadDword(name, 0) != 0;
}

int ReadLevelsStarted(int bAll, const char* variant)
{
    char name[ASceneStatsSnarl::NameSize];
    ASceneStatsSnarl::LevelsStartedValueName(name, bAll, variant);
    const int value = Values().ReadDword(name, 0);
    // A stored value that turns negative as an int is shown as 0.
    return value > 0 ? value : 0;
}

void SetNumber(CActorButton* label, int value)
{
    if (!label)
        return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    label->SetText(text);
}
} // namespace

const ASceneStatsSnarl::Variant& ASceneStatsSnarl::RingVariant()
{
    using A = CSceneAssets;
    // The scene keeps a reference to its table, not a copy, so the table is static and outlives
    // each scene built on it. A table passed by a derived page has to live as long.
    static const Variant ring = {kRing,
                                 {A::Surface(87), A::Texture(87), A::Texture(87), A::Surface(87), A::Array(11),
                                  A::Array(11), A::Array(11), A::Texture(11), A::Array(11), A::DigitFont(25)},
                                 364,
                                 CStatsPolicy::Snarl};
    return ring;
}

ASceneStatsSnarl::ASceneStatsSnarl(CScreen* owner, CGame* gameScene, CFix ox, CFix oy)
    : ASceneStatsSnarl(owner, gameScene, ox, oy, RingVariant())
{
}

ASceneStatsSnarl::ASceneStatsSnarl(CScreen* owner, CGame* gameScene, CFix ox, CFix oy, const Variant& table)
    : CStatsPage(owner, gameScene, ox, oy, PageControls()), variant(table), pasTitle(nullptr),
      pLevelsStarted(nullptr), pLevelsSolved(nullptr), pasCorner(nullptr), solvedByAnyone(0)
{
    // The array has no initializer of its own, and the all-players view tests these pointers for
    // null, so they are cleared before a page is built.
    ClearSolvedMarks();
}

void ASceneStatsSnarl::ClearSolvedMarks()
{
    for (CActorSprite*& mark : pSolvedMark)
        mark = nullptr;
}

int ASceneStatsSnarl::LoadAssets()
{
    FreeAssets();
    FadeIn();
    LoadTable(variant.assets);
    return 0;
}

void ASceneStatsSnarl::BuildBackdrop()
{
    CStatsPage::BuildBackdrop();
    pasTitle = new CActorSprite(this, CFix(variant.titleX), CFix(20), CFix(32767), assets.Picture(AssetTitle), 0);
}

void ASceneStatsSnarl::BuildPage()
{
    CFont* font = PageFont();
    char empty[] = "";
    CLabelText counter = {empty, 16, 1, 0, font, 0, kNumberColour, 0, 0};
    CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    pLevelsStarted = new CActorButton(&counter, &plain, this, CFix(490), CFix(395), CFix(20), nullptr, 0);
    pLevelsSolved = new CActorButton(&counter, &plain, this, CFix(490), CFix(420), CFix(20), nullptr, 0);

    for (int n = 0; n < ShownLevels; ++n)
    {
        // Levels run down five columns of five. Level 7 is in column 1, row 2, which puts its mark
        // at x 94 + 144 = 238 and y 130 + 80 = 210.
        pSolvedMark[n] = new CActorSprite(this, CFix(94 + 144 * (n / 5)), CFix(130 + 40 * (n % 5)), CFix(400),
                                          assets.Picture(AssetSolvedMark), 0);
        pSolvedMark[n]->Hide();
    }
    pasCorner = new CActorSprite(this, CFix(608), CFix(72), CFix(400), assets.Picture(AssetCorner), 0);
}

void ASceneStatsSnarl::RefreshStats()
{
    if (IsPlayerView())
    {
        for (int n = 0; n < ShownLevels; ++n)
            SetShown(pSolvedMark[n], IsLevelSolved(n, variant.letter));
    }
    else
    {
        // A hidden mark also means "not counted yet" in the loop below. A mark left showing from
        // the player view would be skipped, and its level would be missing from solvedByAnyone.
        for (CActorSprite* mark : pSolvedMark)
            SetShown(mark, 0);
        solvedByAnyone = 0;
        char player[InitialsSize];
        for (int k = 0; ListedPlayer(k, player, variant.letter); ++k)
            for (int n = 0; n < ShownLevels; ++n)
            {
                CActorSprite* mark = pSolvedMark[n];
                // Testing the mark before the registry counts a level once however many players
                // solved it, and saves the read. Players with levels 0, 1 and 1, 2 give a count of
                // 3, not 4.
                if (!mark || !mark->IsHidden() || !IsSolvedBy(player, n, variant.letter))
                    continue;
                mark->Show();
                ++solvedByAnyone;
            }
    }
    ShowCounters();
}

void ASceneStatsSnarl::ShowCounters()
{
    const int player = IsPlayerView();
    SetNumber(pLevelsStarted, ReadLevelsStarted(!player, variant.letter));
    // In the all-players view this is the count left by the last RefreshStats, so calling
    // ShowCounters alone does not pick up newly solved levels there.
    SetNumber(pLevelsSolved, player ? CountSolvedLevels(CurrentInitials(), variant.letter) : solvedByAnyone);
}

void ASceneStatsSnarl::AfterReset()
{
    if (game)
        game->ResetScore();
}

void ASceneStatsSnarl::DeletePlayerLevels()
{
    // Goes through all 50 level values, not just the 25 on the page, because CountSolvedLevels
    // covers the higher ones too.
    for (int level = 0; level < LevelValues; ++level)
    {
        char name[NameSize];
        PlayerSolvedValueName(name, level, variant.letter);
        CStatsRegistryConfig::Program().DeleteValue(name);
    }
}

void ASceneStatsSnarl::ResetPlayerStats()
{
    // The order matters: the player leaves the list and the gap is closed before the store works
    // out the best score, which is to come from the players left.
    DeletePlayerLevels();
    int slot = 0;
    RemovePlayerFromList(&slot, variant.letter);
    CompactPlayerList(slot, variant.letter);
    // The counters (floored, a running level kept started) and the best
    // score of the players left.
    const int running = game && !game->gameOver && SnarlShared::bPlayerReady;
    const int best = CStatsStore::ForProgram(variant.policy()).ResetPlayerStats(running);
    if (game && game->status)
        game->status->SetBestScore(best);
}
