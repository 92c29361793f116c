/*
 * Runs a minimal game and its status panel through whole games and checks the rules they share:
 * winning and losing, pausing, the clock, scoring, bonuses, messages and snapshots. TinyGame makes
 * a TinyStatus in Enter, and both write their events to the fixture's log, which the tests read
 * with Take. Time moves only when Frame advances the counter and ticks the game. Changes to a
 * score reach its displayed text in such a frame, so tests that read the text run one first.
 */
#include "ControlsFixture.h"

#include "CActorButton.h"
#include "CClock.h"
#include "CCounter.h"
#include "CEditBox.h"
#include "CGame.h"
#include "CMeter.h"
#include "CNumber.h"
#include "COptions.h"
#include "CScore.h"
#include "CSprite.h"
#include "CStatus.h"
#include "support/KeyedTestApplication.h"

#include <string>

namespace
{
using controlstest::ControlsTest;
using controlstest::Log;

const char* const Company = "KestrovaControlsTest";

// The application global with a plain options object and a registry key
// of its own.
class GameTestApp : public KeyedTestApplication
{
public:
    GameTestApp() : KeyedTestApplication(Company, "Game") {}
    COptions* GetOptions() override { return &options; }

    COptions options;
};

// A panel with what every game panel has (score, best score, two message
// lines) plus a counter, a clock and a game-over picture.
class TinyStatus : public CStatus
{
public:
    // No meter is made here, so the panel's meter percentage reads 0 in a snapshot; the test that
    // needs a meter adds one itself.
    TinyStatus(CGame* owner, std::vector<std::string>* journal) : CStatus(owner), log(journal)
    {
        CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
        CLabelText digits = {nullptr, 8, 0, 0, nullptr, 0, 0xFFFFFF00, 1, 0};
        // The 5 is the number of digits, which limits this score to 99999 until a test raises
        // maxValue.
        score = new CScore(owner, this, CFix3(CFix(385), CFix(69), CFix(100)), &digits, &plain, 5);
        bestScore = new CNumber(owner, CFix3(CFix(506), CFix(69), CFix(100)), &digits, &plain, 5, nullptr);
        char empty[] = "";
        CLabelText line = {empty, 40, 0, 0, nullptr, 0, 0xFFFFFFFF, 0, 0};
        message1 = new CEditBox(owner, CFix(400), CFix(592), CFix(100), &line, &plain);
        message2 = new CEditBox(owner, CFix(320), CFix(250), CFix(100), &line, &plain);
        message1->Hide();
        message2->Hide();
        counter = new CCounter(nullptr, 99, nullptr);
        clock = new CClock(this, nullptr, 0, 0, 0);
        CLabelText over = {empty, 8, 0, 0, nullptr, 0, 0xFFFFFFFF, 0, 0};
        panel = new CActorButton(&over, &plain, owner, CFix(270), CFix(401), CFix(200), nullptr, 0);
        panel->Hide();
    }
    void OnGameWon() override { log->push_back("panel won"); }
    void OnScoreCountDone() override { log->push_back("count done"); }

    std::vector<std::string>* log;
};

class TinyGame : public CGame
{
public:
    TinyGame(CScreen* screen, std::vector<std::string>* journal) : CGame(screen, CFix(), CFix(), 0, 1, 0, 1), log(journal)
    {
        const CRect full = {0, 0, 800, 600};
        SetViewRect(&full, RedrawKeep, 0);
    }
    // Makes the panel, so it must run before NewGame or Panel is used; the fixture calls it
    // directly.
    int Enter() override
    {
        status = new TinyStatus(this, log);
        ready = 1;
        return 0;
    }
    int NewGame(int gameNumber) override
    {
        // The panel is started before the base class runs. It is handed its own continuing mark,
        // which a win leaves set and a loss clears.
        status->StartGame(gameNumber, status->IsContinuing());
        turnActive = 1;
        return CGame::NewGame(gameNumber);
    }
    void GameOver() override
    {
        // Logged before the base call, so the entry comes ahead of whatever the base class causes
        // to be logged.
        log->push_back("game over");
        CGame::GameOver();
    }
    // The cast holds because Enter stores a TinyStatus; the result is null while a test has taken
    // the panel away.
    TinyStatus* Panel() { return static_cast<TinyStatus*>(status); }

    std::vector<std::string>* log;
};

class GameTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        game = new TinyGame(&screen, &log);
        game->Enter();
    }

    // One frame of the game: its scene step, then the panel.
    void Frame(int ticks = 4)
    {
        // There are 256 ticks to a second, so 64 frames of 4 ticks make one second on the panel's
        // clock.
        counter += ticks;
        game->Tick();
    }
    std::string Score() { return game->Panel()->score->GetLabel()->GetText(); }

    // As a member it exists before SetUp and until after TearDown, so the options can be reached
    // for as long as the game lives.
    GameTestApp app;
    TinyGame* game = nullptr;
};

TEST_F(GameTest, ALifeCycleFromNewGameToGameOver)
{
    EXPECT_EQ(game->players, 1);
    EXPECT_EQ(game->introCountdown, 768);
    EXPECT_EQ(game->timeLimit, 1);
    TinyStatus* panel = game->Panel();

    game->NewGame(7);
    EXPECT_EQ(CGame::GetCurrentGameNumber(), 7);
    EXPECT_EQ(panel->GetGameNumber(), 7);
    EXPECT_TRUE(game->turnActive);
    EXPECT_FALSE(panel->HasWon());
    EXPECT_TRUE(panel->IsContinuing());

    // A win ends the turn but keeps the player continuing, unlike the loss further down.
    game->GameWon(0);
    EXPECT_FALSE(game->turnActive);
    EXPECT_TRUE(panel->HasWon());
    EXPECT_TRUE(panel->IsContinuing());
    panel->ShowGameOver();
    EXPECT_FALSE(panel->panel->IsHidden());
    game->GameOver();
    EXPECT_TRUE(game->gameOver);
    // The win reached the panel once, before the game over. The panel's ShowGameOver leaves no
    // entry of its own.
    EXPECT_EQ(Take(), (Log{"panel won", "game over"}));

    // The time running out after the win changes nothing.
    game->OnTimeUp();
    EXPECT_FALSE(panel->HasLost());

    // The next game starts with the marks cleared; this one is lost.
    game->ClearGameOver();
    EXPECT_FALSE(game->gameOver);
    game->NewGame(8);
    EXPECT_FALSE(panel->HasWon());
    game->GameLost(0, 0);
    // A loss clears the continuing mark too, so the next NewGame would start the panel as not
    // continuing.
    EXPECT_TRUE(panel->HasLost());
    EXPECT_FALSE(panel->IsContinuing());
    EXPECT_FALSE(game->turnActive);
}

TEST_F(GameTest, TheIntroKeepsTheClockStoppedUntilItEnds)
{
    game->NewGame(1);
    EXPECT_EQ(game->BeginIntro(), 0);
    char none[] = "";
    CLabelText text = {none, 4, 0, 0, nullptr, 0, 0, 0, 0};
    CLabelStyle style = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
    // The intro's actor and image are supplied by hand, so that EndIntro has something to remove.
    game->introActor = new CActorButton(&text, &style, game, CFix(400), CFix(300), CFix(50), nullptr, 0);
    game->introImage = new CSprite();
    // EndIntro clears introActor, so a second pointer is kept to see that the actor was killed.
    CActor* picture = game->introActor;
    // Resuming normally starts the clock, but it must stay stopped while the intro runs.
    game->Suspend(0);
    game->Resume();
    EXPECT_FALSE(game->Panel()->clock->running);

    game->EndIntro();
    EXPECT_FALSE(game->intro);
    EXPECT_EQ(game->introActor, nullptr);
    EXPECT_EQ(game->introImage, nullptr);
    EXPECT_TRUE(picture->IsKilled());
    // The same call that left the clock stopped during the intro now starts it.
    game->Resume();
    EXPECT_TRUE(game->Panel()->clock->running);

    EXPECT_EQ(game->SetGameOver(), 0);
    EXPECT_TRUE(game->gameOver);
    game->ClearGameOver();
    EXPECT_FALSE(game->gameOver);
}

// The report from the panel counts only while timeLimit is set: with 0 the game stays open, with 1
// it is lost.
TEST_F(GameTest, TimeUpLosesOnlyAnOpenGameWithATimeLimit)
{
    game->NewGame(1);
    game->timeLimit = 0;
    game->Panel()->OnTimeUp();
    EXPECT_FALSE(game->Panel()->HasLost());
    game->timeLimit = 1;
    game->Panel()->OnTimeUp();
    EXPECT_TRUE(game->Panel()->HasLost());
}

TEST_F(GameTest, SnapshotTakesAndRestoresTheGameState)
{
    // Without a panel.
    TinyStatus* panel = game->Panel();
    // Taking the panel away shows the values a snapshot falls back on: score 0, counter 1, clock 0
    // and a full meter. The panel is put back before the game goes on.
    game->status = nullptr;
    game->TakeSnapshot();
    EXPECT_EQ(game->snapshot.score, 0);
    EXPECT_EQ(game->snapshot.counter, 1);
    EXPECT_EQ(game->snapshot.clock, 0);
    EXPECT_EQ(game->snapshot.meterPercent, 100);
    game->status = panel;

    app.options.Difficulty = 2;
    game->NewGame(12);
    panel->SetScore(4321);
    panel->SetCounter(5);
    panel->clock->seconds = 9;
    game->TakeSnapshot();
    // Copied because the next TakeSnapshot overwrites the game's own snapshot, and the restore
    // below needs this first one.
    const CGameSnapshot taken = game->snapshot;
    EXPECT_EQ(taken.gameNumber, 12);
    EXPECT_EQ(taken.currentPlayer, 0);
    EXPECT_EQ(taken.difficulty, 2);
    EXPECT_EQ(taken.score, 4321);
    EXPECT_EQ(taken.counter, 4); // one less while not won
    // The snapshot holds the clock in ticks, not seconds: 9 seconds are 2304.
    EXPECT_EQ(taken.clock, 9 * 256);
    EXPECT_EQ(taken.meterPercent, 0); // no meter
    game->GameWon(0);
    game->TakeSnapshot();
    // The game is won by now, so the counter is taken as it stands, without the one less.
    EXPECT_EQ(game->snapshot.counter, 5);

    // Number, difficulty, score and counter are all changed first, so each check below can pass
    // only if the restore put the value back.
    game->NewGame(13);
    app.options.Difficulty = 0;
    panel->SetScore(1);
    panel->SetCounter(0);
    game->RestoreSnapshot(&taken);
    EXPECT_EQ(CGame::GetCurrentGameNumber(), 12);
    EXPECT_EQ(app.options.Difficulty, 2);
    EXPECT_EQ(panel->GetScore(), 4321);
    // The restored counter is the 4 from the snapshot, not the 5 the panel had when it was taken.
    EXPECT_EQ(panel->GetCounter(), 4);
}

TEST_F(GameTest, PauseKeyThenAClickResumesAndClearsThePause)
{
    game->NewGame(1);
    game->Panel()->StartClock();
    // Key 19 is Pause. It marks the pause as the user's own, and CanResume refuses for as long as
    // that mark is set.
    SendKeyDown(19);
    EXPECT_TRUE(game->suspended);
    EXPECT_TRUE(game->userPaused);
    EXPECT_FALSE(game->CanResume());
    EXPECT_FALSE(game->Panel()->clock->running);

    // The click must clear the mark as well as resume, or CanResume would go on refusing.
    Press(400, 300);
    Release(400, 300);
    EXPECT_FALSE(game->suspended);
    EXPECT_FALSE(game->userPaused);
    EXPECT_TRUE(game->CanResume());
    EXPECT_TRUE(game->Panel()->clock->running);

    // The Pause key pauses again, and the window coming back does not resume it.
    SendKeyDown(19);
    EXPECT_TRUE(game->suspended);
    EXPECT_TRUE(game->userPaused);
    EXPECT_FALSE(game->CanResume());
    SendKeyDown(19);
    EXPECT_FALSE(game->suspended);
    EXPECT_FALSE(game->userPaused);
}

TEST_F(GameTest, AClickDoesNotResumeWhileTheHelpIsShown)
{
    game->Suspend(1);
    // The overlay and the open options each block resuming on their own, so the first flag is
    // cleared before the second is set.
    game->overlay1Shown = 1;
    Press(10, 10);
    Release(10, 10);
    EXPECT_TRUE(game->suspended);
    EXPECT_FALSE(game->CanResume());
    game->overlay1Shown = 0;
    game->optionsOpen = 1;
    EXPECT_FALSE(game->CanResume());
}

TEST_F(GameTest, ThePanelClockStandsWhilePausedAndAfterTheEnd)
{
    game->NewGame(1);
    game->Panel()->StartClock();
    for (int i = 0; i < 64; ++i)
        Frame(4);
    EXPECT_EQ(game->Panel()->GetClockSeconds(), 1);
    game->Suspend(1);
    game->Resume();
    game->GameWon(0);
    // After the win, Resume must leave the clock stopped, although the same pair of calls restarts
    // it in an open game.
    game->Suspend(1);
    game->Resume();
    EXPECT_FALSE(game->Panel()->clock->running);
}

TEST_F(GameTest, AClockRunningOutOrAnEmptyMeterLosesTheGame)
{
    TinyStatus* panel = game->Panel();
    // The panel's clock is replaced by one that counts down from 2 seconds. This comes before
    // NewGame, which leaves it at its start value.
    delete panel->clock;
    panel->clock = new CClock(panel, nullptr, 2, 1, 0);
    game->NewGame(1);
    EXPECT_EQ(panel->GetClockSeconds(), 2);
    panel->StartClock();
    for (int i = 0; i < 64; ++i)
        Frame(4);
    EXPECT_EQ(panel->GetClockSeconds(), 1);
    // One second left is still an open game; the loss comes when the clock reaches 0.
    EXPECT_FALSE(panel->HasLost());
    for (int i = 0; i < 64; ++i)
        Frame(4);
    EXPECT_EQ(panel->GetClockSeconds(), 0);
    EXPECT_TRUE(panel->HasLost());

    game->NewGame(2);
    panel->meter = new CMeter(game, 0);
    panel->SetMeterPercent(40);
    // The meter is looked at during the frame, so setting it to 0 loses nothing until the next
    // Frame.
    Frame();
    EXPECT_EQ(panel->GetMeterPercent(), 40);
    EXPECT_FALSE(panel->HasLost());
    panel->SetMeterPercent(0);
    Frame();
    EXPECT_TRUE(panel->HasLost());
}

TEST(ClockFormat, ShowsTheFieldsTheDigitsHaveRoomFor)
{
    const struct
    {
        // The number of digits decides which fields appear, and an odd number gets the whole
        // field. 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown in full with 5 digits as
        // with 6. With 2 digits the minutes drop out, so 65 shows as ":05".
        int seconds, digits;
        const char* text;
    } cases[] = {{3725, 6, "01:02:05"}, {3725, 5, "01:02:05"}, {125, 4, "02:05"}, {65, 3, "01:05"},
                 {65, 2, ":05"},        {7, 1, ":07"}};
    for (const auto& c : cases)
    {
        char out[16];
        CClock::Format(out, c.seconds, c.digits);
        EXPECT_STREQ(out, c.text) << c.seconds << " " << c.digits;
    }
}

TEST_F(GameTest, LeftAndRightShareOneHeldFlag)
{
    const struct
    {
        // Most rows press one key and release another, which still clears the flag: 37 goes down,
        // 39 comes up, and heldLeftRight is off. A key still held on the other side is therefore
        // not remembered.
        int down, up;
        int CGame::*flag;
    } cases[] = {{37, 39, &CGame::heldLeftRight}, {102, 100, &CGame::heldLeftRight}, {38, 104, &CGame::heldUp},
                 {98, 40, &CGame::heldDown}, {17, 17, &CGame::heldCtrl}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(game->OnKeyDown(c.down), 1);
        EXPECT_TRUE(game->*c.flag) << c.down;
        EXPECT_EQ(game->OnKeyUp(c.up), 0);
        EXPECT_FALSE(game->*c.flag) << c.up;
    }
    EXPECT_TRUE(game->inputSeen);
}

TEST_F(GameTest, DeferredPointsCountUpByStepsEachFrame)
{
    game->NewGame(1);
    const struct
    {
        int amount;
        std::vector<std::string> shown;
    } cases[] = {{100, {"25", "50", "75", "100"}}, {60, {"25", "50", "60"}}};
    // The last step is cut to what is left: 60 points in steps of 25 show 25, 50 and then 60, not
    // 75.
    for (const auto& c : cases)
    {
        game->Panel()->SetScore(0);
        Frame();
        game->Panel()->AddPoints(c.amount, 1, 25);
        std::vector<std::string> seen;
        // Two frames beyond the count show that the score then stands still.
        for (size_t i = 0; i < c.shown.size() + 2; ++i)
        {
            Frame();
            seen.push_back(Score());
        }
        std::vector<std::string> expected = c.shown;
        expected.push_back(c.shown.back());
        expected.push_back(c.shown.back());
        EXPECT_EQ(seen, expected) << c.amount;
    }
}

TEST_F(GameTest, ASecondDeferredAdditionAddsToWhatIsPending)
{
    game->NewGame(1);
    // Same frame.
    game->Panel()->AddPoints(100, 1, 25);
    game->Panel()->AddPoints(50, 1, 25);
    // The sum of 150 needs six steps of 25, so ten frames are more than enough.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(Score(), "150");
    // While the first is still counting.
    game->Panel()->AddPoints(100, 1, 25);
    Frame();
    // One frame has added 25, so 75 of the first 100 are still to come and must survive this call.
    // With the new 30 that makes 105, which takes at most 11 frames even in steps of 10.
    game->Panel()->AddPoints(30, 1, 10);
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(Score(), "280");
}

TEST_F(GameTest, FiveDigitScoresStopAt99999)
{
    game->NewGame(1);
    // Both numbers lie above what five digits can show, and both are held at 99999 instead of
    // losing their front digits.
    game->Panel()->SetScore(123456);
    game->Panel()->SetBestScore(100000);
    Frame();
    EXPECT_EQ(Score(), "99999");
    EXPECT_STREQ(game->Panel()->bestScore->GetLabel()->GetText(), "99999");
    // Taking away more than there is stops at 0, not at a negative score.
    game->Panel()->AddPoints(-200000, 0, 25);
    Frame();
    EXPECT_EQ(Score(), "0");
}

TEST_F(GameTest, EveryHundredThousandPointsTheCounterGainsOne)
{
    TinyStatus* panel = game->Panel();
    // A panel with a wider score than the five digits of the others.
    panel->score->maxValue = 999999;
    // SetScore places the mark without paying anything: 200001 puts it at 200000. A score of
    // exactly 100000 leaves it at 0, so that hundred thousand still counts as ahead.
    panel->SetScore(200001);
    EXPECT_EQ(panel->nextMark, 200000);
    panel->SetScore(100000);
    EXPECT_EQ(panel->nextMark, 0);
    panel->SetScore(200001);
    // This makes 299999, one short of the next gain. The single point after it reaches 300000,
    // which raises the counter and moves the mark there.
    panel->AddPoints(99998, 0, 25);
    EXPECT_EQ(panel->GetCounter(), 0);
    panel->AddPoints(1, 0, 25);
    EXPECT_EQ(panel->GetCounter(), 1);
    EXPECT_EQ(panel->nextMark, 300000);
    // Counted in by steps, the mark is passed once.
    panel->AddPoints(100500, 1, 25000);
    for (int i = 0; i < 8; ++i)
        Frame();
    // From 300000 the steps go to 325000, 350000, 375000, 400000 and 400500. The fourth reaches
    // the mark, and the fifth must not pay again.
    EXPECT_EQ(panel->GetScore(), 400500);
    EXPECT_EQ(panel->GetCounter(), 2);
}

// The panel's own numbers move its marks; a plain counter made by the same
// maker leaves them alone.
TEST_F(GameTest, OnlyThePanelsOwnNumbersMoveItsMarks)
{
    TinyStatus* panel = game->Panel();
    CStatus::ScoreLook look;
    for (int owned : {1, 0})
    {
        SCOPED_TRACE(owned);
        look.owned = owned;
        CScore* number = panel->MakeScore(166, 327, look);
        number->maxValue = 999999;
        // 7 is not a multiple of 100000, so it stays only if the number left the mark alone.
        panel->nextMark = 7;
        number->SetValue(200001);
        EXPECT_EQ(panel->nextMark, owned ? 200000 : 7);
        // The number goes before the next round makes another at the same place on this panel.
        delete number;
    }
}

TEST_F(GameTest, BonusesCountInAndReportTheEnd)
{
    game->NewGame(3);
    TinyStatus* panel = game->Panel();
    panel->AwardLevelBonus();
    Frame();
    // The whole level bonus of game 3 is in after a single frame.
    EXPECT_EQ(panel->GetScore(), 30000);
    // Time bonus: one step of 1000 points a frame per clock second.
    panel->SetScore(0);
    panel->clock->seconds = 3;
    panel->score->InitBonus();
    panel->AwardTimeBonus();
    // Empties the log, so that what the level bonus may have written is not taken for the time
    // bonus.
    Take();
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(panel->GetScore(), 3000);
    // Three seconds are worth 3000 points, complete after three frames, but the end is reported
    // only in a later one. The two further frames must bring exactly one report.
    EXPECT_EQ(Take(), (Log{}));
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Log{"count done"}));
}

TEST_F(GameTest, EndMessagesShowOncePerGame)
{
    TinyStatus* panel = game->Panel();
    game->NewGame(1);
    panel->ShowWinner();
    EXPECT_STREQ(panel->message1->GetText(), "Winner!  Way to go!");
    EXPECT_FALSE(panel->message1->IsHidden());
    // The text is blanked, so a second message in the same game would be seen. ShowNoWinner must
    // leave it blank.
    panel->message1->SetText("", 0);
    panel->ShowNoWinner();
    EXPECT_STREQ(panel->message1->GetText(), "");

    game->players = 2;
    // The new game allows an end message again, and with two players the wording speaks to both.
    game->NewGame(2);
    panel->ShowNoWinner();
    EXPECT_STREQ(panel->message1->GetText(), "No winner.  You both need work!");
    panel->ShowMessage2("Oh, no!", "007");
    // The number loses its leading zeros: "007" shows as "7".
    EXPECT_STREQ(panel->message2->GetText(), "7");
    EXPECT_FALSE(panel->message2->IsHidden());
    panel->ShowMessage1("Congratulations!!");
    // A new first message hides the second line, so an old number does not stay beside it.
    EXPECT_TRUE(panel->message2->IsHidden());
}

TEST_F(GameTest, BestScoreIsReadFromTheRegistry)
{
    app.options.Difficulty = 0;
    WriteBestScore(4242, 1);
    game->LoadBestScore(1);
    Frame();
    EXPECT_STREQ(game->Panel()->bestScore->GetLabel()->GetText(), "4242");
    // The best score written under 1 must not appear for 0.
    game->LoadBestScore(0);
    Frame();
    EXPECT_STREQ(game->Panel()->bestScore->GetLabel()->GetText(), "0");
}
} // namespace
