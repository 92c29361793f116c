#pragma once

#include "CStatsPage.h"
#include "CStatsPolicy.h"

#include <vector>

class CActorButton;
class CActorSprite;

// Game 6's level statistics. The ring variant's names end in "A", the
// chain variant's in "B"; each operation takes the letter of its variant
// ("A" when left out), so both variants run the same code. Everything
// lives under "Config" of game 6's key, with the current initials.
//
// The scene is the ring variant's statistics page: the 25 levels with the
// player's (or anyone's) solved marks, the started and solved counts, and
// the player's reset. The chain variant's page is the same scene with its
// own table (ASceneStatsTether).
class ASceneStatsSnarl : public CStatsPage
{
public:
    enum
    {
        // Levels counted and deleted per player; the games use 0..24.
        LevelValues = 50,
        // Room for any value name of the store.
        NameSize = 48,
        // A listed player's initials and their terminator.
        InitialsSize = 8
    };
    static const char* const kRing;  // "A"
    static const char* const kChain; // "B"

    // The player has solved the level (its value is not 0).
    static int IsLevelSolved(int level, const char* variant = kRing);
    // The player's and all players' started levels + 1, then the player
    // joins the list.
    static void CountLevelStarted(const char* variant = kRing);
    // The player's and all players' finished levels + 1; with bSolved the
    // level becomes solved for the player.
    static void RecordLevelFinished(int level, int bSolved, const char* variant = kRing);
    // Appends the current initials at the list's first empty slot unless
    // they are listed already.
    static void AddPlayerToList(const char* variant = kRing);
    // Takes the current initials out of the list: their slot into *index
    // (or, when they are not listed, the first empty slot + 1).
    static void RemovePlayerFromList(int* index, const char* variant = kRing);
    // Moves the players after slot a up by one and deletes the last slot.
    static void CompactPlayerList(int a, const char* variant = kRing);
    // The most levels any listed player has solved, their initials into
    // out (InitialsSize); 0 and empty with no player listed.
    static int FindBestPlayer(char* out, const char* variant = kRing);
    // Levels 0..49 the initials have solved.
    static int CountSolvedLevels(const char* initials, const char* variant = kRing);

    // ---- value names (out holds NameSize characters) ----
    // "Inits" + letter + k.
    static void PlayerListValueName(char* out, int k, const char* variant = kRing);
    // initials + "L" + letter + level.
    static void SolvedValueName(char* out, const char* initials, int level, const char* variant = kRing);
    // The same for the current initials.
    static void PlayerSolvedValueName(char* out, int level, const char* variant = kRing);
    // The current player's (bAll 0) or all players' (bAll 1) counters.
    static void LevelsStartedValueName(char* out, int bAll, const char* variant = kRing);
    static void LevelsFinishedValueName(char* out, int bAll, const char* variant = kRing);
    // "BestScore" + letter.
    static void BestScoreValueName(char* out, const char* variant = kRing);

// ---- the statistics page (both variants; the chain's passes its table) ----
    struct Variant
    {
        const char* letter; // kRing or kChain
        // Background, solved mark, corner and title, then the view, reset
        // and back buttons, the reset dialog's panel and buttons, the font.
        std::vector<CSceneAssets::Item> assets;
        int titleX;
        CStatsPolicy (*policy)();
    };
    enum
    {
        KeyReset = 82,
        KeyBack = 13,
        ShownLevels = 25
    };

    ASceneStatsSnarl(CScreen* screen, CGame* game, CFix originX, CFix originY);
    static const Variant& RingVariant();

    int LoadAssets() override;

    void RefreshStats() override;
    void ShowCounters();
    // Takes the player's levels, counts and list slot out; the best score
    // becomes that of the best player left.
    void ResetPlayerStats() override;
    void DeletePlayerLevels();
    void ClearSolvedMarks();

    const Variant& variant;
    CActorSprite* pasTitle;
    CActorButton* pLevelsStarted;
    CActorButton* pLevelsSolved;
    CActorSprite* pSolvedMark[ShownLevels];
    CActorSprite* pasCorner;
    // Levels any listed player has solved (the all-players view).
    int solvedByAnyone;

protected:
    ASceneStatsSnarl(CScreen* screen, CGame* game, CFix originX, CFix originY, const Variant& variant);
    void BuildBackdrop() override;
    void BuildPage() override;
    // The game's score follows the reset.
    void AfterReset() override;
};
