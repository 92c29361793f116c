/*
 * Turns five dice into a cell value, cell values into a multiplied total, and swap counts into the
 * next line to score. ScoreCell tallies the dice once with CountLine, and its cases read that
 * tally, except the straights, which need the faces themselves. No state is kept between calls:
 * arrays such as reached, moveCount and movable belong to the caller and are changed in place.
 */
#include "QuadrilleRules.h"
namespace QuadrilleRules
{
namespace
{
enum
{
    Faces = 6,
    Colours = 4
};

struct Counts
{
    int face[Faces + 1];              // dice per face 1..6
    int faceColour[Faces + 1][Colours]; // dice per face and colour
    int sum;
    int oneColour;
};

Counts CountLine(const int faces[5], const int colours[5])
{
    Counts c = {};
    for (int i = 0; i < 5; ++i)
    {
        const int f = faces[i];
        const int k = colours[i];
        c.sum += f;
        if (f >= 1 && f <= Faces)
        {
            ++c.face[f];
            if (k >= 0 && k < Colours)
                ++c.faceColour[f][k];
        }
    }
    c.oneColour = 1;
    for (int i = 1; i < 5; ++i)
        if (colours[i] != colours[0])
            c.oneColour = 0;
    return c;
}

// The most dice of face f that share one colour.
int MostOfOneColour(const Counts& c, int f)
{
    int most = 0;
    for (int k = 0; k < Colours; ++k)
        if (c.faceColour[f][k] > most)
            most = c.faceColour[f][k];
    return most;
}

// The face shown at least n times, lowest first; 0 when none.
int FaceAtLeast(const Counts& c, int n)
{
    for (int f = 1; f <= Faces; ++f)
        if (c.face[f] >= n)
            return f;
    return 0;
}

// Five of a kind passes as a full house. Four of a kind does not: 4,4,4,4,2 leaves both flags at
// 0.
int IsFullHouse(const Counts& c)
{
    int three = 0, two = 0;
    for (int f = 1; f <= Faces; ++f)
    {
        if (c.face[f] == 5)
            return 1;
        if (c.face[f] == 3)
            three = 1;
        if (c.face[f] == 2)
            two = 1;
    }
    return three && two;
}

// The number of steps the sum lies above.
int LevelAbove(int sum, const int steps[LevelCount])
{
    int level = 0;
    // The comparison is strict, so with a first step of 80 a sum of 80 gives level 0 and 81 gives
    // 1. The steps must ascend, as the loop stops at the first one not exceeded.
    while (level < LevelCount && sum > steps[level])
        ++level;
    return level;
}

// Each matching die pays twice its face, and three or more in one colour add 3. Three sixes in one
// colour give 2 * 6 * 3 + 3 = 39.
CellScore ScoreFace(const Counts& c, int face)
{
    const int n = c.face[face];
    if (n == 0)
        return {0, 0};
    const int bonus = MostOfOneColour(c, face) >= 3;
    return {2 * face * n + (bonus ? 3 : 0), bonus};
}

CellScore ScoreTwoPair(const Counts& c)
{
    // Four or five equal dice count as two pairs by themselves; second then stays 0 and the search
    // for another pair is skipped.
    int first = FaceAtLeast(c, 4);
    int second = 0;
    if (!first)
    {
        for (int f = 1; f <= Faces; ++f)
        {
            if (c.face[f] < 2)
                continue;
            if (!first)
                first = f;
            else if (!second)
                second = f;
        }
        if (!second)
            return {0, 0};
    }
    // The bonus needs four dice of first in one colour, or one colour that holds two dice of each
    // pair. For 2,2,5,5,3 it lifts the sum of 17 to 21.
    int bonus = MostOfOneColour(c, first) >= 4;
    if (!bonus && second)
        for (int k = 0; k < Colours; ++k)
            if (c.faceColour[first][k] >= 2 && c.faceColour[second][k] >= 2)
                bonus = 1;
    return {c.sum + (bonus ? 4 : 0), bonus};
}
} // namespace

int IsStraight(const int faces[5])
{
    int seen[Faces + 2] = {};
    for (int i = 0; i < 5; ++i)
    {
        if (faces[i] < 1 || faces[i] > Faces || seen[faces[i]])
            return 0;
        seen[faces[i]] = 1;
    }
    // Five distinct faces of six: a straight unless both ends are missing
    // a middle face, which happens exactly when 1 and 6 are both there.
    return !(seen[1] && seen[6]);
}

int IsStraightInOrder(const int faces[5])
{
    // A run of five inside 1..6 cannot start at 3 or 4, hence step 0. The range of the faces is
    // not checked here; ScoreCell calls this only after IsStraight has accepted them.
    const int step = faces[0] <= 2 ? 1 : (faces[0] >= 5 ? -1 : 0);
    if (step == 0)
        return 0;
    for (int i = 1; i < 5; ++i)
        if (faces[i] != faces[i - 1] + step)
            return 0;
    return 1;
}

CellScore ScoreCell(int id, const int faces[5], const int colours[5])
{
    const Counts c = CountLine(faces, colours);
    // Bonuses crown a cell that scored; a cell scoring 0 earns none.
    switch (id)
    {
    case CellSixes:
    case CellFives:
    case CellFours:
    case CellThrees:
    case CellTwos:
        // Ids count up while faces count down: 97 gives 6 and 101 gives 2.
        return ScoreFace(c, 6 - (id - CellSixes));
    case CellChance:
        return {c.sum, 0};
    case CellFiveOfAKind:
        if (!FaceAtLeast(c, 5))
            return {0, 0};
        return {c.sum + 50 + (c.oneColour ? 10 : 0), c.oneColour};
    case CellOneColour:
    {
        if (!c.oneColour)
            return {0, 0};
        const int bonus = FaceAtLeast(c, 5) || IsStraight(faces);
        return {c.sum + 40 + (bonus ? 10 : 0), bonus};
    }
    case CellFourOfAKind:
    {
        const int f = FaceAtLeast(c, 4);
        if (!f)
            return {0, 0};
        const int bonus = MostOfOneColour(c, f) >= 4;
        return {c.sum + 30 + (bonus ? 8 : 0), bonus};
    }
    case CellStraight:
    {
        if (!IsStraight(faces))
            return {0, 0};
        const int inOrder = IsStraightInOrder(faces);
        // The two extras add up but are reported as one bonus. 2,3,4,5,6 in this order and one
        // colour gives 20 + 20 + 5 + 10 = 55.
        return {c.sum + 20 + (inOrder ? 5 : 0) + (c.oneColour ? 10 : 0), inOrder || c.oneColour};
    }
    case CellFullHouse:
        if (!IsFullHouse(c))
            return {0, 0};
        return {c.sum + 10 + (c.oneColour ? 5 : 0), c.oneColour};
    case CellTwoPair:
        return ScoreTwoPair(c);
    default:
        return {0, 0};
    }
}

int ScoringSound(int id, int value, int lastLine)
{
    if (id == CellChance)
        return SoundChance;
    if (id >= CellFiveOfAKind && id <= CellTwoPair)
    {
        if (value != 0)
            return SoundFiveOfAKind + (id - CellFiveOfAKind);
        return lastLine ? NoSound : SoundZero;
    }
    if (id < CellSixes || id > CellTwos)
        return NoSound;
    const int face = 6 - (id - CellSixes);
    // The number of matching dice is recovered from the value, which may include the colour bonus
    // of 3. That cannot pass for another die, since a die is worth at least 4: three twos with the
    // bonus give 15, below the 16 of four twos.
    for (int matching = 5; matching >= 2; --matching)
        if (value >= 2 * matching * face)
            return SoundFaceFive + (5 - matching);
    // On the last line a single match and a zero stay silent; two or more matches have already
    // returned their sound.
    if (lastLine)
        return NoSound;
    return value != 0 ? SoundFaceOne : SoundZero;
}

int LeftLevel(int sum)
{
    const int steps[LevelCount] = {80, 100, 120, 140, 160};
    return LevelAbove(sum, steps);
}

int RightLevel(int sum)
{
    const int steps[LevelCount] = {100, 150, 200, 250, 300};
    return LevelAbove(sum, steps);
}

int LeftMultiplier(int level)
{
    return level >= 1 && level <= LevelCount ? 2 * level : 1;
}

int RightMultiplier(int level)
{
    return level >= 1 && level <= LevelCount ? level + 1 : 1;
}

int LadderY(int level)
{
    return 555 - 23 * (level - 1);
}

// Only the level itself is marked, not the ones skipped: going from 0 straight to 3 leaves 1 and 2
// unmarked.
int ReachLevel(int reached[LevelCount + 1], int level)
{
    int first = 0;
    if (level >= 1 && level <= LevelCount && !reached[level])
    {
        reached[level] = 1;
        first = 1;
    }
    for (int l = level + 1; l <= LevelCount; ++l)
        reached[l] = 0;
    if (level <= 0)
        for (int l = 1; l <= LevelCount; ++l)
            reached[l] = 0;
    return first;
}

// The value of an unfilled cell is ignored. Levels come from the raw subtotals: left 85 is level 1
// and counts double, right 160 is level 2 and counts triple, so the score is 170 + 480 = 650.
Totals ComputeTotals(const int values[CellCount], const int filled[CellCount])
{
    Totals t = {};
    t.allFilled = 1;
    for (int i = 0; i < CellCount; ++i)
    {
        if (!filled[i])
        {
            t.allFilled = 0;
            continue;
        }
        (i < CellCount / 2 ? t.left : t.right) += values[i];
    }
    t.leftLevel = LeftLevel(t.left);
    t.rightLevel = RightLevel(t.right);
    t.score = t.left * LeftMultiplier(t.leftLevel) + t.right * RightMultiplier(t.rightLevel);
    return t;
}

void LineCell(int line, int i, int* row, int* col)
{
    if (line == 0)
    {
        *row = 4 - i;
        *col = i;
    }
    else if (line == LineCount - 1)
    {
        *row = i;
        *col = i;
    }
    else
    {
        *row = i;
        *col = line - 1;
    }
}

int NextLine(const int visible[LineCount], const int moveCount[LineCount])
{
    int best = -1;
    // Starting below zero lets a visible line without swaps be chosen, and the strict comparison
    // keeps the lowest line on a tie.
    int most = -100;
    for (int line = 0; line < LineCount; ++line)
        if (visible[line] && moveCount[line] > most)
        {
            most = moveCount[line];
            best = line;
        }
    return best >= 0 ? best : 1;
}

void CountLineMove(int moveCount[LineCount], int row, int col)
{
    if (col < 0 || col >= Cols || row < 0 || row >= Rows)
        return;
    // Column c is line c + 1. The diagonal tests are independent, so a swap into row 2, column 2
    // raises counts 3, 6 and 0.
    ++moveCount[col + 1];
    if (col == row)
        ++moveCount[LineCount - 1];
    if (col == 4 - row)
        ++moveCount[0];
}

void FixScoredLines(const int lineScored[LineCount], int movable[Rows][Cols])
{
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            movable[r][c] = 1;
    for (int line = 0; line < LineCount; ++line)
    {
        if (!lineScored[line])
            continue;
        for (int i = 0; i < 5; ++i)
        {
            int r, c;
            LineCell(line, i, &r, &c);
            movable[r][c] = 0;
        }
    }
    // A lone movable die has nothing to swap with.
    for (int r = 0; r < Rows; ++r)
    {
        // One pass is enough, because fixing a die in one row does not change the count of
        // another.
        int count = 0, last = -1;
        for (int c = 0; c < Cols; ++c)
            if (movable[r][c])
            {
                ++count;
                last = c;
            }
        if (count == 1)
            movable[r][last] = 0;
    }
}

Hint RowHint(int rollCount)
{
    switch (rollCount)
    {
    case 0:
        return {HintBeforeRoll, 271};
    case 1:
        return {HintOneRoll, 240};
    case 2:
        return {HintTwoRolls, 240};
    default:
        return {HintThreeRolls, 271};
    }
}

Hint LineHint(int phase, int anyMovable)
{
    if (phase <= RowPhases)
        return {HintLineHalf, 233};
    return anyMovable ? Hint{HintMoves, 271} : Hint{HintNoMoves, 226};
}

EndMessage ChooseEndMessage(int firstGame, int score, int storedBest, int rankAll, int rankPlayer)
{
    // ChooseMessage receives these pictures by position, so their order is part of the call.
    const int pictures[] = {EndNoRecord, EndBestOfAll, EndBestOfPlayer, EndTopTenAll, EndTopTenPlayer, EndFirstGame};
    return CRecordKind::ChooseMessage(pictures, firstGame, score, storedBest, rankAll, rankPlayer);
}
} // namespace QuadrilleRules
