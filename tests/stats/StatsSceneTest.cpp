// Quadrille's statistics page in-process: the real asset file on the real
// device, the program's screen carrying out scene ends, keys and clicks
// through the real routing, and the values in the registry under a key of
// the test's own, read back through the store.
#include "Quadrille/ASceneStats.h"
#include "frontend/AScreenKestrova.h"

#include "AppTimer.h"
#include "CActorButton.h"
#include "CDialogModal.h"
#include "CEditBox.h"
#include "CFileMM.h"
#include "CFilePath.h"
#include "CGame.h"
#include "CLabelStyle.h"
#include "CLabelText.h"
#include "CNumber.h"
#include "COptions.h"
#include "CSceneDialog.h"
#include "CStatsRegistryConfig.h"
#include "CStatus.h"
#include "support/KeyedTestApplication.h"
#include "support/SceneTest.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Hands out its own options, so a test changes the current player or the Difficulty by writing to
// this member.
class StatsApp : public KeyedTestApplication
{
public:
    StatsApp() : KeyedTestApplication("KestrovaStatsTest", "Quadrille") {}
    COptions* GetOptions() override { return &options; }

    COptions options;
};

// The owning game: a panel with a best-score number, a click it counts and
// a running flag the test sets.
class StandInGame : public CGame
{
public:
    explicit StandInGame(CScreen* owner) : CGame(owner, CFix(), CFix(), 0, 1, 0, 1)
    {
        kind = SceneKindGame;
        status = new CStatus(this);
        CLabelText digits = {nullptr, 8, 0, 0, nullptr, 0, 0xFFFFFF00, 1, 0};
        CLabelStyle plain = {CLabelStyle::KindLabel, 0, 0, 0, 0, 0};
        // The reset test reads this number back to see that the panel follows the new best score,
        // not just the registry.
        status->bestScore = new CNumber(this, CFix3(CFix(506), CFix(69), CFix(100)), &digits, &plain, 5, nullptr);
        ready = 1;
    }
    // The count lets a test tell that a reset key press was accepted, or ignored while the page
    // fades.
    void PlayClickSound() override { ++clicks; }
    int IsGameRunning() override { return running; }

    int clicks = 0;
    int running = 0;
};

class StatsSceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Time stands still until Frame moves the counter, so fades advance by a known amount per
        // frame.
        AppTimerUseManualClock(&counter, 256);
        ASSERT_EQ(0, device.CreateResult());
        app.options.SetInitials("ABC");
        screen = new AScreenKestrova();
        screen->assetFiles[0] = new CFileMM();
        // The path is relative, so the tests must run with the asset file in the working
        // directory.
        ASSERT_EQ(0, screen->assetFiles[0]->Open(CFilePath(".\\", "kestrovaassets.mm"), 2));
        game = new StandInGame(screen);
        screen->scene = game;
    }
    void TearDown() override
    {
        // The scenes above the game, the game and the asset file.
        delete screen;
        DeleteAllScenes();
        // The manual clock was given the address of this fixture's counter, which goes away after
        // the test.
        AppTimerUseSystemClock();
    }

    // As the game opens it: suspended below, loaded and entered.
    ASceneStats* Open()
    {
        // The game has to be suspended before the page goes on top; the test of Back later checks
        // that the screen has resumed it.
        game->Suspend(0);
        stats = new ASceneStats(screen, game, CFix(), CFix());
        EXPECT_EQ(0, stats->LoadAssets());
        EXPECT_EQ(0, stats->Enter());
        return stats;
    }
    // Time moves before the idle call, so the screen sees the elapsed ticks. Fades and the closing
    // of dialogs are carried out here, not in the key or mouse call that asked for them.
    void Frame(int ticks = 4)
    {
        counter += ticks;
        screen->OnIdle();
    }
    // A full key stroke. Tests that look at the state between the two halves, or at actions taken
    // on the way down, send SendKeyDown alone.
    static void Press(int key)
    {
        SendKeyDown(key);
        SendKeyUp(key);
    }
    static void Click(int x, int y)
    {
        const CInputEvent down = MouseEvent(CInputEvent::LeftDown, x, y);
        const CInputEvent up = MouseEvent(CInputEvent::LeftUp, x, y);
        RouteMouseEvent(&down);
        RouteMouseEvent(&up);
    }
    // Games of a player, each started and finished.
    void Play(const char* initials, const std::vector<int>& scores)
    {
        // The static calls of the page take the player from the options, so the initials must be
        // in place before the first game. Afterwards the player is ABC again, whoever it was
        // before.
        app.options.SetInitials(initials);
        for (int score : scores)
        {
            ASceneStats::CountGameStarted();
            ASceneStats::RecordGameEnd(score, nullptr, nullptr);
        }
        app.options.SetInitials("ABC");
    }
    static std::vector<std::string> Column(CActorButton* const* lines)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < ASceneStats::ListLines; ++i)
            texts.push_back(lines[i]->GetText());
        return texts;
    }
    static std::vector<std::string> Padded(std::vector<std::string> texts)
    {
        // Lines without an entry show an empty text, so the expected column is filled up with
        // empty strings to the full number of lines.
        texts.resize(ASceneStats::ListLines);
        return texts;
    }
    // A missing value reads as -2, which keeps a deleted counter apart from one stored as 0.
    static int Value(const char* name) { return CStatsRegistryConfig::Program().ReadDword(name, -2); }
    // A missing text reads as "-", and so does a value stored as a number.
    static std::string Text(const char* name)
    {
        char text[CStatsStore::InitialsSize];
        CStatsRegistryConfig::Program().ReadString(text, sizeof text, name, "-");
        return text;
    }
    // Every value a reset may change.
    std::vector<std::string> Snapshot()
    {
        // Each element is "name=value", so a failed comparison shows which value changed. Four
        // counters in two scopes, a score and initials for each slot of the four lists, and the
        // best score make 8 + 80 + 1 = 89 elements for lists of ten.
        std::vector<std::string> values;
        const CStatsStore store = CStatsStore::ForProgram(CStatsPolicy::Quadrille());
        char name[CStatsStore::NameSize];
        for (const char* base : {"GamesStarted", "GamesFinished", "AverageScore", "Remainder"})
            for (int scope : {CStatsStore::ScopePlayer, CStatsStore::ScopeAll})
            {
                store.CounterName(name, base, scope);
                values.push_back(std::string(name) + "=" + std::to_string(Value(name)));
            }
        for (int mode = 0; mode < 4; ++mode)
            for (int i = 0; i < CStatsStore::ListLength; ++i)
            {
                store.ScoreValueName(name, mode, i);
                values.push_back(std::string(name) + "=" + std::to_string(Value(name)));
                store.InitialsValueName(name, mode, i);
                values.push_back(std::string(name) + "=" + Text(name));
            }
        values.push_back("BestScore=" + std::to_string(Value("BestScore")));
        return values;
    }
    // Null when the top scene is not a dialog, for example when the page itself is on top.
    CSceneDialog* TopDialog() { return dynamic_cast<CSceneDialog*>(CScene::GetTop()); }

    long long counter = 1000;
    TestDevice device;
    StatsApp app;
    AScreenKestrova* screen = nullptr;
    StandInGame* game = nullptr;
    ASceneStats* stats = nullptr;
};

TEST_F(StatsSceneTest, StoreCallsOfTheGameWriteUnderItsKey)
{
    EXPECT_EQ(1, ASceneStats::IsFirstGame());
    ASceneStats::CountGameStarted();
    // The 7 is no rank these calls can give, so the checks below prove that both ranks were
    // written.
    int rankAll = 7, rankPlayer = 7;
    ASceneStats::RecordGameEnd(640, &rankAll, &rankPlayer);
    EXPECT_EQ(0, rankAll);
    EXPECT_EQ(0, rankPlayer);
    EXPECT_EQ(0, ASceneStats::IsFirstGame());
    // This second finish has no matching start, which is why two games are finished but only one
    // is started below.
    ASceneStats::RecordGameEnd(0, &rankAll, &rankPlayer);
    EXPECT_EQ(-1, rankAll);
    EXPECT_EQ(-1, rankPlayer);

    EXPECT_EQ(1, Value("ABCGamesStarted"));
    EXPECT_EQ(1, Value("GamesStartedAll"));
    EXPECT_EQ(2, Value("GamesFinishedAll"));
    EXPECT_EQ(640, Value("ABCTS1"));
    EXPECT_EQ("ABC", Text("TSI1All"));
    // The newest game is at the front, so the 0 takes slot 1 and pushes the 640 to slot 2.
    EXPECT_EQ(0, Value("LS1All"));
    EXPECT_EQ(640, Value("LS2All"));
    // (640 + 0) / 2 = 320: the zero game is in no top ten but still counts in the divisor.
    EXPECT_EQ(320, Value("AverageScoreAll"));
    EXPECT_EQ(-2, Value("TS2All")) << "a 0 enters no top ten";
}

TEST_F(StatsSceneTest, ANumberWhereInitialsShouldBeIsAnEmptySlot)
{
    Play("XYZ", {700});
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_LOCAL_MACHINE, (app.KeyPath() + "\\Config").c_str(), 0, KEY_WRITE,
                                           &key));
    // The bytes lie in memory as A, B, C and a zero, so a reader that ignored the value's type
    // would take the number for valid initials.
    const DWORD letters = 0x00434241; // "ABC" read as bytes
    RegSetValueExA(key, "TSI1All", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&letters), sizeof letters);
    RegCloseKey(key);

    EXPECT_EQ("-", Text("TSI1All"));
    Open();
    Press(ASceneStats::KeyViewAll);
    // The score of the slot stays visible; only its initials are blank.
    EXPECT_STREQ(" 700", stats->pTopScores[0]->GetText());
    EXPECT_STREQ("", stats->pTopInitials[0]->GetText());
    int rankAll = 7;
    ASceneStats::RecordGameEnd(100, &rankAll, nullptr);
    // Ranks go by the scores alone: 100 is below the 700 of the slot without initials, so it lands
    // in the second slot.
    EXPECT_EQ(1, rankAll);
    EXPECT_EQ(700, Value("TS1All")) << "the empty slot was not copied down";
    EXPECT_EQ(-2, Value("TS3All"));
}

TEST_F(StatsSceneTest, BothViewsShowTheListsCountersAndMeans)
{
    // XYZ plays first, so in the list of all players' last games these two scores end up behind
    // the three of ABC.
    Play("XYZ", {1200, 12000});
    Play("ABC", {640, 985, 433});
    Open();

    EXPECT_EQ(CActorButton::StatePressed, stats->pButtonPlayer->GetState());
    EXPECT_STREQ("ABC", stats->pInitialsBox->GetText());
    // Scores shorter than four digits are padded on the left, hence the leading blanks.
    EXPECT_EQ(Padded({" 985", " 640", " 433"}), Column(stats->pTopScores));
    EXPECT_EQ(Padded({"ABC", "ABC", "ABC"}), Column(stats->pTopInitials));
    EXPECT_EQ(Padded({" 433", " 985", " 640"}), Column(stats->pLastScores));
    EXPECT_STREQ("3", stats->pStarted->GetText());
    EXPECT_STREQ("3", stats->pSecond->GetText());
    // (640 + 985 + 433) / 3 = 2058 / 3 = 686. With three games, both lists hold the same scores,
    // so all three means agree.
    EXPECT_STREQ("686", stats->pAverage->GetText());
    EXPECT_STREQ("686", stats->pTopMean->GetText());
    EXPECT_STREQ("686", stats->pLastMean->GetText());
    EXPECT_FALSE(stats->pAverage->IsHidden());

    // The caption of "all players" is a hotspot for its button.
    Click(280, 530);
    EXPECT_EQ(CActorButton::StatePressed, stats->pButtonAll->GetState());
    EXPECT_EQ(CActorButton::StateUp, stats->pButtonPlayer->GetState());
    EXPECT_STREQ("ALL", stats->pInitialsBox->GetText());
    EXPECT_EQ(1, stats->pInitialsBox->readOnly);
    // The cap applies to the display only: 12000 is shown as 9999 but is stored and ranked in
    // full.
    EXPECT_EQ(Padded({"9999", "1200", " 985", " 640", " 433"}), Column(stats->pTopScores));
    EXPECT_EQ(Padded({"XYZ", "XYZ", "ABC", "ABC", "ABC"}), Column(stats->pTopInitials));
    EXPECT_EQ(Padded({" 433", " 985", " 640", "9999", "1200"}), Column(stats->pLastScores));
    EXPECT_EQ(Padded({"ABC", "ABC", "ABC", "XYZ", "XYZ"}), Column(stats->pLastInitials));
    EXPECT_STREQ("5", stats->pStarted->GetText());
    EXPECT_STREQ("5", stats->pSecond->GetText());
    // (1200 + 12000 + 640 + 985 + 433) / 5 = 15258 / 5 = 3051, with the fraction dropped. Using
    // the capped 9999 would give 2651.
    EXPECT_STREQ("3051", stats->pAverage->GetText());

    // The view changes on the key's way down; no release is needed.
    SendKeyDown(ASceneStats::KeyViewPlayer);
    EXPECT_EQ(CActorButton::StatePressed, stats->pButtonPlayer->GetState());
    EXPECT_EQ(CActorButton::StateUp, stats->pButtonAll->GetState());
    EXPECT_STREQ("ABC", stats->pInitialsBox->GetText());
    EXPECT_STREQ("3", stats->pStarted->GetText());
}

TEST_F(StatsSceneTest, WithoutAFinishedGameTheMeansAreHidden)
{
    app.options.SetInitials("ABC");
    // Started but not finished: the start is shown, while there is nothing to divide a mean by.
    ASceneStats::CountGameStarted();
    Open();
    EXPECT_STREQ("1", stats->pStarted->GetText());
    EXPECT_STREQ("0", stats->pSecond->GetText());
    for (CActorButton* mean : {stats->pAverage, stats->pTopMean, stats->pLastMean})
        EXPECT_TRUE(mean->IsHidden());
    EXPECT_EQ(Padded({}), Column(stats->pTopScores));
    EXPECT_EQ(Padded({}), Column(stats->pLastInitials));
}

TEST_F(StatsSceneTest, EveryLineOfAColumnIsDrawn)
{
    // Ten rising scores fill every line of the top-ten and the last-ten list.
    Play("ABC", {1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000});
    Open();
    // The limit of 60 frames makes a fade that never ends fail the assertion below instead of
    // hanging the test. The pixels are only compared at full brightness.
    for (int i = 0; i < 60 && !stats->IsFadeInDone(); ++i)
        Frame();
    ASSERT_TRUE(stats->IsFadeInDone());

    ASSERT_EQ(0, device.Graphics()->BeginFrame());
    stats->Draw();
    // Read before EndFrame, while the back buffer still holds what Draw has just put there.
    const BackBufferPixels shot = ReadBackBuffer(device.Device());
    device.Graphics()->EndFrame();
    ASSERT_FALSE(shot.pixels.empty());
    const auto yellow = [&shot](int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
            {
                const D3DCOLOR c = shot.At(x, y);
                // Counts pixels with strong red and green and little blue, with margins wide
                // enough for smoothed letter edges. The shifts pick red from bits 16 to 23 and
                // green from bits 8 to 15 of the colour.
                n += ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) > 200 && (c & 0xFF) < 120;
            }
        return n;
    };
    for (int line : {0, 5, 9})
    {
        // The middle of the line: 86 for the first, 196 for the sixth and 284 for the tenth. Lines
        // are 22 apart, so windows of 11 above and below touch without overlapping.
        const int y = 86 + 22 * line;
        EXPECT_GT(yellow(152, y - 11, 230, y + 11), 40) << "top-ten line " << line;
        EXPECT_GT(yellow(242, y - 11, 300, y + 11), 40) << "initials line " << line;
        EXPECT_GT(yellow(481, y - 11, 560, y + 11), 40) << "last-ten line " << line;
    }
    // An eleventh line would have its middle at 86 + 220 = 306 and reach into this strip.
    EXPECT_EQ(0, yellow(152, 310, 372, 318)) << "nothing below the tenth line";
}

TEST_F(StatsSceneTest, ResetAsksFirstAndNoChangesNothing)
{
    Play("XYZ", {700});
    Play("ABC", {900, 300});
    app.options.SetInitials("ABC");
    // ABC now has three starts and two finished games; with XYZ's one game that makes four starts
    // and three finishes in all.
    ASceneStats::CountGameStarted(); // the game below runs
    game->running = 1;
    Open();
    const std::vector<std::string> before = Snapshot();

    Press(98);
    CSceneDialog* dialog = TopDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(stats, dialog->parent);
    EXPECT_EQ(1, game->clicks);
    EXPECT_EQ(1, stats->suspended);
    Press('N');
    // The key only asks the dialog to close; the screen removes it and resumes the page in its
    // next idle call.
    Frame();
    EXPECT_EQ(stats, CScene::GetTop());
    EXPECT_EQ(nullptr, stats->pResetDialog);
    EXPECT_EQ(0, stats->suspended);
    EXPECT_EQ(before, Snapshot());

    // Yes, clicked on the dialog's first button.
    Press(98);
    dialog = TopDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(2, game->clicks);
    // The button's place is taken from the dialog itself, so the click still hits after a change
    // of layout.
    const CRect yes = dialog->GetButtonRow()->buttons[0]->GetBounds();
    Click((yes.left + yes.right) / 2, (yes.top + yes.bottom) / 2);
    Frame();
    EXPECT_EQ(stats, CScene::GetTop());

    EXPECT_EQ(1, Value("ABCGamesStarted")) << "the running game stays counted";
    // Four starts less the three of ABC, plus the running game put back: 4 - 3 + 1 = 2.
    EXPECT_EQ(2, Value("GamesStartedAll"));
    EXPECT_EQ(1, Value("GamesFinishedAll"));
    EXPECT_EQ(-2, Value("ABCGamesFinished"));
    // Before the reset the average was 633 with remainder 1, a sum of 1900. Taking away ABC's 1200
    // leaves 700 for XYZ's single game.
    EXPECT_EQ(700, Value("AverageScoreAll"));
    EXPECT_EQ(-2, Value("ABCAverageScore"));
    EXPECT_EQ(700, Value("TS1All"));
    EXPECT_EQ("XYZ", Text("TSI1All"));
    EXPECT_EQ(-2, Value("TS2All"));
    EXPECT_EQ(700, Value("LS1All"));
    EXPECT_EQ(-2, Value("ABCTS1"));
    EXPECT_EQ("-", Text("ABCLSI1"));
    EXPECT_EQ(700, Value("BestScore"));
    // The panel of the game below must follow at once, without waiting for a new game.
    EXPECT_EQ(700, game->status->bestScore->GetValue());

    // The page shows the emptied player.
    EXPECT_EQ(Padded({}), Column(stats->pTopScores));
    EXPECT_STREQ("1", stats->pStarted->GetText());
    EXPECT_STREQ("0", stats->pSecond->GetText());
    EXPECT_TRUE(stats->pAverage->IsHidden());
}

TEST_F(StatsSceneTest, ResetBetweenGamesCountsNoRunningGame)
{
    Play("ABC", {500});
    game->running = 0;
    Open();
    Press(98);
    Press('Y');
    Frame();
    // The player's start count is written as 0 rather than deleted, otherwise this would read -2.
    EXPECT_EQ(0, Value("ABCGamesStarted"));
    EXPECT_EQ(0, Value("GamesStartedAll"));
    EXPECT_EQ(0, Value("BestScore"));
}

TEST_F(StatsSceneTest, BackFadesOutAndTheScreenResumesTheGame)
{
    Open();
    // Going down only shows the button pressed; the release starts the fade.
    SendKeyDown(27);
    EXPECT_EQ(CActorButton::StatePressed, stats->pButtonBack->GetState());
    SendKeyUp(27);
    EXPECT_EQ(CActorButton::StateUp, stats->pButtonBack->GetState());
    EXPECT_TRUE(stats->IsFadingOut());
    // Nothing opens over a page that is leaving.
    Press(98);
    EXPECT_EQ(stats, CScene::GetTop());
    EXPECT_EQ(0, game->clicks);

    // Runs frames until the fade is over and the page is gone, with a limit so that a stuck fade
    // fails the next check.
    for (int i = 0; i < 100 && CScene::GetTop() != game; ++i)
        Frame();
    EXPECT_EQ(game, CScene::GetTop());
    EXPECT_EQ(0, game->suspended);
    EXPECT_EQ(0, screen->endPending);
    // The page has left the scene stack, so the pointer must not be used any more.
    stats = nullptr;
}

// Another game's page: the same body with its own layout and policy.
class LetteredStats : public ASceneStats
{
public:
    LetteredStats(CScreen* owner, CGame* owningGame)
        : ASceneStats(owner, owningGame, CFix(), CFix(), PageLayout(), CStatsPolicy::Plummet())
    {
    }

    // A static object, since the base constructor takes the layout by reference. It starts as a
    // copy of Quadrille's layout, so whatever is not set below stays as there.
    static const Layout& PageLayout()
    {
        static ASceneStats::Layout layout = [] {
            ASceneStats::Layout l = QuadrilleLayout();
            l.controlsEntry = 11;
            l.resetCode = 82;
            l.backCode = 13;
            l.backShowsPressed = 0;
            l.started = {510, 386, 1};
            l.second = {510, 410, 1};
            l.average = {510, 434, 1};
            return l;
        }();
        return layout;
    }
};

TEST_F(StatsSceneTest, AnotherGameReusesThePageWithItsLayoutAndPolicy)
{
    // Difficulty 0 selects the letter A for Plummet's names and must be set before the store is
    // made for the program.
    app.options.Difficulty = 0;
    CStatsStore plummet = CStatsStore::ForProgram(CStatsPolicy::Plummet());
    plummet.CountGameStarted();
    plummet.RecordGameEnd(23456, 1, nullptr, nullptr);
    plummet.CountGameStarted();
    plummet.RecordGameEnd(400, 0, nullptr, nullptr);
    EXPECT_EQ(1, Value("ABCGamesWonA"));

    game->Suspend(0);
    // Made by hand because Open would create the page with Quadrille's layout and policy.
    LetteredStats* page = new LetteredStats(screen, game);
    page->LoadAssets();
    page->Enter();
    stats = page;
    // Plummet's cap is 100000, so five digits are shown in full; shorter scores are still padded
    // to four places.
    EXPECT_EQ(Padded({"23456", " 400"}), Column(stats->pTopScores));
    EXPECT_STREQ("2", stats->pStarted->GetText());
    EXPECT_STREQ("1", stats->pSecond->GetText()) << "the won games";
    EXPECT_EQ(510, stats->pSecond->GetBounds().right);

    // Difficulty 1 keeps apart.
    app.options.Difficulty = 1;
    // The view key makes the page read its values again, now under the letter B, where nothing is
    // stored.
    SendKeyDown(ASceneStats::KeyViewPlayer);
    EXPECT_EQ(Padded({}), Column(stats->pTopScores));

    Press(27);
    Press(98);
    EXPECT_EQ(stats, CScene::GetTop()) << "neither Esc nor Quadrille's reset key act here";
    EXPECT_FALSE(stats->IsFadingOut());
    Press(82);
    ASSERT_NE(nullptr, TopDialog());
    Press('N');
    Frame();
    Press(13);
    EXPECT_TRUE(stats->IsFadingOut());
}
} // namespace
