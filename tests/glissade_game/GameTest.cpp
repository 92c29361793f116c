// Glissade played in-process on the real screen and device: the deal, the
// drags and triples by mouse, whole games won and lost, the statistics they
// write, and the faults the scene must not run into.
#include "GlissadeFixture.h"

#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "COptions.h"
#include "CScore.h"
#include "CSceneDialog.h"
#include "CScene.h"

using namespace glissadetest;
using namespace GlissadeRules;

namespace
{
class GlissadePlay : public GlissadeGame
{
protected:
    long Stat(const char* name) { return ReadDword(name); }
};

TEST_F(GlissadePlay, EntersFromTheMenuAndDealsOnTheFirstGo)
{
    StartProgram();
    AGameGlissade* game = Game();
    ASSERT_NE(nullptr, game);
    EXPECT_EQ(game, AGameGlissade::Current());
    EXPECT_TRUE(game->pGo->IsHidden());
    // Enter during the intro does nothing.
    Key(VK_RETURN);
    EXPECT_FALSE(game->bDealt);
    WaitForIntro();
    EXPECT_FALSE(game->pInitials->IsHidden());
    EXPECT_EQ(CActorButton::StateDisabled, game->pNew->GetState());
    EXPECT_EQ(200, Score());
    EXPECT_TRUE(Status()->pDiceTriplesLeft->GetLabel()->IsHidden());

    GoAndDeal();
    EXPECT_TRUE(game->pInitials->IsHidden());
    EXPECT_NE(CActorButton::StateDisabled, game->pNew->GetState());
    EXPECT_EQ(CActorButton::StateDisabled, game->pGo->GetState()) << "Go stays off once the dealt dice spun";
    EXPECT_EQ(16, Status()->GetTriplesLeft());
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
        {
            ADiceGlissade* die = game->BoardDie(r, c);
            ASSERT_EQ((r + c) % 2 == 1, die != nullptr) << r << "," << c;
            if (!die)
                continue;
            EXPECT_EQ(CFix(CellX(c)).raw, die->GetX().raw);
            EXPECT_EQ(CFix(CellY(r)).raw, die->GetY().raw);
            EXPECT_TRUE(die->IsResting());
            EXPECT_FALSE(die->IsHidden());
            EXPECT_EQ(die->State().face, die->GetDieFace());
        }
    EXPECT_FALSE(game->bTriplePending) << "no triple on the dealt board";
    EXPECT_EQ(1, Stat("GamesStartedAllA"));
}

TEST_F(GlissadePlay, AWonGameTakesTwentyFourTriplesAndWritesEachStatisticOnce)
{
    Begin("ABC");
    GoAndDeal();
    AGameGlissade* game = Game();
    int triples = 0;
    while (!game->gameOver && triples < 30)
    {
        const int before = TriplesTaken();
        ASSERT_TRUE(TakeTriple()) << "no triple could be lined up after " << before;
        ASSERT_EQ(before + 1, TriplesTaken());
        ++triples;
        if (TriplesTaken() == 16)
        {
            WaitUntilIdle();
            EXPECT_EQ(0, Status()->GetTriplesLeft());
        }
        if (TriplesTaken() == 17)
        {
            WaitUntilIdle();
            // The blocker takes the middle cell of the triple, its outer cells stay empty.
            int blockers = 0;
            for (int r = 0; r < Rows; ++r)
                for (int c = 0; c < Cols; ++c)
                    blockers += IsBlocker(game->GetBoard().cells.at[r][c]);
            EXPECT_EQ(1, blockers);
        }
    }
    ASSERT_TRUE(game->gameOver);
    EXPECT_EQ(24, TriplesTaken());
    EXPECT_TRUE(Status()->HasWon());
    const int score = Score();
    EXPECT_GE(score, 1000 + 24 * 100);
    EXPECT_FALSE(Status()->pasGameOver->IsHidden());
    EXPECT_FALSE(game->pasMsgTop->IsHidden());
    // The player's first finished game, with no stored best to beat: no
    // record message and no celebration.
    EXPECT_EQ(0, game->endMessageKind);
    EXPECT_EQ(0, game->pDice[0]->bColourCycle);

    EXPECT_EQ(1, Stat("ABCGamesStartedA"));
    EXPECT_EQ(1, Stat("GamesStartedAllA"));
    EXPECT_EQ(1, Stat("ABCGamesFinishedA"));
    EXPECT_EQ(1, Stat("GamesFinishedAllA"));
    EXPECT_EQ(1, Stat("ABCGamesWonA"));
    EXPECT_EQ(1, Stat("GamesWonAllA"));
    EXPECT_EQ(score, Stat("ABCTS1A"));
    EXPECT_EQ(score, Stat("TS1AllA"));
    EXPECT_EQ(score, Stat("LS1AllA"));
    EXPECT_EQ(score, Stat("BestScoreA"));
    EXPECT_EQ(-2, Stat("GamesStartedAllB"));
    EXPECT_EQ(-2, Stat("BestScore"));
    EXPECT_EQ(score, Status()->bestScore->GetValue());

    // Nothing more is counted once the game is over.
    for (int i = 0; i < 200; ++i)
        Frame();
    EXPECT_EQ(score, Score());
    EXPECT_EQ(1, Stat("GamesFinishedAllA"));
    EXPECT_EQ(-2, Stat("TS2AllA"));
}

// The die of row 0, column 1 shuttles between columns 1 and 2: on the dealt
// board no line of three can form through either cell.
const Shift kRight = {0, 1, 0, 1};
const Shift kLeft = {0, 2, 0, -1};

TEST_F(GlissadePlay, DragsCostTenWhenTheBoardMovedAndTwentyOfThemLoseTheGame)
{
    Begin("ABC");
    GoAndDeal();
    AGameGlissade* game = Game();
    ADiceGlissade* die = game->BoardDie(0, 1);
    ASSERT_NE(nullptr, die);
    // Out and back within its cell: no shift, no cost.
    DragDie(0, 1, 20, 0);
    WaitUntilIdle();
    EXPECT_EQ(200, Score());
    EXPECT_EQ(die, game->BoardDie(0, 1));
    // A die with no empty cell before the edge or a blocker in its row and
    // column cannot be dragged: here, none is boxed in, so the press selects.
    for (int i = 0; i < 20; ++i)
    {
        ASSERT_FALSE(game->gameOver) << "lost after " << i << " drags";
        DoShift(i % 2 == 0 ? kRight : kLeft);
        WaitUntilIdle();
        ASSERT_EQ(200 - 10 * (i + 1), Score()) << "drag " << i;
        ASSERT_EQ(die, game->BoardDie(0, i % 2 == 0 ? 2 : 1));
        EXPECT_EQ(CFix(CellX(i % 2 == 0 ? 2 : 1)).raw, die->GetX().raw) << "the run is put on its cells";
    }
    ASSERT_TRUE(game->gameOver);
    EXPECT_TRUE(Status()->HasLost());
    EXPECT_FALSE(Status()->pasGameOver->IsHidden());
    EXPECT_FALSE(game->pasMsgTop->IsHidden());
    EXPECT_EQ(1, Stat("ABCGamesFinishedA"));
    EXPECT_EQ(1, Stat("GamesFinishedAllA"));
    EXPECT_EQ(0, Stat("LS1AllA"));
    EXPECT_EQ(-2, Stat("GamesWonAllA"));
    EXPECT_EQ(-2, Stat("BestScoreA")) << "a lost game does not touch the best score";

    // After the end F8 starts a new game at once; it waits for Go.
    Key(VK_F8);
    EXPECT_FALSE(game->gameOver);
    EXPECT_EQ(nullptr, game->pSceneResetConfirm);
    EXPECT_EQ(200, Score());
    EXPECT_EQ(0, game->IsGameRunning());
    EXPECT_EQ(CActorButton::StateUp, game->pGo->GetState());
}

class GlissadeQuit : public GlissadePlay
{
protected:
    // Quit, yes; then Esc, F9 and F8 in the fade-out open nothing.
    void QuitYesAndKeysInTheFade()
    {
        AGameGlissade* game = Game();
        Key(VK_ESCAPE);
        ASSERT_NE(nullptr, game->pSceneQuitConfirm);
        Key('Y');
        ASSERT_TRUE(RunUntil([&] { return game->IsLeaving() != 0; }, 50));
        for (int key : {VK_ESCAPE, VK_F9, VK_F8})
        {
            Key(key);
            Key('Y');
            EXPECT_EQ(nullptr, game->pSceneQuitConfirm) << key;
            EXPECT_EQ(nullptr, game->pSceneResetConfirm) << key;
        }
        ASSERT_TRUE(RunUntil([&] { return Game() == nullptr; }, 300)) << "back to the menu";
    }
};

TEST_F(GlissadeQuit, AQuitAtTwoHundredRecordsNothingButTheStart)
{
    Begin("ABC");
    GoAndDeal();
    QuitYesAndKeysInTheFade();
    EXPECT_EQ(1, Stat("ABCGamesStartedA"));
    EXPECT_EQ(-2, Stat("ABCGamesFinishedA"));
    EXPECT_EQ(-2, Stat("LS1AllA"));
    EXPECT_EQ(-2, Stat("BestScoreA"));
}

TEST_F(GlissadeQuit, AQuitAfterOneDragRecordsTheGameLostOnce)
{
    Begin("ABC");
    GoAndDeal();
    DoShift(kRight);
    WaitUntilIdle();
    ASSERT_EQ(190, Score());
    QuitYesAndKeysInTheFade();
    EXPECT_EQ("ABC", ReadString("Initials"));
    EXPECT_EQ(1, Stat("ABCGamesStartedA"));
    EXPECT_EQ(1, Stat("ABCGamesFinishedA"));
    EXPECT_EQ(1, Stat("GamesFinishedAllA"));
    EXPECT_EQ(190, Stat("LS1AllA"));
    EXPECT_EQ(190, Stat("ABCLS1A"));
    EXPECT_EQ(190, Stat("TS1AllA"));
    EXPECT_EQ(190, Stat("AverageScoreAllA"));
    EXPECT_EQ(-2, Stat("LS2AllA"));
    EXPECT_EQ(190, Stat("BestScoreA"));
    EXPECT_EQ(-2, Stat("GamesWonAllA"));
}

class GlissadeReset : public GlissadePlay
{
protected:
    void ResetFromStatistics()
    {
        AGameGlissade* game = Game();
        ASSERT_TRUE(RunUntil([&] { return game->IsFadeInDone() != 0; }));
        Key(VK_F7);
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() && CScene::GetTop()->kind == SceneKindStatistics; }))
            << "the statistics did not open";
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->IsFadeInDone() != 0; }));
        Key('R');
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->kind == SceneKindDialog; }, 20));
        Key('Y');
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->kind == SceneKindStatistics; }, 20));
        Key(VK_RETURN);
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() == game && !game->suspended; })) << "back to the game";
    }
};

TEST_F(GlissadeReset, ANewGameWaitingForGoIsNotRunningAtAReset)
{
    Begin("ABC");
    GoAndDeal();
    AGameGlissade* game = Game();
    DoShift(kRight);
    WaitUntilIdle();
    ASSERT_EQ(1, game->IsGameRunning());
    // New game, yes: the game of 190 is recorded once.
    Key(VK_F8);
    ASSERT_NE(nullptr, game->pSceneResetConfirm);
    Key('Y');
    Frame();
    EXPECT_EQ(1, Stat("ABCGamesFinishedA"));
    EXPECT_EQ(190, Stat("LS1AllA"));
    ASSERT_EQ(0, game->IsGameRunning());
    ResetFromStatistics();
    EXPECT_EQ(0, Stat("ABCGamesStartedA"));
    EXPECT_EQ(0, Stat("GamesStartedAllA"));
    EXPECT_EQ(0, Stat("BestScoreA")) << "the best score comes from the emptied all-players list";
    GoAndDeal();
    EXPECT_EQ(1, Stat("ABCGamesStartedA"));
    EXPECT_EQ(1, Stat("GamesStartedAllA"));
    ASSERT_EQ(1, game->IsGameRunning());
    // A reset during a running game keeps it counted as started.
    ResetFromStatistics();
    EXPECT_EQ(1, Stat("ABCGamesStartedA"));
    EXPECT_EQ(1, Stat("GamesStartedAllA"));
}

// ---- faults the scene must not run into ----------------------------------------

class GlissadeFaults : public GlissadePlay
{
protected:
    // Lines up a triple with a single drag, the kinds matched; the drag is
    // made by the caller.
    Shift LineUpInOneDrag()
    {
        std::vector<Shift> path;
        int line[3];
        EXPECT_TRUE(FindLineUp(&path, line, 1));
        EXPECT_EQ(1u, path.size());
        MatchKinds(line);
        return path.empty() ? Shift{} : path[0];
    }
    // A first game that wins with one triple over a stored best of 100.
    void WinBeatingTheStoredBest()
    {
        WriteDword("BestScoreA", 100);
        Begin("ABC");
        GoAndDeal();
        // The next triple is the 24th.
        Status()->triplesTaken = 23;
        DoShift(LineUpInOneDrag());
        ASSERT_TRUE(RunUntil([&] { return Game()->gameOver != 0; })) << "the 24th triple wins";
    }
};

TEST_F(GlissadeFaults, PressesWaitUntilABlockerMovingLevelStandsOnItsCell)
{
    Begin("ABC");
    GoAndDeal();
    AGameGlissade* game = Game();
    // A blocker bound for row 3 travels level from the reserve (y 357) and
    // has stopped counting as arriving, as after its countdown.
    Board& board = game->GetBoard();
    ADiceGlissade* blocker = game->pDiceNoMove[0];
    ASSERT_EQ(NoPiece, board.cells.at[3][1]);
    board.cells.at[3][1] = FirstBlocker;
    blocker->SetKind(BlockerKind, 0);
    blocker->State().row = 3;
    blocker->State().col = 1;
    blocker->State().bLocked = 1;
    blocker->Show();
    blocker->MoveToward(CFix(CellX(1)), CFix(CellY(3)), CFix(250));
    Frame();
    ASSERT_EQ(0, blocker->vy.raw);
    ASSERT_EQ(0, blocker->IsArriving());
    EXPECT_EQ(1, game->AnyDieBusy());
    SendMessageA(Screen()->GetHandle(), WM_MOUSEMOVE, 0, MAKELPARAM(ClientX(CellX(1)), ClientY(CellY(0))));
    MoveCursor(CellX(1), CellY(0));
    SendMessageA(Screen()->GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ClientX(CellX(1)), ClientY(CellY(0))));
    Frame(4);
    EXPECT_EQ(-1, game->selectedIndex) << "a press while the blocker travels";
    SendMessageA(Screen()->GetHandle(), WM_LBUTTONUP, 0, MAKELPARAM(ClientX(CellX(1)), ClientY(CellY(0))));
    Frame(4);
    EXPECT_EQ(nullptr, CScene::GetCaptureActor());
    ASSERT_TRUE(RunUntil([&] { return !game->AnyDieBusy(); })) << "the blocker lands";
    EXPECT_EQ(CFix(CellX(1)).raw, blocker->GetX().raw);
    DoShift(kRight);
    WaitUntilIdle();
    EXPECT_EQ(190, Score());
}

TEST_F(GlissadeFaults, WithRightClicksAReleaseWithoutTheCaptureTakesNothing)
{
    WriteDword("DiceMoveMode", 1);
    Begin("ABC");
    GoAndDeal();
    AGameGlissade* game = Game();
    HWND window = Screen()->GetHandle();
    const LPARAM onDie = MAKELPARAM(ClientX(CellX(1)), ClientY(CellY(0)));
    const LPARAM offBoard = MAKELPARAM(ClientX(100), ClientY(100));
    // A left release over a die whose press it never had.
    MoveCursor(CellX(1), CellY(0));
    SendMessageA(window, WM_LBUTTONUP, 0, onDie);
    Frame(4);
    EXPECT_EQ(nullptr, CScene::GetCaptureActor());
    // A right press on a die and its release outside end the capture.
    SendMessageA(window, WM_RBUTTONDOWN, MK_RBUTTON, onDie);
    Frame(4);
    EXPECT_EQ(game->BoardDie(0, 1), CScene::GetCaptureActor());
    SendMessageA(window, WM_RBUTTONUP, 0, offBoard);
    Frame(4);
    EXPECT_EQ(nullptr, CScene::GetCaptureActor());
    // A right click inside a resting die has no visible effect.
    RightClick(ClientX(CellX(1)), ClientY(CellY(0)));
    EXPECT_EQ(nullptr, CScene::GetCaptureActor());
    EXPECT_EQ(nullptr, game->selectedDie);
    // Left drags still work.
    DoShift(kRight);
    WaitUntilIdle();
    EXPECT_EQ(190, Score());
}

TEST_F(GlissadeFaults, PointsStillCountingInAreRecordedAndNotCarriedIntoTheNextGame)
{
    Begin("ABC");
    GoAndDeal();
    AGameGlissade* game = Game();
    DoShift(LineUpInOneDrag());
    ASSERT_TRUE(RunUntil([&] { return Status()->score->pending > 0 && Status()->score->step != 0; }))
        << "the triple is counted in";
    // New game, yes, while the 200 points count in: recorded with them.
    Key(VK_F8);
    Key('Y');
    EXPECT_EQ(390, Stat("LS1AllA"));
    EXPECT_EQ(390, Stat("BestScoreA"));
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(200, Score()) << "the new game starts at 200";
    EXPECT_FALSE(game->gameOver);
}

TEST_F(GlissadeFaults, AReleaseAtTenPointsThatFormsATripleDoesNotLose)
{
    Begin("ABC");
    GoAndDeal();
    AGameGlissade* game = Game();
    const Shift shift = LineUpInOneDrag();
    Status()->SetScore(10);
    DoShift(shift);
    EXPECT_FALSE(game->gameOver) << "the triple is still to be scored";
    WaitUntilIdle();
    EXPECT_FALSE(game->gameOver);
    EXPECT_EQ(1, TriplesTaken());
    EXPECT_EQ(200, Score());
    EXPECT_EQ(-2, Stat("GamesFinishedAllA"));
    // A shifting drag with nothing to score at 10 points loses, once.
    Status()->SetScore(10);
    Shift shift2;
    ASSERT_TRUE(FindQuietShift(&shift2));
    DoShift(shift2);
    ASSERT_TRUE(game->gameOver);
    EXPECT_EQ(0, Score());
    EXPECT_EQ(1, Stat("GamesFinishedAllA"));
}

TEST_F(GlissadeFaults, AFirstGameBeatingTheStoredBestOfItsLetterIsARecord)
{
    ASSERT_NO_FATAL_FAILURE(WinBeatingTheStoredBest());
    AGameGlissade* game = Game();
    EXPECT_TRUE(Status()->HasWon());
    EXPECT_EQ(200 - 10 + 200 + 1000, Score()) << "points and bonus at once";
    EXPECT_EQ(1, game->bRecordAll) << "not the first-game message";
    EXPECT_EQ(1, game->pDice[0]->bColourCycle);
    EXPECT_EQ(1, Status()->bFirstPlaceSounded);
    EXPECT_EQ(Score(), Stat("BestScoreA"));
    EXPECT_EQ(Score(), Status()->bestScore->GetValue());
    EXPECT_EQ(1, Stat("GamesWonAllA"));
}

// A locked die's lock is drawn in its own suit, also while the won game's
// celebration steps the dice through the suits.
TEST_F(GlissadeFaults, ALockKeepsTheSuitOfItsDieThroughTheColourCycle)
{
    ASSERT_NO_FATAL_FAILURE(WinBeatingTheStoredBest());
    AGameGlissade* game = Game();
    ASSERT_EQ(1, game->pDice[0]->bColourCycle);
    auto lockedShown = [&]() -> ADiceGlissade* {
        for (ADiceGlissade* die : game->pDice)
            if (die && die->IsLocked() && die->overlay && !die->overlay->IsHidden())
                return die;
        return nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return lockedShown() != nullptr; })) << "the locked replacement lands";
    ADiceGlissade* locked = lockedShown();
    int suitChanges = 0;
    int lastSuit = locked->State().suit;
    for (int i = 0; i < 200; ++i)
    {
        Frame();
        for (ADiceGlissade* die : game->pDice)
        {
            if (die && die->overlay && !die->overlay->IsHidden())
            {
                const int suit = die->State().suit;
                CSpriteArray* own = suit == GlissadeRules::BlockerSuit
                                        ? ADiceGlissade::assets.Frames(ADiceGlissade::RowBlockerOverlay)
                                        : ADiceGlissade::assets.Frames(ADiceGlissade::RowOverlays, suit);
                ASSERT_EQ(own, die->overlay->frames)
                    << "frame " << i << ": a die of suit " << die->State().suit;
            }
        }
        suitChanges += locked->State().suit != lastSuit;
        lastSuit = locked->State().suit;
    }
    EXPECT_GE(suitChanges, 4) << "the celebration cycled the suits";
}

TEST_F(GlissadeFaults, StoredValuesOfTheWrongTypeOrRangeGiveDefaults)
{
    WriteString("Difficulty", "hard");
    WriteDword("DiceMoveMode", 7);
    WriteString("ShowHints", "yes");
    WriteDword("Initials", 12);
    WriteString("LS1AllA", "lots");
    WriteDword("TS1AllA", 0xFFFFFFF0u);
    WriteDword("GamesFinishedAllA", 0x7FFFFFFFu);
    WriteDword("AverageScoreAllA", 0x80000000u);
    WriteDword("BestScoreA", 0xFFFFFF00u);
    Begin("ABC");
    AGameGlissade* game = Game();
    COptions* options = GetAppOptions();
    ASSERT_NE(nullptr, options);
    EXPECT_EQ(0, options->Difficulty);
    EXPECT_EQ(0, options->DiceMoveMode);
    GoAndDeal();
    DoShift(kRight);
    WaitUntilIdle();
    Key(VK_ESCAPE);
    Key('Y');
    ASSERT_TRUE(RunUntil([&] { return Game() == nullptr; }, 300));
    (void)game;
    EXPECT_EQ(190, Stat("LS1AllA"));
    EXPECT_GE(Stat("GamesFinishedAllA"), 1);
    EXPECT_GE(Stat("AverageScoreAllA"), 0);
    EXPECT_EQ(1, Stat("ABCGamesFinishedA"));
}
} // namespace
