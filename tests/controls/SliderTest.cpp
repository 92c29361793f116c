/*
 * Tests a slider by sending it mouse events the way a scene receives them. Pressing on the thumb
 * captures the mouse, moves then set the value, and releasing the button or straying too far ends
 * the drag. The scene logs moves and notifications, which lets the tests check their order.
 */
#include "DeviceFixture.h"

#include "CActorSlider.h"

namespace
{
using controlstest::DeviceTest;
using controlstest::Log;

// A horizontal slider over 100..300 at y 50 with a 10 x 20 thumb.
class SliderTest : public DeviceTest
{
protected:
    void SetUp() override
    {
        DeviceTest::SetUp();
        scene = NewScene();
        thumb = Picture(10, 20);
        // The x given is 0, yet the thumb stands at 200: along its track the position comes from
        // the value.
        slider = new CActorSlider(scene, CFix3(CFix(0), CFix(50), CFix(100)), 100, 300, 200, 0, thumb, 0);
    }
    void TearDown() override
    {
        // The base goes first, so the picture is still there for whatever it tears down.
        DeviceTest::TearDown();
        delete thumb;
    }
    static void Route(int type, int px, int py)
    {
        CInputEvent e = {type, short(px), short(py)};
        RouteMouseEvent(&e);
    }
    // Hits the thumb only while the value is 200, when it covers x 200 to 210 and y 50 to 70.
    void Grab() { Route(CInputEvent::LeftDown, 205, 60); }

    CScene* scene = nullptr;
    CSprite* thumb = nullptr;
    CActorSlider* slider = nullptr;
};

TEST_F(SliderTest, StartsAtItsValue)
{
    EXPECT_EQ(slider->GetValue(), 200);
    EXPECT_EQ(slider->GetX(), CFix(200));
    EXPECT_EQ(slider->GetBounds().left, 200);
    // (200 - 100) / (300 - 100) is 0.5.
    EXPECT_FLOAT_EQ(slider->fraction, 0.5f);
    EXPECT_EQ(slider->limit, 301);
    slider->SetValue(150);
    EXPECT_FLOAT_EQ(slider->GetFraction(), 0.25f);
    EXPECT_EQ(slider->GetBounds().left, 150);
}

TEST_F(SliderTest, DraggingFollowsThePointerWithinTheRange)
{
    Grab();
    EXPECT_TRUE(slider->IsDragging());
    EXPECT_EQ(CScene::GetCaptureActor(), slider);
    // The pointer is far below the thumb, but the capture still delivers the move. The value is
    // the pointer's x itself; the 5 px between grab point and thumb edge are not subtracted.
    Route(CInputEvent::MouseMove, 250, 300);
    EXPECT_EQ(slider->GetValue(), 250);
    EXPECT_FLOAT_EQ(slider->GetFraction(), 0.75f);
    // Within 15 px past the end: clamped, and the drag goes on.
    Route(CInputEvent::MouseMove, 315, 60);
    EXPECT_EQ(slider->GetValue(), 300);
    EXPECT_TRUE(slider->IsDragging());
    Route(CInputEvent::MouseMove, 85, 60);
    EXPECT_EQ(slider->GetValue(), 100);
    EXPECT_TRUE(slider->IsDragging());
    // The scene sees every move of the drag.
    EXPECT_EQ(log, (Log{"move 250,300", "move 315,60", "move 85,60"}));
    Route(CInputEvent::LeftUp, 85, 60);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(CScene::GetCaptureActor(), nullptr);
    // Without the capture a move leaves it alone.
    Route(CInputEvent::MouseMove, 200, 60);
    EXPECT_EQ(slider->GetValue(), 100);
}

// 316 and 84 lie 16 px beyond the ends, one more than a drag tolerates. The value is still clamped
// to the end before the drag is dropped.
TEST_F(SliderTest, TooFarOffTheDragEndsButTheMoveStillCounts)
{
    const struct
    {
        int to;
        int value;
    } cases[] = {{316, 300}, {84, 100}, {600, 300}};
    for (const auto& c : cases)
    {
        // Puts the thumb back under the point that Grab presses.
        slider->SetValue(200);
        Grab();
        Route(CInputEvent::MouseMove, c.to, 60);
        EXPECT_EQ(slider->GetValue(), c.value) << c.to;
        EXPECT_FALSE(slider->IsDragging()) << c.to;
        EXPECT_EQ(CScene::GetCaptureActor(), nullptr) << c.to;
    }
}

TEST_F(SliderTest, NotifiesItsSceneOfEveryChange)
{
    slider->notifyCode = 77;
    Grab();
    Route(CInputEvent::MouseMove, 210, 60);
    // Only y differs from the move before, so the value stays the same and no notification is
    // sent.
    Route(CInputEvent::MouseMove, 210, 70);
    Route(CInputEvent::MouseMove, 320, 70);
    EXPECT_EQ(log, (Log{"down 77", "move 210,60", "move 210,70", "down 77", "move 320,70"}));
}

TEST_F(SliderTest, DoesNotDragWhileTheSceneRefusesDrags)
{
    scene->acceptsDrags = 0;
    Grab();
    Route(CInputEvent::MouseMove, 250, 60);
    EXPECT_EQ(slider->GetValue(), 200);
}

TEST_F(SliderTest, AVerticalSliderRunsFromTheBottom)
{
    CActorSlider* vertical = new CActorSlider(scene, CFix3(CFix(500), CFix(0), CFix(100)), 100, 300, 250, 0, thumb, 1);
    EXPECT_EQ(vertical->GetY(), CFix(250));
    // Measured from the bottom: (300 - 250) / 200 is 0.25, and at 120 it is 180 / 200 = 0.9.
    EXPECT_FLOAT_EQ(vertical->GetFraction(), 0.25f);
    CInputEvent e = {CInputEvent::LeftDown, 505, 255};
    RouteMouseEvent(&e);
    e = {CInputEvent::MouseMove, 505, 120};
    RouteMouseEvent(&e);
    EXPECT_EQ(vertical->GetValue(), 120);
    EXPECT_FLOAT_EQ(vertical->GetFraction(), 0.9f);
}
} // namespace
