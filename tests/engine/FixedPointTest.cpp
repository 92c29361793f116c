/*
 * Checks the arithmetic of CFix and CFixPoint, the rectangle operations of CRect and the random
 * helpers. Fixed-point results are compared as raw integers, 256 to the unit, so that a difference
 * in rounding shows to the last bit. The RandomBag tests share one bag that lives outside the
 * fixture, which is why the fixture clears it after each of them.
 */
#include "CFix.h"
#include "CFixPoint.h"
#include "CRect.h"
#include "Random.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
CFix Raw(int r)
{
    return CFix::FromRaw(r);
}

struct ProductCase
{
    int a, b, mul, div;
};

// Products floor (the arithmetic shift), quotients truncate toward zero, and
// both are formed in 64 bits.
TEST(FixedPoint, ProductsFloorAndQuotientsTruncate)
{
    // On raw values the product is a * b / 256 and the quotient a * 256 / b. In the first case 384
    // * 512 / 256 = 768 and 384 * 256 / 512 = 192.
    const ProductCase cases[] = {
        {384, 512, 768, 192},          // 1.5 * 2.0, 1.5 / 2.0
        {768, 512, 1536, 384},         // 3.0 * 2.0, 3.0 / 2.0
        {-1, 1, -1, -256},             // the shift rounds toward minus infinity
        {-1, 512, -2, 0},              // -1/256 / 2.0 truncates to 0, not -1
        {-768, 512, -1536, -384},      //
        {1, -3, -1, -85},              // 1/256 / (-3/256): -85.33 toward zero
        {51200, 51200, 10240000, 256}, // 200.0 * 200.0 overflows 32 bits in between
        {16777216, 1024, 67108864, 4194304}, // 65536.0 / 4.0: the dividend's x256 needs 64 bits
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
        EXPECT_EQ(CFix::Mul(Raw(c.a), Raw(c.b)).raw, c.mul);
        EXPECT_EQ(CFix::Div(Raw(c.a), Raw(c.b)).raw, c.div);
    }
}

TEST(FixedPoint, WholeNumbersSumsAndWrapAround)
{
    EXPECT_EQ(CFix(3).raw, 768);
    EXPECT_EQ(CFix(-2).raw, -512);
    // Sums wrap around instead of stopping at the limit: one above the largest raw value is the
    // smallest.
    EXPECT_EQ(CFix::Add(Raw(0x7FFFFFFF), Raw(1)).raw, static_cast<int>(0x80000000u));
    EXPECT_EQ(CFix::Sub(Raw(static_cast<int>(0x80000000u)), Raw(1)).raw, 0x7FFFFFFF);
    EXPECT_EQ(CFix::Neg(Raw(768)).raw, -768);
    // -1/256 goes down to -1; cutting off the fraction would give 0.
    EXPECT_EQ(Raw(-1).Floor(), -1);
}

TEST(FixedPoint, DistanceTruncates)
{
    const CFixPoint origin(CFix(0), CFix(0));
    EXPECT_EQ(origin.Distance(CFixPoint(CFix(3), CFix(4))).raw, 1280);
    // sqrt(2) * 256 = 362.04
    EXPECT_EQ(origin.Distance(CFixPoint(CFix(1), CFix(1))).raw, 362);
    // The differences are 3 and -4; squared, their signs drop out and the distance is 5 again, raw
    // 1280.
    EXPECT_EQ(CFixPoint(CFix(-3), CFix(0)).Distance(CFixPoint(CFix(0), CFix(-4))).raw, 1280);
}

TEST(Rectangles, IntersectUnionAndSubtract)
{
    const CRect a = {0, 0, 10, 10};
    EXPECT_TRUE(CRect::Intersect(a, {10, 0, 20, 10}).IsEmpty()); // touching only
    // Takes the greater left and top and the smaller right and bottom: left is max(0, 5), bottom
    // min(10, 5).
    const CRect i = CRect::Intersect(a, {5, -5, 20, 5});
    EXPECT_EQ(i.left, 5);
    EXPECT_EQ(i.top, 0);
    EXPECT_EQ(i.right, 10);
    EXPECT_EQ(i.bottom, 5);
    // The union is the box around both, so it also covers the gap between them.
    const CRect u = CRect::Union(a, {20, 30, 25, 35});
    EXPECT_EQ(u.left, 0);
    EXPECT_EQ(u.top, 0);
    EXPECT_EQ(u.right, 25);
    EXPECT_EQ(u.bottom, 35);

    // A hole in the middle leaves four pieces that cover a minus b exactly.
    CRect parts[4];
    const CRect big = {0, 0, 30, 30};
    const CRect hole = {10, 10, 20, 20};
    ASSERT_EQ(CRect::Subtract(big, hole, parts), 4);
    int area = 0;
    for (const CRect& p : parts)
    {
        EXPECT_TRUE(CRect::Intersect(p, hole).IsEmpty());
        area += p.Width() * p.Height();
    }
    EXPECT_EQ(area, 900 - 100);
    // Overlapping one corner: a band and a side piece.
    EXPECT_EQ(CRect::Subtract(big, {20, 20, 40, 40}, parts), 2);
    // With the arguments swapped, the first lies wholly inside the second and nothing is left.
    EXPECT_EQ(CRect::Subtract(hole, big, parts), 0);
}

class RandomBag : public ::testing::Test
{
protected:
    // Without this a bag left filled would reach the next test, and the first draw in the
    // empty-bag test would not give -1.
    void TearDown() override { ClearRandomBag(); }

    std::map<int, int> DrawAll()
    {
        std::map<int, int> seen;
        // The bound ends the loop even if the bag never runs dry; the bags drained here hold 24
        // values at most.
        for (int i = 0; i < 1000; ++i)
        {
            const int v = DrawFromRandomBag();
            if (v < 0)
                break;
            ++seen[v];
        }
        return seen;
    }
};

TEST_F(RandomBag, YieldsEachValueItsCopiesThenMinusOne)
{
    FillRandomBag(3, 2);
    const auto seen = DrawAll();
    // Only the counts are compared, as the order of the draws is random.
    EXPECT_EQ(seen, (std::map<int, int>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(DrawFromRandomBag(), -1);

    FillRandomBag(6, 4);
    EXPECT_EQ(DrawAll(), (std::map<int, int>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}));
}

TEST_F(RandomBag, RefillDiscardsTheOldBag)
{
    // 49 values remain after one draw. If the refill added to them, values other than 0 would turn
    // up below.
    FillRandomBag(50, 1);
    DrawFromRandomBag();
    FillRandomBag(1, 3);
    EXPECT_EQ(DrawAll(), (std::map<int, int>{{0, 3}}));
}

TEST_F(RandomBag, EmptyClearedAndNegativeBagsGiveMinusOne)
{
    EXPECT_EQ(DrawFromRandomBag(), -1);
    FillRandomBag(6, 1);
    ClearRandomBag();
    EXPECT_EQ(DrawFromRandomBag(), -1);
    FillRandomBag(6, 0);
    EXPECT_EQ(DrawFromRandomBag(), -1);
    // A negative number of copies gives an empty bag just as 0 does, and so does a bag of no
    // values.
    FillRandomBag(6, -3);
    EXPECT_EQ(DrawFromRandomBag(), -1);
    FillRandomBag(0, 5);
    EXPECT_EQ(DrawFromRandomBag(), -1);
}

TEST(RandomNumbers, StayInRangeAndZeroIsHarmless)
{
    // No number lies below a bound of 0, yet 0 comes back; a caller picking from an empty list
    // must test for that itself.
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(1), 0);
    std::map<int, int> faces;
    // With 6000 draws the chance that a fair die misses a face is practically nil, so the count of
    // faces below is a steady check.
    for (int i = 0; i < 6000; ++i)
    {
        const int v = Random(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        ++faces[v];
    }
    EXPECT_EQ(faces.size(), 6u); // every face turns up
}
} // namespace
