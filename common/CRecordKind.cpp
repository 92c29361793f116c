/*
 * Ranks a finished game's score by a fixed order of precedence, first match wins, and turns the
 * kind found into a picture and a celebration.
 */
#include "CRecordKind.h"

using namespace RecordCelebration;

int CRecordKind::GetCelebration() const
{
    if (kind == BestOfAll || kind == BestOfPlayer)
        return CelebrateColours;
    if (kind == TopTenAll || kind == TopTenPlayer)
        return CelebrateRoll;
    return CelebrateNone;
}

CRecordKind CRecordKind::Choose(int firstGame, int score, int storedBest, int rankAll, int rankPlayer)
{
    // A first game only counts as a record when it beats a best already there.
    if (firstGame && !(score > storedBest && storedBest != 0))
        return {None, 1};
    if (rankAll == 0)
        return {BestOfAll, 0};
    // Ranks start at 0. With rankAll 3 and rankPlayer 0 the player's own first place wins over the
    // overall top ten.
    if (rankPlayer == 0)
        return {BestOfPlayer, 0};
    if (rankAll > 0)
        return {TopTenAll, 0};
    if (rankPlayer > 0)
        return {TopTenPlayer, 0};
    return {None, 0};
}

CRecordKind::Message CRecordKind::ChooseMessage(const int (&pictures)[6], int firstGame, int score, int storedBest,
                                                int rankAll, int rankPlayer)
{
    const CRecordKind record = Choose(firstGame, score, storedBest, rankAll, rankPlayer);
    // A first game has kind None, so its picture has to be chosen before kind is used as the
    // index.
    return {record.firstGame ? pictures[5] : pictures[record.kind], record.kind, record.GetCelebration()};
}
