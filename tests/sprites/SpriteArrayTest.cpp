/*
 * Checks slot handling in sprite arrays, text measurement in fonts and the bounds of sprite
 * actors, all without a graphics device. The sprites are blank, with only a size and an origin,
 * because these calculations need no pixels. Arrays and fonts take over the sprites put into them,
 * whereas actors only borrow theirs, so images for actors are held by the test itself.
 */
#include "CActorSprite.h"
#include "AppTimer.h"
#include "CFont.h"
#include "CScene.h"
#include "CSprite.h"
#include "CSpriteA.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
CSprite* Blank(int w, int h, int ox = 0, int oy = 0)
{
    CSprite* s = new CSprite();
    s->width = w;
    s->height = h;
    s->originX = ox;
    s->originY = oy;
    return s;
}

TEST(SpriteArray, GrowsInStepsOfFourAndKeepsItsSprites)
{
    struct Case
    {
        int capacity;
        int index;
        int grown;
    };
    // The new capacity is the old one, plus the overshoot (index minus capacity) rounded down to a
    // multiple of four, plus four. From 4 with index 9 that is 4 + 4 + 4 = 12. An index already
    // inside, such as 3 of 4, changes nothing.
    for (const Case& c : {Case{4, 9, 12}, Case{4, 3, 4}, Case{4, 4, 8}, Case{0, 0, 4}, Case{0, 5, 8}})
    {
        CSpriteArray array(c.capacity);
        // An array of capacity 0 has no slot to fill beforehand, so its slot 0 must be null after
        // growing, like the others.
        CSprite* kept = c.capacity ? Blank(1, 1) : nullptr;
        if (kept)
            array.SetAt(kept, 0);
        EXPECT_EQ(array.Grow(c.index), 0);
        EXPECT_EQ(array.capacity, c.grown) << c.capacity << " grow " << c.index;
        EXPECT_EQ(array.GetAt(0), kept);
        for (int i = 1; i < array.capacity; ++i)
            EXPECT_EQ(array.GetAt(i), nullptr);
    }
}

TEST(SpriteArray, SlotsOutsideTheArrayAreEmptyAndSetAtGrows)
{
    CSpriteArray array(2);
    EXPECT_EQ(array.GetAt(-1), nullptr);
    EXPECT_EQ(array.GetAt(2), nullptr);
    CSprite* distant = Blank(3, 3);
    EXPECT_EQ(array.SetAt(distant, 6), 0);
    EXPECT_EQ(array.capacity, 10); // 2 + (4 rounded to fours) + 4
    EXPECT_EQ(array.GetAt(6), distant);
    // Replacing and freeing a slot delete the old sprite (the leak checker
    // of a debug run sees it); out-of-range frees do nothing.
    EXPECT_EQ(array.SetAt(Blank(4, 4), 6), 0);
    EXPECT_EQ(array.GetAt(6)->width, 4);
    array.FreeAt(6);
    EXPECT_EQ(array.GetAt(6), nullptr);
    array.FreeAt(-3);
    array.FreeAt(50);
    // A refused SetAt does not take the sprite over. The caller still owns it, and the unique_ptr
    // would free it a second time if the array had deleted it.
    std::unique_ptr<CSprite> stray(Blank(1, 1));
    EXPECT_NE(array.SetAt(stray.get(), -1), 0);
}

// Glyphs for 'A' (width 5), 'B' (7), 'C' (3), each 9 high with origin y -2.
std::unique_ptr<CFont> AbcFont(int spacing, int monospace, char first = 'A')
{
    auto font = std::make_unique<CFont>(first, 3, spacing, monospace);
    const int widths[3] = {5, 7, 3};
    for (int i = 0; i < 3; ++i)
        font->SetAt(Blank(widths[i], 9, 0, -2), i);
    font->count = 3;
    // Comes last because the metrics are worked out from the glyphs in the slots; a later change
    // to a glyph needs another call.
    font->UpdateMetrics();
    return font;
}

TEST(Font, MetricsComeFromTheGlyphs)
{
    auto font = AbcFont(1, 0);
    EXPECT_EQ(font->lineHeight, 9);
    EXPECT_EQ(font->glyphOriginY, -2);
    EXPECT_EQ(font->maxWidth, 7);
    EXPECT_EQ(font->GetGlyph('B'), font->GetAt(1));
    // '@' and 'D' are the codes just before and just after the three glyphs. A character without a
    // glyph still has a width, that of the widest glyph, as 'z' shows.
    EXPECT_EQ(font->GetGlyph('@'), nullptr);
    EXPECT_EQ(font->GetGlyph('D'), nullptr);
    EXPECT_EQ(font->GetCharWidth('C'), 3);
    EXPECT_EQ(font->GetCharWidth('z'), 7);

    // The widest glyph is looked for only up to the first missing one.
    font->FreeAt(1);
    font->UpdateMetrics();
    EXPECT_EQ(font->maxWidth, 5);
}

TEST(Font, TextWidths)
{
    struct Case
    {
        const char* text;
        int spacing;
        int monospace;
        int widest;
        int maxChars;
        int expected;
    };
    // Spacing is added after each character, the last included, so "AB" with spacing 1 measures 14
    // and not 13.
    const Case cases[] = {
        {"AB", 1, 0, 0, 100, 5 + 1 + 7 + 1},
        {"AB\nC", 0, 0, 0, 100, 12},   // stops at the newline
        {"ABC", 0, 0, 0, 2, 12},       // at most maxChars characters
        {"ACz", 2, 0, 0, 100, 5 + 2 + 3 + 2 + 7 + 2}, // outside the font: the widest
        {"AC", 0, 1, 0, 100, 14},      // monospace advances by the widest
        {"ACA", 0, 0, 1, 100, 5},      // the widest character
        {"", 3, 0, 0, 100, 0},
    };
    for (const Case& c : cases)
    {
        auto font = AbcFont(c.spacing, c.monospace);
        EXPECT_EQ(font->GetTextWidth(c.text, c.widest, c.maxChars), c.expected) << c.text;
    }
}

TEST(Font, CharactersAboveSevenBitsAreUnsigned)
{
    // Where char is signed, 0xE0 is -32. The font has to take it as 224, so that 0xE2 is glyph 2
    // (width 3) and 0xE0 is glyph 0 (width 5).
    auto font = AbcFont(0, 0, static_cast<char>(0xE0));
    EXPECT_EQ(font->GetCharWidth(0xE1), 7);
    EXPECT_EQ(font->GetTextWidth("\xE2\xE0", 0, 10), 3 + 5);
}

class SpriteActorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppTimerUseManualClock(&counter, 256);
        scene = std::make_unique<CScene>(nullptr, CFix(3), CFix(13), 0, 1, 0, 1);
    }
    void TearDown() override
    {
        // The scene goes while the clock it was made under is still in place, and the clock is
        // switched back before counter, whose address it was given, is destroyed.
        scene.reset();
        AppTimerUseSystemClock();
    }
    long long counter = 1000;
    std::unique_ptr<CScene> scene;
};

// Mirroring turns the image about the actor's position, not about its own middle. Unflipped, the
// left edge is 100 - 10 = 90 and the right 90 + 40 = 130. Flipped horizontally, the right edge is
// 100 + 10 = 110 and the left 110 - 40 = 70.
TEST_F(SpriteActorTest, BoundsAndCentreFollowOriginAndMirroring)
{
    std::unique_ptr<CSprite> image(Blank(40, 30, -10, -20));
    struct Case
    {
        int flip;
        CRect bounds;
        int centreX;
        int centreY;
    };
    // Placed at scene (103, 63): stored (100, 50) under the origin (3, 13).
    const Case cases[] = {
        {CActor::FlipNone, {90, 30, 130, 60}, 103 - 10 + 20, 63 - 20 + 15},
        {CActor::FlipHorizontal, {70, 30, 110, 60}, 103 + 10 - 20, 63 - 20 + 15},
        {CActor::FlipVertical, {90, 40, 130, 70}, 103 - 10 + 20, 63 + 20 - 15},
        {CActor::FlipBoth, {70, 40, 110, 70}, 103 + 10 - 20, 63 + 20 - 15},
    };
    for (const Case& c : cases)
    {
        CActorSprite* actor = new CActorSprite(scene.get(), CFix(103), CFix(63), CFix(5), image.get(), 0);
        actor->flip = c.flip;
        actor->RecalcBounds();
        const CRect& b = actor->GetBounds();
        EXPECT_EQ(b.left, c.bounds.left) << c.flip;
        EXPECT_EQ(b.top, c.bounds.top) << c.flip;
        EXPECT_EQ(b.right, c.bounds.right) << c.flip;
        EXPECT_EQ(b.bottom, c.bounds.bottom) << c.flip;
        const CFixPoint centre = actor->GetCentrePoint();
        // The centre stays in scene coordinates while the bounds have the scene origin taken off:
        // 113 here against (90 + 130) / 2 = 110 for the unflipped case. The raw value holds 256 to
        // the unit.
        EXPECT_EQ(centre.x.raw, c.centreX * 256) << c.flip;
        EXPECT_EQ(centre.y.raw, c.centreY * 256) << c.flip;
        // The image is only borrowed, so it survives this and serves the next case.
        delete actor;
    }
}

TEST_F(SpriteActorTest, ActorWithoutImageKeepsEmptyBoundsUntilOneIsSet)
{
    std::unique_ptr<CSprite> image(Blank(8, 6));
    CActorSprite* actor = new CActorSprite(scene.get(), CFix(13), CFix(23), CFix(5), 0);
    EXPECT_EQ(actor->GetImage(), nullptr);
    EXPECT_TRUE(actor->GetBounds().IsEmpty());
    actor->Draw(&actor->GetBounds()); // nothing to draw
    actor->SetSprite(image.get());
    // SetSprite brings the bounds up to date without a call to RecalcBounds: left is 13 - 3 = 10
    // and bottom is 23 - 13 + 6 = 16.
    EXPECT_EQ(actor->GetBounds().left, 10);
    EXPECT_EQ(actor->GetBounds().bottom, 16);
}
} // namespace
