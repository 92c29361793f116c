/*
 * Sends mouse and key events to a stack of scenes and checks in the journal who received them. A
 * captured actor comes first; otherwise a click goes to the top scene's actors from near to far
 * and then to the scene itself. Releases and key-ups depend on which scene got the press before.
 * Capture, key-down scene and mouse-down scene are shared by all scenes, so several tests check
 * that creating or deleting a scene or actor resets them.
 */
#include "EngineFixture.h"

#include <new>

namespace
{
using enginetest::BoxActor;
using enginetest::EngineTest;
using enginetest::NoteScene;

class SceneInputTest : public EngineTest
{
protected:
    // Returns the answer of whoever took the event: an actor's handleResult, for instance, or 0
    // when there is no scene.
    int Route(int type, int px, int py)
    {
        const CInputEvent e = MouseEvent(type, px, py);
        return RouteMouseEvent(&e);
    }
};

TEST_F(SceneInputTest, TheNewerOfEqualDepthsTakesTheClick)
{
    NoteScene* scene = NewScene("scene");
    Box(scene, "older", 512);
    Box(scene, "newer", 512);
    Box(scene, "behind", 1024);
    EXPECT_EQ(Route(CInputEvent::LeftDown, 105, 105), 1);
    // The number in an actor's entry is the event type: 3 for a left press here, and below 1 for a
    // move and 4 for a left release.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"newer event 3"}));
}

TEST_F(SceneInputTest, AClickFallsThroughActorsThatDoNotTakeIt)
{
    NoteScene* scene = NewScene("scene");
    BoxActor* front = Box(scene, "front", 256);
    BoxActor* back = Box(scene, "back", 512);
    // The nearest of the three, so it would be asked first if hidden actors counted.
    Box(scene, "hidden", 100)->Hide();
    front->wants = 0;
    Route(CInputEvent::LeftDown, 110, 110);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"back event 3"}));

    journal.entries.clear();
    back->wants = 0;
    EXPECT_EQ(Route(CInputEvent::LeftDown, 110, 110), 1);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"scene left down 110,110"}));

    // An actor that takes it and answers 0 still keeps it from the others.
    journal.entries.clear();
    back->wants = 1;
    front->wants = 1;
    // Taking an event and answering it are separate: wants decides who gets the click, and the 0
    // merely goes back to the caller.
    front->handleResult = 0;
    EXPECT_EQ(Route(CInputEvent::LeftDown, 110, 110), 0);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"front event 3"}));
}

struct DepthCase
{
    int depthRaw;
    bool clickable;
};

TEST_F(SceneInputTest, ActorsAtDepthTenThousandOrMoreGetNoClicks)
{
    // With 256 raw units to one unit of depth, 10000 * 256 is the first depth without clicks, and
    // one raw step less still gets them.
    const DepthCase cases[] = {{10000 * 256 - 1, true}, {10000 * 256, false}, {32767 * 256, false}, {1, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.depthRaw);
        journal.entries.clear();
        NoteScene* scene = NewScene("scene");
        Box(scene, "a", c.depthRaw);
        Route(CInputEvent::LeftDown, 100, 100);
        EXPECT_EQ(journal.Count("a event 3"), c.clickable ? 1 : 0);
        // A click refused because of depth is not lost; it falls through to the scene.
        EXPECT_EQ(journal.Count("scene left down 100,100"), c.clickable ? 0 : 1);
        delete scene;
    }
}

TEST_F(SceneInputTest, HitTestUsesUnsignedCoordinatesAndExclusiveEdges)
{
    NoteScene* scene = NewScene("scene");
    Box(scene, "a", 256, -10, -10); // covers -10..9
    // x = -1 lies inside -10..9 and still misses, as a negative coordinate does not count as a
    // hit. x = 10 is the right edge, which is outside; 9 is the last column that hits.
    Route(CInputEvent::LeftDown, -1, 5);
    Route(CInputEvent::LeftDown, 10, 5);
    EXPECT_EQ(journal.Count("a event 3"), 0);
    Route(CInputEvent::LeftDown, 9, 0);
    EXPECT_EQ(journal.Count("a event 3"), 1);
}

TEST_F(SceneInputTest, MovesWithoutCaptureGoToTheTopSceneOnly)
{
    NoteScene* lower = NewScene("lower");
    BoxActor* a = Box(lower, "a", 256);
    a->wantsMoves = 1;
    NoteScene* top = NewScene("top");
    BoxActor* b = Box(top, "b", 256);
    b->wantsMoves = 1;
    EXPECT_EQ(Route(CInputEvent::MouseMove, 105, 105), 1);
    // b lies under the pointer and wants moves, but without a capture the scene handles the move
    // itself.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"top move 105,105"}));
}

TEST_F(SceneInputTest, TheCaptureActorGetsEveryEventUntilItLetsGo)
{
    NoteScene* lower = NewScene("lower");
    BoxActor* a = Box(lower, "a", 256);
    a->captureOnPress = 1;
    Route(CInputEvent::LeftDown, 105, 105);
    ASSERT_EQ(CScene::GetCaptureActor(), a);
    // A scene pushed meanwhile does not take the events.
    NoteScene* top = NewScene("top");
    EXPECT_EQ(CScene::GetCaptureActor(), nullptr); // a new scene releases the capture
    // Taken again by hand, because creating "top" dropped the capture. From here a gets events
    // although its scene is not the top one.
    CScene::SetCapture(a);
    Route(CInputEvent::MouseMove, 500, 500);
    // The release still reaches a, and the capture is gone afterwards, so the next press at the
    // same point goes to the top scene.
    Route(CInputEvent::LeftUp, 500, 500); // far outside the actor
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"a event 3", "a event 1", "a event 4"}));
    EXPECT_EQ(CScene::GetCaptureActor(), nullptr);
    Route(CInputEvent::LeftDown, 500, 500);
    EXPECT_EQ(journal.Count("top left down 500,500"), 1);
    (void)top;
}

TEST_F(SceneInputTest, ADeletedCaptureActorReleasesTheCapture)
{
    NoteScene* scene = NewScene("scene");
    BoxActor* a = Box(scene, "a", 256);
    CScene::SetCapture(a);
    // Kill only marks the actor; the tick deletes it. A capture kept past that would leave the
    // release below calling into freed memory.
    a->Kill();
    TickAllActors();
    EXPECT_EQ(CScene::GetCaptureActor(), nullptr);
    EXPECT_EQ(CScene::GetCaptureScene(), nullptr);
    Route(CInputEvent::LeftUp, 0, 0);
    EXPECT_EQ(journal.Count("a event 4"), 0);
}

TEST_F(SceneInputTest, AReleaseReachesOnlyTheSceneThatSawThePress)
{
    NoteScene* a = NewScene("a");
    Route(CInputEvent::LeftDown, 1, 2);
    NoteScene* b = NewScene("b");
    Route(CInputEvent::LeftUp, 1, 2);
    Route(CInputEvent::RightUp, 1, 2);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"a left down 1,2"}));
    delete b;
    // The two releases dropped while b was on top did not use up a's press, so a still gets this
    // one.
    Route(CInputEvent::LeftUp, 3, 4);
    EXPECT_EQ(journal.Count("a left up 3,4"), 1);
    (void)a;
}

TEST_F(SceneInputTest, KeyUpReachesOnlyTheSceneThatGotTheKeyDown)
{
    NoteScene* a = NewScene("a");
    a->keyUpResult = 7;
    SendKeyDown(13);
    // 7 can only come from a's own handler; a key-up that reaches no scene is answered with 1.
    EXPECT_EQ(SendKeyUp(13), 7);

    SendKeyDown(13);
    NoteScene* b = NewScene("b");
    EXPECT_EQ(SendKeyUp(13), 1);
    EXPECT_EQ(journal.Count("a key up 13"), 1);
    EXPECT_EQ(journal.Count("b key up 13"), 0);

    // A system key-down counts as the most recent key-down too.
    SendKeyDown(13);
    delete b;
    // b got the last key 13 and is gone. The system key goes to a and makes it the key-down scene,
    // so a receives the key-up for 13 although its own last key-down was 18: the scene is matched,
    // not the key.
    SendSysKeyDown(18);
    EXPECT_EQ(SendKeyUp(13), 7);
    EXPECT_EQ(journal.Count("a key up 13"), 2);
}

TEST_F(SceneInputTest, KeysWithoutAnySceneAnswerOne)
{
    EXPECT_EQ(SendKeyDown(65), 1);
    EXPECT_EQ(SendKeyUp(65), 1);
    EXPECT_EQ(SendSysKeyDown(65), 1);
    EXPECT_EQ(SendSysKeyUp(65), 1);
    EXPECT_EQ(Route(CInputEvent::LeftDown, 0, 0), 0);
}

// A scene built where a deleted one lay must not inherit its routing.
TEST_F(SceneInputTest, ADeletedSceneIsForgottenByKeyAndMouseRouting)
{
    // Both scenes are built in this buffer and so have the same address; a stale routing pointer
    // would look like a valid pointer to "fresh".
    alignas(NoteScene) unsigned char place[sizeof(NoteScene)];
    NoteScene* gone = new (place) NoteScene(&screen, "gone", &journal);
    SendKeyDown(65);
    Route(CInputEvent::LeftDown, 1, 1);
    gone->~NoteScene();
    EXPECT_EQ(CScene::GetKeyDownScene(), nullptr);
    EXPECT_EQ(CScene::GetMouseDownScene(), nullptr);

    NoteScene* fresh = new (place) NoteScene(&screen, "fresh", &journal);
    EXPECT_EQ(SendKeyUp(65), 1);
    Route(CInputEvent::LeftUp, 1, 1);
    EXPECT_EQ(journal.Count("fresh key up 65"), 0);
    EXPECT_EQ(journal.Count("fresh left up 1,1"), 0);
    // Ended by hand while the buffer still exists: its memory did not come from the heap and must
    // not be passed to delete.
    fresh->~NoteScene();
}

TEST_F(SceneInputTest, PauseKeyTogglesTheUserPause)
{
    NoteScene* scene = NewScene("scene");
    BoxActor* a = Box(scene, "a", 256);
    // 19 is the Pause key. While the user's pause holds, CanResume answers 0.
    EXPECT_EQ(SendKeyDown(19), 1);
    EXPECT_EQ(scene->suspended, 1);
    EXPECT_EQ(scene->CanResume(), 0);
    counter += 10;
    TickAllActors();
    // A paused actor is still ticked, with a step of 0.
    EXPECT_EQ(a->steps.back(), 0);
    SendKeyDown(19);
    EXPECT_EQ(scene->suspended, 0);
    EXPECT_EQ(scene->CanResume(), 1);

    // With canSuspend at 0 the same key leaves the scene running.
    scene->canSuspend = 0;
    SendKeyDown(19);
    EXPECT_EQ(scene->suspended, 0);
    EXPECT_EQ(SendKeyDown(65), 0); // not a key the base knows
}
} // namespace
