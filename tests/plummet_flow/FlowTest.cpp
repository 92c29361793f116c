// Plummet in-process on the real screen and device, entered from the menu:
// the hidden picture, the confirmations of Quit and New, the options'
// difficulty change and the statistics reset before the deal.
#include "plummet_game/PlummetFixture.h"

#include "CActorButton.h"
#include "CEditBox.h"
#include "CNumber.h"
#include "COptions.h"
#include "CSceneDialog.h"

using namespace plummettest;

namespace
{
TEST_F(PlummetPlay, QuitAndNewRecordALostGameExceptAt400)
{
    PrepareDeal(ShuttleDeal());
    Begin("ABC");
    AGamePlummet* game = Game();
    RollAndRest();
    // The hidden picture: K and Q, then V while the left button is held.
    Key('K');
    Key('Q');
    Key('V');
    EXPECT_EQ(nullptr, game->pSceneHiddenPicture) << "only with the left button held";
    SendMessageA(Screen()->GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ClientX(60), ClientY(240)));
    Key('V');
    ASSERT_NE(nullptr, game->pSceneHiddenPicture);
    Answer('Y');
    SendMessageA(Screen()->GetHandle(), WM_LBUTTONUP, 0, MAKELPARAM(ClientX(60), ClientY(240)));
    Frame();
    EXPECT_EQ(nullptr, game->pSceneHiddenPicture);
    EXPECT_EQ(game, CScene::GetTop());
    // At 400 neither No nor Yes records anything.
    Key(VK_ESCAPE);
    Answer('N');
    EXPECT_FALSE(game->IsLeaving());
    Key(VK_F8);
    ASSERT_NE(nullptr, game->pSceneResetConfirm);
    Answer('Y');
    EXPECT_EQ(0, game->IsDealt());
    EXPECT_EQ(-2, Stat("GamesFinishedAllA"));

    RollAndRest();
    EXPECT_EQ(2, Stat("GamesStartedAllA"));
    // Column 5's 2 goes onto column 4's 3; its house refills it.
    MoveEnd(5, 4);
    EXPECT_EQ(390, Score());
    EXPECT_EQ(HouseDie(5, 1), game->DieAt(5, 0)->index);
    Key(VK_F8);
    Answer('N');
    EXPECT_EQ(390, Score());
    EXPECT_EQ(-2, Stat("GamesFinishedAllA"));
    Key(VK_F8);
    Answer('Y');
    EXPECT_EQ(400, Score());
    EXPECT_EQ(1, Stat("ABCGamesFinishedA"));
    EXPECT_EQ(1, Stat("GamesFinishedAllA"));
    EXPECT_EQ(390, Stat("LS1AllA"));
    EXPECT_EQ(390, Stat("TS1AllA"));
    EXPECT_EQ(-2, Stat("GamesWonAllA"));
    EXPECT_EQ(390, Stat("BestScoreA"));
    EXPECT_EQ(390, ShownBest());

    // Quit at 400, dealt or not, records nothing.
    RollAndRest();
    QuitYes();
    ASSERT_TRUE(RunUntil([&] { return Game() == nullptr; }, 300));
    EXPECT_EQ(1, Stat("GamesFinishedAllA"));
    EXPECT_EQ(3, Stat("GamesStartedAllA"));
}

TEST_F(PlummetPlay, ADifficultyChangeRecordsUnderTheOldLetterAndShowsTheNewBest)
{
    WriteDword("BestScoreB", 1234);
    PrepareDeal(ShuttleDeal());
    Begin("ABC");
    AGamePlummet* game = Game();
    EXPECT_EQ(0, ShownBest());
    RollAndRest();
    MoveEnd(5, 4);
    ASSERT_EQ(390, Score());
    Key(111); // Options
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() && CScene::GetTop()->kind == SceneKindOptions; }));
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->IsFadeInDone() != 0; }));
    Key(116); // three colours
    Key(VK_RETURN);
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() == game && !game->suspended; })) << "back to the game";
    EXPECT_EQ(1, ReadDword("Difficulty"));
    EXPECT_EQ(1, Stat("GamesFinishedAllA"));
    EXPECT_EQ(390, Stat("LS1AllA"));
    EXPECT_EQ(-2, Stat("GamesFinishedAllB"));
    EXPECT_EQ(-2, Stat("BestScoreA")) << "the best score is not touched";
    EXPECT_EQ(3, game->board.setup.colours);
    EXPECT_EQ(0, game->IsDealt());
    EXPECT_EQ(400, Score());
    EXPECT_EQ(5, Panel()->GetRollsLeft());
    EXPECT_EQ(1234, ShownBest());
    RollAndRest();
    EXPECT_EQ(1, Stat("GamesStartedAllB"));
}

TEST_F(PlummetPlay, ADifficultyChangeBeforeTheFirstRollLeavesRollWorking)
{
    Begin("ABC");
    AGamePlummet* game = Game();
    Key(111); // Options
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() && CScene::GetTop()->kind == SceneKindOptions; }));
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->IsFadeInDone() != 0; }));
    Key(116); // three colours
    Key(VK_RETURN);
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() == game && game->IsFadeInDone() != 0; }));
    EXPECT_EQ(3, game->board.setup.colours);
    EXPECT_EQ(0, game->intro);
    EXPECT_FALSE(game->pInitials->IsHidden()) << "the initials are still to be taken";
    RollAndRest();
    EXPECT_EQ(1, game->IsDealt());
    EXPECT_EQ(1, Stat("ABCGamesStartedB"));
    EXPECT_TRUE(game->pInitials->IsHidden());
}

// Mended: a statistics reset between New and the deal keeps no game
// counted; the deal then counts the new game once.
TEST_F(PlummetPlay, AResetBeforeTheDealLeavesTheDealToCountTheGame)
{
    PrepareDeal(ShuttleDeal());
    Begin("ABC");
    AGamePlummet* game = Game();
    RollAndRest();
    ASSERT_EQ(1, Stat("ABCGamesStartedA"));
    EXPECT_EQ(1, game->IsGameRunning());
    Key(VK_F8);
    Answer('Y');
    EXPECT_EQ(0, game->IsGameRunning());
    Key(VK_F7);
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() && CScene::GetTop()->kind == SceneKindStatistics; }));
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->IsFadeInDone() != 0; }));
    Key('R');
    Answer('Y');
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->kind == SceneKindStatistics; }, 20));
    Key(VK_RETURN);
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() == game && !game->suspended; })) << "back to the game";
    EXPECT_EQ(0, Stat("ABCGamesStartedA"));
    EXPECT_EQ(0, Stat("GamesStartedAllA"));
    RollAndRest();
    EXPECT_EQ(1, Stat("ABCGamesStartedA"));
    EXPECT_EQ(1, Stat("GamesStartedAllA"));

    // Once the statistics are left, the other child scenes open again.
    ASSERT_TRUE(RunUntil([&] { return game->IsFadeInDone() != 0; }));
    Key(111); // Options
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() && CScene::GetTop()->kind == SceneKindOptions; }))
        << "the options did not open after the statistics";
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop()->IsFadeInDone() != 0; }));
    Key(VK_ESCAPE); // Cancel
    ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() == game && game->IsFadeInDone() != 0; }));
    Key(VK_F1);
    EXPECT_TRUE(RunUntil([&] { return CScene::GetTop() && CScene::GetTop()->kind == SceneKindHelp; }))
        << "the help did not open after the options";
}

} // namespace
