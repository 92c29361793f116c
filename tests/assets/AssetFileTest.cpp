// The generated asset file read back with the program's own loaders: every
// entry, item by item, as the generator's manifest describes it.
#include "AssetManifest.h"
#include "EntryChecker.h"

#include "CFileMM.h"
#include "CFilePath.h"
#include "CScreen.h"
#include "MMusicManager.h"
#include "MSoundManager.h"
#include "support/MediaManagers.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>

using namespace assettest;

namespace
{
const char* const kAssetFile = "kestrovaassets.mm";
const char* const kManifest = "kestrovaassets.manifest";

// The file member serves the tests for its entry count alone; EntryChecker opens the asset file
// again by name for each entry it checks.
class AssetFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The loaders need the device and the media managers, so these start before a test reads
        // an item. A failed assertion here skips the test body, but TearDown still runs.
        ASSERT_EQ(device.CreateResult(), 0);
        ASSERT_EQ(StartMediaManagers(device.Window().Handle()), S_OK);

        std::ifstream in(kManifest);
        ASSERT_TRUE(in) << kManifest << " is missing beside the tests; the build writes it with " << kAssetFile;
        std::string error;
        ASSERT_TRUE(ReadManifest(in, &manifest, &error)) << kManifest << " " << error;
        ASSERT_EQ(file.Open(CFilePath("", kAssetFile), 1), 0) << "cannot open " << kAssetFile;
    }
    void TearDown() override
    {
        file.Close();
        // CheckMusic may have left music with the screen, so the screen goes while the managers
        // still run; the fixture's destructor would destroy it only after StopMediaManagers.
        screen.reset();
        StopMediaManagers();
    }

    // The manifest's first entry with an item of the kind, and that item's index.
    bool FindItem(const std::string& kind, ManifestEntry* entry, size_t* index) const
    {
        // Entries named "unused" are passed over. The caller gets a copy of the entry, so a test
        // can change it and leave the manifest as it was read.
        for (const ManifestEntry& e : manifest)
            for (size_t i = 0; i < e.items.size(); ++i)
                if (e.items[i].kind == kind && e.name != "unused")
                {
                    *entry = e;
                    *index = i;
                    return true;
                }
        return false;
    }

    TestDevice device;
    std::unique_ptr<CScreen> screen = std::make_unique<CScreen>();
    CFileMM file;
    std::vector<ManifestEntry> manifest;
};

TEST_F(AssetFileTest, TheManifestListsEveryEntryOfTheMap)
{
    ASSERT_GT(file.entryCount, 0);
    // Equal sizes are asserted, not expected, because the loop below indexes the manifest by the
    // file's entry count.
    ASSERT_EQ(static_cast<int>(manifest.size()), file.entryCount);
    for (int n = 0; n < file.entryCount; ++n)
    {
        EXPECT_EQ(manifest[n].number, n) << "line " << n + 1;
        EXPECT_FALSE(manifest[n].items.empty()) << manifest[n].Describe() << " lists no item";
    }
}

TEST_F(AssetFileTest, EveryEntryReadsBackWithTheEngineLoaders)
{
    if (!MMusicManager::Get()->IsReady())
        std::printf("DirectMusic is not ready here: music is checked to load as none\n");
    EntryChecker checker(screen.get(), kAssetFile);
    for (const ManifestEntry& entry : manifest)
    {
        // EXPECT lets the loop go on, so one run reports every entry that disagrees, each by its
        // own message.
        EXPECT_EQ(checker.Check(entry), "");
    }
}

// The check itself: a manifest that says something else than the file is
// caught, and the message names the entry and the item.
TEST_F(AssetFileTest, AnEntryDescribedOtherwiseIsCaught)
{
    using Change = std::function<void(ManifestItem&)>;
    struct Case
    {
        const char* what;
        const char* kind;   // the first item of this kind is changed
        Change change;
    };
    // The cases that change a number leave the right loader in charge, and the comparison after
    // loading must fail. Those that change the kind hand the bytes to another loader, which must
    // refuse them or raise.
    const Case cases[] = {
        {"an array one image longer", "arr", [](ManifestItem& i) { i.images += 1; }},
        {"a picture one pixel wider", "tex", [](ManifestItem& i) { i.width += 1; }},
        {"a picture with another origin", "tex", [](ManifestItem& i) { i.originY -= 3; }},
        {"a surface one row shorter", "surf", [](ManifestItem& i) { i.height -= 1; }},
        {"a font one glyph longer", "font",
         [](ManifestItem& i) {
             // The image count was worked out from the range when the line was read, so both move
             // together: 48-90 with 43 images becomes 48-91 with 44.
             i.lastChar += 1;
             i.images += 1;
         }},
        {"a sound of another size", "wav", [](ManifestItem& i) { i.bytes += 2; }},
        {"music of another size", "mid", [](ManifestItem& i) { i.bytes -= 8; }},
        {"a picture where a sound lies", "wav", [](ManifestItem& i) { i.kind = "tex"; }},
        {"music where a sound lies", "wav", [](ManifestItem& i) { i.kind = "mid"; }},
        {"a sound where a picture lies", "tex", [](ManifestItem& i) { i.kind = "wav"; }},
        {"an array where music lies", "mid", [](ManifestItem& i) { i.kind = "arr"; }},
    };
    EntryChecker checker(screen.get(), kAssetFile);
    auto expectCaught = [&](const char* what, const ManifestEntry& entry, const std::string& expected) {
        // An assertion in the lambda leaves the lambda alone, so the remaining cases still run.
        // The rfind at position 0 tests that the message begins with the expected text, which also
        // shows that the items before the changed one passed.
        const std::string problem = checker.Check(entry);
        ASSERT_NE(problem, "") << what << " passed in " << entry.Describe();
        EXPECT_EQ(problem.rfind(expected, 0), 0u) << what << ": " << problem;
    };
    for (const Case& c : cases)
    {
        ManifestEntry entry;
        size_t index = 0;
        ASSERT_TRUE(FindItem(c.kind, &entry, &index)) << "no " << c.kind << " item in " << kManifest;
        // Check describes the item it is given, so the expected text is built after the change.
        c.change(entry.items[index]);
        expectCaught(c.what, entry, entry.Describe() + " " + entry.items[index].Describe(static_cast<int>(index)));
    }

    // An entry that stops short or runs on: the file position tells.
    ManifestEntry entry;
    size_t index = 0;
    ASSERT_TRUE(FindItem("arr", &entry, &index));
    ManifestEntry shorter = entry;
    // The items left still read correctly; the file then stands before the entry's end, and the
    // message names no item.
    shorter.items.pop_back();
    expectCaught("an item left out", shorter, entry.Describe() + ": after its");
    ManifestEntry longer = entry;
    longer.items.push_back(entry.items.back());
    // The repeated item is refused by its start position before a loader runs. In an entry of 3
    // items it has index 3.
    const int extra = static_cast<int>(longer.items.size()) - 1;
    expectCaught("an item too many", longer, entry.Describe() + " " + longer.items.back().Describe(extra));
}
} // namespace
