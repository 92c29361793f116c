#pragma once

#include "DamageCase.h"

#include <string>
#include <vector>

// A copy of a file on disk that the cases damage in place and mend again:
// only the bytes a case changes are written, and a cut file grows back only
// by what a longer case needs, so cases sorted by falling length cost no
// more than their own bytes.
class ScratchCopy
{
public:
    ScratchCopy(const std::vector<unsigned char>& original, const std::string& extension);
    ~ScratchCopy();
    ScratchCopy(const ScratchCopy&) = delete;
    ScratchCopy& operator=(const ScratchCopy&) = delete;

    void Apply(const DamageCase& damage);
    void Mend(const DamageCase& damage);
    const std::string& Path() const { return path; }

private:
    void Write(int offset, const unsigned char* bytes, int count);
    void SetLength(int length);

    const std::vector<unsigned char>& original;
    std::string path;
    int length;
};
