/*
 * Builds repeating letter payloads and converts 32-bit values to and from little-endian byte
 * strings, using shifts, so the byte order of the host plays no part.
 */
#include "ByteStrings.h"

std::string Payload(int size, char first)
{
    std::string s;
    for (int i = 0; i < size; ++i)
        s += static_cast<char>(first + i % 26);
    return s;
}

std::string Le32(int value)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
    return s;
}

int ReadLe32(const std::string& bytes, size_t at)
{
    unsigned v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return static_cast<int>(v);
}
