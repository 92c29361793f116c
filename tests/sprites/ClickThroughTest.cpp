#include "AssetBuilder.h"

#include "CActorSprite.h"
#include "CInputEvent.h"
#include "CScene.h"
#include "CScreen.h"
#include "CSprite.h"
#include "support/SceneTest.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

#include <memory>

using namespace spritetest;

namespace
{
// A sprite actor that takes every button event and counts what reaches it.
class ClickableSprite : public CActorSprite
{
public:
    using CActorSprite::CActorSprite;
    int WantsEvent(const CInputEvent*) override { return 1; }
    int HandleEvent(const CInputEvent*) override
    {
        ++hits;
        return 1;
    }
    int hits = 0;
};
} // namespace

// A click on a transparent pixel of the front picture reaches the actor
// behind it; a click on an opaque pixel stops at the front.
TEST(ClickThroughTest, TransparentPixelsOfARealTextureLetClicksFallThrough)
{
    TestDevice device;
    ASSERT_EQ(device.CreateResult(), 0);

    // 8 x 8: the left half clear, the right half opaque.
    std::vector<uint32_t> halves;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            halves.push_back(x < 4 ? 0xFFFFFF00 : 0xFF0000FF);
    AssetFile assets({[&](CFileIFF& f) {
        WriteChunk(f, ChunkIdRgba, Tga32(8, 8, 0, 0, halves));
        WriteChunk(f, ChunkIdRgba, SolidTga(8, 8, 0x00FF00FF));
    }});
    auto file = assets.OpenAt(0);
    std::unique_ptr<CSprite> front(LoadSprite(file.get(), 1));
    std::unique_ptr<CSprite> back(LoadSprite(file.get(), 1));

    CScreen screen;
    CScene* scene = new CScene(&screen, CFix(), CFix(), 0, 1, 0, 1);
    auto* behind = new ClickableSprite(scene, CFix(10), CFix(10), CFix(200), back.get(), 0);
    auto* before = new ClickableSprite(scene, CFix(10), CFix(10), CFix(100), front.get(), 0);

    CInputEvent onClear = MouseEvent(CInputEvent::LeftDown, 11, 12);
    scene->DispatchMouseEvent(&onClear);
    EXPECT_EQ(before->hits, 0);
    EXPECT_EQ(behind->hits, 1);

    CInputEvent onOpaque = MouseEvent(CInputEvent::LeftDown, 16, 12);
    scene->DispatchMouseEvent(&onOpaque);
    EXPECT_EQ(before->hits, 1);
    EXPECT_EQ(behind->hits, 1);

    // Mirrored, the clear half lies on the right.
    before->flip = CActor::FlipHorizontal;
    scene->DispatchMouseEvent(&onOpaque);
    EXPECT_EQ(before->hits, 1);
    EXPECT_EQ(behind->hits, 2);

    delete scene;
}
