// The help and statistics scenes of Nonesuch and Crevasse over a stand-in
// game: the help's one page and its leaving keys, the statistics' two views
// under the game's names and its reset.
#include "ScenesFixture.h"

#include "CActorButton.h"
#include "CActorSprite.h"
#include "CDialogModal.h"
#include "CEditBox.h"
#include "CNumber.h"
#include "CSceneDialog.h"
#include "CStatus.h"

using namespace nonesuchscenes;

namespace
{
// The first two values serve both as key codes and as button ids, so Press and GetButton take the
// same constant; kAbout also names the page. kReset is the code of the letter R.
enum
{
    kAbout = 97,
    kReturn = 120,
    kReset = 82
};

class HelpTest : public ScenesTest
{
protected:
    CSceneHelp* Open()
    {
        game->Suspend(0);
        CSceneHelp* help = Game().makeHelp(screen, CFix(OriginX), CFix(OriginY));
        // EXPECT and not ASSERT, since a fatal assertion may stand only in a function returning
        // void and this one returns the scene.
        EXPECT_EQ(0, help->LoadAssets());
        EXPECT_EQ(0, help->Enter());
        // Lets 120 clock ticks pass before a test sends its first input.
        RunFrames(30);
        return help;
    }
};

TEST_P(HelpTest, TheAboutPageOpensAndStaysUntilTheSceneLeaves)
{
    CSceneHelp* help = Open();
    EXPECT_EQ(SceneKindHelp, help->kind);
    ASSERT_NE(nullptr, help->pasBackground->GetImage());
    // Pairs of a button's id and its left edge in scene pixels. Bounds are relative to the origin,
    // so 88 is expected as 85 and the common top 512 as 499.
    for (const auto& b : {std::make_pair(kAbout, 88), std::make_pair(kReturn, 216)})
    {
        CActorButton* button = help->GetButton(b.first);
        ASSERT_NE(nullptr, button);
        EXPECT_EQ(b.second - OriginX, button->GetBounds().left);
        EXPECT_EQ(512 - OriginY, button->GetBounds().top);
    }
    CActorSprite* page = help->GetPage(kAbout);
    ASSERT_NE(nullptr, page);
    ASSERT_NE(nullptr, page->GetImage());
    // The page and its image are there from loading on; About only has to show it.
    EXPECT_TRUE(page->IsHidden());
    EXPECT_EQ(261 - OriginX, page->GetBounds().left);
    EXPECT_EQ(77 - OriginY, page->GetBounds().top);

    ClickActor(help->GetButton(kAbout));
    EXPECT_FALSE(page->IsHidden());
    // The key must not act as a toggle: with the page already open it neither hides it nor starts
    // the scene's leaving.
    Press(kAbout);
    EXPECT_FALSE(page->IsHidden());
    EXPECT_FALSE(help->IsFadingOut());
    EXPECT_EQ(help, CScene::GetTop());
}

TEST_P(HelpTest, EveryKeyButAboutLeaves)
{
    // Each round opens a new help scene and waits for the game to be back on top, so the next Open
    // starts from a running game again.
    for (int key : {static_cast<int>(kReturn), 27, 13, static_cast<int>('X'), 98})
    {
        SCOPED_TRACE(key);
        CSceneHelp* help = Open();
        Press(key);
        EXPECT_TRUE(help->IsFadingOut());
        // No frame runs between the two keys, so the scene is still there to be asked for its page
        // while it fades out.
        Press(kAbout);
        EXPECT_TRUE(help->GetPage(kAbout)->IsHidden()) << "no page opens while leaving";
        EXPECT_TRUE(RunUntilGameOnTop());
    }
    // The mouse takes the same way out as the key, checked on a scene of its own.
    CSceneHelp* help = Open();
    ClickActor(help->GetButton(kReturn));
    EXPECT_TRUE(RunUntilGameOnTop()) << "the Return button";
}

class StatsTest : public ScenesTest
{
protected:
    CSceneStats* Open()
    {
        // Puts the game in the state RunUntilGameOnTop later expects to be undone. Unlike the
        // help's Open, no frames run here, so the tests see the scene as Enter left it.
        game->Suspend(0);
        CSceneStats* stats = Game().makeStats(screen, game, CFix(OriginX), CFix(OriginY));
        EXPECT_EQ(0, stats->LoadAssets());
        EXPECT_EQ(0, stats->Enter());
        return stats;
    }
    // Games of a player: scores, with the won ones flagged.
    void Play(const char* initials, const std::vector<std::pair<int, int>>& games)
    {
        // The records go under the initials set in the options at that time, so they are changed
        // before the first game.
        Options().SetInitials(initials);
        for (const auto& g : games)
        {
            Game().countStarted();
            Game().recordEnd(g.first, g.second);
        }
        // Puts the current player back to ABC, whose view the scene is expected to open with.
        Options().SetInitials("ABC");
    }
    static std::vector<std::string> Column(CActorButton* const* lines)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < CSceneStats::ListLines; ++i)
            texts.push_back(lines[i]->GetText());
        return texts;
    }
    static std::vector<std::string> Padded(std::vector<std::string> texts)
    {
        // Resizing fills up with empty strings, so a comparison also demands that the unused lines
        // are blank.
        texts.resize(CSceneStats::ListLines);
        return texts;
    }
    // The scope is added after the counter's name: Second("All") gives GamesWonAll in Crevasse and
    // GamesFinishedAll in Nonesuch.
    std::string Second(const char* scope) const { return std::string(Game().secondCounter) + scope; }
    // Every value name with its number (-2 for text).
    std::vector<std::string> Snapshot() const
    {
        std::vector<std::string> values;
        // Added, removed and renumbered values show up in a comparison; a text that merely changes
        // does not, as it reads -2 before and after.
        for (const std::string& name : config.Names())
            values.push_back(name + "=" + std::to_string(config.ReadDword(name.c_str())));
        return values;
    }
    // Null when the scene on top is not a dialog, which the tests use to see whether one opened.
    CSceneDialog* TopDialog() { return dynamic_cast<CSceneDialog*>(CScene::GetTop()); }
};

TEST_P(StatsTest, BothViewsShowTheListsAndTheGamesCounters)
{
    const bool won = Game().policy().showWon != 0;
    Play("XYZ", {{1200, 1}});
    Play("ABC", {{640, 1}, {985, 0}, {433, 1}});
    // ABC finished three games and won two of them, so the expected number depends on which
    // counter the game keeps.
    EXPECT_EQ(won ? 2 : 3, config.ReadDword(("ABC" + Second("")).c_str()));
    CSceneStats* stats = Open();
    EXPECT_EQ(SceneKindStatistics, stats->kind);
    ASSERT_NE(nullptr, stats->pasBackground->GetImage());

    EXPECT_EQ(CActorButton::StatePressed, stats->pButtonPlayer->GetState());
    EXPECT_STREQ("ABC", stats->pInitialsBox->GetText());
    EXPECT_EQ(Padded({" 985", " 640", " 433"}), Column(stats->pTopScores));
    // The last scores run from newest to oldest, the reverse of the order played, while the top
    // scores above are sorted by value.
    EXPECT_EQ(Padded({" 433", " 985", " 640"}), Column(stats->pLastScores));
    EXPECT_STREQ("3", stats->pStarted->GetText());
    EXPECT_STREQ(won ? "2" : "3", stats->pSecond->GetText());
    // (640 + 985 + 433) / 3 = 2058 / 3 = 686; XYZ's 1200 must not enter the player's average.
    EXPECT_STREQ("686", stats->pAverage->GetText());

    // The caption of "all players" is a hotspot for its button.
    Click(280, 530);
    EXPECT_EQ(CActorButton::StatePressed, stats->pButtonAll->GetState());
    EXPECT_STREQ("ALL", stats->pInitialsBox->GetText());
    EXPECT_EQ(Padded({"1200", " 985", " 640", " 433"}), Column(stats->pTopScores));
    EXPECT_EQ(Padded({"XYZ", "ABC", "ABC", "ABC"}), Column(stats->pTopInitials));
    EXPECT_STREQ("4", stats->pStarted->GetText());
    EXPECT_STREQ(won ? "3" : "4", stats->pSecond->GetText());
    if (won)
    {
        // Crevasse's counters stand right-aligned at 510.
        for (CActorButton* counter : {stats->pStarted, stats->pSecond, stats->pAverage})
            EXPECT_EQ(510, counter->GetBounds().right + OriginX);
    }
    // Only the key's going down is sent, so the view has to change without waiting for its
    // release.
    screen->OnKeyDown(CSceneStats::KeyViewPlayer);
    EXPECT_STREQ("3", stats->pStarted->GetText());
}

TEST_P(StatsTest, ResetOnRAsksFirstThenEnterLeaves)
{
    const bool won = Game().policy().showWon != 0;
    Play("XYZ", {{700, 1}});
    Play("ABC", {{900, 1}, {300, 0}});
    CSceneStats* stats = Open();
    const std::vector<std::string> before = Snapshot();

    // Neither Esc nor Quadrille's reset key act here.
    Press(27);
    Press(98);
    EXPECT_EQ(stats, CScene::GetTop());
    EXPECT_FALSE(stats->IsFadingOut());
    EXPECT_EQ(0, game->clicks);

    Press(kReset);
    ASSERT_NE(nullptr, TopDialog());
    EXPECT_EQ(stats, TopDialog()->parent);
    // One click sound for the reset key; the two ignored keys before it made none.
    EXPECT_EQ(1, game->clicks);
    Press('N');
    RunFrames(1);
    EXPECT_EQ(stats, CScene::GetTop());
    // Answering No must leave the stored values as they were.
    EXPECT_EQ(before, Snapshot());

    Press(kReset);
    CSceneDialog* dialog = TopDialog();
    ASSERT_NE(nullptr, dialog);
    ClickActor(dialog->GetButtonRow()->buttons[0]); // yes
    RunFrames(1);
    EXPECT_EQ(stats, CScene::GetTop());
    // ABC's 900 and 300 leave the common list as well, so XYZ's 700 moves up to first place and
    // the second place is gone.
    EXPECT_EQ(-2, config.ReadDword("ABCTS1"));
    EXPECT_EQ(700, config.ReadDword("TS1All"));
    EXPECT_EQ(-2, config.ReadDword("TS2All"));
    // Three games were started and ABC's two are taken off, leaving XYZ's one.
    EXPECT_EQ(1, config.ReadDword("GamesStartedAll"));
    EXPECT_EQ(1, config.ReadDword("GamesFinishedAll"));
    if (won)
    {
        EXPECT_EQ(1, config.ReadDword("GamesWonAll")) << "the player's won games taken off";
        EXPECT_EQ(-2, config.ReadDword("ABCGamesWon"));
    }
    // With 900 gone the best score left is 700, and both the stored value and the number on the
    // game's panel must follow.
    EXPECT_EQ(700, config.ReadDword("BestScore"));
    EXPECT_EQ(700, game->status->bestScore->GetValue());
    // The open scene must show the emptied lists at once, without being opened again.
    EXPECT_EQ(Padded({}), Column(stats->pTopScores));
    EXPECT_STREQ("0", stats->pSecond->GetText());

    Press(13);
    EXPECT_TRUE(stats->IsFadingOut());
    EXPECT_TRUE(RunUntilGameOnTop());
}

// Each test of the suite runs once per game, with the game's name ending the test's name, as in
// Games/HelpTest.EveryKeyButAboutLeaves/Crevasse.
INSTANTIATE_TEST_SUITE_P(Games, HelpTest, ::testing::Values(&NonesuchCase(), &CrevasseCase()), GameName);
INSTANTIATE_TEST_SUITE_P(Games, StatsTest, ::testing::Values(&NonesuchCase(), &CrevasseCase()), GameName);
} // namespace
