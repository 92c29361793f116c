// Nonesuch's rules without a device: line scores and the column rescoring,
// the factor dice, the sounds, the hints, the end picture, Roll and Score,
// the click and drag swaps, the ghost, and the statistics names.
#include "Nonesuch/NonesuchRules.h"

#include "stats/FakeStatsRegistry.h"

#include "CActorButton.h"
#include "CStatsPolicy.h"
#include "CStatsStore.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace
{
typedef NonesuchRules R;

// The rules take and return button states as plain ints, so the two sets of values must agree.
// Renumbering one side alone stops the build here.
static_assert(int(R::ButtonUp) == int(CActorButton::StateUp) &&
                  int(R::ButtonPressed) == int(CActorButton::StatePressed) &&
                  int(R::ButtonDisabled) == int(CActorButton::StateDisabled),
              "the rules number the button states as the buttons do");

const int kUp = R::ButtonUp;
const int kDisabled = R::ButtonDisabled;

// The program's generator, started from a known seed.
void SeedGenerator(unsigned seed)
{
    // srand comes after the call to Random, so whatever that call does to the C generator is
    // overwritten by the known seed.
    Random(1);
    std::srand(seed);
}

CRect DieRect(int x, int y)
{
    // A 40 x 40 rectangle around its centre. The right and bottom edges lie outside it, so two
    // dice whose centres are 40 apart touch without sharing a pixel.
    return {x - 20, y - 20, x + 20, y + 20};
}

// A game at row `row` after `rollCount` throws: the rows below lie scored in
// the grid, the active row rests on its line (free to hold while fewer than
// three throws were made), the rows above wait hidden on the start line.
R::Board Playing(int row, int rollCount)
{
    // Column centres are x = 300, 350, 400, 450 and 500; the scored rows lie at y = 423 for row 0
    // up to 231 for row 4, and the active row at 173. The drag tests below compute with these
    // numbers. With row 5 there is no active row: all five lie scored in the grid.
    R::Board b;
    b.currentRow = row;
    b.rollCount = rollCount;
    // A game counts as started once a throw was made or a row was scored, so only a board made
    // with row 0 and no throws can still report the start in RollRow.
    b.startCounted = rollCount > 0 || row > 0;
    for (int r = 0; r < R::Rows; ++r)
    {
        for (int c = 0; c < R::Cols; ++c)
        {
            R::Die& d = b.dice[r][c];
            d.exists = 1;
            // Within one row the five faces differ and so do the five colours, which makes every
            // swap visible. Row 1, for example, has faces 2, 3, 4, 5, 6 in colours 2, 3, 4, 0, 1.
            d.face = 1 + (r + c) % 6;
            d.colour = (r * 2 + c) % 5;
            const int x = 300 + 50 * c;
            if (r < row)
            {
                d.shown = d.landed = 1;
                d.movable = 0;
                d.bounds = DieRect(x, 423 - 48 * r);
            }
            else if (r == row && rollCount > 0)
            {
                d.shown = d.landed = 1;
                d.locked = rollCount >= R::MaxRolls;
                d.bounds = DieRect(x, 173);
            }
            else
            {
                d.bounds = DieRect(x, 117);
            }
        }
    }
    return b;
}

void SetRow(R::Board& b, int row, const int faces[5], const int colours[5])
{
    // Replaces faces and colours only. Whether the dice are shown, landed or locked stays as it
    // was, so a waiting row has to be made ready separately before it can be scored.
    for (int c = 0; c < R::Cols; ++c)
    {
        b.dice[row][c].face = faces[c];
        b.dice[row][c].colour = colours[c];
    }
}

int Total(const R::Sheet& sheet)
{
    // Adds up the row cells and the column cells together: after a first row of 1 to 5 in five
    // colours that is 375 for the row and 1 + 2 + 3 + 4 + 5 = 15 for the columns, 390 in all.
    int values[R::CellCount];
    R::SheetValues(sheet, values);
    int left = 0, right = 0;
    R::SumCellValues(values, &left, &right);
    return left + right;
}

// ---- line scores -----------------------------------------------------------------

TEST(NonesuchScoring, LineIsDistinctColoursTimesDistinctFacesTimesSum)
{
    struct Case
    {
        const char* what;
        int faces[5];
        int colours[5];
        int n;
        int score;
    };
    // Two pairs and a one in two colours give 2 colours * 3 faces * 15 = 90. In the cases with
    // fewer than five dice the arrays are padded with zeros, which must not be counted: for 2, 2,
    // 5 a padding zero would pass as a third distinct face and turn 36 into 54.
    const Case cases[] = {
        {"faces 1-5 in five colours", {1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, 5, 375},
        {"five sixes of one colour", {6, 6, 6, 6, 6}, {3, 3, 3, 3, 3}, 5, 30},
        {"five colours on faces 2-6", {6, 2, 5, 3, 4}, {4, 0, 3, 1, 2}, 5, 500},
        {"five ones in five colours", {1, 1, 1, 1, 1}, {0, 1, 2, 3, 4}, 5, 25},
        {"two pairs, two colours", {2, 2, 5, 5, 1}, {0, 0, 0, 1, 1}, 5, 2 * 3 * 15},
        {"one die", {4}, {2}, 1, 4},
        {"three dice", {2, 2, 5}, {0, 1, 0}, 3, 2 * 2 * 9},
        {"three dice all different", {1, 3, 6}, {0, 1, 2}, 3, 3 * 3 * 10},
        {"no dice", {0}, {0}, 0, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.score, R::LineScore(c.faces, c.colours, c.n)) << c.what;
    }
}

TEST(NonesuchScoring, FiveHundredIsTheBestRowAndOnlyFacesTwoToSixReachIt)
{
    const int colours[5] = {0, 1, 2, 3, 4};
    int best = 0, ways = 0, bestHasOne = 0;
    int f[5];
    // The code runs through all 7776 throws as five digits in base 6. The colours stay five
    // different ones, which fixes the colour factor at its maximum and leaves only the faces to
    // vary.
    for (int code = 0; code < 6 * 6 * 6 * 6 * 6; ++code)
    {
        int rest = code, hasOne = 0;
        for (int i = 0; i < 5; ++i, rest /= 6)
        {
            f[i] = 1 + rest % 6;
            hasOne |= f[i] == 1;
        }
        const int score = R::LineScore(f, colours, 5);
        // A new best starts the count again, so ways and bestHasOne describe the final best alone.
        // Faces 2 to 6 give 5 * 5 * 20 = 500; the nearest rival, 6, 6, 5, 4, 3, has the larger sum
        // 24 but only four distinct faces and stays at 5 * 4 * 24 = 480.
        if (score > best)
        {
            best = score;
            ways = bestHasOne = 0;
        }
        if (score == best)
        {
            ++ways;
            bestHasOne |= hasOne;
        }
    }
    EXPECT_FALSE(bestHasOne);
    EXPECT_EQ(500, best);
    EXPECT_EQ(120, ways) << "the orders of 2, 3, 4, 5, 6";
}

TEST(NonesuchScoring, ColumnsAreRescoredAfterEveryScoringAndUndo)
{
    R::Board b = Playing(0, 1);
    const int rising[5] = {1, 2, 3, 4, 5}, rainbow[5] = {0, 1, 2, 3, 4};
    const int sixes[5] = {6, 6, 6, 6, 6}, red[5] = {0, 0, 0, 0, 0};
    SetRow(b, 0, rising, rainbow);
    R::Sheet sheet;

    // The sheet and the board advance separately. ScoreRow fills the cells while currentRow still
    // names the row, and ScoreActiveRow then moves the board on. Undoing runs the other way:
    // UndoRow brings the row back first and UndoLastScore then corrects the sheet.
    R::SheetChange change = R::ScoreRow(b, sheet);
    EXPECT_EQ(1, change.complete);
    // cells is a bit mask of the cells that were written: bits 0 to 4 are the rows and bits 5 to 9
    // the columns. 0x3E1 is therefore bit 0 plus 0x3E0 for all five columns.
    EXPECT_EQ(0x3E1, change.cells) << "row cell 0 and the five column cells";
    EXPECT_EQ(375, R::LineValue(sheet.cells[0]));
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(c + 1, R::LineValue(sheet.cells[5 + c])) << "column " << c << ": 1 x 1 x its face";
    EXPECT_EQ(390, Total(sheet));
    ASSERT_TRUE(R::ScoreActiveRow(b));

    // Playing(0, 1) left row 1 hidden on the start line, so its dice are put into the state of a
    // landed throw before they are scored.
    for (R::Die& d : b.dice[1])
        d.shown = d.landed = 1, d.locked = 0;
    SetRow(b, 1, sixes, red);
    b.rollCount = 2;
    change = R::ScoreRow(b, sheet);
    EXPECT_EQ(0x3E2, change.cells);
    EXPECT_EQ(30, R::LineValue(sheet.cells[1]));
    // Each column now holds two dice. Column 0 has faces 1 and 6 in one colour, 1 * 2 * 7 = 14;
    // column 1 has faces 2 and 6 in two colours, 2 * 2 * 8 = 32. The columns add up to 166, and
    // 375 + 30 + 166 = 571.
    const int columns[5] = {14, 32, 36, 40, 44};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(columns[c], R::LineValue(sheet.cells[5 + c])) << "column " << c;
    EXPECT_EQ(571, Total(sheet));
    ASSERT_TRUE(R::ScoreActiveRow(b));
    EXPECT_EQ(2, b.savedRollCount);

    // Clearing the count stands for the fresh row that follows a Score. The 2 expected after the
    // undo can then only come from savedRollCount.
    b.rollCount = 0;
    ASSERT_TRUE(R::UndoRow(b));
    EXPECT_EQ(1, b.currentRow);
    EXPECT_EQ(2, b.rollCount) << "the throw count of the undone row comes back";
    change = R::UndoLastScore(b, sheet);
    EXPECT_EQ(1, change.complete);
    EXPECT_EQ(0x3E2, change.cells);
    EXPECT_FALSE(sheet.cells[1].scored);
    EXPECT_EQ(390, Total(sheet));

    // savedRollCount is one number for the whole board, last written with the count of row 1, so
    // the count of row 0 is put in by hand.
    b.savedRollCount = 1;
    ASSERT_TRUE(R::UndoRow(b));
    change = R::UndoLastScore(b, sheet);
    EXPECT_EQ(0x3FF, change.cells) << "undoing row 0 empties all ten cells";
    EXPECT_EQ(0, Total(sheet));
    for (const R::Line& line : sheet.cells)
        EXPECT_FALSE(line.scored);
    EXPECT_FALSE(R::UndoRow(b)) << "nothing left to undo";
}

TEST(NonesuchScoring, ARowThatCannotBeGatheredScoresNothing)
{
    struct Case
    {
        const char* what;
        int row;
        int col;
        int rolling;
        int face;
        int exists;
    };
    // The first four spoil a die of the row being scored, which must leave the sheet untouched.
    // The last one spoils a die further up a column: the row cell is already written by then, so
    // cells is 1 although complete is 0. A caller has to look at both answers.
    const Case cases[] = {
        {"a die of the row still rolls", 0, 3, 1, 4, 1},
        {"a rolling die shows a tumbling frame", 0, 2, 1, 9, 1},
        {"a face out of range", 0, 1, 0, 7, 1},
        {"a missing die", 0, 4, 0, 3, 0},
        {"a die of a column rolls", 3, 0, 1, 2, 1},
    };
    for (const Case& c : cases)
    {
        R::Board b = Playing(0, 1);
        R::Die& d = b.dice[c.row][c.col];
        d.rolling = c.rolling;
        d.face = c.face;
        d.exists = c.exists;
        R::Sheet sheet;
        const R::SheetChange change = R::ScoreRow(b, sheet);
        EXPECT_EQ(0, change.complete) << c.what;
        if (c.row == b.currentRow)
        {
            EXPECT_EQ(0, change.cells) << c.what;
            EXPECT_EQ(0, Total(sheet)) << c.what;
        }
        else
        {
            EXPECT_EQ(1, change.cells) << c.what << ": the row cell is written, the columns stop";
        }
    }
    // With currentRow 5 the index is one past the last row of dice, so the row number has to be
    // refused before any die is read.
    R::Board done = Playing(5, 0);
    R::Sheet sheet;
    EXPECT_EQ(0, R::ScoreRow(done, sheet).cells) << "no sixth row";
    int faces[5];
    EXPECT_FALSE(R::GetRowFaces(done, faces));
}

TEST(NonesuchScoring, FactorDieCountsOnFromItsFrameOrStartsOverWhenLower)
{
    struct Case
    {
        const char* what;
        int old;
        int n;
        int changed;
        int restart;
        int stopFrame;
        int run;
    };
    // Factor n is shown by frame n - 1. From 2 to 5 the animation runs on to frame 4; from 4 to 2
    // it cannot run backwards, so it restarts at frame 0 and stops at 1. From 5 to 1 the restart
    // already lands on the final frame, and run stays 0.
    const Case cases[] = {
        {"equal factor: untouched", 3, 3, 0, 0, 0, 0},
        {"a new game's factor 1, scored 1", 1, 1, 0, 0, 0, 0},
        {"lower: back to frame 0", 4, 2, 1, 1, 1, 1},
        {"lower to 1: frame 0, nothing to run", 5, 1, 1, 1, 0, 0},
        {"higher: continues", 2, 5, 1, 0, 4, 1},
        {"a cleared cell (0) scored 1", 0, 1, 1, 0, 0, 0},
        {"a cleared cell scored 3", 0, 3, 1, 0, 2, 1},
    };
    for (const Case& c : cases)
    {
        int factor = c.old;
        const R::FactorCount count = R::SetFactor(factor, c.n);
        EXPECT_EQ(c.changed, count.changed) << c.what;
        EXPECT_EQ(c.restart, count.restart) << c.what;
        EXPECT_EQ(c.n, factor) << c.what;
        // For an unchanged factor only changed and restart are checked; stopFrame and run describe
        // an animation that does not take place.
        if (c.changed)
        {
            EXPECT_EQ(c.stopFrame, count.stopFrame) << c.what;
            EXPECT_EQ(c.run, count.run) << c.what;
        }
    }
}

// ---- sounds ---------------------------------------------------------------------

TEST(NonesuchSounds, FinishingSoundRisesWithTheFactorSumAndOnlyRowCellsPlayIt)
{
    // Indexed by the sum of the colour and face factors. Five dice give factors from 1 to 5, so
    // real sums lie between 2 and 10: 2 to 4 play sound 0, 5 to 7 sound 1, 8 and 9 sound 2, and 10
    // sound 3. The entries for 0, 1 and 11 check that sums outside this range stay silent.
    const int expected[] = {-1, -1, 0, 0, 0, 1, 1, 1, 2, 2, 3, -1};
    for (int sum = 0; sum <= 11; ++sum)
    {
        EXPECT_EQ(expected[sum], R::FinishingSound(1, sum)) << "factor sum " << sum;
        EXPECT_EQ(-1, R::FinishingSound(0, sum)) << "a column cell, factor sum " << sum;
    }
}

TEST(NonesuchSounds, RollSoundByDiceThrownAndTheRestartsOfTheRowSound)
{
    // Pairs of dice thrown and sound number. The numbers do not rise with the dice: two dice have
    // sound 5, while three, four and five share sound 1.
    const int sounds[][2] = {{0, -1}, {1, 0}, {2, 5}, {3, 1}, {4, 1}, {5, 1}};
    for (const auto& s : sounds)
        EXPECT_EQ(s[1], R::RollSound(s[0])) << s[0] << " dice";

    // After RollSound(n) the countdown is n; each die that starts falling
    // steps it down by one.
    for (int count = 1; count <= 5; ++count)
    {
        // Builds one sign per die in the order they start falling. The expected strings follow the
        // rule 3 <= countdown < count: with five dice the countdown runs 5, 4, 3, 2, 1 and
        // restarts the sound at 4 and 3. The first die never restarts it, nor do the last two.
        std::string restarts;
        for (int countdown = count; countdown > 0; --countdown)
            restarts += R::RollSoundRestarts(count, countdown) ? '+' : '-';
        const char* expected[] = {"", "-", "--", "---", "-+--", "-++--"};
        EXPECT_EQ(expected[count], restarts) << "count " << count;
    }
}

TEST(NonesuchSounds, BestScoreAndEndSound)
{
    struct Case
    {
        int best;
        int score;
        int all;
        int player;
        int topTen;
        int store;
        int sound;
        int result;
    };
    // Storing and sound are decided apart. storeBest depends only on score > best, so an equal 500
    // is not stored, and 30 over an empty best is stored although no record flag is set. The sound
    // follows the flags: 0 for a record of all or of the player, 1 for the top ten, 2 for none of
    // them, and only the last leaves result at 0.
    const Case cases[] = {
        {400, 500, 1, 0, 0, 1, 0, 1}, {400, 500, 0, 1, 0, 1, 0, 1}, {600, 500, 0, 1, 0, 0, 0, 1},
        {600, 500, 0, 0, 1, 0, 1, 1}, {600, 500, 0, 0, 0, 0, 2, 0}, {500, 500, 0, 0, 0, 0, 2, 0},
        {0, 30, 0, 0, 0, 1, 2, 0},
    };
    for (const Case& c : cases)
    {
        const R::BestScoreStep s = R::UpdateBestScore(c.best, c.score, c.all, c.player, c.topTen);
        EXPECT_EQ(c.store, s.storeBest) << c.best << " " << c.score;
        EXPECT_EQ(c.sound, s.sound) << c.all << c.player << c.topTen;
        EXPECT_EQ(c.result, s.result) << c.all << c.player << c.topTen;
    }
}

// ---- hints ---------------------------------------------------------------------

TEST(NonesuchHints, PictureFollowsTheThrowCountAndBlinksOnlyWithShowHintsTwo)
{
    struct Picture
    {
        int hint;
        int entry;
        int item;
        int x;
        int blinksAtTwo;
    };
    // Indexed by the number of throws made in the row. The picture after the second throw is the
    // one that does not blink even with ShowHints 2.
    const Picture pictures[] = {
        {R::HintBeforeThrow, 22, 2, 271, 2},
        {R::HintAfterFirstThrow, 69, 1, 240, 2},
        {R::HintAfterSecondThrow, 69, 0, 240, 0},
        {R::HintAfterThirdThrow, 69, 2, 240, 2},
    };
    for (int rollCount = 0; rollCount <= 3; ++rollCount)
    {
        const Picture& p = pictures[rollCount];
        const R::HintPicture shown = R::HintPictureOf(p.hint);
        EXPECT_EQ(p.entry, shown.entry);
        EXPECT_EQ(p.item, shown.item);
        EXPECT_EQ(p.x, shown.x);
        for (int showHints = 0; showHints <= 2; ++showHints)
        {
            R::Board b = Playing(2, rollCount);
            // Passing HintFirst as the current picture forces an update, since it is none of the
            // four that follow from a throw count. In the answer -1 means leave as it is, which is
            // why ShowHints 0 still changes the picture but gives -1 for visible.
            const R::HintUpdate u = R::UpdateHintMessage(b, R::HintFirst, showHints);
            EXPECT_EQ(p.hint, u.hint) << rollCount << " throws, ShowHints " << showHints;
            EXPECT_EQ(showHints ? 1 : -1, u.visible) << rollCount << " throws, ShowHints " << showHints;
            EXPECT_EQ(showHints == 2 ? p.blinksAtTwo : 0, u.blinks) << rollCount << " throws, ShowHints " << showHints;

            const R::HintUpdate same = R::UpdateHintMessage(b, p.hint, showHints);
            EXPECT_EQ(-1, same.hint) << "an unchanged picture is left alone";
            EXPECT_EQ(-1, same.visible);
            EXPECT_EQ(0, same.blinks);
        }
    }
    const R::HintPicture first = R::HintPictureOf(R::HintFirst);
    EXPECT_EQ(22, first.entry);
    EXPECT_EQ(1, first.item);
    EXPECT_EQ(271, first.x);
}

TEST(NonesuchHints, HiddenAtTheEndShownByIntroAndOptions)
{
    // Here visible is 0, an order to hide the hint, and not the -1 that leaves it alone. A hint
    // that was on screen when the game ended would otherwise stay there.
    R::Board over = Playing(3, 1);
    over.gameOver = 1;
    EXPECT_EQ(0, R::UpdateHintMessage(over, R::HintFirst, 2).visible);
    R::Board placed = Playing(5, 1);
    EXPECT_EQ(0, R::UpdateHintMessage(placed, R::HintAfterFirstThrow, 2).visible) << "no row left";

    struct Case
    {
        int showHints;
        int introVisible;
        int introBlinks;
        int optionsVisible;
        int errorBlinks;
    };
    // With ShowHints 0 the intro gives -1 and leaves the hint alone, while the options give 0 and
    // hide it, because the hint may be on screen when the setting is turned off.
    const Case cases[] = {{0, -1, 0, 0, 0}, {1, 1, 0, 1, 0}, {2, 1, 3, 1, 2}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.introVisible, R::IntroHint(c.showHints).visible) << c.showHints;
        EXPECT_EQ(c.introBlinks, R::IntroHint(c.showHints).blinks) << c.showHints;
        EXPECT_EQ(c.optionsVisible, R::OptionsHint(c.showHints, 0).visible) << c.showHints;
        EXPECT_EQ(0, R::OptionsHint(c.showHints, 0).blinks) << "shown without blinking";
        EXPECT_EQ(0, R::OptionsHint(c.showHints, 1).visible) << "hidden once the game is over";
        EXPECT_EQ(c.errorBlinks, R::ErrorHintBlinks(c.showHints)) << c.showHints;
    }
}

// ---- the end -------------------------------------------------------------------

TEST(NonesuchEnd, PictureAndCelebrationByFirstGameBestAndRanks)
{
    struct Case
    {
        const char* what;
        int first;
        int best;
        int score;
        int rankAll;
        int rankPlayer;
        int item;
        int kind;
        int celebration;
        int all, player, topTen;
    };
    const int C = R::CelebrateColours, T = R::CelebrateTumble, N = R::CelebrateNone;
    // The order of the tests matters. A first game looks only at score > best, with no best
    // counting as no record, so its ranks of 0 are ignored. After that, rank 0 of all wins over
    // rank 0 of the player, and both over the top ten: ranks 2 and 0 give item 1, not item 2. A
    // rank of -1 means not in the list.
    const Case cases[] = {
        {"first game, no best yet", 1, 0, 400, 0, 0, 5, 0, N, 0, 0, 0},
        {"first game below the best", 1, 450, 400, 3, 0, 5, 0, N, 0, 0, 0},
        {"first game equal to the best", 1, 400, 400, 1, 0, 5, 0, N, 0, 0, 0},
        {"first game above the best", 1, 350, 400, 0, 0, 0, 1, C, 1, 0, 0},
        {"best of all", 0, 350, 400, 0, 0, 0, 1, C, 1, 0, 0},
        {"best of the player", 0, 500, 400, 2, 0, 1, 2, C, 0, 1, 0},
        {"in the top ten of all", 0, 500, 400, 4, 1, 2, 3, T, 0, 0, 1},
        {"in the player's top ten", 0, 500, 400, -1, 6, 3, 4, T, 0, 0, 1},
        {"no record", 0, 500, 100, -1, -1, 4, 0, N, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        const R::EndMessage e = R::GameOverMessage(c.first, c.best, c.score, c.rankAll, c.rankPlayer);
        EXPECT_EQ(c.item, e.item) << c.what;
        EXPECT_EQ(c.kind, e.kind) << c.what;
        EXPECT_EQ(c.celebration, e.celebration) << c.what;
        EXPECT_EQ(c.all, e.recordAll) << c.what;
        EXPECT_EQ(c.player, e.recordPlayer) << c.what;
        EXPECT_EQ(c.topTen, e.recordTopTen) << c.what;
    }
}

TEST(NonesuchEnd, GameEndsOnlyWithEveryRowPlacedAtRestAndEveryCellCounted)
{
    // Row 5 means that all five rows are placed. The second argument says whether every cell has
    // finished counting; both that and dice at rest are needed, so the end waits for whichever
    // takes longer.
    R::Board b = Playing(5, 1);
    EXPECT_TRUE(R::ShouldEndGame(b, 1));
    EXPECT_FALSE(R::ShouldEndGame(b, 0)) << "a column cell still counts";
    b.dice[4][2].moving = 1;
    EXPECT_FALSE(R::ShouldEndGame(b, 1)) << "the last row still drops";
    b.dice[4][2].moving = 0;
    b.gameOver = 1;
    EXPECT_FALSE(R::ShouldEndGame(b, 1)) << "ended once";
    EXPECT_FALSE(R::ShouldEndGame(Playing(4, 3), 1));
}

// ---- Roll and Score ----------------------------------------------------------------

TEST(NonesuchRollAndScore, FrameStepRaisesAndDisablesTheButtons)
{
    struct Case
    {
        const char* what;
        int row;
        int rollCount;
        int held;     // dice of the row held, from column 0
        int rolling;  // column 1 rolls
        int falling;  // column 2 moves
        int otherMoving;
        int roll;
        int score;
        int rollAfter;
        int scoreAfter;
    };
    const int D = kDisabled, U = kUp;
    // The last four columns are the states of Roll and Score before and after one step. Rolling or
    // falling dice of the row disable both buttons. A die moving in another row holds back Score
    // alone, so Roll comes up while Score stays down. With row 5 both are left exactly as they
    // were, even a Roll that is up.
    const Case cases[] = {
        {"landed after the first throw", 1, 1, 0, 0, 0, 0, D, D, U, U},
        {"four held", 1, 2, 4, 0, 0, 0, D, D, U, U},
        {"all five held", 1, 2, 5, 0, 0, 0, U, U, D, U},
        {"third throw landed: only Score", 1, 3, 0, 0, 0, 0, D, D, D, U},
        {"a die rolls", 1, 1, 0, 1, 0, 0, U, U, D, D},
        {"a die falls", 1, 1, 0, 0, 1, 0, U, U, D, D},
        {"the last scored row still drops", 1, 1, 0, 0, 0, 1, D, D, U, D},
        {"row 5: nothing comes up", 5, 1, 0, 0, 0, 0, D, D, D, D},
        {"row 5 with Roll left up by an old step", 5, 1, 0, 0, 0, 0, U, D, U, D},
    };
    for (const Case& c : cases)
    {
        R::Board b = Playing(c.row, c.rollCount);
        // Row 5 has no dice, so setting flags there would write past the end of the array.
        if (c.row < 5)
        {
            for (int i = 0; i < c.held; ++i)
                b.dice[c.row][i].held = 1;
            b.dice[c.row][1].rolling = c.rolling;
            b.dice[c.row][2].moving = c.falling;
        }
        b.dice[0][4].moving = c.otherMoving;
        int roll = c.roll, score = c.score;
        R::UpdateRollAndScore(b, roll, score);
        EXPECT_EQ(c.rollAfter, roll) << c.what;
        EXPECT_EQ(c.scoreAfter, score) << c.what;
    }
}

TEST(NonesuchRollAndScore, FifthScoreLeavesNothingToThrowUntilItIsUndone)
{
    R::Board b = Playing(4, 2);
    int roll = kUp, score = kUp;
    EXPECT_TRUE(R::CanScoreRow(b, score));
    ASSERT_TRUE(R::ScoreActiveRow(b));
    R::ResetRollControls(b, 0, roll, score);
    EXPECT_EQ(kDisabled, roll) << "the fifth Score disables Roll";
    // The throw count is kept after the fifth Score. The undo at the end needs it below three, or
    // Roll would not come up again.
    EXPECT_EQ(2, b.rollCount);
    score = kDisabled;

    // The frame step must not raise the buttons again merely because all dice are at rest, so it
    // is run several times with nothing moving.
    for (int frame = 0; frame < 3; ++frame)
        R::UpdateRollAndScore(b, roll, score);
    EXPECT_EQ(kDisabled, roll);
    EXPECT_EQ(kDisabled, score);
    // kUp is passed instead of the real button state, so the refusal has to come from the missing
    // row and not from a disabled button.
    EXPECT_FALSE(R::CanRollRow(b, kUp, 0)) << "Enter after the fifth Score";
    EXPECT_FALSE(R::CanScoreRow(b, kUp)) << "Score after the fifth Score";
    EXPECT_EQ(0, R::RollRow(b).thrown) << "no sixth row";
    // Without an active row each query needs a fixed answer that reads no dice: nothing rolls or
    // falls, the row counts as landed, not as fully held, and neither the unlock step nor the hint
    // step has work to do.
    EXPECT_FALSE(R::IsCurrentRowRolling(b));
    EXPECT_FALSE(R::IsCurrentRowFalling(b));
    EXPECT_TRUE(R::IsCurrentRowLanded(b));
    EXPECT_FALSE(R::AllRowDiceHeld(b));
    EXPECT_FALSE(R::ShouldUnlockRow(b));
    EXPECT_FALSE(R::ShouldUpdateHint(b));

    ASSERT_TRUE(R::UndoRow(b));
    EXPECT_EQ(4, b.currentRow);
    EXPECT_FALSE(R::UndoLiftsRow(b)) << "the fifth row stays in the grid";
    R::UpdateRollAndScore(b, roll, score);
    EXPECT_EQ(kUp, roll) << "undo of the fifth row restores Roll";
    EXPECT_EQ(kUp, score);
}

TEST(NonesuchRollAndScore, CommandsActOnlyOnARowAtRest)
{
    struct Case
    {
        const char* what;
        int rollCount;
        int state;
        int intro;
        int mutate;  // 0 none, 1 a die rolls, 2 a die falls, 3 all held, 4 another row moves, 5 over
        int canRoll;
        int canScore;
    };
    // A pressed button still allows its command, since the state is pressed while the click is
    // carried out. As in the frame step, a die moving in another row blocks Score but not Roll,
    // and five held dice block Roll but not Score.
    const Case cases[] = {
        {"landed", 1, kUp, 0, 0, 1, 1},
        {"before the first throw", 0, kUp, 0, 0, 1, 0},
        {"during the intro", 0, kUp, 1, 0, 0, 0},
        {"button disabled", 1, kDisabled, 0, 0, 0, 0},
        {"pressed", 1, R::ButtonPressed, 0, 0, 1, 1},
        {"third throw made", 3, kUp, 0, 0, 0, 1},
        {"a die rolls", 1, kUp, 0, 1, 0, 0},
        {"a die falls", 1, kUp, 0, 2, 0, 0},
        {"all held", 1, kUp, 0, 3, 0, 1},
        {"the last row drops", 1, kUp, 0, 4, 1, 0},
        {"game over", 1, kUp, 0, 5, 0, 0},
    };
    for (const Case& c : cases)
    {
        // The active row is always row 1 here, so moving a die of row 0 stands for a scored row
        // that is still dropping.
        R::Board b = Playing(1, c.rollCount);
        if (c.mutate == 1)
            b.dice[1][3].rolling = 1;
        if (c.mutate == 2)
            b.dice[1][3].moving = 1;
        if (c.mutate == 3)
            for (R::Die& d : b.dice[1])
                d.held = 1;
        if (c.mutate == 4)
            b.dice[0][0].moving = 1;
        b.gameOver = c.mutate == 5;
        EXPECT_EQ(c.canRoll, R::CanRollRow(b, c.state, c.intro)) << c.what;
        EXPECT_EQ(c.canScore, R::CanScoreRow(b, c.state)) << c.what;
    }
}

TEST(NonesuchRollAndScore, ThrowsCountTheGameOnceAndLiftOnlyUnheldDice)
{
    R::Board b = Playing(0, 0);
    EXPECT_FALSE(R::IsGameRunning(b)) << "before the first throw";
    R::Throw t = R::RollRow(b);
    EXPECT_EQ(1, t.thrown);
    EXPECT_EQ(1, t.countStarted);
    EXPECT_EQ(1, t.firstThrow);
    EXPECT_EQ(1, b.rollCount);
    EXPECT_TRUE(R::IsGameRunning(b));

    // Columns 1 and 3 are held, so the second throw lifts columns 0, 2 and 4. rerollCount then
    // stands at 3: it counts the dice thrown again, and the five dice of the first throw are not
    // among them.
    b.dice[0][1].held = b.dice[0][3].held = 1;
    t = R::RollRow(b);
    EXPECT_EQ(0, t.countStarted) << "counted once per game";
    EXPECT_EQ(0, t.firstThrow);
    const int lifted[5] = {1, 0, 1, 0, 1};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(lifted[c], t.flyUp[c]) << "column " << c;
    EXPECT_EQ(3, b.rerollCount);
    EXPECT_EQ(0, t.lockRow);

    t = R::RollRow(b);
    EXPECT_EQ(1, t.lockRow) << "the third throw locks the row";
    EXPECT_EQ(3, b.rollCount);
    EXPECT_EQ(0, R::RollRow(b).thrown) << "no fourth throw";

    // A new game clears the count; it runs again only from its first throw.
    R::Board next = Playing(0, 0);
    EXPECT_FALSE(R::IsGameRunning(next));
    b.gameOver = 1;
    EXPECT_FALSE(R::IsGameRunning(b));
}

TEST(NonesuchRollAndScore, UnlockingAndTheHintStepWaitForTheRowToRest)
{
    R::Board b = Playing(2, 1);
    EXPECT_TRUE(R::ShouldUnlockRow(b));
    EXPECT_TRUE(R::ShouldUpdateHint(b));
    b.dice[2][4].landed = 0;
    EXPECT_FALSE(R::ShouldUnlockRow(b));
    EXPECT_FALSE(R::ShouldUpdateHint(b));
    b.dice[2][4].landed = 1;
    // Dice moving in another row hold back the unlocking but not the hint, which looks only at the
    // dice of the active row.
    b.dice[0][4].moving = 1;
    EXPECT_FALSE(R::ShouldUnlockRow(b)) << "another row moves";
    EXPECT_TRUE(R::ShouldUpdateHint(b));
    EXPECT_FALSE(R::ShouldUnlockRow(Playing(2, 3))) << "after the third throw";
    R::Board waiting = Playing(2, 0);
    EXPECT_FALSE(R::ShouldUpdateHint(waiting)) << "the row's dice are hidden";
}

// ---- holding and swapping -------------------------------------------------------------

TEST(NonesuchSwaps, HoldsChangeOnlyOnFreeDiceAndClickToMoveNeedsModeOne)
{
    // A hold needs a die that is neither rolling nor locked. Each refusal returns false and leaves
    // held as it was, which the check after the locked case confirms.
    R::Die d;
    d.locked = 0;
    EXPECT_TRUE(R::ToggleHold(d));
    EXPECT_EQ(1, d.held);
    EXPECT_TRUE(R::ToggleHold(d));
    EXPECT_EQ(0, d.held);
    d.rolling = 1;
    EXPECT_FALSE(R::ToggleHold(d));
    d.rolling = 0;
    d.locked = 1;
    EXPECT_FALSE(R::ToggleHold(d));
    EXPECT_EQ(0, d.held);

    for (int mode : {-1, 0, 2, 7})
        EXPECT_FALSE(R::IsClickToMove(mode)) << mode;
    EXPECT_TRUE(R::IsClickToMove(1));
}

TEST(NonesuchSwaps, SelectOrSwapSteps)
{
    R::Board b = Playing(1, 1);
    // Packs a die into one number: column 1 of row 1 has face 3 and colour 3 and gives 33, column
    // 3 has face 5 and colour 0 and gives 50. A colour never reaches 10, so two different dice
    // cannot give the same number.
    const int before = b.dice[1][1].face * 10 + b.dice[1][1].colour;
    const int other = b.dice[1][3].face * 10 + b.dice[1][3].colour;

    // The fourth argument is 0 for the right click that selects and swaps and 1 for the left press
    // that only locates. The last one is ShowHints, which decides whether a mistake makes the hint
    // blink.
    R::Move m = R::SelectOrSwap(b, 1, 1, 0, 2);
    EXPECT_EQ(R::MoveSelect, m.action);
    EXPECT_EQ(1, m.holdClick);
    EXPECT_EQ(1, b.dice[1][1].held) << "the selection mark is the hold marker";

    m = R::SelectOrSwap(b, 1, 1, 0, 2);
    EXPECT_EQ(R::MoveDeselect, m.action);
    EXPECT_EQ(1, m.holdClick);
    EXPECT_EQ(0, b.dice[1][1].held);
    EXPECT_EQ(-1, b.selectedRow);

    R::SelectOrSwap(b, 1, 1, 0, 2);
    m = R::SelectOrSwap(b, 1, 3, 0, 2);
    EXPECT_EQ(R::MoveSwap, m.action);
    // colA is the place selected first and colB the one clicked second. Faces and colours change
    // places while the dice stay in their columns, so the hold marker has to be carried over
    // separately.
    EXPECT_EQ(1, m.colA);
    EXPECT_EQ(3, m.colB);
    EXPECT_EQ(other, b.dice[1][1].face * 10 + b.dice[1][1].colour);
    EXPECT_EQ(before, b.dice[1][3].face * 10 + b.dice[1][3].colour);
    EXPECT_EQ(1, b.dice[1][3].held) << "the clicked place shows the selected die, held";
    EXPECT_EQ(0, b.dice[1][1].held) << "the selected place's marker is hidden";
    EXPECT_EQ(-1, b.selectedRow);

    for (int showHints = 0; showHints <= 2; ++showHints)
    {
        R::Board e = Playing(1, 1);
        R::SelectOrSwap(e, 1, 2, 0, showHints);
        // With a selection standing, a click on a placed die is an error and keeps the selection,
        // so the player can click again. The same click without a selection is ignored, as the
        // board called none shows.
        m = R::SelectOrSwap(e, 0, 2, 0, showHints);
        EXPECT_EQ(R::MoveError, m.action) << "a die of a placed row";
        EXPECT_EQ(showHints == 2, m.blinkHint) << showHints;
        EXPECT_EQ(1, e.selectedRow) << "the selection stays";
    }

    R::Board none = Playing(1, 1);
    EXPECT_EQ(R::MoveNothing, R::SelectOrSwap(none, 0, 2, 0, 2).action) << "no selection, unmovable die";
    EXPECT_EQ(R::MoveLocate, R::SelectOrSwap(none, 1, 4, 1, 2).action);
    EXPECT_EQ(1, none.locatedRow);
    EXPECT_EQ(4, none.locatedCol);
    EXPECT_EQ(-1, none.selectedRow) << "a left press only locates";
}

TEST(NonesuchSwaps, ClickSwapTakesTheSelectedPlaceAndAvoidsMovingDice)
{
    // A left press on another die between the two right clicks.
    R::Board b = Playing(2, 1);
    const int first = b.dice[2][0].face * 10 + b.dice[2][0].colour;
    R::SelectOrSwap(b, 2, 0, 0, 0);
    // The left press records (2, 4) as the located place. The swap that follows must still start
    // from the selected column 0, so the two places are kept in separate fields.
    R::SelectOrSwap(b, 2, 4, 1, 0);
    const R::Move m = R::SelectOrSwap(b, 2, 2, 0, 0);
    EXPECT_EQ(R::MoveSwap, m.action);
    EXPECT_EQ(0, m.colA);
    EXPECT_EQ(first, b.dice[2][2].face * 10 + b.dice[2][2].colour);

    struct Case
    {
        const char* what;
        int col;
        int rolling;
        int moving;
    };
    const Case cases[] = {
        {"the target rolls", 3, 1, 0},
        {"the target flies", 3, 0, 1},
        {"the selected die flies", 1, 0, 1},
    };
    for (const Case& c : cases)
    {
        R::Board r = Playing(2, 2);
        R::SelectOrSwap(r, 2, 1, 0, 2);
        // The flags are set only after the selection, because a die in motion could not be
        // selected in the first place. The click is then ignored without an error and the
        // selection remains for a later try.
        r.dice[2][c.col].rolling = c.rolling;
        r.dice[2][c.col].moving = c.moving;
        const int target = r.dice[2][3].face;
        EXPECT_EQ(R::MoveNothing, R::SelectOrSwap(r, 2, 3, 0, 2).action) << c.what;
        EXPECT_EQ(target, r.dice[2][3].face) << c.what;
        EXPECT_EQ(1, r.selectedCol) << c.what;
    }
    R::Board rolling = Playing(2, 2);
    rolling.dice[2][4].rolling = 1;
    EXPECT_EQ(R::MoveNothing, R::SelectOrSwap(rolling, 2, 4, 0, 2).action) << "a rolling die is not selected";

    // After the third throw the dice are locked: the selection shows no
    // marker and the swap still happens.
    R::Board locked = Playing(2, 3);
    // A selection made on a locked die reports no hold click and sets no marker; only selectedRow
    // and selectedCol record it.
    R::Move s = R::SelectOrSwap(locked, 2, 0, 0, 0);
    EXPECT_EQ(R::MoveSelect, s.action);
    EXPECT_EQ(0, s.holdClick);
    EXPECT_EQ(0, locked.dice[2][0].held);
    EXPECT_EQ(R::MoveSwap, R::SelectOrSwap(locked, 2, 1, 0, 0).action);
}

TEST(NonesuchSwaps, ScoringAndUndoDropTheSelection)
{
    R::Board b = Playing(1, 1);
    R::SelectOrSwap(b, 1, 2, 0, 0);
    ASSERT_TRUE(R::ScoreActiveRow(b));
    EXPECT_EQ(-1, b.selectedRow);
    // The flags are changed by hand to what the board looks like once the scored row is placed and
    // the next one has landed. A selection still pointing at row 1 would turn the following click
    // into an error.
    for (R::Die& d : b.dice[1])
        d.movable = 0;
    for (R::Die& d : b.dice[2])
        d.shown = d.landed = 1, d.locked = 0;
    EXPECT_EQ(R::MoveSelect, R::SelectOrSwap(b, 2, 2, 0, 2).action) << "no error from a selection left behind";

    ASSERT_TRUE(R::UndoRow(b));
    EXPECT_EQ(-1, b.selectedRow);
    EXPECT_EQ(-1, b.selectedCol);
}

// ---- the drag --------------------------------------------------------------------

TEST(NonesuchDrag, RectanglesOverlapOnlyByAPixelOrMore)
{
    const CRect die = DieRect(350, 173);
    struct Case
    {
        int dx;
        int dy;
        int overlaps;
    };
    // The die at 350 covers x 330 to 370. Moved by 40 the other begins at 370 and only touches it;
    // moved by 39 they share one column of pixels. Both directions must overlap, so 40, 39 is
    // still a miss. Each case is also checked with the arguments exchanged.
    const Case cases[] = {{40, 0, 0}, {39, 0, 1}, {-40, 0, 0}, {-39, 0, 1}, {0, 40, 0},
                          {0, -39, 1}, {0, 0, 1}, {39, 39, 1}, {40, 39, 0}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.overlaps, R::Overlaps(die, DieRect(350 + c.dx, 173 + c.dy))) << c.dx << ", " << c.dy;
        EXPECT_EQ(c.overlaps, R::Overlaps(DieRect(350 + c.dx, 173 + c.dy), die)) << c.dx << ", " << c.dy;
    }
}

TEST(NonesuchDrag, GhostAreaAndShadow)
{
    struct Area
    {
        int x;
        int y;
        int leaves;
    };
    // The limits belong to the area: x from 208 to 592 and y from 80 to 450 stay inside, and one
    // pixel more on any side leaves it.
    const Area area[] = {{207, 200, 1}, {208, 200, 0}, {592, 200, 0}, {593, 200, 1},
                         {400, 79, 1},  {400, 80, 0},  {400, 450, 0}, {400, 451, 1}};
    for (const Area& a : area)
        EXPECT_EQ(a.leaves, R::GhostLeavesArea(a.x, a.y)) << a.x << ", " << a.y;

    // The band of the active row: the ghost's rectangle when the drag began.
    const int top = 153, bottom = 193;
    struct Shadow
    {
        int x;
        int y;
        int shown;
    };
    // The shadow appears once the ghost is clear of the row's band or x lies outside 266 to 536.
    // At y = 133 the ghost's bottom edge is 153, exactly the top of the band, and still counts as
    // on it; at 132 the shadow is shown.
    const Shadow shadow[] = {
        {400, 173, 0},       {400, 173 - 40, 0}, {400, 173 - 41, 1}, {400, 173 + 40, 0},
        {400, 173 + 41, 1},  {266, 173, 0},      {265, 173, 1},      {536, 173, 0},
        {537, 173, 1},       {400, 173 - 20, 0},
    };
    for (const Shadow& s : shadow)
        EXPECT_EQ(s.shown, R::GhostShadowShown(DieRect(s.x, s.y), s.x, top, bottom)) << s.x << ", " << s.y;
}

// Starts each test with row 2 landed after one throw. A drop depends on the place located by the
// preceding press, so the tests go through StartDrag first, or set that place themselves.
class NonesuchDrop : public ::testing::Test
{
protected:
    // A drag started on die (2, col): its place located, as the press does.
    void StartDrag(int col)
    {
        ASSERT_TRUE(R::CanStartDrag(b, 2, col));
        ASSERT_EQ(R::MoveLocate, R::SelectOrSwap(b, 2, col, 1, 2).action);
    }
    int Shows(int col) const { return b.dice[2][col].face * 10 + b.dice[2][col].colour; }

    R::Board b = Playing(2, 1);
};

TEST_F(NonesuchDrop, FirstOverlappedColumnTakesTheDraggedDie)
{
    StartDrag(0);
    const int dragged = Shows(0), second = Shows(2), third = Shows(3);
    // Between columns 2 (x 400) and 3 (x 450), over both.
    R::Move m = R::DropDraggedDie(b, 425, 173, DieRect(425, 173), 1, 2);
    EXPECT_EQ(R::MoveSwap, m.action);
    EXPECT_EQ(0, m.colA);
    EXPECT_EQ(2, m.colB);
    EXPECT_EQ(second, Shows(0));
    EXPECT_EQ(dragged, Shows(2));
    EXPECT_EQ(third, Shows(3));
    EXPECT_EQ(-1, b.locatedRow) << "the drag's end clears the located place";
    EXPECT_EQ(-1, b.locatedCol);
}

TEST_F(NonesuchDrop, TouchingEdgesMissAndAPixelHits)
{
    // Column 2 spans x 380..420; the pointer is 15 px right of the ghost.
    StartDrag(1);
    // At 360 the ghost ends at x = 380, where column 2 begins. It still overlaps its own place,
    // 330 to 370, yet the drop is an error, because the pointer at 375 has left that place. At 361
    // the ghost reaches one pixel into column 2.
    EXPECT_EQ(R::MoveError, R::DropDraggedDie(b, 375, 173, DieRect(360, 173), 1, 0).action) << "touching";
    StartDrag(1);
    EXPECT_EQ(R::MoveSwap, R::DropDraggedDie(b, 376, 173, DieRect(361, 173), 1, 0).action) << "one pixel";
}

TEST_F(NonesuchDrop, ReleasesThatSwapNothing)
{
    struct Case
    {
        const char* what;
        int x;
        int y;
        int ghostX;
        int targetRolling;
        int targetMoving;
        int draggedMovable;
        int draggedMoving;
        int dragStarted;
        int showHints;
        int action;
        int blink;
    };
    // The own place is recognised by the pointer, the target by the ghost. In the gap cases the
    // ghost covers y 195 to 235, just below the row's 153 to 193, so it meets no column. A target
    // or dragged die that cannot be swapped is ignored without an error, and only an error with
    // ShowHints 2 makes the hint blink.
    const Case cases[] = {
        {"onto a rolling die: silently nothing", 450, 173, 450, 1, 0, 1, 0, 1, 2, R::MoveNothing, 0},
        {"onto a rising die: silently nothing", 450, 173, 450, 0, 1, 1, 0, 1, 2, R::MoveNothing, 0},
        {"back on its own place", 355, 170, 352, 0, 0, 1, 0, 1, 2, R::MoveNothing, 0},
        {"into the gap, ShowHints 2", 375, 215, 375, 0, 0, 1, 0, 1, 2, R::MoveError, 1},
        {"into the gap, ShowHints 1", 375, 215, 375, 0, 0, 1, 0, 1, 1, R::MoveError, 0},
        {"into the gap, ShowHints 0", 375, 215, 375, 0, 0, 1, 0, 1, 0, R::MoveError, 0},
        {"ended by leaving the area", 0, 0, 600, 0, 0, 1, 0, 1, 2, R::MoveError, 1},
        {"an unmovable dragged die", 450, 173, 450, 0, 0, 0, 0, 1, 2, R::MoveNothing, 0},
        {"the dragged die flew up", 450, 173, 450, 0, 0, 1, 1, 1, 2, R::MoveNothing, 0},
        {"a release whose press started no drag", 450, 173, 450, 0, 0, 1, 0, 0, 2, R::MoveNothing, 0},
    };
    for (const Case& c : cases)
    {
        // All cases share the fixture's board, so it is built anew for each. The drag must start
        // before the flags are set, since CanStartDrag refuses a board with a die rolling or
        // moving.
        b = Playing(2, 1);
        StartDrag(1);
        const int before = Shows(3);
        b.dice[2][3].rolling = c.targetRolling;
        b.dice[2][3].moving = c.targetMoving;
        b.dice[2][1].movable = c.draggedMovable;
        b.dice[2][1].moving = c.draggedMoving;
        const int ghostY = c.ghostX == 375 ? 215 : 173;
        const R::Move m = R::DropDraggedDie(b, c.x, c.y, DieRect(c.ghostX, ghostY), c.dragStarted, c.showHints);
        EXPECT_EQ(c.action, m.action) << c.what;
        EXPECT_EQ(c.blink, m.blinkHint) << c.what;
        EXPECT_EQ(before, Shows(3)) << c.what;
        EXPECT_EQ(-1, b.locatedRow) << c.what;
    }
}

TEST_F(NonesuchDrop, HoldClickAfterAnOldDragSwapsNothing)
{
    StartDrag(0);
    R::DropDraggedDie(b, 425, 173, DieRect(425, 173), 1, 2);
    const int before = Shows(2) * 1000 + Shows(3);
    // A release on die 1 whose press started no drag (its row was moving),
    // with the last drag's place and ghost rectangle over columns 2 and 3.
    b.locatedRow = 2;
    b.locatedCol = 0;
    // Apart from the pointer, the only difference from the drop that swapped columns 0 and 2 is
    // dragStarted, now 0. The located place and the rectangle left over from the last drag do not
    // count without it.
    EXPECT_EQ(R::MoveNothing, R::DropDraggedDie(b, 350, 173, DieRect(425, 173), 0, 2).action);
    EXPECT_EQ(before, Shows(2) * 1000 + Shows(3));
}

TEST_F(NonesuchDrop, NoDragStartsWhileAnyDieMovesOrRolls)
{
    EXPECT_TRUE(R::CanStartDrag(b, 2, 1));
    // Column 0 held, the others rising to be thrown again.
    b.dice[2][0].held = 1;
    for (int c = 1; c < 5; ++c)
        b.dice[2][c].moving = 1;
    EXPECT_TRUE(R::IsAnyRowMoving(b));
    EXPECT_FALSE(R::CanStartDrag(b, 2, 0));

    b = Playing(2, 1);
    b.dice[2][4].rolling = 1;
    EXPECT_FALSE(R::CanStartDrag(b, 2, 0)) << "a die of the row rolls";
    b = Playing(2, 1);
    b.dice[0][3].moving = 1;
    EXPECT_FALSE(R::CanStartDrag(b, 2, 0)) << "a placed row still moves";
    b = Playing(2, 1);
    EXPECT_FALSE(R::CanStartDrag(b, 1, 0)) << "a placed die is unmovable";
    // Row 5 is past the last row and must be refused before its dice are looked at.
    EXPECT_FALSE(R::CanStartDrag(b, 5, 0));
}

// ---- dice ---------------------------------------------------------------------

TEST(NonesuchDice, RollTimesAndCyclePeriodsComeFromTheGenerator)
{
    SeedGenerator(7);
    // The sets keep each value once, so 200 draws reduce to the three possible roll times and the
    // five possible periods. A missing value would fail the test as well as an unexpected one.
    std::set<int> rolls, periods;
    for (int i = 0; i < 200; ++i)
    {
        rolls.insert(R::RollTicks());
        periods.insert(R::CyclePeriod());
    }
    EXPECT_EQ((std::set<int>{435, 486, 537}), rolls);
    EXPECT_EQ((std::set<int>{25, 50, 76, 101, 127}), periods);

    SeedGenerator(11);
    // Both values are packed into one number for the comparison; a period stays below 1000, so 435
    // and 25 give 435025.
    const int a = R::RollTicks() * 1000 + R::CyclePeriod();
    SeedGenerator(11);
    EXPECT_EQ(a, R::RollTicks() * 1000 + R::CyclePeriod()) << "the same seed, the same values";
}

TEST(NonesuchDice, ColourCycleStepsTheFaceWhenTheColourWraps)
{
    // Each row is colour and face before, then colour and face after. Only the step from colour 4
    // back to 0 moves the face on, and face 6 is followed by 1: 4/6 becomes 0/1.
    const int cases[][4] = {{0, 3, 1, 3}, {3, 6, 4, 6}, {4, 3, 0, 4}, {4, 6, 0, 1}};
    for (const auto& c : cases)
    {
        int colour = c[0], face = c[1];
        R::CycleColour(colour, face);
        EXPECT_EQ(c[2], colour) << c[0] << "/" << c[1];
        EXPECT_EQ(c[3], face) << c[0] << "/" << c[1];
    }
}

// ---- statistics names ----------------------------------------------------------------

TEST(NonesuchStats, StoreWritesTheNonesuchNamesAndNoWonCount)
{
    FakeStatsRegistry registry;
    CStatsStore store(CStatsPolicy::Nonesuch(), registry, "ABC", 1);
    EXPECT_TRUE(store.IsFirstGame());
    store.CountGameStarted();
    // The ranks start at 9, so the zeros below must have been written by RecordGameEnd. With empty
    // lists the first result is the best of all and the best of the player at once.
    int rankAll = 9, rankPlayer = 9;
    store.RecordGameEnd(390, 0, &rankAll, &rankPlayer);
    EXPECT_EQ(0, rankAll);
    EXPECT_EQ(0, rankPlayer);
    EXPECT_FALSE(store.IsFirstGame());

    EXPECT_EQ(1, registry.Number("ABCGamesStarted"));
    EXPECT_EQ(1, registry.Number("GamesStartedAll"));
    EXPECT_EQ(1, registry.Number("ABCGamesFinished"));
    EXPECT_EQ(390, registry.Number("TS1All"));
    EXPECT_EQ("ABC", registry.Text("TSI1All"));
    EXPECT_EQ(390, registry.Number("ABCLS1"));
    EXPECT_EQ("ABC", registry.Text("ABCLSI1"));
    // One finished game makes the average equal to its score.
    EXPECT_EQ(390, registry.Number("AverageScoreAll"));
    // Looks through every stored name instead of asking for one, so a count of won games would be
    // found under the player's prefix as well as under the name for all.
    for (const auto& v : registry.values)
        EXPECT_EQ(std::string::npos, v.second.name.find("GamesWon")) << v.second.name;

    char best[CStatsStore::NameSize];
    store.BestScoreValueName(best);
    EXPECT_STREQ("BestScore", best);
}
} // namespace
