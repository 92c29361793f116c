#pragma once

// How one game names its statistics values and what its statistics page and
// reset do with them. Every game picks its own from the factories below; a
// game never spells a statistics name itself.
struct CStatsPolicy
{
    // The letter that keeps separate statistics apart.
    enum LetterRule
    {
        LetterNone = 0,
        // "A" for Difficulty 0, "B" for any other.
        LetterByDifficulty = 1,
        // Always fixedLetter (the two variants of game 6).
        LetterFixed = 2
    };
    // Where the letter stands in a numbered name; counters always end with it.
    enum LetterPlace
    {
        // ABCTS1A, TSI3AllA
        LetterLast = 0,
        // InitsA0, ABCLB7
        LetterBeforeNumber = 1
    };
    // The best-score value the reset rewrites.
    enum BestName
    {
        // "BestScore"
        BestPlain = 0,
        // "BestScore" and "A", "B" or "C" for Difficulty 0, 1 or any other
        BestByDifficulty = 1,
        // "BestScore" and the statistics letter
        BestByLetter = 2
    };
    // Where that best score comes from.
    enum BestSource
    {
        // The first entry of the all-players top ten.
        BestFromTopAll = 0,
        // The listed player with the most solved levels, times levelPoints.
        BestFromPlayers = 1
    };

    // A numbered run of names: stem and numbers first .. first + length - 1
    // (length 0: open, it ends at its first empty slot).
    struct List
    {
        const char* stem;
        int first;
        int length;
    };

    int letterRule;
    char fixedLetter;
    int letterPlace;
    const char* started;
    const char* finished;
    // Null where the game keeps no such value.
    const char* average;
    const char* remainder;
    const char* won;
    List topScores;
    List topInitials;
    List lastScores;
    List lastInitials;
    // Game 6: the player list and the solved levels.
    List players;
    List levels;
    // Initials that mark an empty slot.
    const char* emptyInitials;
    int bestName;
    int bestSource;
    int levelPoints;
    // Scores from this on are listed as this - 1 ("9999", "99999").
    int displayCap;
    // The second counter shows the won games instead of the finished ones.
    int showWon;

    static CStatsPolicy Quadrille();
    static CStatsPolicy Nonesuch();
    static CStatsPolicy Crevasse();
    static CStatsPolicy Plummet();
    static CStatsPolicy Glissade();
    // Game 6: the ring variant ("A") and the chain variant ("B").
    static CStatsPolicy Snarl();
    static CStatsPolicy Tether();
};
