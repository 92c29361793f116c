/*
 * Checks string helpers and a brightness test on plain values, with no window, device or file
 * involved. Buffers are filled with the letter x before a call, so a byte written too far, or a
 * terminator left out, can be seen afterwards. The bounded forms take the buffer size and cut what
 * does not fit, while the unbounded ones behave like their C library counterparts. Orderings,
 * decimal text and digit values are compared with small tables.
 */
#include "MStrings.h"

#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

TEST(MStringsFromInt, WritesEveryIntInDecimal)
{
    struct Case
    {
        int value;
        const char* text;
    };
    // The values include both sides of the step from nine to ten digits and both ends of the
    // range. INT_MIN is a case of its own, because its positive counterpart does not fit in an
    // int.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {-45, "-45"},
        {1000, "1000"},
        {999999999, "999999999"},
        {1000000000, "1000000000"},
        {2147483647, "2147483647"},
        {-1000000000, "-1000000000"},
        {INT_MIN, "-2147483648"},
    };
    for (const Case& c : cases)
    {
        // The longest text, "-2147483648", takes 11 characters and a terminator, so the byte
        // checked after it, index 12, is still inside the array.
        char out[16];
        std::memset(out, 'x', sizeof(out));
        EXPECT_EQ(MStrings::FromInt(c.value, out), out);
        EXPECT_STREQ(out, c.text) << c.value;
        // Nothing written past the terminator.
        EXPECT_EQ(out[std::strlen(c.text) + 1], 'x') << c.value;
    }
}

TEST(MStringsCopy, BoundedFormsStayInsideTheBuffer)
{
    MStrings s;
    // The bytes behind the buffer show any overrun.
    struct Fill
    {
        // Char arrays need no padding between them, so the first byte past text is after[0].
        char text[6];
        char after[4];
    } f;
    std::memset(&f, 'x', sizeof(f));
    // The result counts the bytes written with the terminator: five characters and the zero make
    // 6, and "ab" below gives 3. A size of 0 gives 0.
    EXPECT_EQ(s.Copy(f.text, sizeof(f.text), "abcdefghij"), 6);
    EXPECT_STREQ(f.text, "abcde");
    EXPECT_EQ(std::string(f.after, 4), "xxxx");

    EXPECT_EQ(s.Copy(f.text, sizeof(f.text), "ab"), 3);
    EXPECT_STREQ(f.text, "ab");
    EXPECT_EQ(s.Copy(f.text, 0, "ab"), 0);

    std::memset(&f, 'x', sizeof(f));
    s.Copy(f.text, sizeof(f.text), "abc");
    // The result is 0 although only "de" of "defgh" fitted, so it does not tell the caller that
    // the text was cut.
    EXPECT_EQ(s.Append(f.text, sizeof(f.text), "defgh"), 0);
    EXPECT_STREQ(f.text, "abcde");
    EXPECT_EQ(std::string(f.after, 4), "xxxx");

    s.Copy(f.text, sizeof(f.text), "ab");
    // Two limits apply and the smaller one wins. The count allows 10 characters but the buffer has
    // room for 3; below, the count of 1 decides.
    EXPECT_STREQ(s.AppendN(f.text, sizeof(f.text), "cdefg", 10), "abcde");
    EXPECT_EQ(std::string(f.after, 4), "xxxx");
    s.Copy(f.text, sizeof(f.text), "ab");
    EXPECT_STREQ(s.AppendN(f.text, sizeof(f.text), "cdefg", 1), "abc");

    // A destination without a terminator inside its size is cut, not overrun.
    std::memset(&f, 'x', sizeof(f));
    s.Append(f.text, sizeof(f.text), "z");
    EXPECT_EQ(f.text[5], '\0');
    EXPECT_EQ(std::string(f.after, 4), "xxxx");
}

TEST(MStringsCopy, UnboundedAndNFormsFollowTheCLibrary)
{
    MStrings s;
    char out[16];
    EXPECT_EQ(s.Copy(out, "hello"), 6);
    EXPECT_STREQ(out, "hello");
    EXPECT_EQ(s.Append(out, " you"), 0);
    EXPECT_STREQ(out, "hello you");
    EXPECT_STREQ(s.AppendN(out, "!!!", 1), "hello you!");
    EXPECT_EQ(s.Length(out), 10);

    char padded[6];
    std::memset(padded, 'x', sizeof(padded));
    // As with strncpy, a short source is filled up with zeros to the count. Five bytes are written
    // and the sixth keeps its x.
    EXPECT_EQ(s.CopyN(padded, "ab", 5), padded);
    // The length is passed to std::string because the text contains zeros, at which the plain
    // constructor would stop.
    EXPECT_EQ(std::string(padded, 6), std::string("ab\0\0\0x", 6));
    std::memset(padded, 'x', sizeof(padded));
    // A source at least as long as the count is copied without a terminator, so the result is not
    // yet a C string.
    s.CopyN(padded, "abcdefgh", 3);
    EXPECT_EQ(std::string(padded, 6), "abcxxx");
    std::memset(padded, 'x', sizeof(padded));
    // The buffer size 4 caps the count of 10, so the zero filling stops after four bytes.
    s.CopyN(padded, 4, "ab", 10);
    EXPECT_EQ(std::string(padded, 6), std::string("ab\0\0xx", 6));
}

TEST(MStringsCompare, UnsignedAndSignedOrders)
{
    MStrings s;
    struct Case
    {
        const char* a;
        const char* b;
        int unsignedResult;
        int signedResult;
    };
    // When one string is the beginning of the other, Compare orders them by length, but
    // CompareSigned answers 1 whichever comes first. The signed form is therefore not just Compare
    // with another character type.
    const Case cases[] = {
        {"abc", "abc", 0, 0},
        {"", "", 0, 0},
        {"abc", "abd", -1, -1},
        {"abd", "abc", 1, 1},
        {"abc", "abcd", -1, 1},
        {"abcd", "abc", 1, 1},
        // 0xE9 sorts after 'z' as a byte, before it as a signed char.
        {"\xE9", "z", 1, -1},
        {"z", "\xE9", -1, 1},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(s.Compare(c.a, c.b), c.unsignedResult) << c.a << " / " << c.b;
        EXPECT_EQ(MStrings::CompareSigned(c.a, c.b), c.signedResult) << c.a << " / " << c.b;
    }
}

TEST(MStringsHelpers, CutSkipFindAndDigits)
{
    char text[] = "key=value=more";
    char* cursor = text;
    // The cursor moves to just after the first match: '=' is at index 3, so it lands on 4. Without
    // a match the result is null and the cursor stays where it was.
    EXPECT_EQ(MStrings::SkipPast(&cursor, '='), text + 4);
    EXPECT_EQ(cursor, text + 4);
    EXPECT_EQ(MStrings::SkipPast(&cursor, '#'), nullptr);
    EXPECT_EQ(cursor, text + 4);
    // CutAt puts a terminator over the '=' itself, which changes the text. It runs after the
    // SkipPast checks, which need the whole string.
    EXPECT_EQ(MStrings::CutAt(text, '='), text + 3);
    EXPECT_STREQ(text, "key");
    EXPECT_EQ(MStrings::CutAt(text, '#'), nullptr);

    const char hay[] = "roll the dice twice";
    // The text also ends in "ice" within "twice", so this shows that the first match is returned.
    EXPECT_EQ(MStrings::Find(hay, "ice"), hay + 10);
    EXPECT_EQ(MStrings::Find("dice", "ring"), nullptr);
    EXPECT_EQ(MStrings::ToInt("-12x"), -12);

    // Both letter cases are accepted. A character that is no hex digit gives 0, the same as '0',
    // so the result cannot be used to validate input.
    const std::pair<char, int> digits[] = {{'F', 15}, {'a', 10}, {'7', 7}, {'0', 0}, {'g', 0}, {' ', 0}};
    for (const auto& d : digits)
        EXPECT_EQ(MStrings::HexDigitValue(d.first), d.second) << d.first;
}

TEST(IsBrightColour, SumOfChannelsAbove256)
{
    // Three channels of 0x80 add up to 384, and three of 0x40 to 192.
    EXPECT_EQ(IsBrightColour(0x808080), 1);
    EXPECT_EQ(IsBrightColour(0x404040), 0);
    EXPECT_EQ(IsBrightColour(0x010000 * 200 + 0x0100 * 57), 1); // 257
    EXPECT_EQ(IsBrightColour(0x010000 * 200 + 0x0100 * 56), 0); // 256
    // Bits above the colour are ignored.
    EXPECT_EQ(IsBrightColour(static_cast<int>(0xFF000000u)), 0);
}
