#pragma once

#include "DamageCase.h"

#include <string>

// Game 6's readers on a damaged file, under the guarded heap: the level
// tables of both variants from a data file (each from a freshly opened
// file), or one puzzle file. Besides a CFileException (data file) or the
// refused result (puzzle), what loads must be sound: a count of 1 to 25 and
// records whose texts and boards end inside their fields.
class LevelLoaders
{
public:
    static Outcome RunDataFile(const std::string& path, const DamageCase& damage);
    static Outcome RunPuzzleFile(const std::string& path, const DamageCase& damage);
};
