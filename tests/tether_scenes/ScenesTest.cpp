// Tether's child scenes in the running program: the statistics page (both
// views, marks, counters, the player reset through its dialog), the options
// (no ring radios, hints applied at once, the variant switch and the
// same-variant rebuild after Cancel) and the help page.
#include "tether_game/TetherFixture.h"

#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "CScore.h"
#include "Snarl/AGameSnarl.h"
#include "Snarl/ASceneHelpSnarl.h"
#include "Snarl/ASceneOptionsSnarl.h"
#include "Snarl/ASceneStatsSnarl.h"
#include "Snarl/SnarlShared.h"
#include "Tether/ASceneHelpTether.h"
#include "Tether/ASceneOptionsTether.h"
#include "Tether/ASceneStatsTether.h"
#include "Tether/TetherRules.h"

#include <string>

using namespace tethertest;

namespace
{
class TetherScenes : public TetherGame
{
protected:
    // Opens a child scene by its command and waits until it is on top.
    template <class Scene> Scene* Open(int command)
    {
        Key(command);
        Scene* found = nullptr;
        EXPECT_TRUE(RunUntil([&] {
            found = dynamic_cast<Scene*>(CScene::GetTop());
            return found && found->ready && found->IsFadeInDone();
        })) << "command " << command << " opened no scene";
        return found;
    }
    // Leaves the child scene by a key and waits for the game on top.
    void LeaveBy(int key)
    {
        Key(key);
        // Commands wait for the game's fade-in too.
        ASSERT_TRUE(RunUntil([&] { return CScene::GetTop() == Game() && Game()->IsFadeInDone(); }))
            << "the scene did not end";
    }
    static std::string Marks(const ASceneStatsSnarl* stats)
    {
        std::string shown;
        for (int n = 0; n < ASceneStatsSnarl::ShownLevels; ++n)
            if (!stats->pSolvedMark[n]->IsHidden())
                shown += (shown.empty() ? "" : " ") + std::to_string(n);
        return shown;
    }
    // A ring variant's page opened over the running game, as its game would.
    template <class Scene> Scene* OpenOver(Scene* scene)
    {
        Game()->Suspend(0);
        scene->LoadAssets();
        scene->Enter();
        EXPECT_TRUE(RunUntil([&] { return scene->IsFadeInDone(); }));
        return scene;
    }
    static std::string Text(const CActorButton* label) { return label ? label->GetText() : "<none>"; }
    // Two players who solved levels: ABC 0 and 3, XYZ 3 and 7.
    void TwoPlayers()
    {
        WriteString("InitsB0", "ABC");
        WriteString("InitsB1", "XYZ");
        for (const char* name : {"ABCLB0", "ABCLB3", "XYZLB3", "XYZLB7"})
            WriteDword(name, 1);
        WriteDword("ABCLevelsStartedB", 4);
        WriteDword("LevelsStartedAllB", 9);
        WriteDword("ABCLevelsFinishedB", 2);
        WriteDword("LevelsFinishedAllB", 5);
        WriteDword("BestScoreB", 2000);
    }
};

TEST_F(TetherScenes, StatisticsShowThisPlayersAndAllPlayersLevels)
{
    TwoPlayers();
    // The ring variant's values are not the chain's.
    WriteDword("ABCLA5", 1);
    StartProgram();
    EnterPlayer("ABC");
    auto* stats = Open<ASceneStatsTether>(AGameTether::KeyStats);
    ASSERT_NE(nullptr, stats);
    EXPECT_EQ("0 3", Marks(stats));
    EXPECT_EQ("4", Text(stats->pLevelsStarted));
    EXPECT_EQ("2", Text(stats->pLevelsSolved));
    EXPECT_EQ(std::string("ABC"), stats->pInitialsBox->GetText());

    // Level 3 solved by both counts once.
    Key(ASceneStatsSnarl::KeyViewAll);
    EXPECT_EQ("0 3 7", Marks(stats));
    EXPECT_EQ("9", Text(stats->pLevelsStarted));
    EXPECT_EQ("3", Text(stats->pLevelsSolved));
    EXPECT_EQ(std::string("ALL"), stats->pInitialsBox->GetText());
    EXPECT_EQ(CActorButton::StatePressed, stats->pButtonAll->GetState());
    EXPECT_EQ(CActorButton::StateUp, stats->pButtonPlayer->GetState());

    Key(ASceneStatsSnarl::KeyViewPlayer);
    EXPECT_EQ("0 3", Marks(stats));
    // Esc stays; the back button's code leaves.
    Key(VK_ESCAPE);
    Frame();
    EXPECT_EQ(stats, CScene::GetTop());
    LeaveBy(ASceneStatsSnarl::KeyBack);
}

TEST_F(TetherScenes, ResetTakesThePlayerOutAndKeepsTheRunningLevelStarted)
{
    TwoPlayers();
    // The ring variant's player of the same initials stays.
    WriteString("InitsA0", "ABC");
    WriteDword("ABCLA0", 1);
    WriteDword("ABCLevelsStartedA", 3);
    StartProgram();
    EnterPlayer("ABC");
    AGameTether* game = Game();
    auto* stats = Open<ASceneStatsTether>(AGameTether::KeyStats);
    ASSERT_NE(nullptr, stats);

    // No keeps everything.
    Key(ASceneStatsSnarl::KeyReset);
    ASSERT_NE(stats, CScene::GetTop());
    Key('N');
    Frame();
    EXPECT_EQ(stats, CScene::GetTop());
    EXPECT_EQ(1, ReadDword("ABCLB0"));

    Key(ASceneStatsSnarl::KeyReset);
    Key('Y');
    Frame();
    EXPECT_EQ(stats, CScene::GetTop());
    EXPECT_EQ(-2, ReadDword("ABCLB0"));
    EXPECT_EQ(-2, ReadDword("ABCLB3"));
    EXPECT_EQ(1, ReadDword("XYZLB3"));
    // Level 0 is running (Start pressed, not solved): it stays started.
    EXPECT_EQ(1, ReadDword("ABCLevelsStartedB"));
    EXPECT_EQ(9 - 4 + 1, ReadDword("LevelsStartedAllB"));
    EXPECT_EQ(-2, ReadDword("ABCLevelsFinishedB"));
    EXPECT_EQ(5 - 2, ReadDword("LevelsFinishedAllB"));
    EXPECT_EQ("XYZ", ReadString("InitsB0"));
    EXPECT_EQ("<none>", ReadString("InitsB1"));
    EXPECT_EQ(2000, ReadDword("BestScoreB"));
    EXPECT_EQ("ABC", ReadString("InitsA0"));
    EXPECT_EQ(1, ReadDword("ABCLA0"));
    EXPECT_EQ(3, ReadDword("ABCLevelsStartedA"));
    EXPECT_EQ("", Marks(stats));
    EXPECT_EQ("0", Text(stats->pLevelsSolved));
    // The game shows the new score and best at once.
    EXPECT_EQ(0, game->GetStatus()->GetScore());
    EXPECT_EQ(2000, game->GetStatus()->bestScore->GetValue());
    LeaveBy(ASceneStatsSnarl::KeyBack);
}

TEST_F(TetherScenes, ResetFloorsTheCountsAndCompactsTheList)
{
    // More started and finished by the player than by all: both floor at 0.
    WriteString("InitsB0", "ABC");
    WriteString("InitsB1", "DEF");
    WriteString("InitsB2", "GHI");
    WriteDword("DEFLB1", 1);
    WriteDword("GHILB2", 1);
    WriteDword("ABCLevelsStartedB", 5);
    WriteDword("LevelsStartedAllB", 2);
    WriteDword("ABCLevelsFinishedB", 3);
    WriteDword("LevelsFinishedAllB", 1);
    WriteString("Initials", "ABC");
    StartProgram();
    WaitForStart();
    // Before Start no level runs.
    auto* stats = Open<ASceneStatsTether>(AGameTether::KeyStats);
    ASSERT_NE(nullptr, stats);
    Key(ASceneStatsSnarl::KeyReset);
    Key('Y');
    Frame();
    EXPECT_EQ(0, ReadDword("ABCLevelsStartedB"));
    EXPECT_EQ(0, ReadDword("LevelsStartedAllB"));
    EXPECT_EQ(0, ReadDword("LevelsFinishedAllB"));
    EXPECT_EQ("DEF", ReadString("InitsB0"));
    EXPECT_EQ("GHI", ReadString("InitsB1"));
    EXPECT_EQ("<none>", ReadString("InitsB2"));
    // DEF and GHI tie at one level: the earlier keeps it.
    char best[ASceneStatsSnarl::InitialsSize];
    EXPECT_EQ(1, ASceneStatsSnarl::FindBestPlayer(best, ASceneStatsSnarl::kChain));
    EXPECT_EQ(std::string("DEF"), best);
    EXPECT_EQ(1000, ReadDword("BestScoreB"));
}

TEST_F(TetherScenes, ResettingTheOnlyPlayerLeavesABestOfZero)
{
    WriteString("InitsB0", "ABC");
    WriteDword("ABCLB4", 1);
    WriteDword("BestScoreB", 1000);
    StartProgram();
    EnterPlayer("ABC");
    auto* stats = Open<ASceneStatsTether>(AGameTether::KeyStats);
    ASSERT_NE(nullptr, stats);
    EXPECT_EQ("4", Marks(stats));
    Key(ASceneStatsSnarl::KeyReset);
    Key('Y');
    Frame();
    EXPECT_EQ(0, ReadDword("BestScoreB"));
    EXPECT_EQ("<none>", ReadString("InitsB0"));
    EXPECT_EQ("", Marks(stats));
    Key(ASceneStatsSnarl::KeyViewAll);
    EXPECT_EQ("", Marks(stats));
}

TEST_F(TetherScenes, ValuesOfTheWrongTypeReadAsDefaults)
{
    // An unreadable first slot ends the list; a solved value stored as text
    // is no solve.
    WriteDword("InitsB0", 7);
    WriteString("InitsB1", "XYZ");
    WriteDword("XYZLB2", 1);
    WriteString("ABCLB1", "1");
    WriteString("ABCLevelsStartedB", "12");
    StartProgram();
    EnterPlayer("ABC");
    auto* stats = Open<ASceneStatsTether>(AGameTether::KeyStats);
    ASSERT_NE(nullptr, stats);
    EXPECT_EQ("", Marks(stats));
    EXPECT_EQ("0", Text(stats->pLevelsStarted));
    Key(ASceneStatsSnarl::KeyViewAll);
    EXPECT_EQ("", Marks(stats));
    EXPECT_EQ(0, Game()->GetStatus()->GetScore());
}

TEST_F(TetherScenes, OptionsHaveNoRingRadiosAndApplyHintsAtOnce)
{
    WriteDword("ShowRings", 0);
    WriteDword("ShowHints", 2);
    StartProgram();
    EnterPlayer("ABC");
    AGameTether* game = Game();
    EXPECT_FALSE(game->pasMsgBottom->IsHidden());
    auto* options = Open<ASceneOptionsTether>(AGameTether::KeyOptions);
    ASSERT_NE(nullptr, options);
    EXPECT_EQ(nullptr, options->GetRadio(ASceneOptionsSnarl::KeyRingsShown));
    EXPECT_EQ(nullptr, options->GetRadio(ASceneOptionsSnarl::KeyRingsHidden));
    EXPECT_EQ(CActorButton::StatePressed, options->GetRadio(ASceneOptionsSnarl::KeyChainVariant)->GetState());
    EXPECT_EQ(CActorButton::StatePressed, options->GetRadio(117)->GetState());
    Key(119); // hints off
    LeaveBy(VK_RETURN);
    EXPECT_EQ(game, Game()) << "the same variant goes on";
    EXPECT_EQ(0, ReadDword("ShowHints"));
    EXPECT_EQ(0, ReadDword("UseRingMode"));
    EXPECT_EQ(0, ReadDword("ShowRings"));
    EXPECT_TRUE(game->pasMsgBottom->IsHidden());
}

TEST_F(TetherScenes, CancelAfterTheRingRadioBuildsTetherAgainThatStillPlays)
{
    StartProgram();
    EnterPlayer("ABC");
    AGameTether* old = Game();
    auto* options = Open<ASceneOptionsTether>(AGameTether::KeyOptions);
    ASSERT_NE(nullptr, options);
    Key(ASceneOptionsSnarl::KeyRingVariant);
    EXPECT_EQ(SceneResultRebuild, options->GetEndResult());
    Key(ASceneOptionsSnarl::KeyChainVariant);
    EXPECT_EQ(SceneResultDone, options->GetEndResult());
    Key(ASceneOptionsSnarl::KeyRingVariant);
    Key(VK_ESCAPE);
    ASSERT_TRUE(RunUntil([&] { return Game() && Game() != old && CScene::GetTop() == Game(); }))
        << "no new chain game";
    AGameTether* game = Game();
    EXPECT_EQ(0, ReadDword("UseRingMode"));
    // Level 0 at once, without the intro or Start.
    EXPECT_EQ(0, CGame::GetCurrentGameNumber());
    EXPECT_EQ(0, game->intro);
    EXPECT_EQ(nullptr, game->pStart);
    EXPECT_FALSE(game->pDice[0][0]->IsHidden());
    EXPECT_FALSE(game->pNext->IsHidden());
    // The old scene's end left the class's assets and the ends to the new one.
    for (CSpriteArray* set : ADiceTether::faceSets)
        EXPECT_NE(nullptr, set);
    EXPECT_NE(nullptr, ADiceTether::linkFrames);
    EXPECT_NE(nullptr, AStatusTether::digitFont);
    ASSERT_NE(nullptr, ADiceTether::pEndA);
    EXPECT_EQ(game, ADiceTether::pEndA->GetScene());
    EXPECT_EQ(game, AGameTether::Current());

    CountingSound* moved = CountDieSound(ADiceTether::SoundMove);
    Play(Answer(0));
    EXPECT_EQ(3, moved->plays);
    EXPECT_EQ(1, game->gameOver);
    EXPECT_EQ(1, ReadDword("ABCLB0"));
    EXPECT_EQ("", DiceOffTheirCells());
}

TEST_F(TetherScenes, OkWithTheOtherVariantSwitchesAtLevelZeroWithoutTheIntro)
{
    StartProgram();
    EnterPlayer("ABC");
    Key(AGameTether::KeyNext);
    ASSERT_EQ(1, CGame::GetCurrentGameNumber());
    ASSERT_NE(nullptr, Open<ASceneOptionsTether>(AGameTether::KeyOptions));
    Key(ASceneOptionsSnarl::KeyRingVariant);
    Key(VK_RETURN);
    AGameSnarl* snarl = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        snarl = dynamic_cast<AGameSnarl*>(Scene());
        return snarl && CScene::GetTop() == snarl && snarl->IsFadeInDone();
    })) << "no ring game";
    EXPECT_EQ(1, ReadDword("UseRingMode"));
    EXPECT_EQ(0, CGame::GetCurrentGameNumber());
    EXPECT_EQ(0, snarl->intro);
    EXPECT_EQ(1, SnarlShared::bPlayerReady);

    // And back through the ring variant's page.
    Key(AGameSnarl::KeyOptions);
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<ASceneOptionsSnarl*>(CScene::GetTop()) != nullptr; }));
    auto* ring = dynamic_cast<ASceneOptionsSnarl*>(CScene::GetTop());
    ASSERT_TRUE(RunUntil([&] { return ring->IsFadeInDone(); }));
    EXPECT_NE(nullptr, ring->GetRadio(ASceneOptionsSnarl::KeyRingsShown));
    Key(ASceneOptionsSnarl::KeyChainVariant);
    Key(VK_RETURN);
    ASSERT_TRUE(RunUntil([&] { return Game() && CScene::GetTop() == Game(); })) << "no chain game";
    EXPECT_EQ(0, ReadDword("UseRingMode"));
    EXPECT_EQ(0, Game()->intro);
    EXPECT_FALSE(Game()->pDice[0][0]->IsHidden());
}

TEST_F(TetherScenes, HelpShowsTheAboutPageOn97AndAnyOtherKeyLeaves)
{
    StartProgram();
    EnterPlayer("ABC");
    auto* help = Open<ASceneHelpTether>(AGameTether::KeyF1);
    ASSERT_NE(nullptr, help);
    CActorSprite* about = help->GetPage(97);
    ASSERT_NE(nullptr, about);
    EXPECT_TRUE(about->IsHidden());
    Key(97);
    EXPECT_FALSE(about->IsHidden());
    LeaveBy('X');
    // F11 opens it too.
    ASSERT_NE(nullptr, Open<ASceneHelpTether>(AGameTether::KeyHelp));
    LeaveBy(VK_SPACE);
}
// The ring variant's pages are the same bodies with the ring's tables.
TEST_F(TetherScenes, TheRingVariantsPagesReadTheRingsValuesAndPlaces)
{
    StartProgram();
    EnterPlayer("ABC");
    WriteString("InitsA0", "ABC");
    WriteDword("ABCLA2", 1);
    WriteDword("ABCLevelsStartedA", 6);
    WriteDword("ABCLB4", 1);
    AGameTether* game = Game();

    auto* stats = OpenOver(new ASceneStatsSnarl(Screen(), game, game->originX, game->originY));
    EXPECT_EQ("2", Marks(stats));
    EXPECT_EQ("6", Text(stats->pLevelsStarted));
    EXPECT_EQ("1", Text(stats->pLevelsSolved));
    EXPECT_EQ(CFix(364), stats->pasTitle->GetX());
    LeaveBy(ASceneStatsSnarl::KeyBack);

    auto* options = OpenOver(new ASceneOptionsSnarl(Screen(), game, game->originX, game->originY));
    CActorButton* shown = options->GetRadio(ASceneOptionsSnarl::KeyRingsShown);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(CActorButton::StatePressed, shown->GetState()) << "ShowRings defaults to 1";
    EXPECT_EQ(CFix(277), shown->GetX());
    EXPECT_EQ(CFix(331), shown->GetY());
    ASSERT_NE(nullptr, options->GetCaption(ASceneOptionsSnarl::KeyRingsHidden));
    // The chain is stored, the ring is played: the page would rebuild.
    EXPECT_EQ(SceneResultRebuild, options->GetEndResult());
    Key(ASceneOptionsSnarl::KeyRingVariant);
    EXPECT_EQ(SceneResultDone, options->GetEndResult());
    LeaveBy(VK_ESCAPE);
    EXPECT_EQ(game, Game());

    auto* help = OpenOver(new ASceneHelpSnarl(Screen(), game->originX, game->originY));
    EXPECT_EQ(CFix(158), help->GetButton(97)->GetX());
    EXPECT_EQ(CFix(274), help->GetButton(120)->GetX());
    LeaveBy(VK_RETURN);
}
} // namespace
