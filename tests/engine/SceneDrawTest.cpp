/*
 * Checks what a frame draws and in which order, and which drawn actors the collision pass then
 * pairs. Scenes and actors write to a shared journal as they draw, and the device records its
 * calls, so the tests compare lists of strings. Scenes are drawn bottom first, and the actors of a
 * scene from far to near. Drawing marks actors as drawn and the next tick clears those marks, so
 * tests that draw twice tick in between.
 */
#include "EngineFixture.h"

#include "CActorFade.h"
#include "CCollisionMgr.h"
#include "CFix3.h"
#include "CSprite.h"

namespace
{
using enginetest::BoxActor;
using enginetest::EngineTest;
using enginetest::Journal;
using enginetest::NoteScene;

class SceneDrawTest : public EngineTest
{
protected:
    // Keeps scene lines ("draws") and actor or fade lines ("drawn") in journal order and drops the
    // rest, such as hits and deletions. The leading space stops a match inside a longer word.
    std::vector<std::string> Drawn() const
    {
        std::vector<std::string> out;
        for (const auto& e : journal.entries)
            if (e.find(" drawn") != std::string::npos || e.find(" draws") != std::string::npos)
                out.push_back(e);
        return out;
    }
};

// Notes its drawing; becomes the program's one fade when made.
class NotedFade : public CActorFade
{
public:
    NotedFade(CScene* scene, Journal* log) : CActorFade(scene, CFix3(CFix(0), CFix(0), CFix(10))), journal(log) {}
    void Draw(const CRect* clip) override
    {
        // Copied by value so that a test can still read it after the frame has ended.
        lastClip = *clip;
        journal->Add("fade drawn");
    }
    Journal* journal;
    CRect lastClip = {0, 0, 0, 0};
};

TEST_F(SceneDrawTest, ActorsAreDrawnFarthestFirstAndTheNewerOfEqualDepthsLast)
{
    NoteScene* scene = NewScene("scene");
    Box(scene, "near", 256);
    Box(scene, "older", 512);
    Box(scene, "far", 1024);
    Box(scene, "newer", 512);
    DrawAllScenes();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"scene draws", "far drawn", "older drawn", "newer drawn",
                                                 "near drawn"}));
    // Four actors share one sprite batch: BeginSprites and EndSprites come once per frame here,
    // not once per actor.
    EXPECT_EQ(device.calls,
              (std::vector<std::string>{"BeginFrame", "BeginSprites", "EndSprites", "EndFrame"}));
}

TEST_F(SceneDrawTest, NothingAtDepthZeroOrLessHiddenKilledOrOutsideIsDrawn)
{
    NoteScene* scene = NewScene("scene");
    // Depths are raw fixed-point numbers with 256 for one unit, so -256 is depth -1 and 1 is
    // 1/256, the smallest depth that is still drawn.
    Box(scene, "negative", -256);
    Box(scene, "zero", 0);
    Box(scene, "smallest", 1);
    Box(scene, "hidden", 256)->Hide();
    Box(scene, "killed", 256)->Kill();
    Box(scene, "offscreen", 256, 900, 100);
    // The box reaches past the right and bottom borders, so its clip is cut to 790..800 by
    // 590..600. It still counts as visible, while the box at x 900 is wholly outside.
    BoxActor* edge = Box(scene, "edge", 256, 790, 590);
    DrawAllScenes();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"scene draws", "edge drawn", "smallest drawn"}));
    // The clip is the part of the back buffer the actor covers.
    EXPECT_EQ(edge->lastClip.right, 800);
    EXPECT_EQ(edge->lastClip.bottom, 600);
    EXPECT_EQ(edge->lastClip.left, 790);
    // Drawing has counted "edge" and "smallest". The tick below clears both the count and the
    // actor's own mark, so the next frame starts from nothing.
    EXPECT_EQ(scene->collision->drawnCount, 2);
    EXPECT_EQ(edge->drawn, 1);
    TickAllActors();
    EXPECT_EQ(edge->drawn, 0);
    EXPECT_EQ(scene->collision->drawnCount, 0);
}

// Esc closes an overlay: its actor is killed and its picture freed at once,
// and a redraw may come before the next update deletes the actor.
TEST_F(SceneDrawTest, AClosedOverlayIsNotDrawnBeforeItsActorIsDeleted)
{
    NoteScene* scene = NewScene("scene");
    scene->overlayActor1 = Box(scene, "overlay", 256);
    scene->overlayImage1 = new CSprite();
    scene->overlay1Shown = 1;
    scene->Suspend(0);
    // 27 is the Esc key. Handling it clears both overlay pointers and resumes the scene, but the
    // killed actor stays in the scene until the next update.
    EXPECT_EQ(SendKeyDown(27), 1);
    EXPECT_EQ(scene->overlayImage1, nullptr);
    EXPECT_EQ(scene->overlayActor1, nullptr);
    EXPECT_EQ(scene->suspended, 0);
    // The killed actor is still in the list here and its picture is gone, so drawing has to skip
    // it by its killed state.
    DrawAllScenes();
    EXPECT_EQ(journal.Count("overlay drawn"), 0);
    TickAllActors();
    EXPECT_EQ(journal.Count("overlay deleted"), 1);
}

TEST_F(SceneDrawTest, AFailedFrameDrawsNothing)
{
    // With no scene the device is not touched at all, and the answer is 0 as for a good frame.
    EXPECT_EQ(DrawAllScenes(), 0);
    EXPECT_TRUE(device.calls.empty());
    NoteScene* scene = NewScene("scene");
    Box(scene, "a", 256);
    // An error from BeginFrame is handed back unchanged, and neither the sprite batch nor EndFrame
    // follows it.
    device.beginFrameResult = 15;
    EXPECT_EQ(DrawAllScenes(), 15);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(device.calls, (std::vector<std::string>{"BeginFrame"}));
}

// One stack of scenes with the draw lines expected from it. The scene at index i of views is named
// "s" plus i, so "s0" is the bottom one.
struct StackCase
{
    const char* what;
    std::vector<CRect> views; // bottom first
    std::vector<std::string> draws;
};

// Only a scene directly below one as large as the back buffer is hidden.
TEST_F(SceneDrawTest, AFullScreenSceneHidesTheOneBelowIt)
{
    const CRect full = {0, 0, 800, 600};
    const CRect panel = {200, 150, 600, 450};
    // As large as the back buffer but moved by 10 pixels. It still hides the scene below, because
    // the size decides and not the position.
    const CRect shiftedFull = {10, 10, 810, 610};
    // In "full over dialog over game" s2 hides s1, yet s0 is drawn: s1 directly above it is a
    // small panel, and being hidden itself does not change that.
    const StackCase cases[] = {
        {"full over game", {full, full}, {"s1 draws"}},
        {"dialog over game", {full, panel}, {"s0 draws", "s1 draws"}},
        {"dialog over full over game", {full, full, panel}, {"s1 draws", "s2 draws"}},
        {"full over dialog over game", {full, panel, full}, {"s0 draws", "s2 draws"}},
        {"moved full-size view", {full, shiftedFull}, {"s1 draws"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The cases share one journal and one scene stack, so each starts with an empty journal
        // and deletes its scenes at the end.
        journal.entries.clear();
        std::vector<NoteScene*> stack;
        for (size_t i = 0; i < c.views.size(); ++i)
        {
            const std::string name = "s" + std::to_string(i);
            NoteScene* s = NewScene(name.c_str());
            s->SetViewRect(&c.views[i], 0, 1);
            stack.push_back(s);
        }
        DrawAllScenes();
        EXPECT_EQ(Drawn(), c.draws);
        for (NoteScene* s : stack)
            delete s;
    }
}

TEST_F(SceneDrawTest, TheFadeIsDrawnOnceOverEveryScene)
{
    NoteScene* bottom = NewScene("bottom");
    NotedFade* fade = new NotedFade(bottom, &journal);
    NoteScene* middle = NewScene("middle");
    NoteScene* top = NewScene("top");
    Box(top, "topbox", 256);
    const CRect panel = {200, 150, 600, 450};
    // Both upper scenes are made smaller than the back buffer; at full size they would hide the
    // scene below them and its draw line would be missing.
    top->SetViewRect(&panel, 0, 1);
    middle->SetViewRect(&panel, 0, 1);
    DrawAllScenes();
    // Hidden, in the bottom scene, and still drawn last, by the top scene.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"bottom draws", "middle draws", "top draws",
                                                         "topbox drawn", "fade drawn"}));
    EXPECT_EQ(fade->lastClip.right, 800);
    EXPECT_EQ(fade->lastClip.bottom, 600);

    // Every scene's fade calls reach that one actor.
    EXPECT_EQ(CActorFade::Get(top, CFix3()), fade);
    // The fade is asked for through one scene and its state read through another. The answer
    // agrees without a tick between them because the state lies in the shared actor.
    top->FadeOut(1, 0);
    EXPECT_EQ(bottom->IsFadeOutDone(), 1);
    EXPECT_EQ(fade->GetScene(), bottom);

    // It goes with its scene; the next request makes one in the asking scene.
    delete bottom;
    // Existing only looks the fade up, so null proves that deleting the scene also cleared the
    // shared pointer. FadeIn below does create a new one.
    EXPECT_EQ(CActorFade::Existing(), nullptr);
    top->FadeIn();
    ASSERT_NE(CActorFade::Existing(), nullptr);
    EXPECT_EQ(CActorFade::Existing()->GetScene(), top);
    EXPECT_EQ(top->IsFadeInDone(), 1);
}

TEST_F(SceneDrawTest, TheFrameUpdatesDrawsAndTicksScenesBottomFirst)
{
    NoteScene* low = NewScene("low");
    NoteScene* high = NewScene("high");
    const CRect panel = {200, 150, 600, 450};
    high->SetViewRect(&panel, 0, 1);
    BoxActor* a = Box(low, "lowbox", 256);
    BoxActor* b = Box(high, "highbox", 256, 300, 300);
    counter += 9;
    RunFrame();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"low draws", "lowbox drawn", "high draws", "highbox drawn"}));
    // One entry per actor means one tick per frame, and both scenes get the same 9 ticks.
    EXPECT_EQ(a->steps, (std::vector<int>{9}));
    EXPECT_EQ(b->steps, (std::vector<int>{9}));
    EXPECT_EQ(low->sceneDt, 9);
    EXPECT_EQ(high->sceneDt, 9);
}

// The roles and wishes of two overlapping actors, and whether a hit is reported.
struct PairCase
{
    int roleA, roleB;
    int wantsA, wantsB;
    bool hit;
};

// The pass after the frame pairs drawn actors by role.
TEST_F(SceneDrawTest, CollisionPassPairsDrawnActorsByRole)
{
    // Role 0 pairs with 0 and with 1, but 1 does not pair with 1, and role 2 pairs with neither
    // role tried here. One actor that wants collisions is enough, as in the first row; when
    // neither does, as in the last, nothing is reported.
    const PairCase cases[] = {
        {0, 0, 1, 0, true}, {0, 1, 0, 1, true}, {1, 0, 1, 1, true}, {1, 1, 1, 1, false},
        {0, 2, 1, 1, false}, {2, 0, 1, 1, false}, {0, 0, 0, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "roles " << c.roleA << "," << c.roleB << " wants " << c.wantsA
                                        << "," << c.wantsB);
        journal.entries.clear();
        NoteScene* scene = NewScene("scene");
        BoxActor* a = Box(scene, "a", 256);
        // Placed to overlap a but at another depth: depth does not keep two actors from touching.
        BoxActor* b = Box(scene, "b", 512, 110, 110);
        a->collisionRole = c.roleA;
        b->collisionRole = c.roleB;
        a->wantsCollision = c.wantsA;
        b->wantsCollision = c.wantsB;
        DrawAllScenes();
        // Both actors hear of a hit, including one that did not ask for collisions.
        EXPECT_EQ(journal.Count("a hit b"), c.hit ? 1 : 0);
        EXPECT_EQ(journal.Count("b hit a"), c.hit ? 1 : 0);
        delete scene;
    }
}

TEST_F(SceneDrawTest, CollisionPassNeedsTwoDrawnActorsThatTouch)
{
    NoteScene* scene = NewScene("scene");
    BoxActor* a = Box(scene, "a", 256);
    BoxActor* b = Box(scene, "b", 512, 110, 110);
    BoxActor* apart = Box(scene, "c", 512, 400, 400);
    for (BoxActor* x : {a, b, apart})
    {
        x->collisionRole = CActor::CollisionFull;
        x->wantsCollision = 1;
    }
    // b still overlaps a, but the pass looks at drawn actors, so hiding it is enough to prevent
    // the hit.
    b->Hide();
    DrawAllScenes();
    EXPECT_EQ(journal.Count("a hit c"), 0);
    EXPECT_EQ(journal.Count("a hit b"), 0); // b was not drawn
    b->Show();
    // Clears the marks of the first frame, so the second pass works from what the second frame
    // draws.
    TickAllActors();
    DrawAllScenes();
    EXPECT_EQ(journal.Count("a hit b"), 1);
    EXPECT_EQ(journal.Count("b hit a"), 1);
    EXPECT_EQ(journal.Count("a hit c"), 0);
}
} // namespace
