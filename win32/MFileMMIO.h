#pragma once

#include <windows.h>
#include <mmsystem.h>

#include "BFile.h"

// BFile on the Windows multimedia file functions, buffered by the library.
// Failures raise CFileException("win32/MFileMMIO", line); the line tells the
// operation.
class MFileMMIO : public BFile
{
public:
    MFileMMIO();
    ~MFileMMIO() override;

    int Open(const CFilePath& path, int mode, int byteOrder) override;
    int OpenFile(const char* path, int mode, int byteOrder) override;
    int Close() override;
    int Seek(int offset, int origin) override;
    int SkipWhitespace() override;
    int ReadLine(char* buffer, int size) override;
    int Read(void* dst, int len) override;
    int WriteInt32(int value) override;
    int WriteInt16(int value) override;
    int WriteDWord(int value) override;
    int WriteByte(int value) override;
    int Write(const void* src, int len) override;
    int WriteBlock(const void* src, int len) override;
    int WriteString(const char* text) override;
    int Flush() override;
    int Tell() override;
    int IsEof() override;
    int IsOpen() override;
    int GetLength() override;
    int BytesLeft() override;

    // Exactly len bytes or an exception: the image reader's byte source.
    int ReadBytes(void* dst, int len);
    // Four bytes, reversed when swapBytes is set; a short read stores the bytes
    // that came (the rest zero) and returns their count.
    int ReadInt32(int* out);
    // Skips leading CR and LF, then stores the line up to the next CR or LF,
    // at most size - 1 characters, always terminated; the rest of an
    // over-long line is read and dropped. Returns the bytes read, separators
    // included.
    int ReadTextLine(char* buffer, int size);
    template <int N>
    int ReadTextLine(char (&buffer)[N]) { return ReadTextLine(buffer, N); }

    // Directory, a backslash unless it already ends with one, then the name;
    // an empty directory gives the name alone.
    static void JoinPath(const CFilePath& path, char* out, int size);

    // The multimedia handle, null while closed (image, sound and music readers).
    HMMIO GetHandle() const { return hmmio; }

protected:
    // mmioSeek without the landing check: the chunk classes report their own.
    int RawSeek(int offset, int origin);
    // mmioRead without the length check: returns the count read, -1 on error.
    int RawRead(void* dst, int len);

    HMMIO hmmio;

private:
    int WriteRaw(const void* src, int len, int line);
    int WriteValue(int value, int len, int line);
};
