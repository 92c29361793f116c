#pragma once

#include "CStatsPolicy.h"

class CStatsRegistry;

// A game's statistics: counts of started, finished (and won) games, a
// running average and four lists of ten scores (the ten best and the ten
// last, for the current player and for all players), named by the game's
// policy and kept in a registry. Game 6 uses its naming (counters, player
// list, solved levels) and best-score rule.
//
// A store is cheap: make one per operation, so the initials and the letter
// are those of the moment the names are built.
class CStatsStore
{
public:
    // Which list a list operation works on.
    enum ListMode
    {
        TopAll = 0,
        LastAll = 1,
        TopPlayer = 2,
        LastPlayer = 3
    };
    // Whose value a name is: the player's (initials in front), all players'
    // ("All" behind) or the game's (neither).
    enum Scope
    {
        ScopePlayer = 0,
        ScopeAll = 1,
        ScopeShared = 2
    };
    enum
    {
        ListLength = 10,
        // Room for any name: 7 initials, a stem, a number, "All", a letter.
        NameSize = 48,
        // Stored initials: up to 7 characters and the terminator.
        InitialsSize = 8,
        // Room for one listed score or a counter.
        TextSize = 16
    };

    // What a statistics page shows for one view (player or all players).
    struct View
    {
        int started;
        // Finished games, or won games where the policy shows those.
        int second;
        int finished;
        // With no finished game the three means are hidden.
        int showMeans;
        int average;
        int topMean;
        int lastMean;
    };

    // initials: the current player's (cut to 7 characters; null is empty);
    // difficulty picks the letter where the policy asks for it.
    CStatsStore(const CStatsPolicy& policy, CStatsRegistry& registry, const char* initials, int difficulty);
    // Over the program's registry, with the options' initials and Difficulty.
    static CStatsStore ForProgram(const CStatsPolicy& policy);

    const CStatsPolicy& GetPolicy() const { return policy; }
    const char* GetInitials() const { return initials; }
    // The statistics letter, 0 for none.
    char GetLetter() const { return letter; }

    // ---- names (out holds NameSize characters) ----
    // base with initials in front or "All" behind, then the letter.
    void CounterName(char* out, const char* base, int scope) const;
    // Entry index (0-based) of the list, numbered from list.first.
    void NumberedName(char* out, const CStatsPolicy::List& list, int index, int scope) const;
    // Entry i (0-9) of the list of the mode; empty for a bad mode or entry.
    void ScoreValueName(char* out, int mode, int i) const;
    void InitialsValueName(char* out, int mode, int i) const;
    void BestScoreValueName(char* out) const;
    // Game 6: slot k of the player list; a level solved by the initials.
    void PlayerListValueName(char* out, int k) const;
    void SolvedValueName(char* out, const char* initials, int level) const;

    // ---- counters ----
    // Below 0 counts as 0; a game without the value reads 0.
    int ReadCounter(const char* base, int scope) const;
    // The player's and all players' value + 1 (never past the largest int).
    void RaiseCounter(const char* base);
    // The player has no finished game.
    int IsFirstGame() const;
    void CountGameStarted();
    void CountGameWon();
    // Finished counts, the score into the lists (ranks 0-9 in the top tens,
    // -1 when it entered none), the averages, and with won the won count.
    // A negative score counts as 0. Either rank may be null.
    void RecordGameEnd(int score, int won, int* rankAll, int* rankPlayer);
    // The running average of the player (player 1) or of all players; with
    // no finished game nothing is written.
    void UpdateAverage(int score, int player);

    // ---- lists ----
    // The stored score of entry i; -1 when missing (or below 0).
    int ReadListScore(int mode, int i) const;
    // The entry's initials exist and are not the empty-slot initials.
    int EntryExists(int mode, int i) const;
    // The first entry whose score (missing 0) is lower; ties go below the
    // older entries; -1 if none.
    int FindListRank(int mode, int score) const;
    // 0 (refused) for a position outside 0-9; else the entries from pos move
    // down and entry pos gets the current initials and the score.
    int InsertListEntry(int mode, int pos, int score);
    // Existing entries i = 8 .. from go to i + 1; the tenth falls off.
    void ShiftListDown(int mode, int from);
    // Deletes the entries of the current initials.
    void RemovePlayerEntries(int mode);
    // Moves the existing entries up over the empty ones, keeping their order.
    void CompactList(int mode);

    // ---- player reset ----
    // Takes the player's counts and entries out of the all-players values
    // and deletes the player's values; a running game stays counted as
    // started. Rewrites the best score and returns it.
    int ResetPlayerStats(int gameRunning);
    // The best score the reset writes, by the policy's source.
    int ResetBestScore() const;
    // Writes ResetBestScore under BestScoreValueName and returns it.
    int WriteResetBestScore();

    // ---- game 6 ----
    // Levels of the policy's range solved (value above 0) by the initials.
    int CountSolvedLevels(const char* initials) const;
    // The listed player with the most solved levels (an earlier player keeps
    // a tie): the count, the initials into out (InitialsSize; empty when the
    // list is empty).
    int FindBestPlayer(char* out) const;

    // ---- display ----
    // A listed score right-aligned to four characters, capped by the policy;
    // empty for a missing score. out holds TextSize characters.
    void FormatScore(char* out, int score) const;
    // The score and initials lines of entry i (TextSize and InitialsSize);
    // empty-slot initials show as an empty line.
    void ListLineTexts(int mode, int i, char* scoreText, char* initialsText) const;
    View ReadView(int player) const;

private:
    // The score and initials names of entry i; 0 for a bad mode or entry.
    int EntryNames(int mode, int i, char* scoreName, char* initialsName) const;
    void ReadEntryInitials(int mode, int i, char* out) const;
    void CopyEntry(int mode, int from, int to) const;
    void DeleteEntry(int mode, int i) const;
    void WriteCounter(const char* base, int scope, int value) const;
    void DeleteCounter(const char* base, int scope) const;
    // The sum of the first count scores of the list, stopping at a missing one.
    long long SumScores(int mode, int count) const;
    int IsEmptyInitials(const char* text) const;

    CStatsPolicy policy;
    CStatsRegistry* registry;
    char initials[InitialsSize];
    char letter;
    int difficulty;
};
