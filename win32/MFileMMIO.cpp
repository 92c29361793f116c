/*
 * Reads and writes files through the Windows multimedia I/O calls, with one handle per object that
 * is null while closed. Reads and seeks go through RawRead and RawSeek, which merely report -1,
 * and the public methods decide whether that becomes an exception; writes end in WriteRaw.
 * OpenFile comes first, since it sets the handle and the byte order that the integer methods use.
 * Queries such as GetLength move the file position and put it back.
 */
#include "MFileMMIO.h"

#include <cstring>

#include "CFileException.h"
#include "CFilePath.h"

namespace
{
const char* const kSource = "win32/MFileMMIO";

[[noreturn]] void Fail(int line)
{
    throw CFileException(kSource, line);
}

int SeekOrigin(int origin)
{
    // Values other than 1 and 2 count from the start.
    return origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
}
} // namespace

MFileMMIO::MFileMMIO() : hmmio(nullptr) {}

MFileMMIO::~MFileMMIO()
{
    try
    {
        MFileMMIO::Close();
    }
    catch (const CFileException&)
    {
        // A destructor must not throw; the handle is gone either way.
    }
}

void MFileMMIO::JoinPath(const CFilePath& path, char* out, int size)
{
    if (!out || size <= 0)
        return;
    int n = 0;
    // Both copies stop at the end of the field as well as at a null, so an unterminated field
    // isn't overrun. They also stop at size - 1, which cuts a long result but keeps room for the
    // terminator.
    for (int i = 0; n < size - 1 && i < static_cast<int>(sizeof path.dir) && path.dir[i]; ++i)
        out[n++] = path.dir[i];
    if (n > 0 && n < size - 1 && out[n - 1] != '\\' && out[n - 1] != '/')
        out[n++] = '\\';
    for (int i = 0; n < size - 1 && i < static_cast<int>(sizeof path.name) && path.name[i]; ++i)
        out[n++] = path.name[i];
    out[n] = 0;
}

int MFileMMIO::Open(const CFilePath& path, int openMode, int byteOrder)
{
    char full[sizeof path.dir + 1 + sizeof path.name];
    JoinPath(path, full, sizeof full);
    return OpenFile(full, openMode, byteOrder);
}

int MFileMMIO::OpenFile(const char* path, int openMode, int byteOrder)
{
    if (hmmio)
        Fail(59);

    // 0 makes the integer methods reverse their bytes, 1 and 2 leave them in memory order, and
    // other values keep the earlier setting.
    if (byteOrder == 0)
        swapBytes = 1;
    else if (byteOrder == 1 || byteOrder == 2)
        swapBytes = 0;

    // mmioOpen may write the full path back into its argument, so it gets a
    // buffer of its own that is large enough for any path it can produce.
    char name[MAX_PATH + 1];
    if (!path || std::strlen(path) >= MAX_PATH)
    {
        if (openMode == 9)
            return 8;
        Fail(109);
    }
    std::strcpy(name, path);
    FixPathSeparators(name);

    DWORD flags = MMIO_ALLOCBUF;
    // With MMIO_EXIST the call just tests for the file, so modes 2 and 3 need the second open
    // below to get a handle. Modes 5 and 7 create the file, emptying an existing one.
    if (openMode == 2 || openMode == 3 || openMode == 9)
        flags |= MMIO_EXIST;
    else if (openMode == 5 || openMode == 7)
        flags |= MMIO_CREATE | MMIO_WRITE;
    else
        flags |= MMIO_READ;

    HMMIO h = mmioOpenA(name, nullptr, flags);
    if (openMode == 9)
        return h ? 0 : 8;   // an existence test leaves no file open
    if (!h)
        Fail(109);
    if (flags & MMIO_EXIST)
    {
        h = mmioOpenA(name, nullptr, MMIO_ALLOCBUF | MMIO_READ);
        if (!h)
            Fail(117);
    }
    hmmio = h;
    return 0;
}

int MFileMMIO::Close()
{
    if (hmmio)
    {
        MMRESULT r = mmioClose(hmmio, 0);
        // Cleared before the check, so that after a failed close the destructor can't pass the
        // same handle to mmioClose again.
        hmmio = nullptr;
        if (r != 0)
            Fail(127);
    }
    return 0;
}

int MFileMMIO::RawSeek(int offset, int origin)
{
    if (!hmmio)
        return -1;
    return mmioSeek(hmmio, offset, SeekOrigin(origin));
}

int MFileMMIO::RawRead(void* dst, int len)
{
    if (!hmmio || !dst || len < 0)
        return -1;
    return mmioRead(hmmio, static_cast<HPSTR>(dst), len);
}

int MFileMMIO::Seek(int offset, int origin)
{
    int pos = RawSeek(offset, origin);
    // Only a seek from the start has a known target to compare with; for the other origins a -1
    // goes back to the caller.
    if (SeekOrigin(origin) == SEEK_SET && pos != offset)
        Fail(157);
    return pos;
}

int MFileMMIO::SkipWhitespace()
{
    return 0;
}

// Keeps the newline in the buffer but leaves it out of the count. With size 4, "ab" and a newline
// are stored whole and return 2, while "abcd" stores "abc", returns 3 and leaves the d for the
// next call. An empty line and the end of the file both return 0.
int MFileMMIO::ReadLine(char* buffer, int size)
{
    if (!buffer || size < 2)
    {
        if (buffer && size > 0)
            buffer[0] = 0;
        return 0;
    }
    int stored = 0;     // bytes other than the newline
    int pos = 0;
    while (stored < size - 1)
    {
        char c;
        if (RawRead(&c, 1) != 1)
            break;
        buffer[pos++] = c;
        if (c == '\n')
            break;
        ++stored;
    }
    buffer[pos] = 0;
    return stored;
}

int MFileMMIO::Read(void* dst, int len)
{
    if (RawRead(dst, len) != len)
        Fail(177);
    return len;
}

int MFileMMIO::ReadBytes(void* dst, int len)
{
    if (RawRead(dst, len) != len)
        Fail(189);
    return len;
}

int MFileMMIO::ReadInt32(int* out)
{
    unsigned char bytes[4] = {0, 0, 0, 0};
    int got = RawRead(bytes, 4);
    if (got == -1)
        Fail(256);
    // A short read isn't reversed, as its bytes don't make a whole number.
    if (got == 4 && swapBytes)
        ReverseBytes(bytes, 4);
    if (out)
        std::memcpy(out, bytes, 4);
    return got;
}

int MFileMMIO::ReadTextLine(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    int count = 0;
    int pos = 0;
    char c;
    bool started = false;
    while (RawRead(&c, 1) == 1)
    {
        ++count;
        if (c == '\r' || c == '\n')
        {
            // The LF of a CR LF pair stays for the next call, which skips it.
            if (started)
                break;
            continue;
        }
        started = true;
        if (pos < size - 1)
            buffer[pos++] = c;
    }
    buffer[pos] = 0;
    return count;
}

int MFileMMIO::WriteRaw(const void* src, int len, int line)
{
    // A closed file or null source throws like a failed write; a short write returns 1 instead.
    LONG written = hmmio && src ? mmioWrite(hmmio, static_cast<const char*>(src), len) : -1;
    if (written == -1)
        Fail(line);
    return written < len ? 1 : 0;
}

int MFileMMIO::WriteValue(int value, int len, int line)
{
    unsigned char bytes[4];
    std::memcpy(bytes, &value, 4);   // little-endian target: low bytes first
    // Just the low len bytes are reversed: 0x1234 written as two bytes goes out as 34 12, or as 12
    // 34 when swapped.
    if (swapBytes)
        ReverseBytes(bytes, len);
    return WriteRaw(bytes, len, line);
}

int MFileMMIO::WriteInt32(int value)
{
    return WriteValue(value, 4, 364);
}

int MFileMMIO::WriteInt16(int value)
{
    return WriteValue(value, 2, 350);
}

int MFileMMIO::WriteDWord(int value)
{
    return WriteValue(value, 4, 325);
}

int MFileMMIO::WriteByte(int value)
{
    unsigned char b = static_cast<unsigned char>(value);
    return WriteRaw(&b, 1, 336);
}

int MFileMMIO::Write(const void* src, int len)
{
    return WriteRaw(src, len, 287);
}

int MFileMMIO::WriteBlock(const void* src, int len)
{
    return WriteRaw(src, len, 299);
}

int MFileMMIO::WriteString(const char* text)
{
    return WriteRaw(text ? text : "", text ? static_cast<int>(std::strlen(text)) : 0, 311);
}

int MFileMMIO::Flush()
{
    if (!hmmio || mmioFlush(hmmio, 0) != 0)
        Fail(374);
    return 0;
}

int MFileMMIO::Tell()
{
    return Seek(0, 1);
}

int MFileMMIO::IsEof()
{
    // On a closed file both seeks give -1, which counts as the end.
    int pos = RawSeek(0, 1);
    int end = RawSeek(0, 2);
    RawSeek(pos, 0);
    return pos >= end ? 1 : 0;
}

int MFileMMIO::IsOpen()
{
    return hmmio ? 1 : 0;
}

int MFileMMIO::GetLength()
{
    int pos = RawSeek(0, 1);
    int end = RawSeek(0, 2);
    RawSeek(pos, 0);
    return end;
}

int MFileMMIO::BytesLeft()
{
    return GetLength() - Tell();
}
