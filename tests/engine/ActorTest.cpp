/*
 * Tests how an actor blinks, moves, stops at edges, sorts by depth and collides, by driving
 * BoxActor in a recording scene. SetUp makes a new scene for each test; a test then sets public
 * fields or calls the actor, ticks or moves it and reads the result back. Fixed-point values hold
 * 256 raw units to the pixel. TargetTest gives its scene an origin other than zero, so there the
 * stored x and y differ from what GetX and GetY return.
 */
#include "EngineFixture.h"

#include "CCollisionMgr.h"

namespace
{
using enginetest::BoxActor;
using enginetest::EngineTest;

class ActorTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        scene = NewScene("scene");
    }
    // Hides the fixture's own Box, which takes the depth in raw units; here CFix(5) is raw 1280.
    BoxActor* Box(const char* name, int px, int py, CFix depth = CFix(5), int w = 20, int h = 20)
    {
        return new BoxActor(scene, name, &journal, px, py, depth, w, h);
    }

    CScene* scene = nullptr;
};

// Shown / hidden at every 64-tick boundary of Blink(3, 64, 64).
TEST_F(ActorTest, BlinkCountsToggleAndEndVisible)
{
    BoxActor* a = Box("a", 0, 0);
    a->Blink(3, 64, 64);
    std::string states;
    // Three blinks are six toggles and take 384 ticks. The run goes on to 512, so the last two
    // letters show that the actor then stays visible.
    for (int t = 16; t <= 512; t += 16)
    {
        a->Tick(16);
        if (t % 64 == 0)
            states += a->IsHidden() ? 'H' : 'V';
    }
    EXPECT_EQ(states, "HVHVHVVV");
    EXPECT_EQ(a->blinking, 0);
}

TEST_F(ActorTest, EndlessBlinkRunsUntilStoppedOrHidden)
{
    BoxActor* a = Box("a", 0, 0);
    a->Blink(0, 10, 10);
    // 250 ticks at 10 a toggle give 25, an odd number, so the actor ends hidden.
    for (int i = 0; i < 50; ++i)
        a->Tick(5); // 25 toggles
    EXPECT_EQ(a->blinking, 1);
    EXPECT_TRUE(a->IsHidden());
    // StopBlink does not show the actor again: it keeps the state it was stopped in.
    a->StopBlink();
    a->Tick(100);
    EXPECT_TRUE(a->IsHidden());

    // Hide stops the blinking even on a visible actor.
    BoxActor* b = Box("b", 0, 0);
    b->Blink(0, 10, 10);
    b->Hide();
    EXPECT_EQ(b->blinking, 0);
    EXPECT_TRUE(b->IsHidden());
    b->Tick(100);
    EXPECT_TRUE(b->IsHidden());
}

TEST_F(ActorTest, BlinkingStandsStillInASuspendedScene)
{
    BoxActor* a = Box("a", 0, 0);
    a->Blink(1, 64, 64);
    scene->Suspend(0);
    // 100 ticks are more than the 64 of one phase, so an actor that counted them would be hidden
    // now.
    a->Tick(100);
    EXPECT_FALSE(a->IsHidden());
    scene->Resume();
    a->Tick(64);
    EXPECT_TRUE(a->IsHidden());
}

struct ClampCase
{
    // Names the one side whose limit is on; "none" matches no side and leaves all four open.
    const char* edge;
    int startX, startY, dx, dy;
    int left, top; // bounds after the move
};

TEST_F(ActorTest, EdgeLimitsStopAtTheViewEdges)
{
    // The view is 800 x 600 and the box 20 x 20, so left can be at most 780 and top at most 580.
    // In the right case 775 + 10 would be 785 and is held at 780.
    const ClampCase cases[] = {
        {"left", 3, 100, -8, 0, 0, 100},
        {"right", 775, 100, 10, 0, 780, 100},
        {"top", 100, 2, 0, -5, 100, 0},
        {"bottom", 100, 575, 0, 10, 100, 580},
        {"none", 3, 2, -8, -5, -5, -3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.edge);
        BoxActor* a = Box(c.edge, c.startX, c.startY);
        const std::string edge = c.edge;
        a->mayLeaveLeft = edge != "left";
        a->mayLeaveRight = edge != "right";
        a->mayLeaveTop = edge != "top";
        a->mayLeaveBottom = edge != "bottom";
        a->MoveBy(CFix(c.dx), CFix(c.dy), CFix());
        EXPECT_EQ(a->GetBounds().left, c.left);
        EXPECT_EQ(a->GetBounds().top, c.top);
    }
}

TEST_F(ActorTest, ClampReportsNoMoveAtTheEdge)
{
    BoxActor* a = Box("a", 0, 50);
    a->mayLeaveLeft = 0;
    CFix dx = CFix(-1);
    // The step is corrected through the pointer, and the result tells whether a move is left: at x
    // 0 a step of -1 becomes 0.
    EXPECT_EQ(a->ClampMoveX(&dx), 0);
    EXPECT_EQ(dx.raw, 0);
    // Away from the edge the move is allowed as asked.
    dx = CFix(4);
    EXPECT_EQ(a->ClampMoveX(&dx), 1);
    EXPECT_EQ(dx.raw, 1024);
}

class TargetTest : public ActorTest
{
protected:
    void SetUp() override
    {
        // Skips ActorTest::SetUp, which would make a second scene without the origin.
        EngineTest::SetUp();
        // A windowed run's origin: positions are stored minus it.
        scene = NewScene("scene", CFix(3), CFix(13));
        a = Box("a", 0, 0);
        a->MoveTo(CFix(100), CFix(200), a->GetZ());
    }
    BoxActor* a = nullptr;
};

TEST_F(TargetTest, MoveTowardSetsTheLongAxisToFullSpeedAndSnapsOnArrival)
{
    EXPECT_EQ(a->x.raw, (100 - 3) * 256);
    // The way is 100 px right and 50 px up. The longer axis gets the full 200 and the other its
    // share, 200 * 50 / 100 = 100, so both arrive together.
    a->MoveToward(CFix(200), CFix(150), CFix(200));
    EXPECT_EQ(a->vx.raw, 200 * 256);
    EXPECT_EQ(a->vy.raw, -100 * 256);
    EXPECT_EQ(a->moving, 0); // the caller starts it
    a->StartMotion();
    int ticks = 0;
    // The bound of 100 ends the test even if the actor never arrives.
    while (!a->reached && ticks < 100)
    {
        a->Tick(25);
        ++ticks;
    }
    // The speed counts per 256 ticks: 200 * 25 / 256 is about 19.5 px a step, which makes 97.7 px
    // after five steps and passes the target on the sixth. The actor is then set exactly on the
    // target.
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(a->GetX(), CFix(200));
    EXPECT_EQ(a->GetY(), CFix(150));
    EXPECT_EQ(a->toTarget, 0);
}

TEST_F(TargetTest, EachAxisStopsOnItsOwn)
{
    a->MoveToward(CFix(200), CFix(150), CFix(200));
    // Replaces the matched speeds so that x arrives long before y: x makes about 39 px a step and
    // y about 4.9.
    a->SetVelocity(CFix(400), CFix(-50), CFix());
    a->StartMotion();
    for (int i = 0; i < 3; ++i)
        a->Tick(25);
    // x passed the target less one pixel and stopped; y goes on.
    EXPECT_EQ(a->vx.raw, 0);
    EXPECT_EQ(a->vy.raw, -50 * 256);
    const CFix xStopped = a->GetX();
    EXPECT_GT(xStopped, CFix(199));
    // After ten steps in all y has gone 48.8 px, still short of the 49 at which it stops; the
    // eleventh step brings it there. Only then does x snap from where it stopped to exactly 200.
    for (int i = 0; i < 7; ++i)
        a->Tick(25);
    EXPECT_EQ(a->GetX(), xStopped);
    EXPECT_EQ(a->reached, 0);
    a->Tick(25);
    EXPECT_EQ(a->reached, 1);
    EXPECT_EQ(a->GetX(), CFix(200));
    EXPECT_EQ(a->GetY(), CFix(150));
}

TEST_F(TargetTest, VerticalAndZeroDistances)
{
    a->MoveToward(CFix(100), CFix(300), CFix(50));
    EXPECT_EQ(a->vx.raw, 0);
    EXPECT_EQ(a->vy.raw, 50 * 256);

    // No tick has run, so the actor still stands on this target. Both distances are 0, which must
    // give zero speeds rather than a division by zero, and the next tick reports the arrival.
    a->MoveToward(CFix(100), CFix(200), CFix(50));
    EXPECT_EQ(a->vx.raw, 0);
    EXPECT_EQ(a->vy.raw, 0);
    a->Tick(1);
    EXPECT_EQ(a->reached, 1);
}

TEST_F(ActorTest, SetCentreMovesTheBoundsCentreThere)
{
    BoxActor* a = Box("a", 10, 10, CFix(5), 20, 10);
    // The box is 20 x 10, so its corner lies 10 left of and 5 above the centre.
    a->SetCentre(CFix(100), CFix(50));
    EXPECT_EQ(a->GetCentreX(), CFix(100));
    EXPECT_EQ(a->GetCentreY(), CFix(50));
    EXPECT_EQ(a->GetBounds().left, 90);
    EXPECT_EQ(a->GetBounds().top, 45);
}

TEST_F(ActorTest, DepthChangeRedrawsOnlyWhenItMustAndKeepsTheListSorted)
{
    BoxActor* a = Box("a", 0, 0, CFix(5));
    BoxActor* b = Box("b", 0, 0, CFix(10));
    // The count of RecalcBounds calls shows whether a depth change asked for a redraw. That takes
    // either the flag or a change of order; the list runs from the smallest depth to the greatest.
    const int before = a->recalcCount;
    a->SetZ(CFix(6)); // order kept, no redraw asked
    EXPECT_EQ(a->recalcCount, before);
    a->redrawOnDepth = 1;
    a->SetZ(CFix(7));
    EXPECT_EQ(a->recalcCount, before + 1);
    a->redrawOnDepth = 0;
    a->SetZ(CFix(20)); // now behind b
    EXPECT_EQ(a->recalcCount, before + 2);
    EXPECT_EQ(scene->GetFirstActor(), b);
    EXPECT_EQ(scene->GetLastActor(), a);
    EXPECT_EQ(b->next, a);
    EXPECT_EQ(a->prev, b);
}

TEST_F(ActorTest, ResetClearsTargetsButNotBlinking)
{
    BoxActor* a = Box("a", 0, 0);
    a->MoveToward(CFix(300), CFix(300), CFix(10));
    a->Blink(2, 30, 30);
    scene->ResetActors(0, 1);
    EXPECT_EQ(a->toTarget, 0);
    EXPECT_EQ(a->blinkToggles, 0);
    EXPECT_EQ(a->visibleLeft, 256);
    EXPECT_EQ(a->blinking, 1);
}

struct ShapeCase
{
    const char* what;
    int shapeA, ax, ay, shapeB, bx, by, bw, bh;
    int hit;
};

// A is always 20 x 20; radius of a 20 x 20 circle: 9.75 px.
TEST_F(ActorTest, CollisionShapes)
{
    // Two circles meet below 2 * 9.75 = 19.5 px, so 19 hits and 20 does not. For the corners the
    // circle's centre is 10, 10: a corner at 16, 16 is 8.49 px away and inside, one at 17, 17 is
    // 9.90 px away and outside. "rect then circle" swaps the two actors, since the order must not
    // matter.
    const ShapeCase cases[] = {
        {"rects overlapping", CActor::ShapeRect, 0, 0, CActor::ShapeRect, 19, 19, 5, 5, 1},
        {"rects touching", CActor::ShapeRect, 0, 0, CActor::ShapeRect, 20, 0, 5, 5, 0},
        {"circles 19 px apart", CActor::ShapeCircle, 0, 0, CActor::ShapeCircle, 19, 0, 20, 20, 1},
        {"circles 20 px apart", CActor::ShapeCircle, 0, 0, CActor::ShapeCircle, 20, 0, 20, 20, 0},
        {"rect over a circle's edge midpoint", CActor::ShapeCircle, 0, 0, CActor::ShapeRect, 19, 9, 10, 2, 1},
        {"rect corner inside the radius", CActor::ShapeCircle, 0, 0, CActor::ShapeRect, 16, 16, 10, 10, 1},
        {"rect corner outside the radius", CActor::ShapeCircle, 0, 0, CActor::ShapeRect, 17, 17, 10, 10, 0},
        {"rect then circle", CActor::ShapeRect, 16, 16, CActor::ShapeCircle, 0, 0, 20, 20, 1},
        {"pixels without image", CActor::ShapeRect, 0, 0, CActor::ShapePixels, 5, 5, 10, 10, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        BoxActor* a = Box("a", c.ax, c.ay);
        BoxActor* b = Box("b", c.bx, c.by, CFix(5), c.bw, c.bh);
        a->collisionShape = c.shapeA;
        b->collisionShape = c.shapeB;
        EXPECT_EQ(a->Collides(b), c.hit);
        a->Kill();
        b->Kill();
    }
}

TEST_F(ActorTest, KillOutsideKillsAnActorThatLeftTheScene)
{
    BoxActor* a = Box("a", 10, 10);
    a->killOutside = 1;
    a->MoveBy(CFix(-5), CFix(), CFix());
    EXPECT_FALSE(a->IsKilled()); // still partly inside
    // The box now spans -35 to -15, wholly outside. The check waits for one more move, so the test
    // leaves open which of the two kills it. The actor is still read afterwards, so Kill may mark
    // it but not delete it at once.
    a->MoveBy(CFix(-40), CFix(), CFix());
    a->MoveBy(CFix(-1), CFix(), CFix());
    EXPECT_TRUE(a->IsKilled());
    EXPECT_EQ(a->collisionRole, CActor::CollisionNone);
}
} // namespace
