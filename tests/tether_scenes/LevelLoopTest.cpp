// Game 6 played level after level, both variants: Next through every level,
// Previous back, Restart, and the variant switched and back, round after
// round. Each round must leave as many scenes and actors as the first did,
// and the process's memory is printed per round for a leak that no count
// catches (textures, sounds, the renderer's buffers).
#include "tether_game/TetherFixture.h"

#include "CActor.h"
#include "CActorButton.h"
#include "CScene.h"
#include "Snarl/AGameSnarl.h"
#include "Snarl/ASceneOptionsSnarl.h"
#include "Snarl/SnarlShared.h"

#include <psapi.h>
#include <windows.h>

#include <cstdio>

using namespace tethertest;

namespace
{
struct Census
{
    int scenes;
    int actors;
};

Census Count()
{
    Census census{0, 0};
    for (CScene* scene = CScene::GetBottom(); scene; scene = scene->above)
    {
        ++census.scenes;
        for (CActor* actor = scene->GetFirstActor(); actor; actor = actor->next)
            ++census.actors;
    }
    return census;
}

double ResidentMB()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters) ? counters.WorkingSetSize / 1048576.0
                                                                                 : 0.0;
}

class LevelLoop : public TetherGame
{
protected:
    void TearDown() override
    {
        SnarlShared::bPlayerReady = 0;
        TetherGame::TearDown();
    }

    // The game of either variant on top with its fade-in done.
    bool GameOnTop()
    {
        CScene* top = CScene::GetTop();
        return top && top == Scene() && top->kind == SceneKindGame && top->IsFadeInDone();
    }

    // Next to the last level, Previous back to the first, then a restart
    // that the dialog confirms; only Previous has a key of each variant's own.
    void PlayThroughTheLevels()
    {
        const int previous = dynamic_cast<AGameSnarl*>(Scene()) ? static_cast<int>(AGameSnarl::KeyPrevious)
                                                                : static_cast<int>(AGameTether::KeyPrevious);
        for (int level = 1; level < SnarlShared::levelCount; ++level)
        {
            Key(AGameTether::KeyNext);
            ASSERT_EQ(level, CGame::GetCurrentGameNumber());
        }
        for (int level = SnarlShared::levelCount - 2; level >= 0; --level)
        {
            Key(previous);
            ASSERT_EQ(level, CGame::GetCurrentGameNumber());
        }
        Key(AGameTether::KeyRestart);
        ASSERT_NE(Scene(), CScene::GetTop()) << "no restart dialog";
        Key('Y');
        ASSERT_TRUE(RunUntil([&] { return GameOnTop(); })) << "the restart dialog stayed";
    }

    // Through the options to the variant `ring` names, OK, and the new game on
    // top.
    void SwitchVariant(bool ring)
    {
        Key(AGameTether::KeyOptions);
        ASSERT_TRUE(RunUntil([&] {
            CScene* top = CScene::GetTop();
            return top && top != Scene() && top->ready && top->IsFadeInDone();
        })) << "no options page";
        Key(ring ? ASceneOptionsSnarl::KeyRingVariant : ASceneOptionsSnarl::KeyChainVariant);
        Key(VK_RETURN);
        ASSERT_TRUE(RunUntil([&] {
            const bool isRing = dynamic_cast<AGameSnarl*>(Scene()) != nullptr;
            return isRing == ring && GameOnTop();
        })) << (ring ? "no ring game" : "no chain game");
        // The old scene goes at the end of an update.
        for (int i = 0; i < 10; ++i)
            Frame();
    }
};

TEST_F(LevelLoop, RoundsOfLevelsAndVariantSwitchesLeaveTheScenesAndActorsOfTheFirst)
{
    StartProgram();
    EnterPlayer("ABC");
    ASSERT_TRUE(SnarlShared::bPlayerReady);
    Census first{0, 0};
    const int rounds = 4;
    for (int round = 0; round < rounds; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        // The chain's levels, the ring's, and back to the chain.
        PlayThroughTheLevels();
        ASSERT_FALSE(HasFatalFailure());
        const Census chain = Count();
        SwitchVariant(true);
        ASSERT_FALSE(HasFatalFailure());
        PlayThroughTheLevels();
        ASSERT_FALSE(HasFatalFailure());
        const Census ring = Count();
        SwitchVariant(false);
        ASSERT_FALSE(HasFatalFailure());
        const Census now = Count();
        std::printf("level loop round %d: chain %d scenes %d actors, ring %d "
                    "scenes %d actors, "
                    "back %d scenes %d actors; resident %.0f MB\n",
                    round, chain.scenes, chain.actors, ring.scenes, ring.actors, now.scenes, now.actors, ResidentMB());
        std::fflush(stdout);
        if (round == 0)
        {
            first = now;
            continue;
        }
        EXPECT_EQ(first.scenes, now.scenes);
        EXPECT_EQ(first.actors, now.actors);
    }
}
} // namespace
