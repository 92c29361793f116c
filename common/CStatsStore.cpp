/*
 * Keeps a game's counters, score lists and best score as named registry values, with the names
 * built from a CStatsPolicy. Nothing is cached: methods compose a name and go straight to the
 * registry object, which must outlive the store. RecordGameEnd takes in a finished game by raising
 * the counter, filing the score in the lists and then updating the averages from both.
 * ResetPlayerStats takes the player's share out of the all-players values, and ReadView gathers
 * the numbers for display.
 */
#include "CStatsStore.h"

#include "COptions.h"
#include "CStatsRegistry.h"
#include "CStatsRegistryConfig.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace
{
const char* const kAll = "All";

// Stays at INT_MAX, where adding one would overflow.
int Raised(int v)
{
    return v < INT_MAX ? v + 1 : v;
}

int ToInt(long long v)
{
    return v < 0 ? 0 : v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

int IsPlayerMode(int mode)
{
    return mode == CStatsStore::TopPlayer || mode == CStatsStore::LastPlayer;
}

int IsTopMode(int mode)
{
    return mode == CStatsStore::TopAll || mode == CStatsStore::TopPlayer;
}
} // namespace

CStatsStore::CStatsStore(const CStatsPolicy& namingPolicy, CStatsRegistry& values, const char* player,
                         int currentDifficulty)
    : policy(namingPolicy), registry(&values), letter(0), difficulty(currentDifficulty)
{
    // strncpy adds no terminator when the text fills its limit; the zeroed last byte, which the
    // copy cannot reach, supplies it.
    std::memset(initials, 0, sizeof initials);
    if (player)
        std::strncpy(initials, player, sizeof initials - 1);
    // With LetterNone the letter stays 0, which makes the letter part of every name empty.
    if (policy.letterRule == CStatsPolicy::LetterByDifficulty)
        letter = difficulty == 0 ? 'A' : 'B';
    else if (policy.letterRule == CStatsPolicy::LetterFixed)
        letter = policy.fixedLetter;
}

CStatsStore CStatsStore::ForProgram(const CStatsPolicy& policy)
{
    COptions* options = GetAppOptions();
    // Without an options object the object defaults apply.
    return CStatsStore(policy, CStatsRegistryConfig::Program(), options ? options->GetInitials() : "???",
                       options ? options->Difficulty : 2);
}

// ---- names ------------------------------------------------------------------------

void CStatsStore::CounterName(char* out, const char* base, int scope) const
{
    const char letterText[2] = {letter, 0};
    // For initials ABC and letter A, "GamesWon" becomes "ABCGamesWonA" for the player and
    // "GamesWonAllA" for all players.
    std::snprintf(out, NameSize, "%s%s%s%s", scope == ScopePlayer ? initials : "", base ? base : "",
                  scope == ScopeAll ? kAll : "", letterText);
}

void CStatsStore::NumberedName(char* out, const CStatsPolicy::List& list, int index, int scope) const
{
    const char letterText[2] = {letter, 0};
    const bool before = policy.letterPlace == CStatsPolicy::LetterBeforeNumber;
    // The index counts from 0 and the list's first number is added: index 2 of a "TS" list
    // starting at 1 gives "TS3AllA" for all players. ScopeShared adds neither initials nor "All".
    std::snprintf(out, NameSize, "%s%s%s%d%s%s", scope == ScopePlayer ? initials : "", list.stem ? list.stem : "",
                  before ? letterText : "", list.first + index, scope == ScopeAll ? kAll : "",
                  before ? "" : letterText);
}

int CStatsStore::EntryNames(int mode, int i, char* scoreName, char* initialsName) const
{
    // Both names are emptied first, so a refused mode, slot or list leaves no stale text behind.
    // Callers rely on the 0 returned to skip the registry.
    scoreName[0] = initialsName[0] = 0;
    if (mode < TopAll || mode > LastPlayer || i < 0 || i >= ListLength)
        return 0;
    const int scope = IsPlayerMode(mode) ? ScopePlayer : ScopeAll;
    const bool top = IsTopMode(mode);
    const CStatsPolicy::List& scores = top ? policy.topScores : policy.lastScores;
    const CStatsPolicy::List& names = top ? policy.topInitials : policy.lastInitials;
    if (!scores.length || !names.length)
        return 0;
    NumberedName(scoreName, scores, i, scope);
    NumberedName(initialsName, names, i, scope);
    return 1;
}

void CStatsStore::ScoreValueName(char* out, int mode, int i) const
{
    char unused[NameSize];
    EntryNames(mode, i, out, unused);
}

void CStatsStore::InitialsValueName(char* out, int mode, int i) const
{
    char unused[NameSize];
    EntryNames(mode, i, unused, out);
}

void CStatsStore::BestScoreValueName(char* out) const
{
    char suffix[2] = {0, 0};
    // This suffix is not the statistics letter: Difficulty 2 gives C here, while the constructor
    // chose B for the counters and lists.
    if (policy.bestName == CStatsPolicy::BestByDifficulty)
        suffix[0] = difficulty == 0 ? 'A' : difficulty == 1 ? 'B' : 'C';
    else if (policy.bestName == CStatsPolicy::BestByLetter)
        suffix[0] = letter;
    std::snprintf(out, NameSize, "BestScore%s", suffix);
}

void CStatsStore::PlayerListValueName(char* out, int k) const
{
    NumberedName(out, policy.players, k, ScopeShared);
}

void CStatsStore::SolvedValueName(char* out, const char* player, int level) const
{
    char own[NameSize];
    NumberedName(own, policy.levels, level, ScopeShared);
    // At most seven characters of the player's text go in front, which keeps room for the level
    // part that tells the names apart.
    std::snprintf(out, NameSize, "%.7s%s", player ? player : "", own);
}

// ---- counters -----------------------------------------------------------------------

int CStatsStore::ReadCounter(const char* base, int scope) const
{
    // A null base means the game keeps no such counter; it reads as 0, and the write and delete
    // below ignore it. A negative stored number also reads as 0.
    if (!base)
        return 0;
    char name[NameSize];
    CounterName(name, base, scope);
    const int value = registry->ReadDword(name, 0);
    return value < 0 ? 0 : value;
}

void CStatsStore::WriteCounter(const char* base, int scope, int value) const
{
    if (!base)
        return;
    char name[NameSize];
    CounterName(name, base, scope);
    registry->WriteDword(name, value);
}

void CStatsStore::DeleteCounter(const char* base, int scope) const
{
    if (!base)
        return;
    char name[NameSize];
    CounterName(name, base, scope);
    registry->DeleteValue(name);
}

void CStatsStore::RaiseCounter(const char* base)
{
    for (int scope : {ScopePlayer, ScopeAll})
        WriteCounter(base, scope, Raised(ReadCounter(base, scope)));
}

// Turns 0 once RecordGameEnd has raised the player's finished counter, so it has to be asked
// before that call.
int CStatsStore::IsFirstGame() const
{
    return ReadCounter(policy.finished, ScopePlayer) == 0 ? 1 : 0;
}

void CStatsStore::CountGameStarted()
{
    RaiseCounter(policy.started);
}

void CStatsStore::CountGameWon()
{
    RaiseCounter(policy.won);
}

void CStatsStore::RecordGameEnd(int score, int won, int* rankAll, int* rankPlayer)
{
    if (score < 0)
        score = 0;
    // Raised before the averages are updated, because UpdateAverage reads this counter as the
    // number of games including the present one.
    RaiseCounter(policy.finished);
    // The rank is the slot the score takes, counted from 0, or -1 when it does not reach the list.
    // It has to be found before the insertion moves the entries.
    const int all = FindListRank(TopAll, score);
    if (all >= 0)
        InsertListEntry(TopAll, all, score);
    const int player = FindListRank(TopPlayer, score);
    if (player >= 0)
        InsertListEntry(TopPlayer, player, score);
    // The last-played lists take every score at slot 0, so the newest game stands first and the
    // oldest falls off the end.
    InsertListEntry(LastAll, 0, score);
    InsertListEntry(LastPlayer, 0, score);
    UpdateAverage(score, 0);
    UpdateAverage(score, 1);
    if (won)
        CountGameWon();
    if (rankAll)
        *rankAll = all;
    if (rankPlayer)
        *rankPlayer = player;
}

void CStatsStore::UpdateAverage(int score, int player)
{
    if (!policy.average || !policy.remainder)
        return;
    const int scope = player ? ScopePlayer : ScopeAll;
    const int n = ReadCounter(policy.finished, scope);
    if (n <= 0)
        return;
    long long a;
    // Beyond ten games the old total is rebuilt from average and remainder. With 10 games at
    // average 50 and remainder 3, a score of 70 as the 11th gives 70 + 3 + 500 = 573, stored as 52
    // and 1. Up to ten games the top list is summed instead, so the new score must already be in
    // it; a score of 0 is never ranked there but adds nothing.
    if (n > ListLength)
        a = static_cast<long long>(score < 0 ? 0 : score) + ReadCounter(policy.remainder, scope) +
            static_cast<long long>(n - 1) * ReadCounter(policy.average, scope);
    else
        a = SumScores(player ? TopPlayer : TopAll, n);
    // Quotient and remainder belong together: average * n + remainder gives the exact total back,
    // so rounding does not build up from game to game.
    WriteCounter(policy.average, scope, ToInt(a / n));
    WriteCounter(policy.remainder, scope, ToInt(a % n));
}

// ---- lists --------------------------------------------------------------------------

int CStatsStore::IsEmptyInitials(const char* text) const
{
    return std::strcmp(text, policy.emptyInitials ? policy.emptyInitials : "") == 0;
}

void CStatsStore::ReadEntryInitials(int mode, int i, char* out) const
{
    char scoreName[NameSize], initialsName[NameSize];
    const char* empty = policy.emptyInitials ? policy.emptyInitials : "";
    if (!EntryNames(mode, i, scoreName, initialsName))
    {
        std::snprintf(out, InitialsSize, "%s", empty);
        return;
    }
    // A missing value reads as the empty marker, so a slot never written and one holding the
    // marker look alike to EntryExists.
    registry->ReadString(out, InitialsSize, initialsName, empty);
}

int CStatsStore::ReadListScore(int mode, int i) const
{
    char scoreName[NameSize], initialsName[NameSize];
    if (!EntryNames(mode, i, scoreName, initialsName))
        return -1;
    // The default of -1 tells a missing score from a stored 0, which is a valid result.
    const int score = registry->ReadDword(scoreName, -1);
    return score < 0 ? -1 : score;
}

int CStatsStore::EntryExists(int mode, int i) const
{
    char text[InitialsSize];
    ReadEntryInitials(mode, i, text);
    return IsEmptyInitials(text) ? 0 : 1;
}

int CStatsStore::FindListRank(int mode, int score) const
{
    for (int i = 0; i < ListLength; ++i)
    {
        const int stored = ReadListScore(mode, i);
        // Equal scores do not give way, so the older entry stays above: a 70 against 90, 70, 70,
        // 40 gets rank 3. An empty slot counts as 0, so any positive score takes it and a score of
        // 0 is never ranked.
        if ((stored < 0 ? 0 : stored) < score)
            return i;
    }
    return -1;
}

// Overwrites the target slot and leaves the source in place; callers that move an entry delete the
// source themselves.
void CStatsStore::CopyEntry(int mode, int from, int to) const
{
    char fromScore[NameSize], fromInitials[NameSize], toScore[NameSize], toInitials[NameSize];
    if (!EntryNames(mode, from, fromScore, fromInitials) || !EntryNames(mode, to, toScore, toInitials))
        return;
    char text[InitialsSize];
    ReadEntryInitials(mode, from, text);
    registry->WriteString(toInitials, text);
    registry->WriteDword(toScore, registry->ReadDword(fromScore, 0));
}

void CStatsStore::DeleteEntry(int mode, int i) const
{
    char scoreName[NameSize], initialsName[NameSize];
    if (!EntryNames(mode, i, scoreName, initialsName))
        return;
    registry->DeleteValue(initialsName);
    registry->DeleteValue(scoreName);
}

int CStatsStore::InsertListEntry(int mode, int pos, int score)
{
    char scoreName[NameSize], initialsName[NameSize];
    // Position 10 would name the entry after the list's last one.
    if (pos < 0 || pos >= ListLength || !EntryNames(mode, pos, scoreName, initialsName))
        return 0;
    // The shift must come before the writes, or the entry now at pos would be lost instead of
    // moving down.
    ShiftListDown(mode, pos);
    registry->WriteString(initialsName, initials);
    registry->WriteDword(scoreName, score < 0 ? 0 : score);
    return 1;
}

void CStatsStore::ShiftListDown(int mode, int from)
{
    // Works upward from slot 8 so that each entry is copied before the one above overwrites it;
    // the old slot 9 drops out. The slot at from keeps its old content until InsertListEntry
    // writes over it.
    for (int i = ListLength - 2; i >= from && i >= 0; --i)
        if (EntryExists(mode, i))
            CopyEntry(mode, i, i + 1);
}

// Leaves gaps where entries were removed. CompactList has to follow, since SumScores stops at the
// first missing score and FindListRank takes a gap as a free place.
void CStatsStore::RemovePlayerEntries(int mode)
{
    for (int i = 0; i < ListLength; ++i)
    {
        char text[InitialsSize];
        ReadEntryInitials(mode, i, text);
        if (!IsEmptyInitials(text) && std::strcmp(text, initials) == 0)
            DeleteEntry(mode, i);
    }
}

void CStatsStore::CompactList(int mode)
{
    // j is the next slot to fill and never passes i, so nothing unread is overwritten. With
    // entries in slots 0, 2 and 3, slot 2 moves to 1 and slot 3 to 2, which keeps their order.
    int j = 0;
    for (int i = 0; i < ListLength; ++i)
    {
        if (!EntryExists(mode, i))
            continue;
        if (i != j)
        {
            CopyEntry(mode, i, j);
            DeleteEntry(mode, i);
        }
        ++j;
    }
}

long long CStatsStore::SumScores(int mode, int count) const
{
    long long sum = 0;
    for (int i = 0; i < count && i < ListLength; ++i)
    {
        const int score = ReadListScore(mode, i);
        // The list has no gaps after CompactList, so the first missing score is its end.
        if (score < 0)
            break;
        sum += score;
    }
    return sum;
}

// ---- player reset -------------------------------------------------------------------

int CStatsStore::ResetPlayerStats(int gameRunning)
{
    // All old values are read up front, because the steps below overwrite or delete the same
    // counters they calculate with.
    const int avgP = ReadCounter(policy.average, ScopePlayer);
    const int remP = ReadCounter(policy.remainder, ScopePlayer);
    const int startedP = ReadCounter(policy.started, ScopePlayer);
    const int finP = ReadCounter(policy.finished, ScopePlayer);
    const int wonP = ReadCounter(policy.won, ScopePlayer);
    const int avgA = ReadCounter(policy.average, ScopeAll);
    const int remA = ReadCounter(policy.remainder, ScopeAll);
    const int startedA = ReadCounter(policy.started, ScopeAll);
    int finA = ReadCounter(policy.finished, ScopeAll);
    const int wonA = ReadCounter(policy.won, ScopeAll);

    // Raising finA to finP also makes the finished count written further down come out as 0
    // instead of negative.
    if (finA <= finP)
    {
        // The others have no finished game left to average.
        finA = finP;
        DeleteCounter(policy.average, ScopeAll);
        DeleteCounter(policy.remainder, ScopeAll);
    }
    else
    {
        // Subtracts the player's total from everyone's and averages the rest. With 52 and 1 over
        // 11 games (573) and the player's 60 and 1 over 3 (181), 392 points remain for 8 games:
        // average 49, remainder 0. Counters that do not agree could give a negative total, which
        // is taken as 0.
        long long t = static_cast<long long>(avgA) * finA + remA - static_cast<long long>(avgP) * finP - remP;
        if (t < 0)
            t = 0;
        const int m = finA - finP;
        WriteCounter(policy.average, ScopeAll, ToInt(t / m));
        WriteCounter(policy.remainder, ScopeAll, ToInt(t % m));
    }
    DeleteCounter(policy.average, ScopePlayer);
    DeleteCounter(policy.remainder, ScopePlayer);
    DeleteCounter(policy.won, ScopePlayer);

    // A running game was counted at its start and stays counted.
    const int running = gameRunning ? 1 : 0;
    const int othersStarted = startedA > startedP ? startedA - startedP : 0;
    // The player's whole started count was taken out above, so the running game is added back to
    // the all-players counter and becomes the player's only started one.
    WriteCounter(policy.started, ScopeAll, running ? Raised(othersStarted) : othersStarted);
    WriteCounter(policy.started, ScopePlayer, running);
    WriteCounter(policy.won, ScopeAll, wonA > wonP ? wonA - wonP : 0);
    WriteCounter(policy.finished, ScopeAll, finA - finP);
    DeleteCounter(policy.finished, ScopePlayer);

    RemovePlayerEntries(TopAll);
    CompactList(TopAll);
    // Comes after the top list is cleaned and closed up, because the best score may be read from
    // that list's first entry.
    const int best = WriteResetBestScore();
    RemovePlayerEntries(LastAll);
    CompactList(LastAll);

    // These two lists carry the player's initials in their names and are deleted whole, so they
    // need no compacting.
    for (int mode : {TopPlayer, LastPlayer})
        for (int i = 0; i < ListLength; ++i)
            DeleteEntry(mode, i);
    return best;
}

int CStatsStore::ResetBestScore() const
{
    if (policy.bestSource == CStatsPolicy::BestFromPlayers)
    {
        char best[InitialsSize];
        // Multiplied in 64 bits and then limited to the int range: 7 solved levels at 1000 points
        // each give 7000.
        return ToInt(static_cast<long long>(FindBestPlayer(best)) * policy.levelPoints);
    }
    const int first = ReadListScore(TopAll, 0);
    return first < 0 ? 0 : first;
}

int CStatsStore::WriteResetBestScore()
{
    const int best = ResetBestScore();
    char name[NameSize];
    BestScoreValueName(name);
    registry->WriteDword(name, best);
    return best;
}

// ---- game 6 -------------------------------------------------------------------------

int CStatsStore::CountSolvedLevels(const char* player) const
{
    int count = 0;
    for (int level = 0; level < policy.levels.length; ++level)
    {
        char name[NameSize];
        SolvedValueName(name, player, level);
        // A missing level reads as 0 and so counts as unsolved.
        if (registry->ReadDword(name, 0) > 0)
            ++count;
    }
    return count;
}

int CStatsStore::FindBestPlayer(char* out) const
{
    out[0] = 0;
    int best = 0;
    // Lets the first listed player be taken even with no solved level. After that only a higher
    // count replaces the choice, so on a tie the earlier player stays.
    int found = 0;
    // An open list ends at its first empty slot, as the registry's values do.
    for (int k = 0; policy.players.length == 0 || k < policy.players.length; ++k)
    {
        char name[NameSize];
        char player[InitialsSize];
        PlayerListValueName(name, k);
        registry->ReadString(player, InitialsSize, name, policy.emptyInitials ? policy.emptyInitials : "");
        if (IsEmptyInitials(player))
            break;
        const int solved = CountSolvedLevels(player);
        if (!found || solved > best)
        {
            best = solved;
            std::memcpy(out, player, InitialsSize);
            found = 1;
        }
    }
    return best;
}

// ---- display ------------------------------------------------------------------------

void CStatsStore::FormatScore(char* out, int score) const
{
    if (score < 0)
    {
        out[0] = 0;
        return;
    }
    const int cap = policy.displayCap > 0 ? policy.displayCap : INT_MAX;
    // Scores are padded to four places, so 42 gets two leading spaces; under a cap of 10000, 12345
    // is shown as 9999. A missing score, passed in as -1, has already left the text empty.
    std::snprintf(out, TextSize, "%4d", score >= cap ? cap - 1 : score);
}

void CStatsStore::ListLineTexts(int mode, int i, char* scoreText, char* initialsText) const
{
    FormatScore(scoreText, ReadListScore(mode, i));
    char scoreName[NameSize], initialsName[NameSize];
    initialsText[0] = 0;
    if (!EntryNames(mode, i, scoreName, initialsName))
        return;
    registry->ReadString(initialsText, InitialsSize, initialsName, "");
    // A slot that holds the empty marker shows blank initials, not the marker itself.
    if (IsEmptyInitials(initialsText))
        initialsText[0] = 0;
}

CStatsStore::View CStatsStore::ReadView(int player) const
{
    const int scope = player ? ScopePlayer : ScopeAll;
    View view;
    view.started = ReadCounter(policy.started, scope);
    view.finished = ReadCounter(policy.finished, scope);
    view.second = policy.showWon ? ReadCounter(policy.won, scope) : view.finished;
    view.showMeans = view.finished > 0 ? 1 : 0;
    view.average = view.topMean = view.lastMean = 0;
    // Leaves before the divisions below, which would otherwise divide by zero when no game is
    // finished.
    if (!view.showMeans)
        return view;
    const int n = view.finished;
    // The list means cover at most the ten entries a list can hold: with 25 finished games they
    // divide by 10, while the average still stands for all 25.
    const int listed = n < ListLength ? n : ListLength;
    const int top = player ? TopPlayer : TopAll;
    // The same split at ten games as in UpdateAverage: the stored average beyond that, the summed
    // top list up to it.
    view.average = n > ListLength ? ReadCounter(policy.average, scope) : ToInt(SumScores(top, n) / n);
    view.topMean = ToInt(SumScores(top, listed) / listed);
    view.lastMean = ToInt(SumScores(player ? LastPlayer : LastAll, listed) / listed);
    return view;
}
