// The ring game played in-process on the real screen and routing: Start,
// ring drags by the mouse, the statistics a solved level writes, the level
// buttons, the end messages, a rebuild of the scene and the way back.
#include "SnarlFixture.h"

#include "Snarl/SnarlRules.h"
#include "Snarl/SnarlShared.h"

#include "CActorButton.h"
#include "CActorSprite.h"
#include "CEditBox.h"
#include "COptions.h"
#include "CSceneDialog.h"
#include "frontend/ASceneMain.h"

#include <map>

using namespace snarltest;

namespace
{
class SnarlPlay : public SnarlGame
{
protected:
    long Stat(const char* name) { return ReadDword(name); }
    // Every statistics value a first solve of level 0 by ABC writes.
    std::map<std::string, long> LevelValues()
    {
        std::map<std::string, long> values;
        for (const char* name : {"ABCLA0", "ABCLevelsStartedA", "LevelsStartedAllA", "ABCLevelsFinishedA",
                                 "LevelsFinishedAllA", "BestScoreA"})
            values[name] = Stat(name);
        return values;
    }
    void TearDown() override
    {
        SnarlShared::bPlayerReady = 0;
        SnarlGame::TearDown();
    }
};

TEST_F(SnarlPlay, StartShowsTheBoardsAndLevelZeroIsSolvedByOneDrag)
{
    Begin("ABC");
    AGameSnarl* game = Game();
    EXPECT_EQ(0, game->GetLevel());
    EXPECT_TRUE(game->pStart->IsHidden());
    EXPECT_TRUE(game->pInitials->IsHidden());
    for (int i = 0; i < AGameSnarl::Cells; ++i)
    {
        EXPECT_FALSE(game->pDice[i]->IsHidden());
        EXPECT_FALSE(game->pDiceFinal[i]->IsHidden());
    }
    EXPECT_EQ("ABC", ReadString("Initials"));
    EXPECT_EQ(CActorButton::StateDisabled, game->pPrevious->GetState()) << "no level before the first";
    EXPECT_EQ(CActorButton::StateUp, game->pNext->GetState());
    EXPECT_EQ(-2, Stat("ABCLevelsStartedA")) << "Start alone starts no level";

    SoundSpy rotate(ADiceSnarl::sounds[1]);
    SoundSpy solved(AStatusSnarl::solvedSound);
    SoundSpy newBest(AStatusSnarl::newBestSound);
    Solve(0);
    EXPECT_TRUE(game->gameOver);
    EXPECT_EQ(1, rotate.Plays());
    EXPECT_EQ(1, solved.Plays()) << "no best was stored: the plain solved sound";
    EXPECT_EQ(0, newBest.Plays());
    const std::map<std::string, long> first = {{"ABCLA0", 1},           {"ABCLevelsStartedA", 1},
                                               {"LevelsStartedAllA", 1}, {"ABCLevelsFinishedA", 1},
                                               {"LevelsFinishedAllA", 1}, {"BestScoreA", 1000}};
    EXPECT_EQ(first, LevelValues());
    EXPECT_EQ("ABC", ReadString("InitsA0"));
    EXPECT_EQ("<none>", ReadString("InitsA1"));
    EXPECT_EQ(1000, game->GetStatus()->GetScore());
    EXPECT_FALSE(game->pasMsgTop->IsHidden());
    EXPECT_FALSE(game->GetStatus()->IsNewBest()) << "the message without a new best";
    EXPECT_FALSE(game->GetStatus()->pasSolved->IsHidden());

    // Restart after the solve needs no dialog; a second solve counts as
    // finished again but solves nothing new.
    Key(VK_F6);
    EXPECT_FALSE(game->gameOver);
    EXPECT_EQ(nullptr, game->pSceneResetConfirm);
    Solve(0);
    EXPECT_TRUE(game->gameOver);
    EXPECT_EQ(2, Stat("ABCLevelsFinishedA"));
    EXPECT_EQ(2, Stat("LevelsFinishedAllA"));
    EXPECT_EQ(2, Stat("ABCLevelsStartedA"));
    EXPECT_EQ(1, Stat("ABCLA0"));
    EXPECT_EQ(1000, Stat("BestScoreA"));
    EXPECT_EQ(1000, game->GetStatus()->GetScore());
    EXPECT_EQ("<none>", ReadString("InitsA1")) << "the list holds the player once";
    EXPECT_EQ(2, solved.Plays());
}
} // namespace
