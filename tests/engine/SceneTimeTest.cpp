/*
 * Checks how clock ticks turn into the steps that actors and scenes receive. Tests move counter by
 * hand and run a frame or an update; each BoxActor notes its steps, while the scene adds them up
 * in elapsed and keeps the last in sceneDt. The last two tests are about the walk over the actor
 * list while a tick kills or moves actors in it.
 */
#include "EngineFixture.h"

#include <functional>

namespace
{
using enginetest::BoxActor;
using enginetest::EngineTest;
using enginetest::NoteScene;

class SceneTimeTest : public EngineTest
{
};

TEST_F(SceneTimeTest, AStallAdvancesActorsAndTheSceneByTwentyFiveTicks)
{
    NoteScene* scene = NewScene("scene");
    BoxActor* a = Box(scene, "a", 1280);
    counter += 10;
    RunFrame();
    counter += 512; // two seconds
    RunFrame();
    // 512 ticks arrive as 25 and the rest is dropped, so elapsed is 10 + 25 = 35.
    EXPECT_EQ(a->steps, (std::vector<int>{10, 25}));
    EXPECT_EQ(scene->elapsed, 35);
    EXPECT_EQ(scene->sceneDt, 25);
}

// A way to stop time and the way to undo it. Both get the scene and the screen, since some
// conditions belong to one and some to the other.
struct Standstill
{
    const char* what;
    std::function<void(CScene*, CScreen*)> set;
    std::function<void(CScene*, CScreen*)> clear;
};

// No time passes while the condition holds, and none is made up afterwards.
TEST_F(SceneTimeTest, SuspendedPausedInactiveOrMinimisedScenesStandStill)
{
    const Standstill cases[] = {
        {"suspended", [](CScene* s, CScreen*) { s->Suspend(0); }, [](CScene* s, CScreen*) { s->Resume(); }},
        {"timing paused", [](CScene* s, CScreen*) { s->PauseTiming(); },
         [](CScene* s, CScreen*) { s->timingPaused = 0; }},
        {"window inactive", [](CScene*, CScreen* w) { w->SetActive(0); }, [](CScene*, CScreen* w) { w->SetActive(1); }},
        {"window minimised", [](CScene*, CScreen* w) { w->minimised = 1; },
         [](CScene*, CScreen* w) { w->minimised = 0; }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        NoteScene* scene = NewScene(c.what);
        BoxActor* a = Box(scene, "a", 1280);
        c.set(scene, &screen);
        // 21 ticks pass in these three frames, and the actor is ticked with 0 each time. The frame
        // after clear then gives 4; made-up time would have given the full 25.
        for (int i = 0; i < 3; ++i)
        {
            counter += 7;
            RunFrame();
        }
        c.clear(scene, &screen);
        counter += 4;
        RunFrame();
        EXPECT_EQ(a->steps, (std::vector<int>{0, 0, 0, 4}));
        EXPECT_EQ(scene->elapsed, 4);
        EXPECT_EQ(scene->sceneDt, 4);
        delete scene;
    }
}

TEST_F(SceneTimeTest, ResumeTimingSkipsTheTimeTheWindowWasMoved)
{
    NoteScene* scene = NewScene("scene");
    BoxActor* a = Box(scene, "a", 1280);
    scene->PauseTiming();
    counter += 20;
    // Takes the present clock value as the new starting point. Without that the next step would be
    // 20 + 3 = 23.
    scene->ResumeTiming();
    counter += 3;
    TickAllActors();
    EXPECT_EQ(a->steps, (std::vector<int>{3}));
}

// Every new scene restarts the application clock, so a scene built earlier
// would see the clock run backwards.
TEST_F(SceneTimeTest, AClockRestartGivesOlderScenesAZeroStep)
{
    NoteScene* older = NewScene("older");
    BoxActor* a = Box(older, "a", 1280);
    counter += 20;
    RunFrame();
    NoteScene* newer = NewScene("newer");
    BoxActor* b = Box(newer, "b", 1280);
    // The restarted clock now reads 5 while "older" last saw 20. The difference is negative and
    // becomes 0, and from the next frame on "older" counts normally again.
    counter += 5;
    RunFrame();
    EXPECT_EQ(a->steps, (std::vector<int>{20, 0}));
    EXPECT_EQ(older->elapsed, 20);
    EXPECT_EQ(older->sceneDt, 0);
    EXPECT_EQ(b->steps, (std::vector<int>{5}));
    counter += 6;
    RunFrame();
    EXPECT_EQ(a->steps.back(), 6);
}

TEST_F(SceneTimeTest, KilledActorsAreNotTickedAndGoAtTheEndOfTheUpdate)
{
    NoteScene* scene = NewScene("scene");
    // The list runs from near to far, so the killer at depth 1 ticks before its victim at depth 2.
    BoxActor* killer = new BoxActor(scene, "killer", &journal, 0, 0, CFix(1));
    BoxActor* victim = new BoxActor(scene, "victim", &journal, 0, 0, CFix(2));
    BoxActor* behind = new BoxActor(scene, "behind", &journal, 0, 0, CFix(3));
    killer->killOnTick = victim;
    counter += 8;
    TickAllActors();
    EXPECT_EQ(journal.Count("victim deleted"), 1);
    EXPECT_EQ(behind->steps, (std::vector<int>{8})); // the walk went on past it
    EXPECT_EQ(scene->GetFirstActor(), killer);
    // The victim has been unlinked as well as deleted.
    EXPECT_EQ(killer->next, behind);

    // An actor may kill itself in its own Tick, because deletion waits until the walk is over.
    killer->killOnTick = killer;
    TickAllActors();
    EXPECT_EQ(journal.Count("killer deleted"), 1);
    EXPECT_EQ(scene->GetFirstActor(), behind);
}

TEST_F(SceneTimeTest, AnActorMovedBackDuringTheUpdateTicksOnce)
{
    // Moves itself behind "other" in the depth-sorted list during its tick, so a plain walk along
    // the list would meet it a second time.
    class Diver : public BoxActor
    {
    public:
        using BoxActor::BoxActor;
        void Tick(int dt) override
        {
            BoxActor::Tick(dt);
            SetZ(GetZ() + CFix(10)); // behind everything else
        }
    };
    NoteScene* scene = NewScene("scene");
    Diver* d = new Diver(scene, "diver", &journal, 0, 0, CFix(1));
    new BoxActor(scene, "other", &journal, 0, 0, CFix(2));
    counter += 3;
    TickAllActors();
    EXPECT_EQ(d->steps.size(), 1u);
    EXPECT_EQ(scene->GetLastActor(), d);
}
} // namespace
