#pragma once

#include "CException.h"

// An allocation in an image or font loader failed.
class CMemException : public CException
{
public:
    CMemException(const char* sourceFile, int sourceLine) : CException(sourceFile, sourceLine) {}
};
