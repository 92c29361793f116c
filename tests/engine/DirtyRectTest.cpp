#include "EngineFixture.h"

#include "CDirtyRectList.h"

#include <algorithm>
#include <set>

namespace
{
using enginetest::EngineTest;

std::vector<CRect> Listed(const CDirtyRectList& list)
{
    std::vector<CRect> out;
    for (CDirtyRectList::Node* n = list.First(); n; n = n->next)
        out.push_back(n->rect);
    return out;
}

std::string Text(const CRect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

std::set<std::string> Texts(const std::vector<CRect>& rects)
{
    std::set<std::string> out;
    for (const CRect& r : rects)
        out.insert(Text(r));
    return out;
}

// Every pixel counted once: the rectangles are disjoint and cover `area` pixels.
void ExpectDisjointCover(const std::vector<CRect>& rects, int area)
{
    int sum = 0;
    for (size_t i = 0; i < rects.size(); ++i)
    {
        sum += rects[i].Width() * rects[i].Height();
        for (size_t j = i + 1; j < rects.size(); ++j)
            EXPECT_TRUE(CRect::Intersect(rects[i], rects[j]).IsEmpty()) << Text(rects[i]) << " " << Text(rects[j]);
    }
    EXPECT_EQ(sum, area);
}

TEST(DirtyRects, MergedAddJoinsWhatOverlapsIncludingChains)
{
    CDirtyRectList list;
    EXPECT_EQ(list.AddMerged({0, 0, 10, 10}), 0);
    EXPECT_EQ(list.AddMerged({100, 0, 110, 10}), 0);
    EXPECT_EQ(list.AddMerged({2, 2, 8, 8}), 1); // already covered
    EXPECT_EQ(Listed(list).size(), 2u);
    // Overlaps the first; the union then reaches the second.
    EXPECT_EQ(list.AddMerged({5, 5, 101, 6}), 1);
    EXPECT_EQ(Texts(Listed(list)), (std::set<std::string>{"0,0,110,10"}));
    EXPECT_EQ(list.AddMerged({-5, -5, 200, 200}), 1); // swallows it
    EXPECT_EQ(Texts(Listed(list)), (std::set<std::string>{"-5,-5,200,200"}));
}

TEST(DirtyRects, SplitAddKeepsRectanglesDisjoint)
{
    CDirtyRectList list;
    list.AddSplit({0, 0, 20, 20});
    list.AddSplit({10, 10, 30, 30}); // overlaps a corner: only the new parts go in
    ExpectDisjointCover(Listed(list), 400 + 400 - 100);
    list.AddSplit({5, 5, 15, 15}); // inside what is listed
    ExpectDisjointCover(Listed(list), 700);
    list.AddSplit({-10, -10, 40, 40}); // covers everything
    EXPECT_EQ(Texts(Listed(list)), (std::set<std::string>{"-10,-10,40,40"}));
}

TEST(DirtyRects, SplitAddJoinsNeighboursWithSharedEdges)
{
    CDirtyRectList list;
    list.AddSplit({0, 0, 10, 10});
    list.AddSplit({0, 10, 10, 20}); // below, same width
    list.AddSplit({10, 0, 20, 20}); // to the right, same height as the joined pair
    EXPECT_EQ(Texts(Listed(list)), (std::set<std::string>{"0,0,20,20"}));
    list.AddSplit({20, 5, 30, 10}); // touches, but the edges differ
    EXPECT_EQ(Listed(list).size(), 2u);
}

TEST(DirtyRects, NodesAreReusedAfterClearAndFreeAll)
{
    CDirtyRectList list;
    for (int i = 0; i < 40; ++i) // more than two blocks
        list.AddRect({i * 10, 0, i * 10 + 5, 5});
    EXPECT_EQ(Listed(list).size(), 40u);
    list.Clear();
    EXPECT_TRUE(Listed(list).empty());
    for (int i = 0; i < 40; ++i)
        list.AddRect({i * 10, 0, i * 10 + 5, 5});
    EXPECT_EQ(Listed(list).size(), 40u);
    list.FreeAll();
    EXPECT_TRUE(Listed(list).empty());
    list.AddMerged({0, 0, 1, 1});
    EXPECT_EQ(Listed(list).size(), 1u);
}

class SceneDirtyTest : public EngineTest
{
protected:
    void TearDown() override
    {
        EngineTest::TearDown();
        CDirtyRectList::Shared().FreeAll();
    }
};

// A scene redrawing dirty rectangles clips them to the back buffer, draws
// each once and empties the list; redraw mode 0 never fills it.
TEST_F(SceneDirtyTest, DirtyModesClipDrawAndEmptyTheList)
{
    CScene* whole = NewScene("whole");
    const CRect r = {790, 590, 900, 700};
    whole->Invalidate(&r);
    EXPECT_EQ(CDirtyRectList::Shared().First(), nullptr);
    delete whole;

    CScene* scene = new CScene(&screen, CFix(), CFix(), CScene::RedrawMerged, 1, 0, 1);
    CDirtyRectList::Shared().Clear(); // the constructor invalidated everything
    scene->Invalidate(&r);
    ASSERT_NE(CDirtyRectList::Shared().First(), nullptr);
    EXPECT_EQ(Text(CDirtyRectList::Shared().First()->rect), "790,590,800,600");
    device.calls.clear();
    scene->Draw();
    EXPECT_EQ(device.calls, (std::vector<std::string>{"BeginSprites", "EndSprites"}));
    EXPECT_EQ(CDirtyRectList::Shared().First(), nullptr);
}

TEST_F(SceneDirtyTest, TheLastSceneFreesTheSharedList)
{
    CScene* scene = new CScene(&screen, CFix(), CFix(), CScene::RedrawSplit, 1, 0, 1);
    ASSERT_NE(CDirtyRectList::Shared().First(), nullptr);
    delete scene;
    EXPECT_EQ(CDirtyRectList::Shared().First(), nullptr);
}
} // namespace
