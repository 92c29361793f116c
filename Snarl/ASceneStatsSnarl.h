#pragma once

// Game 6's level statistics. The ring variant's names end in "A", the
// chain variant's in "B"; each operation takes the letter of its variant
// ("A" when left out), so both variants run the same code. Everything
// lives under "Config" of game 6's key, with the current initials.
class ASceneStatsSnarl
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
};
