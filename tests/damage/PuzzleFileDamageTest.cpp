// The puzzle reader on damaged puzzle files: the built data file's first
// ring level as a puzzle file, cut, overwritten and replaced at every byte.
#include "Campaign.h"
#include "Fixtures.h"
#include "LevelLoaders.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace damage;

TEST(PuzzleFileDamage, EveryByteCutOverwrittenOrInverted)
{
    const std::vector<unsigned char> puzzle = MakePuzzle(ReadBytes("kestrovadata00.mm"));
    Campaign campaign("puzzle file", puzzle, ".puz", LevelLoaders::RunPuzzleFile);
    const Outcome undamaged = campaign.Undamaged();
    // The damaged cases tell something only if the whole file loads, so the test ends here when it
    // does not.
    ASSERT_EQ(undamaged.kind, Outcome::Clean) << undamaged.detail;

    std::vector<DamageCase> cases;
    const int length = static_cast<int>(puzzle.size());
    for (int at = 0; at < length; ++at)
    {
        DamageCase cut;
        cut.name = "cut at byte " + std::to_string(at);
        // The cuts run from 0, an empty file, to one byte short of the whole.
        cut.length = at;
        cases.push_back(cut);
        // The inverted byte differs from the original in every case; the fixed values may equal it
        // and then leave the file as it was.
        std::vector<unsigned char> values = {static_cast<unsigned char>(puzzle[at] ^ 0xFF), 0, '#', ' ', '\n', 'Z'};
        // A digit also becomes 0, 9 or a minus sign, so that numbers shrink, grow or turn
        // negative: 12 can become 92 or -2.
        if (std::isdigit(puzzle[at]))
            values.insert(values.end(), {'0', '9', '-'});
        for (unsigned char v : values)
        {
            DamageCase d;
            d.name = "byte " + std::to_string(at) + " made " + std::to_string(v);
            d.Put(at, {v});
            cases.push_back(d);
        }
    }
    campaign.Run(cases);

    campaign.RunFile("empty file", {});
    campaign.RunFile("random bytes", RandomBytes(600, DamageSeed()));
    campaign.RunFile("only line ends", std::vector<unsigned char>(5000, '\n'));
    campaign.RunFile("one line of 60000 characters", std::vector<unsigned char>(60000, '7'));
    std::vector<unsigned char> oversized(puzzle);
    // The puzzle's bytes stay in front and the filling brings the whole file to 71680 bytes.
    oversized.resize(70 * 1024, '#');
    campaign.RunFile("the puzzle and then 70 KiB of comment", oversized);
}
