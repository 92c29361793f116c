// The glyph atlas and text measurement, rendered with GDI and no device.
#include "MTextFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// One font height and device texture limit, with the side of the square atlas and the text scale
// expected from them.
struct AtlasSizeCase
{
    int height;
    DWORD maxTextureWidth;
    int atlas;
    float scale;
};

TEST(TextFontLayout, AtlasSizeFollowsHeightAndDeviceLimit)
{
    // The heights sit on both sides of each step: 20 still fits 256, 21 needs 512 and 41 needs
    // 1024. A limit below the needed size shrinks the text instead: height 30 needs 512 but gets
    // 256, so the scale is 0.5, and height 60 needs 1024, so it is 0.25.
    const AtlasSizeCase cases[] = {
        {8, 4096, 256, 1.0f},   {16, 4096, 256, 1.0f},  {20, 4096, 256, 1.0f}, {21, 4096, 512, 1.0f},
        {40, 4096, 512, 1.0f},  {41, 4096, 1024, 1.0f}, {41, 1024, 1024, 1.0f}, {30, 256, 256, 0.5f},
        {60, 256, 256, 0.25f},
    };
    for (const AtlasSizeCase& c : cases)
    {
        MTextFont font("Arial", c.height, 0);
        font.ChooseAtlas(c.maxTextureWidth);
        SCOPED_TRACE(testing::Message() << "height " << c.height << ", max " << c.maxTextureWidth);
        EXPECT_EQ(font.GetAtlasWidth(), c.atlas);
        EXPECT_EQ(font.GetAtlasHeight(), c.atlas);
        EXPECT_FLOAT_EQ(font.GetTextScale(), c.scale);
    }
}

// The height is points * dpi / 72 * scale, rounded to the nearest pixel: 20 points at 120 dpi is
// 33.33, giving -33. The negative sign makes GDI match the character height rather than the cell
// height.
TEST(TextFontLayout, GdiHeightIsPointsAtScreenResolution)
{
    struct
    {
        int points, logPixelsY;
        float scale;
        int expected;
    } cases[] = {
        {8, 96, 1.0f, -11},  // 10.67 rounds up
        {16, 96, 1.0f, -21}, // 21.33 rounds down
        {20, 96, 1.0f, -27}, {16, 96, 0.5f, -11}, {20, 120, 1.0f, -33},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MTextFont::GdiFontHeight(c.points, c.logPixelsY, c.scale), c.expected)
            << c.points << " pt at " << c.logPixelsY << " dpi x " << c.scale;
}

// FaceLength includes the terminating zero, so one character fewer survives. A null name becomes
// an empty string.
TEST(TextFontLayout, FaceNameIsCutToItsBuffer)
{
    const std::string longFace(200, 'F');
    MTextFont font(longFace.c_str(), 16, 0);
    EXPECT_EQ(std::string(font.GetFace()), longFace.substr(0, MTextFont::FaceLength - 1));
    MTextFont unnamed(nullptr, 16, 0);
    EXPECT_STREQ(unnamed.GetFace(), "");
}

// One rendered font, as start-up makes font 0.
class RenderedFont : public ::testing::Test
{
protected:
    RenderedFont() : font("Arial", 16, 0) {}

    void SetUp() override
    {
        // The atlas size has to be chosen before rendering, because the buffer is allocated from
        // it.
        font.ChooseAtlas(4096);
        width = font.GetAtlasWidth();
        height = font.GetAtlasHeight();
        // A pitch wider than a row, as a locked texture may have.
        pitchTexels = width + 8;
        // The filler is neither clear nor white: 0xBEEF has 0xEEF in its low 12 bits. A texel
        // inside a row that RenderGlyphs failed to write would therefore fail the colour check,
        // while the filler beyond the row shows that the padding was not touched.
        texels.assign(static_cast<size_t>(pitchTexels) * height, 0xBEEF);
        ASSERT_EQ(font.RenderGlyphs(texels.data(), pitchTexels * 2), S_OK);
    }

    WORD Texel(int x, int y) const { return texels[static_cast<size_t>(y) * pitchTexels + x]; }

    // Texture coordinates run from 0 to 1 as left, top, right, bottom. The atlas sides are powers
    // of two, so a coordinate such as 21/256 times 256 gives exactly 21 and the cast drops
    // nothing.
    RECT GlyphRect(int ch) const
    {
        const float* tc = font.GetTexCoords(ch);
        RECT r = {static_cast<LONG>(tc[0] * width), static_cast<LONG>(tc[1] * height),
                  static_cast<LONG>(tc[2] * width), static_cast<LONG>(tc[3] * height)};
        return r;
    }

    LONG GlyphWidth(char ch) const
    {
        const RECT r = GlyphRect(static_cast<unsigned char>(ch));
        return r.right - r.left;
    }

    // The space stands for all characters here; the cell test checks that the others have the same
    // height.
    LONG RowHeight() const
    {
        const RECT r = GlyphRect(' ');
        return r.bottom - r.top;
    }

    // Right and bottom are exclusive, as in GDI rectangles, so adjoining cells do not count a
    // texel twice.
    int OpaqueTexelsIn(const RECT& r) const
    {
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                count += Texel(x, y) != 0;
        return count;
    }

    MTextFont font;
    int width = 0;
    int height = 0;
    int pitchTexels = 0;
    std::vector<WORD> texels;
};

TEST_F(RenderedFont, EveryVisibleCharacterHasInkInsideItsOwnCell)
{
    ASSERT_GT(RowHeight(), 0);
    for (int ch = MTextFont::FirstChar; ch <= MTextFont::LastChar; ++ch)
    {
        const RECT r = GlyphRect(ch);
        SCOPED_TRACE(testing::Message() << "character " << ch);
        // An empty rectangle would pass the overlap check below without proving anything, so the
        // width is asserted first.
        ASSERT_GT(r.right, r.left);
        EXPECT_EQ(r.bottom - r.top, RowHeight());
        EXPECT_GE(r.left, 0);
        EXPECT_LE(r.right, width);
        EXPECT_LE(r.bottom, height);
        if (ch == ' ')
            EXPECT_EQ(OpaqueTexelsIn(r), 0);
        else
            EXPECT_GT(OpaqueTexelsIn(r), 0);
        // Cells of neighbours never overlap.
        for (int other = MTextFont::FirstChar; other < ch; ++other)
        {
            RECT both;
            const RECT o = GlyphRect(other);
            // IntersectRect returns zero for rectangles that merely share an edge, so cells may
            // touch.
            EXPECT_FALSE(IntersectRect(&both, &r, &o)) << "overlaps character " << other;
        }
    }
}

TEST_F(RenderedFont, TexelsAreWhiteWithGlyphAlphaAndClearElsewhere)
{
    int opaque = 0;
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const WORD t = Texel(x, y);
            if (t == 0)
                continue;
            ++opaque;
            // The low 12 bits hold the colour and the top 4 the alpha, so any texel with ink must
            // be full white and vary only in alpha.
            ASSERT_EQ(t & 0x0FFF, 0x0FFF) << "at " << x << "," << y;
            bool inside = false;
            const POINT pt = {x, y};
            for (int ch = MTextFont::FirstChar + 1; ch <= MTextFont::LastChar && !inside; ++ch)
            {
                // A glyph may overhang its cell into the one-pixel gap beside it.
                RECT r = GlyphRect(ch);
                InflateRect(&r, 1, 1);
                inside = PtInRect(&r, pt) != 0;
            }
            ASSERT_TRUE(inside) << "ink away from every glyph at " << x << "," << y;
        }
    }
    // A blank atlas would pass the loop above, so a minimum amount of ink is required.
    EXPECT_GT(opaque, 500);
    // The padding beyond each row is left as it was.
    EXPECT_EQ(texels[static_cast<size_t>(pitchTexels) - 1], 0xBEEF);
}

// A carriage return and a line feed each start a row, so "A\r\nB" is three rows high. The width is
// that of the widest row wherever it stands, as with the middle row of "i\rWWW\ni".
TEST_F(RenderedFont, ExtentsMeasureWidestLineAndCountEveryBreak)
{
    const LONG row = RowHeight();
    struct
    {
        const char* text;
        LONG width;
        LONG lines;
    } cases[] = {
        {"", 0, 1},
        {" ", GlyphWidth(' '), 1},
        {"AB", GlyphWidth('A') + GlyphWidth('B'), 1},
        {"A\r\nB", std::max(GlyphWidth('A'), GlyphWidth('B')), 3},
        {"A\nB", std::max(GlyphWidth('A'), GlyphWidth('B')), 2},
        {"i\rWWW\ni", 3 * GlyphWidth('W'), 3},
        {"\n", 0, 2},
        // Other control characters and bytes above '~' add nothing.
        {"A\tB\x7f\x80\xff", GlyphWidth('A') + GlyphWidth('B'), 1},
    };
    for (const auto& c : cases)
    {
        // The start value of -1 shows that even an empty string writes both fields.
        SIZE size = {-1, -1};
        ASSERT_EQ(font.GetTextExtent(c.text, &size), S_OK);
        EXPECT_EQ(size.cx, c.width) << '"' << c.text << '"';
        EXPECT_EQ(size.cy, c.lines * row) << '"' << c.text << '"';
    }
}

TEST_F(RenderedFont, ExtentRefusesMissingArguments)
{
    SIZE size = {7, 7};
    EXPECT_EQ(font.GetTextExtent(nullptr, &size), E_FAIL);
    EXPECT_EQ(font.GetTextExtent("A", nullptr), E_FAIL);
    EXPECT_EQ(size.cx, 7);
}

// Renders a font into a tightly packed atlas and returns its total alpha, or -1 if rendering
// fails, in which case rowHeight is not written. An empty text measures one row, which supplies
// the height.
long InkOf(const char* face, int points, int flags, LONG* rowHeight)
{
    MTextFont font(face, points, flags);
    font.ChooseAtlas(4096);
    std::vector<WORD> texels(static_cast<size_t>(font.GetAtlasWidth()) * font.GetAtlasHeight());
    if (font.RenderGlyphs(texels.data(), font.GetAtlasWidth() * 2) != S_OK)
        return -1;
    SIZE size;
    font.GetTextExtent("", &size);
    *rowHeight = size.cy;
    long ink = 0;
    // The shift leaves the 4-bit alpha, so a solid texel adds 15 and a smoothed edge less.
    for (WORD t : texels)
        ink += t >> 12;
    return ink;
}

TEST(TextFontRendering, SizeAndBoldReachGdi)
{
    LONG small = 0, plain = 0, bold = 0, large = 0;
    const long smallInk = InkOf("Arial", 8, MTextFont::FlagBold, &small);
    const long plainInk = InkOf("Arial", 16, 0, &plain);
    const long boldInk = InkOf("Arial", 16, MTextFont::FlagBold, &bold);
    const long largeInk = InkOf("Arial", 20, MTextFont::FlagBold, &large);
    // Heights of the start-up fonts at 96 dpi: 11, 21 and 27 pixels of character height.
    EXPECT_GE(small, 11);
    EXPECT_LT(small, plain);
    EXPECT_GE(plain, 21);
    EXPECT_GT(large, plain);
    // Bold must add more than a tenth: with a plain sum of 1000, the bold one has to be at least
    // 1101.
    EXPECT_GT(boldInk, plainInk * 11 / 10);
    EXPECT_GT(largeInk, boldInk);
    EXPECT_GT(smallInk, 0);
}

// ChooseAtlas is deliberately not called, so the atlas has no size. Rendering is refused, while
// measuring still succeeds and gives zero.
TEST(TextFontRendering, RefusesAtlasWithoutSize)
{
    MTextFont font("Arial", 16, 0);
    WORD texel = 0;
    EXPECT_EQ(font.RenderGlyphs(&texel, 2), E_FAIL);
    SIZE size = {5, 5};
    EXPECT_EQ(font.GetTextExtent("AB", &size), S_OK);
    EXPECT_EQ(size.cx, 0);
    EXPECT_EQ(size.cy, 0);
}
} // namespace
