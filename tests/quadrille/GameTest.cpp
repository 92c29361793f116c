// Quadrille played in-process on the real screen and device: the phases,
// the commands and mouse paths, the statistics each game writes, and the
// faults the commands must not run into.
#include "QuadrilleFixture.h"

#include "Quadrille/ADiceDrag.h"
#include "Quadrille/AScoreCell.h"
#include "Quadrille/QuadrilleRules.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "COptions.h"
#include "CSceneDialog.h"
#include "CScene.h"

#include <algorithm>

using namespace quadrilletest;
using namespace QuadrilleRules;

namespace
{
// Helpers that play through the user's own input and take the expected score from ScoreCell, so
// the tests hold whatever the dice show.
class QuadrilleTest : public QuadrilleGame
{
protected:
    // What a cell would score for the current line.
    int Expected(int cellId)
    {
        // Works only while the game has a current line, that is a rolled row or a chosen line;
        // otherwise the two checks fail and the arrays stay unfilled.
        int faces[5], colours[5];
        EXPECT_TRUE(Game()->GetLineFaces(faces));
        EXPECT_TRUE(Game()->GetLineColours(colours));
        return ScoreCell(cellId, faces, colours).value;
    }
    AScoreCell* Cell(int id) { return Game()->GetStatus()->GetCell(id); }

    // Rolls the current row once and scores it into cellId.
    void ScoreRow(int cellId)
    {
        RollAndLand();
        // The expected score and the phase are taken before the click, because scoring moves the
        // game on to another row. The old phase is also the index of the scored row, whose dice
        // are waited for below.
        const int expected = Expected(cellId);
        const int phase = Game()->phase;
        ClickCell(cellId);
        ASSERT_EQ(phase + 1, Game()->phase) << "cell " << cellId;
        EXPECT_EQ(expected, Cell(cellId)->GetValue());
        for (ADice* die : Game()->pDice[phase])
            ASSERT_TRUE(RunUntil([&] { return !die->bMoving; })) << "the scored row slides into its slot";
    }
    // Scores the selected line into cellId.
    void ScoreSelectedLine(int cellId)
    {
        // In the line half the caller must have chosen a line first, since the game refuses a cell
        // click without one.
        ASSERT_GE(Game()->selectedLine, 0);
        const int expected = Expected(cellId);
        const int phase = Game()->phase;
        ClickCell(cellId);
        ASSERT_EQ(phase + 1, Game()->phase) << "cell " << cellId;
        EXPECT_EQ(expected, Cell(cellId)->GetValue());
    }
    void PlayRows(const int cells[5])
    {
        for (int i = 0; i < 5; ++i)
            ScoreRow(cells[i]);
    }
    void PlayLines(const int cells[7])
    {
        for (int i = 0; i < 7; ++i)
        {
            // A line may still be chosen from before. If none is, the first marker that is not
            // hidden shows a line still to be scored, and its key is '1' plus the index, so index
            // 3 is chosen with '4'.
            if (Game()->selectedLine < 0)
            {
                for (int line = 0; line < 7; ++line)
                    if (!Game()->pLineMarker[line]->IsHidden())
                    {
                        Key('1' + line);
                        break;
                    }
            }
            ScoreSelectedLine(cells[i]);
        }
    }
    void PlayWholeGame()
    {
        const int rows[5] = {CellSixes, CellFives, CellChance, CellFourOfAKind, CellTwoPair};
        const int lines[7] = {CellFours, CellThrees, CellTwos, CellFiveOfAKind, CellOneColour, CellStraight,
                              CellFullHouse};
        PlayRows(rows);
        PlayLines(lines);
    }
};

// Follows the game from the menu through the intro to its first roll, checking what is shown and
// enabled at each point.
TEST_F(QuadrilleTest, EntersFromTheMenuAndOpensAfterTheIntro)
{
    StartProgram();
    AGameQuadrille* game = Game();
    ASSERT_NE(nullptr, game);
    EXPECT_EQ(game, AGameQuadrille::Current());
    // Enter during the intro does nothing.
    Key(VK_RETURN);
    EXPECT_EQ(0, game->rollCount);
    WaitForIntro();
    EXPECT_FALSE(game->pInitials->IsHidden());
    EXPECT_TRUE(game->pasTitle->IsHidden());
    // New stays disabled until a roll has been made; the last check of the test sees it enabled.
    EXPECT_EQ(CActorButton::StateDisabled, game->pNew->GetState());
    RollAndLand();
    EXPECT_EQ(1, game->rollCount);
    for (int c = 0; c < 5; ++c)
    {
        EXPECT_FALSE(game->pDice[0][c]->IsHidden());
        // Compares the raw fixed-point values, so the dice must rest at exactly 173 and not merely
        // close to it.
        EXPECT_EQ(CFix(173).raw, game->pDice[0][c]->GetY().raw);
    }
    EXPECT_NE(CActorButton::StateDisabled, game->pNew->GetState());
}

class QuadrillePlay : public QuadrilleTest
{
protected:
    // Backspaces come first so that initials already in the field do not stay in front of the new
    // ones. The initials must be capitals, because keys are sent by code and only for capitals is
    // the character code also the virtual key code.
    void Begin(const char* initials = "ABC")
    {
        StartProgram();
        WaitForIntro();
        for (int i = 0; i < 8; ++i)
            Key(VK_BACK);
        for (const char* c = initials; *c; ++c)
            Key(*c);
    }
    long Stat(const char* name) { return ReadDword(name); }
};

// Plays one full game with holding, undo, a drag and right clicks along the way, then a second
// one, to show that none of these detours makes a statistic count twice.
TEST_F(QuadrillePlay, AWholeGameScoresTwelveCellsAndWritesEachStatisticOnce)
{
    Begin("ABC");
    AGameQuadrille* game = Game();
    ASSERT_STREQ("ABC", game->pInitials->GetText());

    // Row 0: hold the first die, roll again; the held die keeps face and colour.
    RollAndLand();
    EXPECT_EQ("ABC", ReadString("Initials"));
    // The first roll is what counts the game as started, for the player and for all players.
    EXPECT_EQ(1, Stat("ABCGamesStarted"));
    EXPECT_EQ(1, Stat("GamesStartedAll"));
    ADice* first = game->pDice[0][0];
    // Remembered before the second roll, since the held die has to come out of it unchanged.
    const int face = first->GetDieFace(), colour = first->GetColour();
    Click(DieX(0, 0), DieY(0, 0));
    EXPECT_TRUE(first->IsHeld());
    RollAndLand();
    EXPECT_EQ(2, game->rollCount);
    EXPECT_EQ(face, first->GetDieFace());
    EXPECT_EQ(colour, first->GetColour());
    EXPECT_TRUE(first->IsHeld());

    // Score it, take it back, score it again without a roll.
    const int sixes = Expected(CellSixes);
    ClickCell(CellSixes);
    EXPECT_EQ(1, game->phase);
    EXPECT_TRUE(Cell(CellSixes)->IsFilled());
    Key('U');
    EXPECT_EQ(0, game->phase);
    EXPECT_FALSE(Cell(CellSixes)->IsFilled());
    // Undo gives the row back with its two rolls still used, so it cannot be turned into extra
    // rolls.
    EXPECT_EQ(2, game->rollCount);
    // The row slides back up over several frames. The message prints the die's state in case it
    // does not arrive, with the raw position divided by 256 to give pixels.
    ASSERT_TRUE(RunUntil([&] { return game->IsCurrentRowLanded(); }))
        << first->GetY().raw / 256.0 << " moving " << first->bMoving << " vy " << first->vy.raw << " slot "
        << first->slot << " landed " << first->bLanded;
    EXPECT_EQ(CFix(173).raw, first->GetY().raw) << "the row rose back to the top";
    Key('U');
    EXPECT_EQ(0, game->phase) << "only one undo";
    // No roll is needed after an undo: the dice are the same, so the same score is expected.
    ClickCell(CellSixes);
    EXPECT_EQ(sixes, Cell(CellSixes)->GetValue());
    ASSERT_TRUE(RunUntil([&] { return !first->bMoving; }));
    EXPECT_EQ(CFix(365).raw, first->GetY().raw) << "the scored row lies in the bottom slot";

    // A cell click before the next roll is ignored.
    ClickCell(CellFives);
    EXPECT_FALSE(Cell(CellFives)->IsFilled());

    const int rows[4] = {CellFives, CellChance, CellFourOfAKind, CellTwoPair};
    for (int cell : rows)
        ScoreRow(cell);
    // One row was scored above and four here. Phase 5 therefore starts the line half, where the
    // roll button is gone and all seven line markers are offered.
    ASSERT_EQ(5, game->phase);
    EXPECT_TRUE(game->pRoll->IsHidden());
    for (int line = 0; line < 7; ++line)
        EXPECT_FALSE(game->pLineMarker[line]->IsHidden());

    // The line half: no line chosen, a cell click is refused.
    ClickCell(CellFours);
    EXPECT_FALSE(Cell(CellFours)->IsFilled());
    Key('2');
    EXPECT_EQ(1, game->selectedLine);
    EXPECT_EQ(CActorButton::StatePressed, game->pLineMarker[1]->GetState());

    // A drag swaps two dice of a row.
    ADice* a = game->pDice[2][0];
    ADice* b = game->pDice[2][3];
    const int fa = a->GetDieFace(), ca = a->GetColour(), fb = b->GetDieFace(), cb = b->GetColour();
    // A swap exchanges faces and colours, while the die objects keep their places in pDice. That
    // is why a and b are still compared at their old positions.
    Drag(DieX(2, 0), DieY(2, 0), DieX(2, 3), DieY(2, 3));
    EXPECT_EQ(fb, a->GetDieFace());
    EXPECT_EQ(cb, a->GetColour());
    EXPECT_EQ(fa, b->GetDieFace());
    EXPECT_EQ(ca, b->GetColour());
    EXPECT_EQ(1, game->moveCount[4]);
    EXPECT_EQ(4, game->selectedLine) << "the target column's line is selected";
    EXPECT_TRUE(pDiceDrag->IsHidden());

    // With right clicks on: select, then swap.
    GetAppOptions()->DiceMoveMode = 1;
    ADice* c = game->pDice[1][1];
    ADice* d = game->pDice[1][2];
    const int fc = c->GetDieFace(), fd = d->GetDieFace();
    // The first right click only marks the die. The second, on another die of the row, swaps the
    // two and clears the mark.
    RightClick(DieX(1, 1), DieY(1, 1));
    EXPECT_EQ(c, game->selectedDie);
    RightClick(DieX(1, 2), DieY(1, 2));
    EXPECT_EQ(nullptr, game->selectedDie);
    EXPECT_EQ(fd, c->GetDieFace());
    EXPECT_EQ(fc, d->GetDieFace());

    // Score the line, take it back, score it again.
    const int line = game->selectedLine;
    ScoreSelectedLine(CellFours);
    EXPECT_TRUE(game->pLineMarker[line]->IsHidden());
    // Undoing a line also brings back its marker and the choice of that line, so it can be scored
    // again at once.
    Key('U');
    EXPECT_FALSE(Cell(CellFours)->IsFilled());
    EXPECT_TRUE(AScoreCell::GetUndoButton()->IsHidden()) << "a second undo is not offered";
    EXPECT_EQ(line, game->selectedLine);
    EXPECT_FALSE(game->pLineMarker[line]->IsHidden());
    ScoreSelectedLine(CellFours);

    const int lines[6] = {CellThrees, CellTwos, CellFiveOfAKind, CellOneColour, CellStraight, CellFullHouse};
    for (int cell : lines)
    {
        // '1' is pressed only when the game has no line chosen; otherwise the chosen one is
        // scored.
        if (game->selectedLine < 0)
            Key('1');
        ScoreSelectedLine(cell);
    }
    ASSERT_TRUE(game->gameOver);
    for (int id = FirstCell; id <= LastCell; ++id)
        EXPECT_TRUE(Cell(id)->IsFilled()) << id;
    EXPECT_TRUE(AScoreCell::GetUndoButton()->IsHidden()) << "no undo after the last line";
    EXPECT_FALSE(game->pasMsgTop->IsHidden());

    const int score = game->GetStatus()->GetTotalScore();
    EXPECT_GT(score, 0);
    // Still one start after all the undoing and rescoring above.
    EXPECT_EQ(1, Stat("ABCGamesStarted"));
    EXPECT_EQ(1, Stat("GamesStartedAll"));
    EXPECT_EQ(1, Stat("ABCGamesFinished"));
    EXPECT_EQ(1, Stat("GamesFinishedAll"));
    // With a single game played, its score has to appear in the top and last lists, as the average
    // and as the best, for the player as well as for everyone.
    EXPECT_EQ(score, Stat("TS1All"));
    EXPECT_EQ("ABC", ReadString("TSI1All"));
    EXPECT_EQ(score, Stat("ABCTS1"));
    EXPECT_EQ("ABC", ReadString("ABCTSI1"));
    EXPECT_EQ(score, Stat("LS1All"));
    EXPECT_EQ("ABC", ReadString("LSI1All"));
    EXPECT_EQ(score, Stat("ABCLS1"));
    // The second places are still missing, so the game was entered in each list only once.
    EXPECT_EQ(-2, Stat("TS2All"));
    EXPECT_EQ(-2, Stat("LS2All"));
    EXPECT_EQ(score, Stat("AverageScoreAll"));
    EXPECT_EQ(0, Stat("RemainderAll"));
    EXPECT_EQ(score, Stat("ABCAverageScore"));
    EXPECT_EQ(score, Stat("BestScore"));

    // 'U' after the end changes nothing: the statistics are written.
    Key('U');
    EXPECT_TRUE(Cell(CellFullHouse)->IsFilled());
    EXPECT_EQ(score, game->GetStatus()->GetTotalScore());

    // New starts the next game at once; it counts when its first roll is made.
    Key(110);
    // No question is asked this time, as the finished game has nothing left to lose.
    EXPECT_FALSE(game->gameOver);
    EXPECT_EQ(0, game->phase);
    EXPECT_FALSE(Cell(CellSixes)->IsFilled());
    // A board that is set up but not rolled is neither counted nor running; both change with the
    // first row below.
    EXPECT_EQ(1, Stat("GamesStartedAll"));
    EXPECT_EQ(0, game->IsGameRunning());
    // Puts different cells into the rows than the first game did. With the seven for the lines,
    // each of the twelve is used once.
    const int rows2[5] = {CellSixes, CellFives, CellFours, CellThrees, CellTwos};
    PlayRows(rows2);
    EXPECT_EQ(2, Stat("GamesStartedAll"));
    EXPECT_EQ(1, game->IsGameRunning());
    const int lines2[7] = {CellChance, CellFiveOfAKind, CellOneColour, CellFourOfAKind, CellStraight,
                           CellFullHouse, CellTwoPair};
    PlayLines(lines2);
    ASSERT_TRUE(game->gameOver);
    const int second = game->GetStatus()->GetTotalScore();
    EXPECT_EQ(2, Stat("ABCGamesFinished"));
    EXPECT_EQ(second, Stat("LS1All"));
    // The new score takes the first place among the last scores and pushes the earlier one to the
    // second.
    EXPECT_EQ(score, Stat("LS2All"));
    // Integer division drops a half: scores of 201 and 150 would give 175.
    EXPECT_EQ((score + second) / 2, Stat("AverageScoreAll"));
    EXPECT_EQ(std::max(score, second), Stat("BestScore"));
}

// Leaves through the quit question without rolling. The initials ZED give the player's value a
// name of its own to look for.
TEST_F(QuadrillePlay, AGameLeftBeforeItsFirstRollIsNotCounted)
{
    Begin("ZED");
    AGameQuadrille* game = Game();
    Key(VK_ESCAPE);
    ASSERT_NE(nullptr, game->pSceneQuitConfirm);
    Key('Y');
    // Accepts a fade-out in progress or already finished, so the wait does not depend on catching
    // it at the right frame.
    ASSERT_TRUE(RunUntil([&] { return game->IsFadingOut() || game->IsFadeOutDone(); }, 50));
    // While it fades out, New, Roll and Exit do nothing.
    Key(110);
    Key(VK_RETURN);
    Key(VK_ESCAPE);
    // A null pointer here means that the key opened no dialog during the fade-out.
    EXPECT_EQ(nullptr, game->pSceneResetConfirm);
    EXPECT_EQ(nullptr, game->pSceneQuitConfirm);
    EXPECT_EQ(0, game->rollCount);
    // From here on the game scene is gone, so the local pointer must not be used any more.
    ASSERT_TRUE(RunUntil([&] { return Game() == nullptr; }, 300)) << "back to the menu";
    EXPECT_EQ(-2, ReadDword("ZEDGamesStarted"));
    EXPECT_EQ(-2, ReadDword("GamesStartedAll"));
}

// Checks that New asks first, that a row allows three rolls and that Enter does nothing in the
// line half, then takes back the fifth row.
TEST_F(QuadrillePlay, NewGameDialogAndRollsOnlyInTheRowHalf)
{
    Begin("ABC");
    AGameQuadrille* game = Game();
    RollAndLand();
    // New asks first; No keeps the game.
    Key(110);
    // The question appears because a roll has been made and the game is running.
    ASSERT_NE(nullptr, game->pSceneResetConfirm);
    Key('N');
    Frame();
    EXPECT_EQ(nullptr, game->pSceneResetConfirm);
    EXPECT_EQ(1, game->rollCount);
    // Three rolls at most.
    RollAndLand();
    RollAndLand();
    EXPECT_EQ(3, game->rollCount);
    // A fourth attempt: the count stays at 3 and no die starts to fall.
    Key(VK_RETURN);
    EXPECT_EQ(3, game->rollCount);
    EXPECT_FALSE(game->IsCurrentRowFalling());

    const int rows[5] = {CellSixes, CellFives, CellFours, CellThrees, CellTwos};
    // The first row has used up its rolls and lies ready, so it is scored by the click alone;
    // ScoreRow would try to roll it again.
    ClickCell(rows[0]);
    for (int i = 1; i < 5; ++i)
        ScoreRow(rows[i]);
    ASSERT_EQ(5, game->phase);
    // Enter in the line half sends no row up.
    const int count = game->rollCount;
    // The count alone would not show a row sent up by mistake, so after one frame every die is
    // also checked for movement.
    Key(VK_RETURN);
    Frame();
    EXPECT_EQ(count, game->rollCount);
    for (auto& row : game->pDice)
        for (ADice* die : row)
            EXPECT_FALSE(die->bMoving);

    // Undoing the fifth row after a line was chosen forgets the line: the
    // row scores again, and the line half starts with no line chosen.
    Key('3');
    EXPECT_EQ(2, game->selectedLine);
    // No line has been scored yet, so the undo reaches back to the fifth row, and with it the roll
    // button returns.
    Key('U');
    EXPECT_EQ(4, game->phase);
    EXPECT_EQ(-1, game->selectedLine);
    EXPECT_FALSE(game->pRoll->IsHidden());
    // The undone row still has its dice and goes straight back into the same cell.
    ClickCell(CellTwos);
    EXPECT_EQ(5, game->phase);
    EXPECT_EQ(-1, game->selectedLine);
    ClickCell(CellChance);
    EXPECT_FALSE(Cell(CellChance)->IsFilled()) << "no line is chosen";

    // Yes starts over.
    Key(110);
    ASSERT_NE(nullptr, game->pSceneResetConfirm);
    Key('Y');
    Frame();
    EXPECT_EQ(0, game->phase);
    EXPECT_FALSE(Cell(CellSixes)->IsFilled());
}

// The rim of the line half is drawn from the die's own colour's overlay set,
// whatever changed the colour: the rolls of the row half and the swaps.
TEST_F(QuadrillePlay, EachDieWearsTheOverlayOfItsOwnColour)
{
    Begin("ABC");
    AGameQuadrille* game = Game();
    auto expectOwnOverlays = [&](const char* when) {
        for (int r = 0; r < AGameQuadrille::Rows; ++r)
            for (int c = 0; c < AGameQuadrille::Cols; ++c)
            {
                ADice* die = game->pDice[r][c];
                ASSERT_NE(nullptr, die->pOverlay);
                EXPECT_EQ(ADice::assets.Frames(ADice::RowOverlays, die->GetColour()), die->pOverlay->frames)
                    << when << ": die " << r << "," << c << " of colour " << die->GetColour();
            }
    };
    const int rows[5] = {CellSixes, CellFives, CellFours, CellThrees, CellTwos};
    for (int row = 0; row < 5; ++row)
    {
        // A second roll throws the row again in new colours.
        RollAndLand();
        RollAndLand();
        expectOwnOverlays("rolled");
        const int phase = game->phase;
        ClickCell(rows[row]);
        ASSERT_EQ(phase + 1, game->phase);
        for (ADice* die : game->pDice[phase])
            ASSERT_TRUE(RunUntil([&] { return !die->bMoving; }));
    }
    ASSERT_TRUE(game->IsLineHalf());
    ASSERT_FALSE(game->pDice[2][0]->pOverlay->IsHidden()) << "the line half shows the overlays";
    expectOwnOverlays("line half");

    ADice* a = game->pDice[2][0];
    ADice* b = game->pDice[2][1];
    // Two dice of one colour would show no swap of colours.
    for (int k = 0; k < 20 && a->GetColour() == b->GetColour(); ++k)
        a->SetColourFace((a->GetColour() + 1) % ADice::Colours, a->GetDieFace());
    const int colourA = a->GetColour(), colourB = b->GetColour();
    Drag(DieX(2, 0), DieY(2, 0), DieX(2, 1), DieY(2, 1));
    ASSERT_EQ(colourB, a->GetColour()) << "the drag swapped the dice";
    ASSERT_EQ(colourA, b->GetColour());
    expectOwnOverlays("swapped");
    for (int i = 0; i < 60; ++i)
        Frame();
    expectOwnOverlays("after the overlays played");
}

// Tries drops that must not swap anything and compares the faces of both dice after each.
TEST_F(QuadrillePlay, DropsOnFixedDiceOrOtherRowsSwapNothing)
{
    Begin("ABC");
    AGameQuadrille* game = Game();
    const int rows[5] = {CellSixes, CellFives, CellFours, CellThrees, CellTwos};
    PlayRows(rows);
    Key('1'); // the falling diagonal
    // Scoring the diagonal fixes the dice whose row and column are equal. They have to stay as
    // they are, since the score already taken depends on them.
    ScoreSelectedLine(CellChance);
    // The diagonal's dice are fixed now.
    ADice* fixed = game->pDice[2][2];
    EXPECT_FALSE(fixed->bMovable);
    ADice* movable = game->pDice[2][0];
    ASSERT_TRUE(movable->bMovable);
    const int f0 = movable->GetDieFace(), f2 = fixed->GetDieFace();
    // Both dice lie in row 2, so only the fixed target can be what stops this swap.
    Drag(DieX(2, 0), DieY(2, 0), DieX(2, 2), DieY(2, 2));
    EXPECT_EQ(f0, movable->GetDieFace());
    EXPECT_EQ(f2, fixed->GetDieFace());
    // Onto another row.
    const int f3 = game->pDice[3][0]->GetDieFace();
    // The column is the same and only the row differs: dice change places within their own row and
    // not between rows.
    Drag(DieX(2, 0), DieY(2, 0), DieX(3, 0), DieY(3, 0));
    EXPECT_EQ(f0, movable->GetDieFace());
    EXPECT_EQ(f3, game->pDice[3][0]->GetDieFace());
    // Dragging beyond the board ends the drag at once.
    Drag(DieX(2, 0), DieY(2, 0), ClientX(650), DieY(2, 0));
    EXPECT_FALSE(pDiceDrag->IsDragging());
    EXPECT_EQ(f0, movable->GetDieFace());
    // A click on a movable die chooses its column.
    Click(DieX(2, 4), DieY(2, 4));
    // The die is in column 4, whose line is 5. It can still be moved, because only the diagonal
    // has been scored.
    EXPECT_EQ(5, game->selectedLine);
    // Right clicks are off by default.
    RightClick(DieX(2, 4), DieY(2, 4));
    EXPECT_EQ(nullptr, game->selectedDie);
}

class QuadrilleReset : public QuadrillePlay
{
protected:
    // Opens the statistics over the game, resets the player and goes back.
    void ResetFromStatistics()
    {
        // Each key is sent only after the scene it is meant for is on top or has faded in, and
        // each wait has a limit. A failed wait leaves this helper but not the test that called it.
        AGameQuadrille* game = Game();
        ASSERT_TRUE(RunUntil([&] { return game->IsFadeInDone() != 0; }));
        Key('0'); // Stats
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() && CScene::GetTop()->kind == SceneKindStatistics; }))
            << "the statistics did not open";
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->IsFadeInDone() != 0; }));
        Key(98); // reset
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->kind == SceneKindDialog; }, 20));
        Key('Y');
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->kind == SceneKindStatistics; }, 20));
        Key(VK_ESCAPE);
        // Being on top is not enough: the game may still be suspended, and the tests go on to send
        // it keys.
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() == game && !game->suspended; })) << "back to the game";
    }
};

// Resets the statistics twice, once with a game running and once with a new game that has not been
// rolled.
TEST_F(QuadrilleReset, AResetKeepsOnlyTheRunningGameCounted)
{
    Begin("ABC");
    AGameQuadrille* game = Game();
    RollAndLand();
    ASSERT_EQ(1, ReadDword("ABCGamesStarted"));
    ASSERT_EQ(1, game->IsGameRunning());
    ResetFromStatistics();
    // The reset clears the player's starts but the running game is kept, so the count reads 1 and
    // not 0.
    EXPECT_EQ(1, ReadDword("ABCGamesStarted"));
    EXPECT_EQ(1, ReadDword("GamesStartedAll"));
    EXPECT_EQ(1, game->rollCount) << "the game goes on";

    // A new game is not running before its first roll: a reset then counts
    // nothing, and the roll counts it once.
    Key(110);
    // Answers the question that New asks because the game is running. The replacement has no roll
    // yet and so adds nothing to the counts.
    Key('Y');
    Frame();
    ASSERT_EQ(0, game->IsGameRunning());
    ResetFromStatistics();
    EXPECT_EQ(0, ReadDword("ABCGamesStarted"));
    EXPECT_EQ(0, ReadDword("GamesStartedAll"));
    // The first roll after the reset counts the waiting game, taking both values from 0 to 1.
    RollAndLand();
    EXPECT_EQ(1, ReadDword("ABCGamesStarted"));
    EXPECT_EQ(1, ReadDword("GamesStartedAll"));
}
} // namespace

// Goes through the statistics and back before minimising, because it is the state left behind by
// that visit which could keep the game paused.
TEST_F(QuadrilleReset, AfterTheStatisticsAMinimisedWindowResumesTheGame)
{
    Begin("ABC");
    AGameQuadrille* game = Game();
    RollAndLand();
    ResetFromStatistics();
    // Must be back at 0 once the game is on top again.
    EXPECT_EQ(0, game->statsOpen);
    HWND window = Screen()->GetHandle();
    ShowWindow(window, SW_MINIMIZE);
    Frame();
    EXPECT_NE(0, game->suspended) << "a minimised window pauses the game";
    ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
    // Restoring the window is not expected to resume the game within the same frame, so a limited
    // wait follows.
    ASSERT_TRUE(RunUntil([&] { return !game->suspended; }, 40)) << "the game stayed paused after the statistics";
}
