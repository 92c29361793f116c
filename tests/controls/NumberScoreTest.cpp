/*
 * Checks how numbers become text, first with FormatDigits alone and then through CNumber objects
 * placed in a scene. A CNumber clamps what it is given to its digit count, and its label follows
 * only when Update runs, so the tests set a value, call Update and then read the label.
 */
#include "ControlsFixture.h"

#include "CActorButton.h"
#include "CNumber.h"
#include "CScore.h"

#include <cstring>
#include <string>

namespace
{
using controlstest::ControlsTest;

// Zero padding fills the whole width, so 305 in five digits becomes 00305. A width of 0 or less
// gives an empty string.
TEST(FormatDigits, WritesTheDigitsOfTheWidth)
{
    const struct
    {
        int value, width, zeroPad;
        const char* text;
    } cases[] = {{7, 2, 1, "07"}, {7, 2, 0, "7"}, {0, 3, 0, "0"}, {0, 3, 1, "000"}, {12345, 5, 0, "12345"},
                 {305, 5, 0, "305"}, {305, 5, 1, "00305"}, {2147483647, 10, 0, "2147483647"}, {5, 0, 0, ""},
                 {5, -1, 1, ""}};
    for (const auto& c : cases)
    {
        char out[16];
        // Filled with a letter, so the comparison passes only if FormatDigits writes the
        // terminator itself.
        std::memset(out, 'x', sizeof out);
        FormatDigits(out, c.value, c.width, c.zeroPad);
        EXPECT_STREQ(out, c.text) << c.value << " width " << c.width;
    }
}

class NumberTest : public ControlsTest
{
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        scene = NewScene();
        caption = Caption(nullptr, 10);
        style = Style(CLabelStyle::KindLabel, 0);
        style.bDrawBox = 0;
    }
    static std::string Shown(CNumber* n) { return n->GetLabel()->GetText(); }

    CScene* scene = nullptr;
    CLabelText caption;
    CLabelStyle style;
};

TEST_F(NumberTest, ValuesAreClampedToTheDigits)
{
    CNumber five(scene, CFix3(CFix(385), CFix(69), CFix(100)), &caption, &style, 5, nullptr);
    // Compares addresses: the caption and the number refer to the same text buffer.
    EXPECT_EQ(caption.text, five.text);
    EXPECT_TRUE(five.GetLabel()->pinned);
    EXPECT_EQ(Shown(&five), "0");
    const struct
    {
        int set;
        const char* shown;
    } cases[] = {{123456, "99999"}, {99999, "99999"}, {-3, "0"}, {4711, "4711"}};
    for (const auto& c : cases)
    {
        five.SetValue(c.set);
        five.Update();
        EXPECT_EQ(Shown(&five), c.shown) << c.set;
    }
    // The last case left 4711, so the sum of 104711 is cut to 99999.
    five.AddValue(100000);
    five.Update();
    EXPECT_EQ(Shown(&five), "99999");
}

// A digit count of 0 is raised to 1 and 12 is lowered to 10.
TEST_F(NumberTest, DigitsAreLimitedAndTenDigitsHaveNoUpperLimit)
{
    CNumber none(scene, CFix3(), &caption, &style, 0, nullptr);
    EXPECT_EQ(none.digits, 1);
    EXPECT_EQ(none.maxValue, 9);
    CNumber ten(scene, CFix3(), &caption, &style, 12, nullptr);
    EXPECT_EQ(ten.digits, 10);
    ten.SetValue(2000000000);
    ten.Update();
    EXPECT_EQ(Shown(&ten), "2000000000");
}

TEST_F(NumberTest, TheTextIsRewrittenOnlyAfterAChange)
{
    CNumber n(scene, CFix3(), &caption, &style, 5, nullptr);
    n.SetValue(42);
    EXPECT_EQ(Shown(&n), "0");
    n.Update();
    EXPECT_EQ(Shown(&n), "42");
    // Changes the label behind the number's back. Update leaves the x alone, because the value has
    // not changed since the last update.
    n.GetLabel()->SetText("x");
    n.Update();
    EXPECT_EQ(Shown(&n), "x");
}
} // namespace
