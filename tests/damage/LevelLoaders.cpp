/*
 * Runs the ring and chain level readers on a file that may be damaged and turns whatever happens
 * into one Outcome. Both entry points hand a lambda to Guarded, which runs it inside a heap guard
 * and adds a fault when the largest allocation went over the limit. A data file is read twice,
 * once for each level type, and a puzzle file once; a level that loads must then pass the Check
 * overload for its type.
 */
#include "LevelLoaders.h"

#include "AssetLoaders.h"
#include "GuardedHeap.h"

#include "CFileException.h"
#include "CFileMM.h"
#include "CFilePath.h"
#include "CMemException.h"
#include "Snarl/ALevelSnarl.h"
#include "Snarl/ALevelTether.h"
#include "Snarl/SnarlRules.h"

#include <cstring>
#include <functional>
#include <memory>

namespace
{
// Looks for the terminator within size bytes only; strlen would run on past a field that has none.
bool Ends(const char* field, size_t size)
{
    return std::memchr(field, 0, size) != nullptr;
}

// What a record read whole must hold.
std::string CheckHead(const SnarlData::LevelHead& level)
{
    if (!Ends(level.title, sizeof level.title) || !Ends(level.text2, sizeof level.text2))
        return "a text runs past its field";
    return "";
}

// An empty string means the level is sound. The length test comes first, so the loop over
// CellCount cells reads only codes in front of the terminator.
std::string Check(const ALevelSnarl& level)
{
    if (std::strlen(level.startBoard) != SnarlRules::CellCount ||
        std::strlen(level.targetBoard) != SnarlRules::CellCount)
        return "a ring board is not 25 codes";
    for (int i = 0; i < SnarlRules::CellCount; ++i)
        if (!SnarlRules::IsRingCode(level.startBoard[i]) || !SnarlRules::IsRingCode(level.targetBoard[i]))
            return "a ring board holds a code that is none";
    return CheckHead(level);
}

std::string Check(const ALevelTether& level)
{
    // A row without a terminator is reported here and never reaches MakeChain.
    for (int r = 0; r < ALevelTether::BoardRows; ++r)
        if (!Ends(level.startBoard[r], ALevelTether::RowChars) || !Ends(level.targetBoard[r], ALevelTether::RowChars))
            return "a chain board row runs past its field";
    TetherRules::Chain chain;
    if (!level.MakeChain(&chain))
        return "a chain level that makes no chain";
    return CheckHead(level);
}

template <class Level>
void ReadTable(const std::string& path, const char* variant, Outcome* outcome)
{
    std::unique_ptr<Level[]> levels(new Level[SnarlData::MaxLevels]);
    try
    {
        CFileMM file;
        file.Open(CFilePath("", path.c_str()), 2);
        const int count = Level::LoadTable(file, levels.get());
        // The array holds MaxLevels records, so the loop may only run once the count is known to
        // fit: with a limit of 25, a count of 26 would read levels[25], past the end.
        if (count < 1 || count > SnarlData::MaxLevels)
        {
            outcome->Merge(Outcome::Fault, std::string(variant) + " count " + std::to_string(count));
            return;
        }
        for (int i = 0; i < count; ++i)
        {
            const std::string broken = Check(levels[i]);
            if (!broken.empty())
                outcome->Merge(Outcome::Fault, std::string(variant) + " level " + std::to_string(i) + ": " + broken);
        }
    }
    catch (const CFileException&)
    {
        // An exception from the file classes is a proper way to turn a damaged file down, while
        // running out of memory counts as a fault.
        outcome->Merge(Outcome::Refused);
    }
    catch (const CMemException&)
    {
        outcome->Merge(Outcome::Fault, std::string(variant) + ": CMemException");
    }
}

Outcome Guarded(const std::function<void(Outcome*)>& read)
{
    Outcome outcome;
    GuardedHeap::Reset();
    {
        // The inner block ends the guard before the fault message is built, so the message's own
        // strings are not allocated under it.
        GuardedHeap::Scope guard(AssetLoaders::AllocationLimit);
        read(&outcome);
    }
    if (GuardedHeap::Largest() > AssetLoaders::AllocationLimit)
        outcome.Merge(Outcome::Fault, "an allocation of " + std::to_string(GuardedHeap::Largest()) + " bytes");
    return outcome;
}
} // namespace

Outcome LevelLoaders::RunDataFile(const std::string& path, const DamageCase&)
{
    return Guarded([&](Outcome* outcome) {
        ReadTable<ALevelSnarl>(path, "ring", outcome);
        ReadTable<ALevelTether>(path, "chain", outcome);
    });
}

Outcome LevelLoaders::RunPuzzleFile(const std::string& path, const DamageCase&)
{
    return Guarded([&](Outcome* outcome) {
        ALevelSnarl level;
        // A marker to show whether a refused read wrote to the board. With 9 characters it also
        // fails Check, should the reader report success without filling the board.
        std::strcpy(level.startBoard, "untouched");
        // As the open dialog gives it: the folder and the name apart.
        const size_t slash = path.rfind('\\');
        // For example, C:\tmp\a.puz is split into C:\tmp and a.puz.
        const CFilePath named(path.substr(0, slash).c_str(), path.substr(slash + 1).c_str());
        const int result = ALevelSnarl::ReadPuzzleFile(named, &level);
        if (result == ALevelSnarl::PuzzleRefused)
        {
            if (std::strcmp(level.startBoard, "untouched") != 0)
                outcome->Merge(Outcome::Fault, "a refused puzzle changed the level");
            outcome->Merge(Outcome::ErrorResult);
            return;
        }
        if (result != ALevelSnarl::PuzzleRead)
        {
            outcome->Merge(Outcome::Fault, "ReadPuzzleFile gave " + std::to_string(result));
            return;
        }
        const std::string broken = Check(level);
        if (!broken.empty())
            outcome->Merge(Outcome::Fault, "puzzle: " + broken);
    });
}
