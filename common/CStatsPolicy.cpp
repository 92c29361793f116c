/*
 * Fills in the policy by which each game names and treats its statistics. ScoreLists builds the
 * set for games with top and last score lists; Levels starts from that set and swaps the lists for
 * a player list and solved levels. The factories choose one of the two and return the policy by
 * value.
 */
#include "CStatsPolicy.h"

namespace
{
// Length 0 makes CStatsStore::EntryNames refuse a score list. In a player list the same length
// means open, so that list is only walked under BestFromPlayers.
const CStatsPolicy::List kNoList = {"", 0, 0};

// The score-list games differ only in letter, won count, best score and cap.
CStatsPolicy ScoreLists(int letterRule, const char* won, int bestName, int displayCap)
{
    CStatsPolicy p;
    p.letterRule = letterRule;
    p.fixedLetter = 0;
    p.letterPlace = CStatsPolicy::LetterLast;
    p.started = "GamesStarted";
    p.finished = "GamesFinished";
    p.average = "AverageScore";
    p.remainder = "Remainder";
    p.won = won;
    p.topScores = {"TS", 1, 10};
    p.topInitials = {"TSI", 1, 10};
    p.lastScores = {"LS", 1, 10};
    p.lastInitials = {"LSI", 1, 10};
    p.players = kNoList;
    p.levels = kNoList;
    p.emptyInitials = "zpq";
    p.bestName = bestName;
    p.bestSource = CStatsPolicy::BestFromTopAll;
    p.levelPoints = 0;
    p.displayCap = displayCap;
    p.showWon = won ? 1 : 0;
    return p;
}

CStatsPolicy Levels(char letter)
{
    CStatsPolicy p = ScoreLists(CStatsPolicy::LetterFixed, nullptr, CStatsPolicy::BestByLetter, 10000);
    p.fixedLetter = letter;
    p.letterPlace = CStatsPolicy::LetterBeforeNumber;
    p.started = "LevelsStarted";
    p.finished = "LevelsFinished";
    // Without these names the store's average update returns at once, and reading either counter
    // gives 0.
    p.average = p.remainder = nullptr;
    p.topScores = p.topInitials = p.lastScores = p.lastInitials = kNoList;
    p.players = {"Inits", 0, 0};
    p.levels = {"L", 0, 50};
    p.bestSource = CStatsPolicy::BestFromPlayers;
    p.levelPoints = 1000;
    return p;
}
} // namespace

CStatsPolicy CStatsPolicy::Quadrille()
{
    return ScoreLists(LetterNone, nullptr, BestPlain, 10000);
}

CStatsPolicy CStatsPolicy::Nonesuch()
{
    return ScoreLists(LetterNone, nullptr, BestPlain, 10000);
}

CStatsPolicy CStatsPolicy::Crevasse()
{
    return ScoreLists(LetterNone, "GamesWon", BestPlain, 10000);
}

CStatsPolicy CStatsPolicy::Plummet()
{
    return ScoreLists(LetterByDifficulty, "GamesWon", BestByDifficulty, 100000);
}

CStatsPolicy CStatsPolicy::Glissade()
{
    return ScoreLists(LetterByDifficulty, "GamesWon", BestByDifficulty, 100000);
}

CStatsPolicy CStatsPolicy::Snarl()
{
    return Levels('A');
}

CStatsPolicy CStatsPolicy::Tether()
{
    return Levels('B');
}
