/*
 * Feeds hand-built TGA images to the decoder and compares the result pixel by pixel. Whatever the
 * stored row order, depth or packing, the decoded pixels are expected top row first as 0xRRGGBBAA
 * values, with an alpha of FF for 24-bit sources. The accepted images check this, some of them
 * together with the reported header fields; the refused ones share one parameterised test, which
 * demands code 28 and no pixels left in the image.
 */
#include "MImage.h"
#include "support/TgaBytes.h"
#include "TgaDecoder.h"

#include <gtest/gtest.h>

namespace
{
std::vector<uint32_t> PixelsOf(const MImage& image)
{
    return std::vector<uint32_t>(image.pixels, image.pixels + image.width * image.height);
}
} // namespace

TEST(TgaDecoder, BottomUp24BitTurnsRowsOverAndIsOpaque)
{
    // Stored bottom row first: the last stored row is the top row.
    TgaBytes tga(2, 24, 2, 3, 0x00, 0, 0, 0, 7, 300);
    // Pixels are given as 0xRRGGBBAA and a depth of 24 leaves out the low byte, so 0x10203000
    // comes back as 0x102030FF.
    tga.Pixels({0x10203000, 0x11213100}, 24)  // bottom
        .Pixels({0x40506000, 0x41516100}, 24) // middle
        .Pixels({0x70809000, 0x71819100}, 24); // top
    MImage image;
    ASSERT_EQ(DecodeTga(tga.bytes.data(), tga.Size(), &image), 0);

    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 3);
    EXPECT_EQ(image.originX, 7);
    EXPECT_EQ(image.originY, 300);
    EXPECT_EQ(image.bitsPerPixel, 24);
    EXPECT_EQ(image.hasAlpha, 0);
    EXPECT_EQ(image.runLength, 0);
    EXPECT_EQ(image.bottomUp, 1);
    EXPECT_EQ(PixelsOf(image),
              (std::vector<uint32_t>{0x708090FF, 0x718191FF, 0x405060FF, 0x415161FF, 0x102030FF, 0x112131FF}));
}

TEST(TgaDecoder, TopDown32BitSkipsIdAndColourMapAndKeepsAlpha)
{
    // Five ID bytes and three 24-bit colour-map entries come before the pixels.
    TgaBytes tga(2, 32, 3, 1, 0x28, 5, 3, 24);
    tga.Pixels({0xFF000080, 0x00FF0000, 0x12345678}, 32);
    MImage image;
    ASSERT_EQ(DecodeTga(tga.bytes.data(), tga.Size(), &image), 0);

    EXPECT_EQ(image.hasAlpha, 1);
    EXPECT_EQ(image.bottomUp, 0);
    EXPECT_EQ(image.descriptor, 0x28);
    EXPECT_EQ(PixelsOf(image), (std::vector<uint32_t>{0xFF000080, 0x00FF0000, 0x12345678}));
}

TEST(TgaDecoder, RunLengthPacketsRunAcrossRowEnds)
{
    // 3 x 2, top-down: a run of four (0x83) fills row 0 and half of row 1,
    // then a raw packet of two (0x01) ends it.
    TgaBytes tga(10, 32, 3, 2, 0x20);
    tga.Byte(0x83).Pixel(0xAABBCCDD, 32).Byte(0x01).Pixels({0x01020304, 0x05060708}, 32);
    MImage image;
    ASSERT_EQ(DecodeTga(tga.bytes.data(), tga.Size(), &image), 0);

    EXPECT_EQ(image.runLength, 1);
    EXPECT_EQ(PixelsOf(image),
              (std::vector<uint32_t>{0xAABBCCDD, 0xAABBCCDD, 0xAABBCCDD, 0xAABBCCDD, 0x01020304, 0x05060708}));
}

TEST(TgaDecoder, RunLengthBottomUp24Bit)
{
    TgaBytes tga(10, 24, 2, 2, 0x00);
    // The raw packet of two fills the bottom row and the run 0x81, 1 + 1 pixels, the top one, so
    // the run comes first in the result.
    tga.Byte(0x01).Pixels({0x11111100, 0x22222200}, 24).Byte(0x81).Pixel(0x33333300, 24);
    MImage image;
    ASSERT_EQ(DecodeTga(tga.bytes.data(), tga.Size(), &image), 0);
    EXPECT_EQ(PixelsOf(image), (std::vector<uint32_t>{0x333333FF, 0x333333FF, 0x111111FF, 0x222222FF}));
}

TEST(TgaDecoder, PacketsLongerThanThePictureStopAtTheLastPixel)
{
    // A run of 128 into a 2 x 2 picture, and a raw packet of 128 of which
    // only the two pixels the picture needs are present.
    TgaBytes run(10, 32, 2, 2, 0x20);
    run.Byte(0xFF).Pixel(0x01020304, 32);
    MImage image;
    ASSERT_EQ(DecodeTga(run.bytes.data(), run.Size(), &image), 0);
    EXPECT_EQ(PixelsOf(image), std::vector<uint32_t>(4, 0x01020304));

    TgaBytes raw(10, 24, 2, 1, 0x20);
    raw.Byte(0x7F).Pixels({0x0A0B0C00, 0x0D0E0F00}, 24);
    // The same image object still holds four pixels from the run; they must give way to the two of
    // this picture.
    ASSERT_EQ(DecodeTga(raw.bytes.data(), raw.Size(), &image), 0);
    EXPECT_EQ(PixelsOf(image), (std::vector<uint32_t>{0x0A0B0CFF, 0x0D0E0FFF}));
}

struct RefusedCase
{
    // Becomes the suffix of the test's name, where gtest accepts only letters, digits and
    // underscores and no duplicates.
    const char* name;
    TgaBytes tga;
};

class TgaRefused : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(TgaRefused, GivesCode28AndNoPixels)
{
    const TgaBytes& tga = GetParam().tga;
    MImage image;
    image.Allocate(1, 1); // a refused decode must not leave old pixels either
    EXPECT_EQ(DecodeTga(tga.bytes.data(), tga.Size(), &image), 28);
    EXPECT_EQ(image.pixels, nullptr);
}

// Sizes behind the short cases: RawOneByteShort has 5 of 6 bytes, ColourMapPastTheEnd claims
// 0x7FFF * 4 = 131068 bytes of map, and RunEndsBeforeThePicture supplies 2 of 4 pixels.
// HugeClaimTinyData asks for 65535 * 65535 pixels, whose size at four bytes each does not fit 32
// bits, while its one run covers 128. NoColumns and NoRows do carry pixel data, so the zero size
// alone has to refuse them.
INSTANTIATE_TEST_SUITE_P(
    TypesDepthsAndShortData, TgaRefused,
    ::testing::Values(
        RefusedCase{"ColourMapped", TgaBytes(1, 24, 1, 1, 0x20).Pixel(0, 24)},
        RefusedCase{"Grey", TgaBytes(3, 24, 1, 1, 0x20).Pixel(0, 24)},
        RefusedCase{"RunLengthColourMapped", TgaBytes(9, 24, 1, 1, 0x20).Byte(0x80).Pixel(0, 24)},
        RefusedCase{"Depth16", TgaBytes(2, 16, 1, 1, 0x20).Byte(0).Byte(0)},
        RefusedCase{"Depth8", TgaBytes(2, 8, 1, 1, 0x20).Byte(0)},
        RefusedCase{"RunLengthDepth16", TgaBytes(10, 16, 1, 1, 0x20).Byte(0x80).Byte(0).Byte(0)},
        RefusedCase{"HeaderCut", TgaBytes(2, 24, 1, 1, 0x20).Cut(1)},
        RefusedCase{"RawOneByteShort", TgaBytes(2, 24, 2, 1, 0x20).Pixel(0, 24).Byte(0).Byte(0)},
        RefusedCase{"ColourMapPastTheEnd", TgaBytes(2, 24, 1, 1, 0x20, 0, 0x7FFF, 32)},
        RefusedCase{"RunEndsBeforeThePicture", TgaBytes(10, 24, 4, 1, 0x20).Byte(0x81).Pixel(0, 24)},
        RefusedCase{"RunValueMissing", TgaBytes(10, 32, 1, 1, 0x20).Byte(0x80).Byte(1).Byte(2)},
        RefusedCase{"RawPacketCut", TgaBytes(10, 24, 2, 1, 0x20).Byte(0x01).Pixel(0, 24).Byte(9)},
        RefusedCase{"HugeClaimTinyData", TgaBytes(10, 32, 0xFFFF, 0xFFFF, 0x20).Byte(0xFF).Pixel(0, 32)},
        RefusedCase{"NoColumns", TgaBytes(2, 24, 0, 4, 0x20).Pixel(0, 24)},
        RefusedCase{"NoRows", TgaBytes(10, 32, 4, 0, 0x20).Byte(0x83).Pixel(0, 32)}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });
