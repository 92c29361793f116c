#pragma once

class CFilePath;

// The engine's abstract file. Only ReadValue and SwapFields have bodies here;
// the platform layer supplies the rest.
// Open modes: 1 (and any unlisted value) read; 2, 3 test existence, then read;
// 5, 7 create for writing; 9 only test existence. Byte order: 0 big-endian
// (values reversed), 1 and 2 little-endian, other values keep the flag.
class BFile
{
public:
    BFile() : swapBytes(0), mode(0) {}
    virtual ~BFile() {}

    virtual int Open(const CFilePath& path, int mode, int byteOrder) = 0;
    virtual int OpenFile(const char* path, int mode, int byteOrder) = 0;
    virtual int Close() = 0;
    // origin 0 start, 1 current, 2 end; returns the new position.
    virtual int Seek(int offset, int origin) = 0;
    virtual int SkipWhitespace() = 0;
    virtual int ReadLine(char* buffer, int size) = 0;
    // Read, then byte-reversed when swapBytes is set and all len bytes came.
    virtual int ReadValue(void* dst, int len);
    virtual int Read(void* dst, int len) = 0;
    virtual int WriteInt32(int value) = 0;
    virtual int WriteInt16(int value) = 0;
    virtual int WriteDWord(int value) = 0;
    virtual int WriteByte(int value) = 0;
    virtual int Write(const void* src, int len) = 0;
    virtual int WriteBlock(const void* src, int len) = 0;
    virtual int WriteString(const char* text) = 0;
    // sizes[0] is the field count, sizes[1..n] the byte sizes of the fields.
    virtual void SwapFields(void* record, const char* sizes);
    virtual int Flush() = 0;
    virtual int Tell() = 0;
    virtual int IsEof() = 0;
    virtual int IsOpen() = 0;
    virtual int GetLength() = 0;
    virtual int BytesLeft() = 0;

    static void FixPathSeparators(char* path);
    int IsReadMode() const { return mode == 1 || mode == 2 || mode == 3; }

    int swapBytes;
    int mode;
};

// Reverses len bytes in place.
void ReverseBytes(void* data, int len);
