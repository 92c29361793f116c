// Each game's options, help and statistics scenes over a stand-in game:
// what they read from the asset file, what their keys and clicks do, and
// what they leave in the registry.
#include "GamesFixture.h"

#include "CActorButton.h"
#include "CActorHotspot.h"
#include "CActorSlider.h"
#include "CActorSprite.h"
#include "CDialogModal.h"
#include "CEditBox.h"
#include "CNumber.h"
#include "CSceneDialog.h"
#include "CSprite.h"
#include "CStatus.h"

#include <string>
#include <vector>

using namespace plummetscenes;

namespace
{
// Each number serves twice: GetRadio finds the radio by it, and SendKeyDown with the same number
// presses that radio.
enum
{
    kTwoColours = 115,
    kThreeColours = 116,
    kHintsBlinking = 117,
    kHintsOn = 118,
    kHintsOff = 119
};

class ScenesTest : public GamesTest
{
protected:
    // As the game opens a child scene: suspended below, loaded and entered.
    template <class Scene>
    Scene* Enter(Scene* scene)
    {
        game->Suspend(0);
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. After a failed load the scene is still entered and returned, so later
        // failures in the same test may only follow from this one.
        EXPECT_EQ(0, scene->LoadAssets());
        EXPECT_EQ(0, scene->Enter());
        return scene;
    }
    CSceneOptions* OpenOptions()
    {
        LoadOptions();
        CSceneOptions* options = Enter(Game().makeOptionsScene(screen, game));
        // 30 frames of the default 4 ticks move the clock on by 120, enough for IsFadeInDone to be
        // true when the caller gets the scene.
        for (int i = 0; i < 30; ++i)
            Frame(); // the fade-in
        return options;
    }
    // The pressed radios, as a list like "117 115".
    static std::string Pressed(CSceneOptions* options)
    {
        std::string pressed;
        // The order of this list fixes the order in the result: the hints radio comes first, then
        // the difficulty. GetRadio gives null for the difficulty commands in Glissade, so its
        // result holds a hints number alone.
        for (int command : {kHintsBlinking, kHintsOn, kHintsOff, kTwoColours, kThreeColours})
            if (CActorButton* radio = options->GetRadio(command))
                if (radio->GetState() == CActorButton::StatePressed)
                    pressed += (pressed.empty() ? "" : " ") + std::to_string(command);
        return pressed;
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
        // Lines without a score have empty text, so the expected list is filled up with empty
        // strings to the full ListLines. Comparing whole columns this way also catches a stray
        // entry below the expected ones. A longer list would be cut off silently.
        texts.resize(CSceneStats::ListLines);
        return texts;
    }
    // Games of a player at a difficulty, each started and finished.
    void Play(const char* initials, int difficulty, const std::vector<std::pair<int, int>>& scoresWon)
    {
        // The store functions take neither player nor difficulty as arguments; they go by the
        // current options, so both are set before the first game is counted.
        Options().SetInitials(initials);
        Options().Difficulty = difficulty;
        for (const auto& game : scoresWon)
        {
            Game().countGameStarted();
            Game().recordGameEnd(game.first, game.second, nullptr, nullptr);
        }
        // Back to player ABC at difficulty 0, whatever was played. A test that wants its scene at
        // another difficulty must set it after its last Play.
        Options().SetInitials("ABC");
        Options().Difficulty = 0;
    }
    // Null when the scene on top is not a dialog, so an assertion on the result also tests that
    // the dialog opened.
    CSceneDialog* TopDialog() { return dynamic_cast<CSceneDialog*>(CScene::GetTop()); }
};

TEST_P(ScenesTest, OptionsControlsComeFromTheGameEntries)
{
    CSceneOptions* options = OpenOptions();
    EXPECT_EQ(SceneKindOptions, options->kind);
    ASSERT_NE(nullptr, options->pasBackground->GetImage());
    EXPECT_EQ(800, options->pasBackground->GetImage()->width);
    for (CActorButton* b : {options->pButtonOK, options->pButtonCancel, options->GetRadio(kHintsOff)})
    {
        ASSERT_NE(nullptr, b->GetImage());
        EXPECT_EQ(2, b->GetStateCount());
    }
    ASSERT_NE(nullptr, options->pSliderEffects->GetImage());
    ASSERT_NE(nullptr, options->pEditInitials->label.font) << "the entry-25 font";
    EXPECT_EQ(Game().initialsY, options->pEditInitials->GetY().Floor());
    EXPECT_EQ(Game().hasDifficultyRadios != 0, options->GetRadio(kThreeColours) != nullptr);
    EXPECT_TRUE(options->IsFadeInDone()) << "the fade-in starts at the end of Enter";
}

TEST_P(ScenesTest, OptionsRadiosStartFromTheStoredValues)
{
    struct Case
    {
        int showHints; // -2: nothing stored
        int difficulty;
        const char* plummet;
        const char* glissade;
    };
    // Hints 2 or nothing stored select 117, 1 selects 118, and the other values here 119.
    // Difficulty 0 or nothing stored selects 115, the others 116. So {7, 0} gives "119 115" in
    // Plummet and "119" in Glissade.
    const Case cases[] = {
        {-2, -2, "117 115", "117"}, {1, 1, "118 116", "118"}, {0, 3, "119 116", "119"},
        {7, 0, "119 115", "119"},   {2, -1, "117 116", "117"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.showHints) + " " + std::to_string(c.difficulty));
        // The row with nothing stored has to stay first: the later rows write both values and
        // nothing removes them between rows.
        if (c.showHints != -2)
        {
            Write("ShowHints", c.showHints);
            Write("Difficulty", c.difficulty);
        }
        CSceneOptions* options = OpenOptions();
        EXPECT_EQ(Game().hasDifficultyRadios ? c.plummet : c.glissade, Pressed(options));
        delete options;
    }
}

TEST_P(ScenesTest, OptionsOkSavesTheChoicesAndCancelNothing)
{
    Write("ShowHints", 2);
    // Cancel after a change by key and a caption click.
    CSceneOptions* options = OpenOptions();
    SendKeyDown(kHintsOn);
    ClickMiddle(options->GetCaption(kHintsOff));
    // The caption click releases the radio the key had pressed, as the hints radios are one group.
    // The difficulty stays at 115, the choice for a missing value.
    EXPECT_EQ("119" + std::string(Game().hasDifficultyRadios ? " 115" : ""), Pressed(options));
    Press(27);
    ASSERT_TRUE(RunUntilBackInGame());
    EXPECT_EQ(2, Value("ShowHints"));
    EXPECT_EQ(-2, Value("Difficulty"));
    EXPECT_EQ(0, game->applied);

    options = OpenOptions();
    SendKeyDown(kHintsOn);
    if (Game().hasDifficultyRadios)
        ClickMiddle(options->GetCaption(kThreeColours));
    Press(13);
    ASSERT_TRUE(RunUntilBackInGame());
    EXPECT_EQ(1, Value("ShowHints"));
    // OK stores a Difficulty in Glissade too, although it has no radios for it: the value goes
    // from missing (-2) to 0.
    EXPECT_EQ(Game().hasDifficultyRadios ? 1 : 0, Value("Difficulty"));
    EXPECT_EQ(1, Options().ShowHints);
    EXPECT_EQ("ABC", Text("Initials"));
    EXPECT_EQ(1, game->applied);
    EXPECT_EQ(Game().hasDifficultyRadios ? 1 : 0, game->newGames) << "only a new difficulty deals anew";
}

// Mended: OK keeps an untouched slider's volume exactly and rounds a moved
// one (53 and 59 are values a truncated fraction would lower by one).
TEST_P(ScenesTest, OptionsOkKeepsUntouchedVolumesAndRoundsMovedOnes)
{
    Write("SFX", 53);
    Write("Music", 59);
    CSceneOptions* options = OpenOptions();
    // Volume 53 stands at 406 and 53.5 at 407, so one volume step is two slider positions.
    EXPECT_EQ(406, options->pSliderEffects->GetValue());
    Press(13);
    ASSERT_TRUE(RunUntilBackInGame());
    EXPECT_EQ(53, Value("SFX"));
    EXPECT_EQ(59, Value("Music"));

    options = OpenOptions();
    // One position further is half a step. Rounding up gives 54, while cutting off the fraction
    // would give 53, the same as an untouched slider.
    options->pSliderEffects->SetValue(407); // 53.5
    Press(13);
    ASSERT_TRUE(RunUntilBackInGame());
    EXPECT_EQ(54, Value("SFX"));
    EXPECT_EQ(59, Value("Music"));
}

TEST_P(ScenesTest, PlummetsDifficultyChangeRecordsTheRunningGameAndDealsAnew)
{
    if (!Game().hasDifficultyRadios)
        GTEST_SKIP() << "Glissade's options have no difficulty";
    struct Case
    {
        int score;
        int over;
        int chosen;       // the radio pressed before OK
        int recordedA;    // GamesFinishedAllA afterwards
        int newGames;
    };
    const Case cases[] = {
        {370, 0, kThreeColours, 1, 1}, // abandoned: finished and lost under "A"
        {400, 0, kThreeColours, 0, 1}, // untouched: not recorded
        {370, 1, kThreeColours, 0, 1}, // over: recorded already
        {370, 0, kTwoColours, 0, 0},   // no change: the game goes on
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.score) + " over " + std::to_string(c.over) + " radio " +
                     std::to_string(c.chosen));
        // The registry keeps its values from row to row, so each row sets them again. Without this
        // the second row would open at difficulty 1, left by the first, and pressing the
        // three-colour radio would change nothing.
        Write("Difficulty", 0);
        Write("BestScoreB", 1234);
        Write("GamesFinishedAllA", 0);
        Write("GamesFinishedAllB", 0);
        game->status->SetScore(c.score);
        // 55 on the panel differs from the stored 1234, so the best score shown afterwards tells
        // whether the new difficulty's value was fetched.
        game->status->SetBestScore(55);
        game->gameOver = c.over;
        game->newGames = 0;
        OpenOptions();
        SendKeyDown(c.chosen);
        Press(13);
        ASSERT_TRUE(RunUntilBackInGame());
        EXPECT_EQ(c.recordedA, Value("GamesFinishedAllA"));
        EXPECT_EQ(-2, Value("GamesWonAllA")) << "not won";
        // The abandoned game counts under the letter of the difficulty it was played at, so it has
        // to be recorded before the new choice takes effect.
        EXPECT_EQ(0, Value("GamesFinishedAllB"));
        EXPECT_EQ(c.newGames, game->newGames);
        EXPECT_EQ(c.newGames ? 1234 : 55, game->status->bestScore->GetValue()) << "the new difficulty's best";
        EXPECT_EQ(c.chosen == kThreeColours ? 1 : 0, Value("Difficulty"));
    }
}

TEST_P(ScenesTest, HelpShowsTheAboutPageAndAnyOtherKeyLeaves)
{
    // 120 is tried as a click on the button of that command, the other three as keys.
    for (int leaveKey : {120, 27, 13, int('X')})
    {
        SCOPED_TRACE(leaveKey);
        CSceneHelp* help = Enter(Game().makeHelp(screen));
        EXPECT_EQ(SceneKindHelp, help->kind);
        ASSERT_NE(nullptr, help->pasBackground->GetImage());
        EXPECT_EQ(800, help->pasBackground->GetImage()->width);
        for (int command : {97, 120})
        {
            ASSERT_NE(nullptr, help->GetButton(command));
            EXPECT_NE(nullptr, help->GetButton(command)->GetImage());
        }
        CActorSprite* about = help->GetPage(97);
        ASSERT_NE(nullptr, about);
        ASSERT_NE(nullptr, about->GetImage());
        EXPECT_EQ(258, about->GetImage()->width) << "the game's about picture";
        EXPECT_TRUE(about->IsHidden());

        ClickMiddle(help->GetButton(97));
        EXPECT_FALSE(about->IsHidden());
        ClickMiddle(about);
        EXPECT_TRUE(about->IsHidden()) << "a press on the page hides it";
        // Key 97 is the exception among the keys: it shows the page again and the scene stays
        // open.
        Press(97);
        EXPECT_FALSE(about->IsHidden());
        EXPECT_FALSE(help->IsFadingOut());

        if (leaveKey == 120)
            ClickMiddle(help->GetButton(120));
        else
            Press(leaveKey);
        EXPECT_TRUE(help->IsFadingOut());
        ASSERT_TRUE(RunUntilBackInGame());
    }
}

TEST_P(ScenesTest, StatisticsShowBothViewsOfTheDifficultysLetter)
{
    Play("XYZ", 0, {{1200, 1}});
    Play("ABC", 0, {{150000, 1}, {640, 0}, {99999, 0}});
    Play("ABC", 1, {{700, 1}});
    EXPECT_EQ(1, Value("ABCGamesWonA"));
    EXPECT_EQ(2, Value("GamesWonAllA"));
    EXPECT_EQ(1, Value("GamesWonAllB"));
    EXPECT_EQ(3, Value("ABCGamesStartedA"));
    // The store keeps the full 150000; the cap of 99999 applies only to the text in the lists.
    EXPECT_EQ(150000, Value("ABCTS1A"));
    EXPECT_EQ(0, Game().isFirstGame());

    CSceneStats* stats = Enter(Game().makeStats(screen, game));
    EXPECT_EQ(SceneKindStatistics, stats->kind);
    EXPECT_EQ(CActorButton::StatePressed, stats->pButtonPlayer->GetState());
    EXPECT_EQ(Padded({"99999", "99999", " 640"}), Column(stats->pTopScores)) << "150000 is capped";
    // The last scores are not sorted by size: 640, played between the two high games, stays
    // between them. Scores of three digits are shown with a leading blank.
    EXPECT_EQ(Padded({"99999", " 640", "99999"}), Column(stats->pLastScores));
    EXPECT_STREQ("3", stats->pStarted->GetText());
    EXPECT_STREQ("1", stats->pSecond->GetText()) << "the won games";
    EXPECT_EQ(510, stats->pSecond->GetBounds().right);

    // The caption of "all players" is a hotspot for its button.
    Click(280, 530);
    EXPECT_EQ(CActorButton::StatePressed, stats->pButtonAll->GetState());
    // XYZ's 1200 now ranks between ABC's 99999 and 640, and the initials column follows the same
    // order. Four games were started, one by XYZ and three by ABC; the game at difficulty 1 is not
    // among them.
    EXPECT_EQ(Padded({"99999", "99999", "1200", " 640"}), Column(stats->pTopScores));
    EXPECT_EQ(Padded({"ABC", "ABC", "XYZ", "ABC"}), Column(stats->pTopInitials));
    EXPECT_STREQ("4", stats->pStarted->GetText());
    EXPECT_STREQ("2", stats->pSecond->GetText());

    // Difficulty 1 keeps apart.
    Options().Difficulty = 1;
    // The open scene takes up the changed difficulty when a view is chosen, so the key is needed
    // although the player's view is wanted again. ABC has one game there, 700 and won.
    SendKeyDown(CSceneStats::KeyViewPlayer);
    EXPECT_EQ(Padded({" 700"}), Column(stats->pTopScores));
    EXPECT_STREQ("1", stats->pSecond->GetText());

    Press(27);
    EXPECT_EQ(stats, CScene::GetTop()) << "Esc does nothing here";
    EXPECT_FALSE(stats->IsFadingOut());
    Press(13);
    EXPECT_TRUE(stats->IsFadingOut());
    ASSERT_TRUE(RunUntilBackInGame());
}

TEST_P(ScenesTest, StatisticsResetAsksAndClearsThePlayerOfThisDifficultyOnly)
{
    Play("XYZ", 1, {{900, 1}});
    Play("ABC", 1, {{2500, 1}, {300, 0}});
    Play("ABC", 0, {{800, 1}});
    // Set after the Play calls, which end at difficulty 0, and before the scene is made, so that
    // the reset concerns letter B.
    Options().Difficulty = 1;
    CSceneStats* stats = Enter(Game().makeStats(screen, game));

    Press(82);
    ASSERT_NE(nullptr, TopDialog());
    EXPECT_EQ(1, game->clicks);
    Press('N');
    // The answer takes effect in the next frame; only then is the statistics scene on top again.
    Frame();
    EXPECT_EQ(stats, CScene::GetTop());
    EXPECT_EQ(2500, Value("ABCTS1B")) << "No changes nothing";
    // Recording games does not write BestScoreB, even after a 2500. It is still missing here, so
    // the value found after Yes comes from the reset.
    EXPECT_EQ(-2, Value("BestScoreB"));

    Press(82);
    CSceneDialog* dialog = TopDialog();
    ASSERT_NE(nullptr, dialog);
    ClickMiddle(dialog->GetButtonRow()->buttons[0]); // Yes
    Frame();
    EXPECT_EQ(stats, CScene::GetTop());

    EXPECT_EQ(-2, Value("ABCTS1B"));
    EXPECT_EQ(-2, Value("ABCGamesWonB"));
    // The player's games are taken out of the totals for all players as well. Letter B had three
    // finished games, two of them won; without ABC's 2500 (won) and 300 (lost), XYZ's single won
    // game is left.
    EXPECT_EQ(1, Value("GamesWonAllB"));
    EXPECT_EQ(1, Value("GamesFinishedAllB"));
    EXPECT_EQ(900, Value("TS1AllB"));
    EXPECT_EQ(900, Value("BestScoreB")) << "the best of the difficulty's all-players list";
    EXPECT_EQ(900, game->status->bestScore->GetValue());
    EXPECT_EQ(-2, Value("BestScoreA"));
    // The other difficulty keeps the player.
    EXPECT_EQ(800, Value("ABCTS1A"));
    EXPECT_EQ(1, Value("ABCGamesWonA"));
    EXPECT_EQ(1, Value("GamesWonAllA"));
    // The scene that is still open shows the emptied lists at once, without being entered again.
    EXPECT_EQ(Padded({}), Column(stats->pTopScores));
    EXPECT_STREQ("0", stats->pSecond->GetText());
}

// The lambda makes the game's name the last part of each test's name, so a failure tells which
// game it concerns. The names must differ from each other and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Games, ScenesTest, ::testing::Values(&PlummetCase(), &GlissadeCase()),
                         [](const ::testing::TestParamInfo<const GameCase*>& info) { return info.param->name; });
} // namespace
