#pragma once

#include "BStrings.h"

// The Win32 strings object: stateless, made on the stack where needed.
class MStrings : public BStrings
{
public:
    int Copy(char* dst, const char* src) override;
    int Copy(char* dst, int dstSize, const char* src) override;
    char* CopyN(char* dst, const char* src, int n) override;
    char* CopyN(char* dst, int dstSize, const char* src, int n) override;
    int Append(char* dst, const char* src) override;
    int Append(char* dst, int dstSize, const char* src) override;
    char* AppendN(char* dst, const char* src, int n) override;
    char* AppendN(char* dst, int dstSize, const char* src, int n) override;
    int Length(const char* text) override;
    int Compare(const char* a, const char* b) override;

    // strstr: the first occurrence of part, or null.
    static const char* Find(const char* text, const char* part);
    // Signed characters: 0 equal, -1 when a is smaller at the first
    // difference, 1 otherwise (a prefix of the other included).
    static int CompareSigned(const char* a, const char* b);
    // Replaces the first ch by a zero and returns its position, or null.
    static char* CutAt(char* text, int ch);
    // Moves *text just past the first ch and returns it; null (and *text
    // unchanged) when ch is absent.
    static char* SkipPast(char** text, int ch);
    static int ToInt(const char* text);
    // 'A'-'F' / 'a'-'f' give 10-15, digits their value, anything else 0.
    static int HexDigitValue(char c);
    // Decimal text of any int; out needs room for 12 characters.
    static char* FromInt(int value, char* out);
};

// 1 if red + green + blue of 0xRRGGBB exceeds 256.
int IsBrightColour(int rgb);
