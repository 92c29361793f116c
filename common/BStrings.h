#pragma once

// Text handling on fixed-size zero-terminated 8-bit buffers. Every copy and
// append has a form that takes the destination's size; use it unless the
// text is known to fit.
class BStrings
{
public:
    virtual ~BStrings() {}

    // Copies src with its terminator; returns its length + 1.
    virtual int Copy(char* dst, const char* src) = 0;
    // Copies at most dstSize - 1 characters and always terminates (when
    // dstSize > 0); returns the copied length + 1 (0 when dstSize <= 0).
    virtual int Copy(char* dst, int dstSize, const char* src) = 0;
    // strncpy: at most n characters, zero padded, unterminated when src has n or more.
    virtual char* CopyN(char* dst, const char* src, int n) = 0;
    // The same, writing no more than dstSize bytes.
    virtual char* CopyN(char* dst, int dstSize, const char* src, int n) = 0;
    // strcat; returns 0.
    virtual int Append(char* dst, const char* src) = 0;
    // Appends as much as fits a buffer of dstSize bytes, terminated; returns 0.
    virtual int Append(char* dst, int dstSize, const char* src) = 0;
    // strncat.
    virtual char* AppendN(char* dst, const char* src, int n) = 0;
    // strncat into a buffer of dstSize bytes, terminated.
    virtual char* AppendN(char* dst, int dstSize, const char* src, int n) = 0;
    virtual int Length(const char* text) = 0;
    // Bytes as unsigned values: -1, 0 or 1 at the first difference.
    virtual int Compare(const char* a, const char* b) = 0;
};
