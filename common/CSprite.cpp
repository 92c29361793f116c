#include "CSprite.h"

#include "CFileException.h"
#include "CFileMM.h"
#include "CMemException.h"
#include "Trace.h"

#include <new>

CSprite::CSprite(CFileMM* file, int mode)
{
    Clear();
    CChunkHeader header;
    file->Descend(&header);
    if (header.id != ChunkIdRgba)
        throw CFileException("common/CSprite", 72);
    asTexture = mode;
    file->Ascend();
}

CSprite::~CSprite() {}

void CSprite::Clear()
{
    texture = nullptr;
    surface = nullptr;
    asTexture = 1;
    originX = originY = 0;
    width = height = 0;
}

int CSprite::IsTransparentAt(int, int, int, int) const
{
    return 0;
}

int CSprite::Draw(const CRect*, const CRect*, float, int)
{
    return 0;
}

CSprite* LoadSprite(CFileMM* file, int asTexture)
{
    CSprite* sprite = new (std::nothrow) CSprite(file, asTexture);
    if (!sprite)
        throw CMemException("common/CSprite", 118);
    Trace("Size of sprite object = %d.\n", static_cast<int>(sizeof(CSprite)));
    return sprite;
}
