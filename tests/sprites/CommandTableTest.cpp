#include "CActorButton.h"
#include "CGameFlow.h"
#include "CScreen.h"
#include "support/SceneTest.h"

#include <string>
#include <vector>

namespace
{
using F = CGameFlow;

// A flow with a table of three commands: Help without a button and with a
// second key, Stats and Exit with buttons.
class TableFlow : public CGameFlow
{
public:
    explicit TableFlow(CScreen* owner) : CGameFlow(owner, CFix(), CFix()) {}

    const std::vector<Command>& Commands() override
    {
        static const std::vector<Command> commands = {
            {F::ActionHelp, 112, 1112, 0, 0, 0, -1, 0},
            {F::ActionStats, 48, 0, 550, 527, 200, 0, F::CommandReleasesButton},
            {F::ActionExit, 27, 0, 694, 520, 150, 1, 0},
        };
        return commands;
    }
    int CommandBlocked(int action) override { return action == blockedAction; }
    void OnCommand(int action) override { ran.push_back(action); }

    using CGameFlow::BuildCommandButtons;
    using CGameFlow::HandleCommandKey;

    int blockedAction = -1;
    std::vector<int> ran;

protected:
    CScene* CreateOptionsScene() override { return nullptr; }
    CScene* CreateStatsScene() override { return nullptr; }
    CScene* CreateHelpScene() override { return nullptr; }
    void BuildGame() override {}
};

class CommandTableTest : public SceneTest<>
{
protected:
    CScreen screen;
};
} // namespace

TEST_F(CommandTableTest, ButtonsComeFromTheTableWithTheirCodesAndPlaces)
{
    TableFlow* flow = new TableFlow(&screen);
    flow->BuildCommandButtons();
    EXPECT_EQ(flow->pHelp, nullptr) << "a command without a button";
    EXPECT_EQ(flow->pNew, nullptr) << "a command not in the table";
    EXPECT_EQ(flow->pOptions, nullptr);
    struct Case
    {
        CActorButton* button;
        int command, x, y, z;
    };
    for (const Case& c : {Case{flow->pStats, 48, 550, 527, 200}, Case{flow->pExit, 27, 694, 520, 150}})
    {
        ASSERT_NE(c.button, nullptr);
        SCOPED_TRACE(c.command);
        EXPECT_EQ(c.button->style.command, c.command);
        EXPECT_EQ(c.button->style.kind, CLabelStyle::KindPush);
        EXPECT_EQ(c.button->GetX(), CFix(c.x));
        EXPECT_EQ(c.button->GetY(), CFix(c.y));
        EXPECT_EQ(c.button->GetZ(), CFix(c.z));
        EXPECT_TRUE(c.button->pinned);
    }
}

// The table's keys (and second keys) are the flow's; the rest are left to
// the game. Children wait while the scene has not faded in; a game's own
// refusal stops a command before it acts.
TEST_F(CommandTableTest, KeysOfTheTableRunTheirCommandsUnlessRefused)
{
    TableFlow* flow = new TableFlow(&screen);
    flow->BuildCommandButtons();

    EXPECT_EQ(flow->HandleCommandKey(13), 0);
    EXPECT_EQ(flow->HandleCommandKey(1112), 1);
    EXPECT_EQ(flow->HandleCommandKey(112), 1);
    EXPECT_TRUE(flow->ran.empty()) << "help waits for the fade-in";
    EXPECT_EQ(flow->bHelpRequested, 0);

    flow->blockedAction = F::ActionExit;
    EXPECT_EQ(flow->HandleCommandKey(27), 1);
    EXPECT_TRUE(flow->ran.empty());
    EXPECT_EQ(flow->pSceneQuitConfirm, nullptr);
}

// A game whose own buttons stand between the table's makes the table's
// rows in parts: each part only its rows, the rest left for the next call.
TEST_F(CommandTableTest, ButtonsAreMadeInPartsOfTheTable)
{
    TableFlow* flow = new TableFlow(&screen);
    flow->BuildCommandButtons(0, 2);
    EXPECT_NE(flow->pStats, nullptr) << "the second row is in the first part";
    EXPECT_EQ(flow->pExit, nullptr) << "the third row waits for the second part";
    CActorButton* stats = flow->pStats;
    flow->BuildCommandButtons(2);
    EXPECT_EQ(flow->pStats, stats) << "a row is made once";
    ASSERT_NE(flow->pExit, nullptr);
    EXPECT_EQ(flow->pExit->style.command, 27);
}
