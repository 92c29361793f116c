// Nonesuch played in-process on the real screen and device: a whole game by
// commands and mouse, the statistics it writes, and the faults the row
// cycle, the swaps, the dialogs and the fades must not run into.
#include "NonesuchFixture.h"

#include "Nonesuch/ADiceDragNonesuch.h"
#include "Nonesuch/AScoreCellNonesuch.h"
#include "Nonesuch/NonesuchRules.h"
#include "BSound.h"
#include "CActorButton.h"
#include "CActorSprite.h"
#include "CDialogModal.h"
#include "CEditBox.h"
#include "COptions.h"
#include "CSceneDialog.h"
#include "CScene.h"

#include <cstring>

using namespace nonesuchtest;

namespace
{
typedef NonesuchRules R;

// Shared helpers for the tests below. Expected values are recomputed from the dice lying on the
// screen through R::LineScore, so no test depends on which faces come up. The dice are addressed
// as pDice[row][column], both from 0 to 4, and row 0 is the first row played.
class NonesuchPlay : public NonesuchGame
{
protected:
    // Index 0 to 4 is the cell of that row, 5 to 9 the cell of column index - 5.
    AScoreCellNonesuch* Cell(int index) { return Game()->GetStatus()->GetCell(index); }
    // The tests expect -2 for a statistic that has not been written yet, which keeps it apart from
    // a stored 0, such as a count after a reset.
    long Stat(const char* name) { return ReadDword(name); }

    // The line score of the dice now lying in row r, or down column c over
    // the first `rows` rows.
    int RowScore(int r)
    {
        int faces[5], colours[5];
        for (int c = 0; c < 5; ++c)
        {
            faces[c] = Game()->pDice[r][c]->GetDieFace();
            colours[c] = Game()->pDice[r][c]->GetColour();
        }
        return R::LineScore(faces, colours, 5);
    }
    // Needs rows between 1 and 5. Only the first `rows` entries of the arrays are filled, and the
    // same count goes to LineScore, so the unset rest is not part of the line.
    int ColumnScore(int c, int rows)
    {
        int faces[5], colours[5];
        for (int r = 0; r < rows; ++r)
        {
            faces[r] = Game()->pDice[r][c]->GetDieFace();
            colours[r] = Game()->pDice[r][c]->GetColour();
        }
        return R::LineScore(faces, colours, rows);
    }
    // The assertion is fatal only to this helper: after a timeout it returns and the calling test
    // goes on, so later value checks may fail as well.
    void WaitForCells()
    {
        ASSERT_TRUE(RunUntil([&] { return Game()->GetStatus()->AreAllCellsDone() != 0; })) << "cells still count";
    }
    // Every cell against the dice of the rows placed so far.
    void ExpectCellsMatchTheDice(int rowsPlaced)
    {
        // A cell counts up to its value, so one read too early would show a number on the way
        // there.
        WaitForCells();
        // Rows not yet placed must still read 0.
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(r < rowsPlaced ? RowScore(r) : 0, Cell(r)->GetValue()) << "row cell " << r;
        // Each new row changes all five columns: after two rows, column c is scored over two dice,
        // and its cell has index 5 + c.
        for (int c = 0; c < 5; ++c)
            EXPECT_EQ(rowsPlaced ? ColumnScore(c, rowsPlaced) : 0, Cell(5 + c)->GetValue()) << "column cell " << c;
    }
    // The shortest way through a row: one throw, no holds, then the score. It adds one to
    // currentRow.
    void PlayRow()
    {
        ThrowAndLand();
        ClickScore();
    }
};

TEST_F(NonesuchPlay, AWholeGameByCommandsAndMouseWritesEachStatisticOnce)
{
    Begin("ABC");
    AGameNonesuch* game = Game();
    ASSERT_EQ(game, AGameNonesuch::Current());
    EXPECT_EQ(CActorButton::StateDisabled, game->pNewButton->GetState());
    EXPECT_EQ(CActorButton::StateDisabled, game->pScoreButton->GetState()) << "nothing thrown yet";

    // First throw; hold the first die and throw again: it keeps face and colour.
    ThrowAndLand();
    EXPECT_EQ("ABC", ReadString("Initials"));
    EXPECT_EQ(1, Stat("ABCGamesStarted"));
    EXPECT_EQ(1, Stat("GamesStartedAll"));
    // Positions are compared as raw fixed-point values, so a die must rest exactly on 173 and not
    // a fraction beside it.
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(CFix(173).raw, game->pDice[0][c]->GetY().raw);
    // Taken before the second throw, because afterwards there is nothing left to compare the held
    // die with.
    const int held = Shows(0, 0);
    ClickDie(0, 0);
    ASSERT_TRUE(game->pDice[0][0]->IsHeld());
    ThrowAndLand();
    EXPECT_EQ(2, game->rollCount);
    EXPECT_EQ(held, Shows(0, 0));
    EXPECT_TRUE(game->pDice[0][0]->IsHeld());

    // A drag swaps two dice of the row, holds included.
    const int a = Shows(0, 1), b = Shows(0, 3);
    DragDie(0, 1, 3);
    EXPECT_EQ(b, Shows(0, 1));
    EXPECT_EQ(a, Shows(0, 3));
    EXPECT_FALSE(pDiceDragNonesuch->IsDragging());
    EXPECT_TRUE(pDiceDragNonesuch->IsHidden());

    // Click-to-move: select with a right click, swap with another.
    GetAppOptions()->DiceMoveMode = 1;
    const int c2 = Shows(0, 2), c4 = Shows(0, 4);
    RightClickDie(0, 2);
    EXPECT_EQ(game->pDice[0][2], game->selectedDie);
    EXPECT_TRUE(game->pDice[0][2]->IsHeld()) << "the selection shows as the hold marker";
    RightClickDie(0, 4);
    // The second right click ends the selection. The hold marker goes along with the swap: place 4
    // has it now, place 2 has lost it.
    EXPECT_EQ(nullptr, game->selectedDie);
    EXPECT_EQ(c4, Shows(0, 2));
    EXPECT_EQ(c2, Shows(0, 4));
    EXPECT_TRUE(game->pDice[0][4]->IsHeld()) << "the clicked place holds what was selected";
    EXPECT_FALSE(game->pDice[0][2]->IsHeld());

    // Score, take it back, score again.
    ClickScore();
    EXPECT_EQ(1, game->currentRow);
    // The same dice were at 173 before scoring. Y grows downwards, so 423 is 250 lower on the
    // screen.
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(CFix(423).raw, game->pDice[0][c]->GetY().raw) << "row 0 lies at the bottom of the grid";
    ExpectCellsMatchTheDice(1);
    EXPECT_FALSE(game->pasGridLeft->IsHidden());
    // One score is taken back: the row index goes from 1 to 0, while rollCount returns to 2 and
    // not to 0, so undo gives no extra throws.
    ClickUndo();
    EXPECT_EQ(0, game->currentRow);
    EXPECT_EQ(2, game->rollCount) << "the row's throws come back";
    WaitForRest();
    for (int c = 0; c < 5; ++c)
    {
        EXPECT_EQ(CFix(173).raw, game->pDice[0][c]->GetY().raw) << "the row rose back";
        // Only one row was placed, so without it no column has a die left and all five column
        // cells hide along with row cell 0.
        EXPECT_TRUE(Cell(5 + c)->IsHidden());
    }
    EXPECT_TRUE(Cell(0)->IsHidden());
    EXPECT_EQ(0, game->GetStatus()->GetScore());
    ClickUndo();
    EXPECT_EQ(0, game->currentRow) << "one undo only";
    // The Score button is not up again at once after an undo, so the click has to wait for it.
    ASSERT_TRUE(RunUntil([&] { return game->pScoreButton->GetState() == CActorButton::StateUp; }, 20));
    ClickScore();
    ExpectCellsMatchTheDice(1);

    for (int r = 1; r < 5; ++r)
    {
        PlayRow();
        ASSERT_EQ(r + 1, game->currentRow);
        // The fifth row leads straight into the end of the game, so its cells are checked after
        // gameOver is set.
        if (r < 4)
            ExpectCellsMatchTheDice(r + 1);
    }
    ASSERT_TRUE(RunUntil([&] { return game->gameOver != 0; })) << "the game did not end";
    ExpectCellsMatchTheDice(5);
    const int score = game->GetStatus()->GetScore();
    // The score on display must have caught up with the total of the sheet by the time the game is
    // over.
    EXPECT_EQ(game->GetStatus()->GetSheetTotal(), score);
    EXPECT_GT(score, 0);
    EXPECT_FALSE(game->pasMsgTop->IsHidden());
    EXPECT_TRUE(game->pRollButton->IsHidden());
    EXPECT_TRUE(game->pScoreButton->IsHidden());
    EXPECT_TRUE(game->pUndoButton->IsHidden());

    // The undo and the second scoring of row 0 must not count the game twice.
    EXPECT_EQ(1, Stat("ABCGamesStarted"));
    EXPECT_EQ(1, Stat("GamesStartedAll"));
    EXPECT_EQ(1, Stat("ABCGamesFinished"));
    EXPECT_EQ(1, Stat("GamesFinishedAll"));
    // Winning is never recorded here, so both entries stay unwritten instead of becoming 0.
    EXPECT_EQ(-2, Stat("GamesWonAll"));
    EXPECT_EQ(-2, Stat("ABCGamesWon"));
    // With one finished game, place 1 of each list holds its score and place 2 is still unwritten,
    // for all players and for ABC alike.
    for (const char* list : {"TS1All", "LS1All", "ABCTS1", "ABCLS1"})
        EXPECT_EQ(score, Stat(list)) << list;
    for (const char* initials : {"TSI1All", "LSI1All", "ABCTSI1", "ABCLSI1"})
        EXPECT_EQ("ABC", ReadString(initials)) << initials;
    EXPECT_EQ(-2, Stat("TS2All"));
    EXPECT_EQ(-2, Stat("LS2All"));
    // One game makes the average the score itself, and the division by 1 leaves a remainder of 0.
    EXPECT_EQ(score, Stat("AverageScoreAll"));
    EXPECT_EQ(0, Stat("RemainderAll"));
    EXPECT_EQ(score, Stat("ABCAverageScore"));
    EXPECT_EQ(0, Stat("ABCRemainder"));
    EXPECT_EQ(score, Stat("BestScore"));

    // New after the end starts the next game at once.
    Key(AGameNonesuch::KeyNew);
    // During a thrown game the same key asks first; a finished game has nothing to lose, so no
    // dialog is made.
    EXPECT_EQ(nullptr, game->pSceneResetConfirm);
    EXPECT_FALSE(game->gameOver);
    EXPECT_EQ(0, game->currentRow);
    EXPECT_EQ(0, game->GetStatus()->GetScore());
    // A fresh game does not count as running until its first throw, which is also when the started
    // counters go up.
    EXPECT_EQ(0, game->IsGameRunning());
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(Cell(i)->IsHidden()) << i;
    EXPECT_EQ(1, Stat("GamesStartedAll")) << "counted at its first throw";
    ThrowAndLand();
    EXPECT_EQ(2, Stat("GamesStartedAll"));
    EXPECT_EQ(1, Stat("GamesFinishedAll"));
}

TEST_F(NonesuchPlay, AfterTheFifthScoreNothingIsThrownOrScoredAgain)
{
    Begin("ABC");
    AGameNonesuch* game = Game();
    for (int r = 0; r < 4; ++r)
        PlayRow();
    // The fifth row is played step by step, so that the keys below arrive while it is still
    // dropping.
    ThrowAndLand();
    ClickButton(game->pScoreButton);
    // One past the last row index, 4: the sheet is full although gameOver is not set yet. Throwing
    // and scoring must be refused in this gap too.
    ASSERT_EQ(5, game->currentRow);
    EXPECT_EQ(CActorButton::StateDisabled, game->pRollButton->GetState());
    EXPECT_EQ(CActorButton::StateDisabled, game->pScoreButton->GetState());
    // Enter and Score hammered while the last row drops and counts.
    for (int i = 0; i < 4; ++i)
    {
        Key(VK_RETURN);
        Key(AGameNonesuch::KeyScore);
    }
    EXPECT_EQ(5, game->currentRow);
    // Y grows downwards, so a negative vy would mean that a key press had thrown the last row up
    // again.
    for (int c = 0; c < 5; ++c)
        EXPECT_LE(0, game->pDice[4][c]->vy.raw) << "no die of the last row flies up";
    EXPECT_EQ(CActorButton::StateDisabled, game->pRollButton->GetState());

    // Undo of the fifth row brings the row back with Roll and Score.
    ClickUndo();
    EXPECT_EQ(4, game->currentRow);
    WaitForRest();
    EXPECT_EQ(CActorButton::StateUp, game->pRollButton->GetState());
    EXPECT_EQ(CActorButton::StateUp, game->pScoreButton->GetState());
    // Row 0 rose back to 173 after its undo, but row 4 has its resting place at 231 both before
    // and after scoring.
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(CFix(231).raw, game->pDice[4][c]->GetY().raw) << "the fifth row stays in the grid";

    // Scored again at once: the end waits for every cell, columns included.
    ClickButton(game->pScoreButton);
    ASSERT_TRUE(RunUntil([&] { return game->gameOver != 0; }));
    EXPECT_TRUE(game->GetStatus()->AreAllCellsDone());
    const int score = game->GetStatus()->GetSheetTotal();
    EXPECT_EQ(score, game->GetStatus()->GetScore());
    EXPECT_EQ(score, Stat("LS1All"));
    EXPECT_EQ(score, Stat("BestScore"));
    // Once the game is over even Undo must do nothing. Otherwise the end could be reached again,
    // giving a second finished game and an entry in LS2All.
    for (int i = 0; i < 4; ++i)
    {
        Key(VK_RETURN);
        Key(AGameNonesuch::KeyScore);
        Key(AGameNonesuch::KeyUndo);
    }
    EXPECT_EQ(1, Stat("GamesFinishedAll"));
    EXPECT_EQ(1, Stat("ABCGamesFinished"));
    EXPECT_EQ(-2, Stat("LS2All"));
    EXPECT_EQ(1, Stat("GamesStartedAll"));
}

TEST_F(NonesuchPlay, RollIsDisabledWithEveryDieHeldAndAfterTheThirdThrow)
{
    Begin("ABC");
    AGameNonesuch* game = Game();
    ThrowAndLand();
    // With all five dice held a throw would move nothing, so Roll goes down while Score stays
    // available.
    for (int c = 0; c < 5; ++c)
        ClickDie(0, c);
    // The button states follow the holds in the next frame, not in the click itself.
    Frame();
    EXPECT_EQ(CActorButton::StateDisabled, game->pRollButton->GetState());
    EXPECT_EQ(CActorButton::StateUp, game->pScoreButton->GetState());
    ClickDie(0, 2);
    Frame();
    EXPECT_EQ(CActorButton::StateUp, game->pRollButton->GetState());
    // Together with the first one these make three throws, the limit for a row.
    ThrowAndLand();
    ThrowAndLand();
    EXPECT_EQ(3, game->rollCount);
    EXPECT_EQ(CActorButton::StateDisabled, game->pRollButton->GetState());
    for (int c = 0; c < 5; ++c)
    {
        EXPECT_FALSE(game->pDice[0][c]->IsHeld()) << "the third throw clears the holds";
        // The lock keeps a die from being held again, since no throw is left for which a hold
        // could matter.
        EXPECT_TRUE(game->pDice[0][c]->bLocked);
    }
    ClickDie(0, 1);
    EXPECT_FALSE(game->pDice[0][1]->IsHeld()) << "locked";
    // Enter throws like the Roll button, so it has to respect the same limit: rollCount stays at
    // 3.
    Key(VK_RETURN);
    EXPECT_EQ(3, game->rollCount);
    // The third throw is still scored.
    EXPECT_EQ(CActorButton::StateUp, game->pScoreButton->GetState());
    ClickScore();
    EXPECT_EQ(1, game->currentRow);
}

TEST_F(NonesuchPlay, ScoringDropsTheSelectionAndTheClickSwapTakesTheSelectedPlace)
{
    Begin("ABC");
    AGameNonesuch* game = Game();
    GetAppOptions()->DiceMoveMode = 1;
    ThrowAndLand();
    // A selection left in the scored row is dropped.
    RightClickDie(0, 1);
    ASSERT_EQ(game->pDice[0][1], game->selectedDie);
    ClickScore();
    // The selected die now lies in a placed row. If it stayed selected, the next right click would
    // try to swap with it.
    EXPECT_EQ(nullptr, game->selectedDie);
    ThrowAndLand();
    RightClickDie(1, 0);
    EXPECT_EQ(game->pDice[1][0], game->selectedDie) << "a right click selects again";

    // A left click elsewhere in between does not move the swap.
    const int selected = Shows(1, 0), clicked = Shows(1, 3), target = Shows(1, 4);
    ClickDie(1, 3);
    RightClickDie(1, 4);
    EXPECT_EQ(target, Shows(1, 0));
    EXPECT_EQ(selected, Shows(1, 4));
    EXPECT_EQ(clicked, Shows(1, 3));
    EXPECT_EQ(nullptr, game->selectedDie);

    // Undo drops a selection too.
    ClickScore();
    RightClickDie(2, 2);
    ClickUndo();
    EXPECT_EQ(nullptr, game->selectedDie);
}

TEST_F(NonesuchPlay, NoSwapTakesADieThatMovesAndOnlyAStartedDragDrops)
{
    Begin("ABC");
    AGameNonesuch* game = Game();
    ThrowAndLand();
    ClickDie(0, 1);
    ASSERT_TRUE(game->pDice[0][1]->IsHeld());
    // This leaves a completed drag behind, which the click on the held die further down must not
    // drop a second time.
    DragDie(0, 0, 2);

    // Thrown again: while the unheld dice rise, the held die neither starts
    // a drag nor drops the last drag once more.
    Key(VK_RETURN);
    // Guards the test itself: the checks below mean something only while dice are in the air.
    ASSERT_TRUE(game->IsAnyRowMoving());
    const int rising0 = Shows(0, 0), rising2 = Shows(0, 2), held = Shows(0, 1);
    ClickDie(0, 1);
    EXPECT_EQ(rising0, Shows(0, 0));
    EXPECT_EQ(rising2, Shows(0, 2));
    EXPECT_FALSE(game->pDice[0][1]->IsHeld()) << "the click still toggles the hold";
    // Holds the die again, then tries to drag it onto rising die 0. The source is at rest but the
    // target moves, so the swap must be refused.
    ClickDie(0, 1);
    DragDie(0, 1, 0);
    EXPECT_EQ(held, Shows(0, 1));
    EXPECT_EQ(rising0, Shows(0, 0));
    EXPECT_FALSE(pDiceDragNonesuch->IsDragging());
    // -1 means that no die is located, so nothing of the refused drag is left over.
    EXPECT_EQ(-1, game->locatedRow);

    // Right clicks in mode 1 swap no rising die either.
    GetAppOptions()->DiceMoveMode = 1;
    WaitForRest();
    ASSERT_TRUE(game->pDice[0][1]->IsHeld());
    // The third throw of the row, with die 1 held and die 0 rising again.
    Key(VK_RETURN);
    ASSERT_TRUE(game->IsAnyRowMoving());
    const int heldNow = Shows(0, 1), risingNow = Shows(0, 0);
    RightClickDie(0, 1);
    ASSERT_EQ(game->pDice[0][1], game->selectedDie);
    RightClickDie(0, 0);
    EXPECT_EQ(heldNow, Shows(0, 1));
    EXPECT_EQ(risingNow, Shows(0, 0));
    // A refused swap keeps the selection, so the player can pick another target without starting
    // over.
    EXPECT_EQ(game->pDice[0][1], game->selectedDie) << "still selected";
}

TEST_F(NonesuchPlay, DragsThatSwapNothing)
{
    Begin("ABC");
    AGameNonesuch* game = Game();
    ThrowAndLand();
    ClickScore();
    ThrowAndLand();
    // The current row is 1, so `own` is a die that may move and `placed` one in row 0 that must
    // stay where it is.
    const int own = Shows(1, 2), placed = Shows(0, 2);
    // Back onto its own place, onto a placed die, out of the area.
    DragDie(1, 2, 2);
    EXPECT_EQ(own, Shows(1, 2));
    Drag(DieX(1, 2), DieY(1, 2), DieX(0, 2), DieY(0, 2));
    EXPECT_EQ(own, Shows(1, 2));
    EXPECT_EQ(placed, Shows(0, 2));
    Drag(DieX(1, 2), DieY(1, 2), ClientX(700), DieY(1, 2));
    EXPECT_FALSE(pDiceDragNonesuch->IsDragging());
    EXPECT_EQ(own, Shows(1, 2));
    // A placed die does not drag.
    Drag(DieX(0, 1), DieY(0, 1), DieX(0, 3), DieY(0, 3));
    EXPECT_EQ(placed, Shows(0, 2));
    EXPECT_FALSE(game->pDice[0][1]->IsHeld());
    // With DiceMoveMode 0 right clicks do nothing.
    RightClickDie(1, 0);
    EXPECT_EQ(nullptr, game->selectedDie);
}

TEST_F(NonesuchPlay, TheMouseNoButtonAnswersNoAndTheMusicPlaysAgain)
{
    Begin("ABC");
    AGameNonesuch* game = Game();
    ThrowAndLand();
    ASSERT_EQ(0, Screen()->musicStopped);
    // New and Escape open different dialogs, but both must stop the music and start it again when
    // the answer is no.
    for (const int key : {static_cast<int>(AGameNonesuch::KeyNew), static_cast<int>(VK_ESCAPE)})
    {
        Key(key);
        CSceneDialog* dialog =
            key == VK_ESCAPE ? game->pSceneQuitConfirm : game->pSceneResetConfirm;
        ASSERT_NE(nullptr, dialog) << key;
        EXPECT_EQ(1, Screen()->musicStopped);
        // The button is clicked only after the dialog has faded in completely.
        ASSERT_TRUE(RunUntil([&] { return dialog->IsFadeInDone() != 0; }, 50));
        // Index 1 of the button row is No.
        ClickButton(dialog->GetButtonRow()->buttons[1]);
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() == game; }, 50)) << key;
        Frame();
        EXPECT_EQ(0, Screen()->musicStopped) << key;
        // Still the one throw from before the dialog: neither a reset nor another throw has
        // happened.
        EXPECT_EQ(1, game->rollCount) << "the game goes on";
        EXPECT_FALSE(game->IsLeaving());
    }
}

TEST_F(NonesuchPlay, NoCommandActsDuringAFadeOut)
{
    Begin("ZED");
    AGameNonesuch* game = Game();
    // A quit asked for while the options fade in front of the game.
    Key(AGameNonesuch::KeyOptions);
    // The game already counts as leaving while it fades towards the options, and that state is
    // what must block the two keys that follow.
    ASSERT_TRUE(game->IsLeaving());
    Key(VK_ESCAPE);
    Key(AGameNonesuch::KeyNew);
    EXPECT_EQ(nullptr, game->pSceneQuitConfirm);
    EXPECT_EQ(nullptr, game->pSceneResetConfirm);
    // GetTop is tested for null first because there may be no top scene while one gives way to the
    // other.
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() && CScene::GetTop()->kind == SceneKindOptions; }))
        << "the options open";
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->IsFadeInDone() != 0; }));
    Key(VK_ESCAPE);
    // Being on top is not enough: the game takes commands again only when it is no longer
    // suspended.
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() == game && !game->suspended; })) << "back to the game";

    // The quit, answered yes: while it fades, nothing acts.
    Key(VK_ESCAPE);
    ASSERT_NE(nullptr, game->pSceneQuitConfirm);
    Key('Y');
    ASSERT_TRUE(RunUntil([&] { return game->IsLeaving() != 0; }, 50));
    Key(VK_RETURN);
    Key(AGameNonesuch::KeyNew);
    Key(VK_ESCAPE);
    Key(AGameNonesuch::KeyStats);
    EXPECT_EQ(nullptr, game->pSceneResetConfirm);
    EXPECT_EQ(nullptr, game->pSceneQuitConfirm);
    // Enter was pressed during the fade, and it must not have thrown.
    EXPECT_EQ(0, game->rollCount);
    // The game scene is gone once Game() returns null, so the local pointer must not be used after
    // this line.
    ASSERT_TRUE(RunUntil([&] { return Game() == nullptr; }, 300)) << "back to the menu";
    // A game left before its first throw is not counted, so the entries were not even created.
    EXPECT_EQ(-2, ReadDword("ZEDGamesStarted"));
    EXPECT_EQ(-2, ReadDword("GamesStartedAll"));
}

TEST_F(NonesuchPlay, BadStoredValuesPlayWithDefaults)
{
    // The bad values cover a wrong type in both directions, numbers out of range and texts that
    // are too long. They are written before the program starts, so that it meets them when it
    // reads its settings.
    WriteString("DiceMoveMode", "1");
    WriteDword("ShowHints", 9);
    WriteDword("SFX", static_cast<DWORD>(-5));
    WriteDword("Music", 500);
    WriteString("Initials", "ABCDEFGHIJKLMNOPQRST");
    WriteString("GamesStartedAll", "many");
    WriteString("TS1All", "high");
    WriteDword("TSI1All", 7);
    WriteString("LSI1All", "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ");
    WriteDword("LS1All", 9);
    StartProgram();
    WaitForIntro();
    AGameNonesuch* game = Game();
    EXPECT_EQ(0, GetAppOptions()->DiceMoveMode) << "text reads as the default";
    // The stored text has 20 characters; at most 7 of them may reach the initials.
    EXPECT_GE(7u, std::strlen(game->pInitials->GetText()));
    ThrowAndLand();
    RightClickDie(0, 0);
    EXPECT_EQ(nullptr, game->selectedDie) << "right clicks are off";
    ClickScore();
    for (int r = 1; r < 5; ++r)
        PlayRow();
    ASSERT_TRUE(RunUntil([&] { return game->gameOver != 0; }));
    const int score = game->GetStatus()->GetScore();
    // The text "many" counts as no games, so the first throw makes it 1.
    EXPECT_EQ(1, Stat("GamesStartedAll"));
    EXPECT_EQ(1, Stat("GamesFinishedAll"));
    // "high" is no score either, so this game takes first place whatever it scored.
    EXPECT_EQ(score, Stat("TS1All"));
    // The stored 9 was a valid entry, but it has to give up place 1 to the newer game.
    EXPECT_EQ(score, Stat("LS1All")) << "the last game goes first";
    EXPECT_EQ(std::string(game->pInitials->GetText()), ReadString("LSI1All"));
    EXPECT_GE(7u, ReadString("LSI1All").size());
}

// Adds the way through the statistics scene and its reset dialog, which takes four scene changes,
// each waited for before the next key.
class NonesuchReset : public NonesuchPlay
{
protected:
    // Opens the statistics over the game, resets the player and goes back.
    void ResetFromStatistics()
    {
        AGameNonesuch* game = Game();
        // Nothing opens while the game still fades in.
        ASSERT_TRUE(RunUntil([&] { return game->IsFadeInDone() != 0; }));
        Key(AGameNonesuch::KeyStats);
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() && CScene::GetTop()->kind == SceneKindStatistics; }))
            << "the statistics did not open";
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->IsFadeInDone() != 0; }));
        // R only asks; the reset happens after the Y in the dialog that opens over the statistics.
        Key('R');
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->kind == SceneKindDialog; }, 20));
        Key('Y');
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->kind == SceneKindStatistics; }, 20));
        Key(VK_RETURN);
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() == game && !game->suspended; })) << "back to the game";
    }
};

TEST_F(NonesuchReset, AResetKeepsOnlyAGameThatHasBeenThrown)
{
    Begin("ABC");
    AGameNonesuch* game = Game();
    ThrowAndLand();
    ResetFromStatistics();
    EXPECT_EQ(1, ReadDword("ABCGamesStarted")) << "the running game stays counted";
    EXPECT_EQ(1, game->rollCount);

    // Replaces the running game with one that has not been thrown, the opposite case for the
    // second reset.
    Key(AGameNonesuch::KeyNew);
    Key('Y');
    Frame();
    ASSERT_EQ(0, game->IsGameRunning());
    ResetFromStatistics();
    // The reset writes 0 here, not the -2 of a missing entry. An unthrown game is not kept in the
    // count, and its first throw below brings it to 1.
    EXPECT_EQ(0, ReadDword("ABCGamesStarted"));
    EXPECT_EQ(0, ReadDword("GamesStartedAll"));
    ThrowAndLand();
    EXPECT_EQ(1, ReadDword("ABCGamesStarted"));
    EXPECT_EQ(1, ReadDword("GamesStartedAll"));
}

TEST_F(NonesuchPlay, SoundEffectsAtZeroSilenceTheUndoSoundToo)
{
    // Stored before the game begins, so the sounds are set up with effects at zero.
    WriteDword("SFX", 0, "Nonesuch");
    Begin("ABC");
    ThrowAndLand();
    ClickScore();
    ClickUndo();
    BSound* click = AGameNonesuch::GetSound(AGameNonesuch::SoundClick);
    BSound* undo = AGameNonesuch::GetSound(AGameNonesuch::SoundUndo);
    ASSERT_NE(nullptr, click);
    ASSERT_NE(nullptr, undo);
    // Zero is the volume of a sound that is not turned down, so a silenced one has to differ from
    // it.
    ASSERT_NE(0, click->GetVolume()) << "the click is turned down";
    // The click serves as the reference: the undo sound must be turned down by the same amount,
    // whatever that is.
    EXPECT_EQ(click->GetVolume(), undo->GetVolume());
}
} // namespace
