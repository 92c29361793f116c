/*
 * Implements C string copying, appending, comparing and number conversion without any state of its
 * own. The variants that take dstSize treat it as the whole size of the destination, terminator
 * included, and cut the text to fit. The variants without it trust the caller to provide enough
 * room. Source strings are not tested for null.
 */
#include "MStrings.h"

#include <climits>
#include <cstdlib>
#include <cstring>

int MStrings::Copy(char* dst, const char* src)
{
    return Copy(dst, INT_MAX, src);
}

int MStrings::Copy(char* dst, int dstSize, const char* src)
{
    if (!dst || dstSize <= 0)
        return 0;
    int length = 0;
    while (length < dstSize - 1 && src[length])
    {
        dst[length] = src[length];
        ++length;
    }
    dst[length] = '\0';
    // The count includes the terminator: copying "abcdef" into 4 bytes stores "abc" and returns 4.
    // A null or empty destination returns 0.
    return length + 1;
}

char* MStrings::CopyN(char* dst, const char* src, int n)
{
    // strncpy pads a shorter source with zeros up to n, but writes no terminator when the source
    // has n or more characters.
    return n > 0 ? std::strncpy(dst, src, n) : dst;
}

char* MStrings::CopyN(char* dst, int dstSize, const char* src, int n)
{
    return CopyN(dst, src, n < dstSize ? n : dstSize);
}

int MStrings::Append(char* dst, const char* src)
{
    std::strcat(dst, src);
    return 0;
}

int MStrings::Append(char* dst, int dstSize, const char* src)
{
    if (!dst || dstSize <= 0)
        return 0;
    const size_t used = strnlen(dst, dstSize);
    // No terminator within the buffer: the last byte becomes one and nothing is appended.
    if (used >= static_cast<size_t>(dstSize))
    {
        dst[dstSize - 1] = '\0';
        return 0;
    }
    Copy(dst + used, dstSize - static_cast<int>(used), src);
    return 0;
}

char* MStrings::AppendN(char* dst, const char* src, int n)
{
    return n > 0 ? std::strncat(dst, src, n) : dst;
}

char* MStrings::AppendN(char* dst, int dstSize, const char* src, int n)
{
    if (!dst || dstSize <= 0)
        return dst;
    const size_t used = strnlen(dst, dstSize);
    if (used >= static_cast<size_t>(dstSize))
    {
        dst[dstSize - 1] = '\0';
        return dst;
    }
    // One byte is held back because strncat adds a terminator after the n characters. With dstSize
    // 8 and "abcde" present, room is 2, so the terminator lands on the last byte, index 7.
    const int room = dstSize - 1 - static_cast<int>(used);
    return AppendN(dst, src, n < room ? n : room);
}

int MStrings::Length(const char* text)
{
    return static_cast<int>(std::strlen(text));
}

int MStrings::Compare(const char* a, const char* b)
{
    // Compared as unsigned, so a byte such as 0xE9 sorts after 'z'; in CompareSigned it is
    // negative and sorts before the letters.
    const unsigned char* x = reinterpret_cast<const unsigned char*>(a);
    const unsigned char* y = reinterpret_cast<const unsigned char*>(b);
    while (*x && *x == *y)
    {
        ++x;
        ++y;
    }
    if (*x == *y)
        return 0;
    return *x < *y ? -1 : 1;
}

const char* MStrings::Find(const char* text, const char* part)
{
    return std::strstr(text, part);
}

int MStrings::CompareSigned(const char* a, const char* b)
{
    const signed char* x = reinterpret_cast<const signed char*>(a);
    const signed char* y = reinterpret_cast<const signed char*>(b);
    while (*x && *y && *x == *y)
    {
        ++x;
        ++y;
    }
    if (*x == *y)
        return 0;
    // This needs both characters to be non-zero, so "ab" against "abc" gives 1, and so does the
    // reverse; the result cannot serve as a sort order.
    if (*x && *y && *x < *y)
        return -1;
    return 1;
}

char* MStrings::CutAt(char* text, int ch)
{
    char* found = std::strchr(text, ch);
    if (found)
        *found = '\0';
    return found;
}

char* MStrings::SkipPast(char** text, int ch)
{
    char* found = std::strchr(*text, ch);
    if (!found)
        return nullptr;
    *text = found + 1;
    return *text;
}

int MStrings::ToInt(const char* text)
{
    return std::atoi(text);
}

int MStrings::HexDigitValue(char c)
{
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    // atoi needs a terminated string; it returns 0 for a character that is not a digit.
    const char one[2] = {c, '\0'};
    return ToInt(one);
}

char* MStrings::FromInt(int value, char* out)
{
    char* p = out;
    // The magnitude in unsigned arithmetic, so INT_MIN and values near
    // INT_MAX need no power of ten beyond the type.
    unsigned int magnitude = static_cast<unsigned int>(value);
    if (value < 0)
    {
        *p++ = '-';
        // For INT_MIN this gives 2147483648, which fits in unsigned but not in int.
        magnitude = 0u - magnitude;
    }
    unsigned int power = 1;
    // Finds the power of ten of the leading digit. For 305 it stops at 100, and the loop below
    // writes 3, 0 and 5; for 0 it stays 1, so one digit is still written.
    while (magnitude / power >= 10)
        power *= 10;
    for (; power > 0; power /= 10)
    {
        *p++ = static_cast<char>('0' + magnitude / power);
        magnitude %= power;
    }
    *p = '\0';
    return out;
}

int IsBrightColour(int rgb)
{
    const int red = (rgb >> 16) & 0xFF;
    const int green = (rgb >> 8) & 0xFF;
    const int blue = rgb & 0xFF;
    // 0x808000 sums to exactly 256 and gives 0; 0x808001 gives 1. Bits above the red byte are
    // masked out.
    return red + green + blue > 256 ? 1 : 0;
}
