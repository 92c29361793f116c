#pragma once

#include "CException.h"

// A file operation failed.
class CFileException : public CException
{
public:
    CFileException(const char* sourceFile, int sourceLine) : CException(sourceFile, sourceLine) {}
};
