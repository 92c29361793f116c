// The asset loaders on damaged asset containers: a small one written with
// the engine's chunk writer takes every damage at every place, the built
// "kestrovaassets.mm" every kind of damage at places the seed picks.
#include "AssetLoaders.h"
#include "Campaign.h"
#include "ChunkTree.h"
#include "DamageFixture.h"
#include "DamageMaker.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <memory>

using namespace damage;

namespace
{
const char* const kAssetFile = "kestrovaassets.mm";
const char* const kManifest = "kestrovaassets.manifest";

// Files that were never containers, or stop right after the start of one.
void RunJunk(Campaign& campaign, const std::vector<unsigned char>& original)
{
    campaign.RunFile("empty file", {});
    for (size_t size : {1u, 7u, 8u, 11u, 12u, 24u, 100u, 4096u, 65536u})
        campaign.RunFile(std::to_string(size) + " random bytes", RandomBytes(size, DamageSeed() + size));
    for (size_t keep : {12u, 20u, 24u})
    {
        // The start of the real file, then random bytes.
        std::vector<unsigned char> bytes(original.begin(), original.begin() + keep);
        const std::vector<unsigned char> rest = RandomBytes(4096, DamageSeed() ^ keep);
        bytes.insert(bytes.end(), rest.begin(), rest.end());
        campaign.RunFile("the first " + std::to_string(keep) + " bytes, then random ones", bytes);
    }
}
} // namespace

class AssetFileDamage : public DamageFixture
{
};

TEST_F(AssetFileDamage, SmallContainerTakesEveryDamageAtEveryPlace)
{
    const AssetFixture fixture = MakeAssetFixture();
    const ChunkTree tree(fixture.bytes);
    AssetLoaders loaders(fixture.kinds, tree);
    Campaign campaign("asset fixture", fixture.bytes, ".mm",
                      [&](const std::string& path, const DamageCase& d) { return loaders.Run(path, d); });
    const Outcome undamaged = campaign.Undamaged();
    ASSERT_EQ(undamaged.kind, Outcome::Clean) << undamaged.detail;
    DamageMaker maker(fixture.bytes, tree, DamageSeed());
    campaign.Run(maker.All(DamageMaker::Plan::EveryPlace()));
    RunJunk(campaign, fixture.bytes);
}

class BuiltAssetFileDamage : public DamageFixture
{
protected:
    void SetUp() override
    {
        DamageFixture::SetUp();
        bytes = ReadBytes(kAssetFile);
        tree.reset(new ChunkTree(bytes));
        loaders.reset(new AssetLoaders(ReadManifestKinds(kManifest), *tree));
        ASSERT_EQ(loaders->EntryCount(), tree->EntryCount()) << kManifest << " does not match " << kAssetFile;
    }
    Campaign::Loaders Loaders()
    {
        return [this](const std::string& path, const DamageCase& d) { return loaders->Run(path, d); };
    }

    std::vector<unsigned char> bytes;
    std::unique_ptr<ChunkTree> tree;
    std::unique_ptr<AssetLoaders> loaders;
};

TEST_F(BuiltAssetFileDamage, TakesEveryKindOfDamage)
{
    Campaign campaign(kAssetFile, bytes, ".mm", Loaders());
    const Outcome undamaged = campaign.Undamaged();
    ASSERT_EQ(undamaged.kind, Outcome::Clean) << undamaged.detail;
    DamageMaker maker(bytes, *tree, DamageSeed());
    // A byte every 40 KiB or so; 150 chunks' sizes, 40 pictures, 12 sounds
    // and every MIDI file.
    const int stride = 40000 + static_cast<int>(DamageSeed() % 8192);
    campaign.Run(maker.All(DamageMaker::Plan::Sampled(stride, 150, 40, 12, 97, 0)));
    RunJunk(campaign, bytes);
}

TEST_F(BuiltAssetFileDamage, AByteInvertedEvery4KiBIsNeverAGameWithPicturesMissing)
{
    // Each start leaves the map whole, so the damage lies in the entries.
    Campaign campaign(kAssetFile, bytes, ".mm", Loaders());
    DamageMaker maker(bytes, *tree, DamageSeed());
    std::vector<DamageCase> cases;
    for (int start : {1000, 2222, 3333})
        cases.push_back(maker.InvertEvery(4096, start));
    campaign.Run(cases);
    // Pictures are hit in every one of them: each ends in a CFileException,
    // never in a load with pictures left out.
    EXPECT_EQ(campaign.Count(Outcome::Refused), 3);
}
