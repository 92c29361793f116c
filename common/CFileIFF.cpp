/*
 * Reads and writes nested chunks with a stack of file positions. Descend pushes a chunk's padded
 * end and Ascend seeks to it; BeginChunk pushes a chunk's start and EndChunk returns there to fill
 * in the size. OpenGroup and Close handle the outer group, and Close ends only the chunk on top of
 * the stack, so a writer must end its nested chunks first.
 */
#include "CFileIFF.h"

#include "CFileException.h"
#include "CFilePath.h"

namespace
{
const char* const kSource = "common/CFileIFF";

[[noreturn]] void Fail(int line)
{
    throw CFileException(kSource, line);
}
} // namespace

CFileIFF::CFileIFF(int group, int form) : groupId(group), formType(form), lastChunkSize(0)
{
    UpdateByteOrder();
}

CFileIFF::~CFileIFF()
{
    try
    {
        // The derived part of the object is already gone here, so this class's own Close is the
        // one to run.
        CFileIFF::Close();
    }
    catch (const CFileException&)
    {
        // A destructor must not throw; the file is closed either way.
    }
}

void CFileIFF::UpdateByteOrder()
{
    swapBytes = groupId != ChunkIdRiff ? 1 : 0;
}

int CFileIFF::OpenGroup(const CFilePath& path, int openMode)
{
    int byteOrder = groupId == ChunkIdRiff ? 1 : 0;
    // Opening an open file raises; the open file keeps its mode and chunks.
    if (IsOpen())
        return Open(path, openMode, byteOrder);
    mode = openMode;
    chunkStack.clear();
    int result = Open(path, openMode, byteOrder);
    if (result == 0 && openMode != 9)
        BeginGroup();
    return result;
}

int CFileIFF::BeginGroup()
{
    if (IsReadMode())
    {
        CChunkHeader header;
        Descend(&header);
        // When reading, the ids found in the file replace those given to the constructor; CFileMM
        // checks formType afterwards.
        groupId = header.id;
        Read(&formType, 4);
    }
    else
    {
        BeginChunk(groupId);
        if (Write(&formType, 4) != 0)
            Fail(134);
    }
    return 0;
}

int CFileIFF::EndGroup()
{
    return IsReadMode() ? Ascend() : EndChunk();
}

int CFileIFF::Close()
{
    if (IsOpen())
    {
        // A file whose group could not be entered has nothing to end.
        if (!chunkStack.empty())
        {
            try
            {
                EndGroup();
            }
            catch (...)
            {
                // The file is closed even if ending the group fails, and the error still reaches
                // the caller.
                chunkStack.clear();
                MFileMMIO::Close();
                throw;
            }
        }
        chunkStack.clear();
        MFileMMIO::Close();
    }
    return 0;
}

int CFileIFF::BytesLeft()
{
    if (chunkStack.empty())
        return MFileMMIO::BytesLeft();
    // This holds when reading, when the stack has chunk ends; the result includes a pad byte.
    return chunkStack.back() - Tell();
}

int CFileIFF::Descend(CChunkHeader* out)
{
    int start = Tell();
    CChunkHeader header;
    if (start < 0 || RawRead(&header, sizeof header) != static_cast<int>(sizeof header))
        Fail(189);
    if (swapBytes)
        ReverseBytes(&header.size, 4);

    // The chunk's data must end inside the chunk around it and the file.
    long long dataEnd = static_cast<long long>(start) + 8 + static_cast<unsigned>(header.size);
    long long limit = GetLength();
    if (!chunkStack.empty() && chunkStack.back() < limit)
        limit = chunkStack.back();
    // A size with its top bit set reads as negative and is refused. The sum is formed in 64 bits,
    // so a large size can't wrap past the limit.
    if (header.size < 0 || dataEnd > limit)
        Fail(189);

    lastChunkSize = header.size;
    // Odd data is followed by a pad byte: a chunk at 100 with size 5 has its data end at 113, and
    // 114 is pushed.
    chunkStack.push_back(static_cast<int>(dataEnd + (header.size & 1)));
    if (out)
        *out = header;
    return 0;
}

int CFileIFF::Ascend()
{
    if (chunkStack.empty())
        Fail(211);
    int end = chunkStack.back();
    chunkStack.pop_back();
    // The target is absolute, so data the caller left unread is skipped.
    if (RawSeek(end, 0) != end)
        Fail(220);
    return 0;
}

int CFileIFF::BeginChunk(int id)
{
    chunkStack.push_back(Tell());
    if (Write(&id, 4) != 0)
        Fail(134);
    // Holds the place of the size until EndChunk knows it.
    WriteDWord(0);
    return 0;
}

int CFileIFF::EndChunk()
{
    if (chunkStack.empty())
        Fail(144);
    int start = chunkStack.back();
    chunkStack.pop_back();
    int end = Tell();
    // The 8 header bytes don't count: a chunk from 100 to 113 has size 5, stored at 104. The pad
    // byte is written afterwards and so counts only in the enclosing chunk.
    int size = end - start - 8;
    Seek(start + 4, 0);
    if (WriteInt32(size) != 0)
        Fail(156);
    Seek(end, 0);
    WritePad(size);
    return 0;
}

int CFileIFF::WritePad(int size)
{
    if (size & 1)
        return WriteByte(0);
    return 0;
}
