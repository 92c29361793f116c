#pragma once

// How the dice celebrate an end message; a game's rules take these names in.
namespace RecordCelebration
{
enum Celebration
{
    CelebrateNone = 0,
    CelebrateColours = 1, // a first place
    CelebrateRoll = 2     // a top-ten place
};
} // namespace RecordCelebration

// What a finished game's score earned, as every game's end message tells
// it: a first place of all players or of the player, a place in one of the
// top-ten lists, or nothing; a player's first game has a message of its own
// unless it beats a stored best.
struct CRecordKind
{
    enum
    {
        None = 0,
        BestOfAll = 1,
        BestOfPlayer = 2,
        TopTenAll = 3,
        TopTenPlayer = 4
    };
    // An end message: its picture, the record kind and the celebration.
    struct Message
    {
        int picture;
        int kind;
        int celebration;
    };

    // The games' end-message kind (0 for a first game).
    int kind;
    // The player's first game, shown as such.
    int firstGame;

    int IsRecord() const { return kind != None; }
    // The marks the panel writes and sounds the record by.
    int IsBestOfAll() const { return kind == BestOfAll; }
    int IsBestOfPlayer() const { return kind == BestOfPlayer; }
    int IsTopTen() const { return kind == TopTenAll || kind == TopTenPlayer; }
    int GetCelebration() const;

    // firstGame: the player had no finished game; storedBest: the best score
    // before this game; ranks 0..9, or -1 when the score entered no list.
    static CRecordKind Choose(int firstGame, int score, int storedBest, int rankAll, int rankPlayer);
    // The message of Choose's kind from the game's pictures: no record, best
    // of all, best of the player, all top ten, player top ten, first game.
    static Message ChooseMessage(const int (&pictures)[6], int firstGame, int score, int storedBest, int rankAll,
                                 int rankPlayer);
};
