/*
 * Drives CActorAnim by hand, without a screen or real time, and checks which frame it shows, how
 * its interval counts down and when it stops or is killed. Frames makes the pictures, Fps the
 * parameters, and Run turns a series of ticks into a list of frame indices to compare with the
 * expected one. A second has 256 ticks, so 8 frames a second give an interval of 32.
 */
#include "AppTimer.h"
#include "CActorAnim.h"
#include "CScene.h"
#include "CSprite.h"
#include "CSpriteA.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// A scene without a screen and an array of blank frames told apart by
// their address.
class AnimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppTimerUseManualClock(&counter, 256);
        scene = std::make_unique<CScene>(nullptr, CFix(), CFix(), 0, 1, 0, 1);
    }
    void TearDown() override
    {
        // The scene goes while the manual clock is still in place; the system clock then returns
        // before counter, whose address the manual clock was given, dies with the fixture.
        scene.reset();
        AppTimerUseSystemClock();
    }

    std::unique_ptr<CSpriteArray> Frames(int n)
    {
        auto array = std::make_unique<CSpriteArray>(n);
        for (int i = 0; i < n; ++i)
        {
            CSprite* s = new CSprite();
            s->width = 10;
            s->height = 10;
            array->SetAt(s, i);
        }
        array->count = static_cast<short>(n);
        return array;
    }

    // The frame shown after each of `steps` steps of one interval; -1 once killed.
    static std::vector<int> Run(CActorAnim* anim, CSpriteArray* frames, int steps)
    {
        std::vector<int> shown;
        for (int i = 0; i < steps; ++i)
        {
            anim->Tick(anim->frameInterval);
            // Asked after the tick, so a kill may only mark the actor and not free it; the
            // sequence test reads stopped later still.
            if (anim->IsKilled())
            {
                shown.push_back(-1);
                break;
            }
            int index = -1;
            for (int k = 0; k < frames->capacity; ++k)
                if (anim->image == frames->GetAt(k))
                    index = k;
            shown.push_back(index);
        }
        return shown;
    }

    CAnimParams Fps(float fps)
    {
        CAnimParams p;
        p.framesPerSecond = fps;
        return p;
    }

    long long counter = 1000;
    std::unique_ptr<CScene> scene;
};

TEST_F(AnimTest, FirstStepShowsTheCurrentFrameAndRemainderCarries)
{
    auto frames = Frames(4);
    const CAnimParams p = Fps(8.0f);
    CActorAnim* anim = new CActorAnim(scene.get(), CFix(0), CFix(0), CFix(5), frames.get(), &p, 0, 0);
    EXPECT_EQ(anim->frameInterval, 32);
    EXPECT_EQ(anim->image, frames->GetAt(0));

    // The countdown starts at 32, so 32 - 25 leaves 7 and no frame is due. Then 7 - 25 = -18, and
    // adding 32 gives 14 with the first step counted, still on frame 0. The third tick, 14 - 25 =
    // -11, moves on to frame 1 with 21 left.
    anim->Tick(25);
    EXPECT_EQ(anim->frameLeft, 7);
    EXPECT_EQ(anim->framesShown, 0);
    anim->Tick(25);
    EXPECT_EQ(anim->frame, 0);
    EXPECT_EQ(anim->framesShown, 1);
    EXPECT_EQ(anim->frameLeft, 14);
    anim->Tick(25);
    EXPECT_EQ(anim->frame, 1);
    EXPECT_EQ(anim->image, frames->GetAt(1));
    // A step far longer than the interval never leaves a debt behind.
    anim->Tick(500);
    // From 21, one refill would still leave 21 - 500 + 32 = -447, so the countdown ends at 0
    // instead.
    EXPECT_EQ(anim->frameLeft, 0);
}

struct SequenceCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from case to case.
    const char* name;
    int images;
    int pingPong;
    int playOnce;
    int killAtEnd;
    std::vector<int> expected; // -1 once the actor is killed
    int stoppedAtEnd;
};

class AnimSequenceTest : public AnimTest, public ::testing::WithParamInterface<SequenceCase>
{
};

TEST_P(AnimSequenceTest, ShowsFramesInOrder)
{
    const SequenceCase& c = GetParam();
    auto frames = Frames(c.images);
    const CAnimParams p = Fps(8.0f);
    CActorAnim* anim = new CActorAnim(scene.get(), CFix(0), CFix(0), CFix(5), frames.get(), &p, c.killAtEnd,
                                      c.playOnce);
    anim->pingPong = c.pingPong;
    const std::vector<int> shown = Run(anim, frames.get(), static_cast<int>(c.expected.size()));
    EXPECT_EQ(shown, c.expected);
    EXPECT_EQ(anim->stopped, c.stoppedAtEnd);
}

// Ping-pong shows an end frame once per turn: 3 is followed by 2, not by another 3. With playOnce
// it runs back to frame 0 and stays there, while playOnce alone stays on the last frame. The
// killed case still shows frame 2 for one step, and the kill leaves stopped at 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimSequenceTest,
    ::testing::Values(
        SequenceCase{"Loop", 3, 0, 0, 0, {0, 1, 2, 0, 1, 2, 0}, 0},
        SequenceCase{"PingPong", 4, 1, 0, 0, {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2}, 0},
        SequenceCase{"PingPongOnceStopsOnFirst", 4, 1, 1, 0, {0, 1, 2, 3, 2, 1, 0, 0, 0}, 1},
        SequenceCase{"PingPongSingleImage", 1, 1, 0, 0, {0, 0, 0, 0}, 0},
        SequenceCase{"OnceStopsOnLast", 4, 0, 1, 0, {0, 1, 2, 3, 3, 3}, 1},
        SequenceCase{"KilledPastTheLast", 3, 0, 0, 1, {0, 1, 2, -1}, 0}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return std::string(info.param.name); });

TEST_F(AnimTest, StopFrameFreezesTheAnimationButNotTheMotion)
{
    auto frames = Frames(5);
    const CAnimParams p = Fps(8.0f);
    CActorAnim* anim = new CActorAnim(scene.get(), CFix(0), CFix(0), CFix(5), frames.get(), &p, 0, 0);
    anim->SetStopFrame(2);
    anim->SetVelocity(CFix(256), CFix(), CFix());
    anim->StartMotion();
    EXPECT_EQ(Run(anim, frames.get(), 5), (std::vector<int>{0, 1, 2, 2, 2}));
    EXPECT_EQ(anim->stopped, 1);
    // Five steps of 32 ticks at 256 pixels a second: 160 pixels.
    EXPECT_EQ(anim->GetX().raw, 160 * 256);
    // Speed is not linked: moving leaves the interval alone.
    EXPECT_EQ(anim->frameInterval, 32);
}

TEST_F(AnimTest, SetFrameIgnoresIndicesOutsideTheAnimation)
{
    auto frames = Frames(4);
    CAnimParams p = Fps(4.0f);
    p.firstFrame = 1;
    CActorAnim* anim = new CActorAnim(scene.get(), CFix(0), CFix(0), CFix(5), frames.get(), &p, 0, 0);
    anim->SetFrame(3);
    EXPECT_EQ(anim->frame, 3);
    EXPECT_EQ(anim->image, frames->GetAt(3));
    // The valid range runs from firstFrame to the last image, here 1 to 3: index 0 exists in the
    // array but lies before the start, and 4 is one past the end.
    for (int bad : {0, 4, -1, 100})
    {
        anim->SetFrame(bad);
        EXPECT_EQ(anim->frame, 3) << bad;
        EXPECT_EQ(anim->image, frames->GetAt(3)) << bad;
    }
    // Goes back to firstFrame, not to 0, with a full interval of 256 / 4 = 64 ticks.
    anim->Rewind();
    EXPECT_EQ(anim->frame, 1);
    EXPECT_EQ(anim->image, frames->GetAt(1));
    EXPECT_EQ(anim->frameLeft, 64);
}

TEST_F(AnimTest, AnimationWithoutFramesTicksHarmlessly)
{
    CActorAnim* anim = new CActorAnim(scene.get(), CFix(0), CFix(0), CFix(5), 0, 0);
    for (int i = 0; i < 5; ++i)
        anim->Tick(25);
    EXPECT_EQ(anim->image, nullptr);
    EXPECT_FALSE(anim->IsKilled());

    auto empty = std::make_unique<CSpriteArray>(0);
    CActorAnim* second = new CActorAnim(scene.get(), CFix(0), CFix(0), CFix(5), empty.get(), nullptr, 0, 0);
    EXPECT_EQ(second->image, nullptr);
    second->Tick(300);
    EXPECT_EQ(second->image, nullptr);
}

TEST_F(AnimTest, FlipModeOfTheParametersMirrorsTheBounds)
{
    auto frames = Frames(2);
    CAnimParams p = Fps(8.0f);
    p.flipMode = CActor::FlipHorizontal;
    CActorAnim* anim = new CActorAnim(scene.get(), CFix(100), CFix(50), CFix(5), frames.get(), &p, 0, 0);
    EXPECT_EQ(anim->GetBounds().left, 100);
    // The flip shows in the bounds only once the first frame step is due: the picture, 10 pixels
    // wide, then lies to the left of x = 100 instead of starting there.
    anim->Tick(32);
    EXPECT_EQ(anim->flip, CActor::FlipHorizontal);
    EXPECT_EQ(anim->GetBounds().left, 90);
    EXPECT_EQ(anim->GetBounds().right, 100);
}
} // namespace
