// Game 6's level readers on damaged data files: a data file of one level
// per variant written with the engine's chunk writer takes every damage at
// every place, the built "kestrovadata00.mm" every kind at places the seed
// picks.
#include "Campaign.h"
#include "ChunkTree.h"
#include "DamageMaker.h"
#include "Fixtures.h"
#include "LevelLoaders.h"

#include <gtest/gtest.h>

using namespace damage;

namespace
{
const char* const kDataFile = "kestrovadata00.mm";

void RunCampaign(const char* label, const std::vector<unsigned char>& bytes, bool everyPlace)
{
    const ChunkTree tree(bytes);
    Campaign campaign(label, bytes, ".mm", LevelLoaders::RunDataFile);
    const Outcome undamaged = campaign.Undamaged();
    ASSERT_EQ(undamaged.kind, Outcome::Clean) << undamaged.detail;
    DamageMaker maker(bytes, tree, DamageSeed());
    // Sampled: a byte every 61 to 92, every chunk's size, 200 digits.
    const int stride = 61 + static_cast<int>(DamageSeed() % 32);
    campaign.Run(maker.All(everyPlace ? DamageMaker::Plan::EveryPlace()
                                      : DamageMaker::Plan::Sampled(stride, 0, 0, 0, 1, 200)));
    campaign.RunFile("empty file", {});
    for (size_t size : {12u, 100u, 4096u})
        campaign.RunFile(std::to_string(size) + " random bytes", RandomBytes(size, DamageSeed() + size));
}
} // namespace

TEST(DataFileDamage, SmallDataFileTakesEveryDamageAtEveryPlace)
{
    RunCampaign("data fixture", MakeDataFixture(ReadBytes(kDataFile)), true);
}

TEST(DataFileDamage, BuiltDataFileTakesEveryKindOfDamage)
{
    RunCampaign(kDataFile, ReadBytes(kDataFile), false);
}
