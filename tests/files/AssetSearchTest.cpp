/*
 * Checks where an asset container is looked for: the current directory, then the folder kept under
 * "mmpath" or else the default directory, and at last a folder the user picks. Message box and
 * file dialog are replaced by functions that record what was shown and answer from chosenFile. The
 * copies in the various folders differ in their number of entries, so entryCount tells which one
 * was opened.
 */
#include "AssetFiles.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CFileMM.h"
#include "FilesTestApp.h"
#include "MMessageDialog.h"
#include "MOpenDialog.h"
#include "ByteStrings.h"
#include "TempFolder.h"

namespace
{
const char* const kName = "testassets.mm";

struct Box
{
    std::string text;
    UINT flags;
};

// What the prompt showed, and what the fake file dialog answers.
std::vector<Box> boxes;
// Globals, because the replacement functions are plain functions without access to the fixture.
// SetUp empties the lists and the choice, while AnswerDialog clears the filter itself.
std::vector<std::string> dialogNames;
std::string dialogFilter;
std::string chosenFile;   // empty: the user cancels

// Answers OK at once, so no test waits for a real message box.
int RecordBox(HWND, const char* text, const char*, UINT flags)
{
    boxes.push_back({text, flags});
    return IDOK;
}

BOOL AnswerDialog(OPENFILENAMEA* record)
{
    dialogNames.push_back(record->lpstrFile);
    const char* f = record->lpstrFilter;
    dialogFilter.clear();
    // A Windows filter is a row of zero-terminated strings ended by an empty one. Each is copied
    // with a "|" after it, which makes "Asset files|*.mm|".
    while (*f)
    {
        dialogFilter += std::string(f) + "|";
        f += std::strlen(f) + 1;
    }
    if (chosenFile.empty())
        return FALSE;
    std::strcpy(record->lpstrFile, chosenFile.c_str());
    // The dialog reports where the file name starts, just after the last backslash: for "a\b.mm"
    // that is 2. Without a backslash rfind gives npos, and adding 1 wraps to 0, the start of the
    // text.
    record->nFileOffset = static_cast<WORD>(chosenFile.rfind('\\') + 1);
    return TRUE;
}

// A container with n entries, so a test can tell which copy was opened.
void WriteAssets(const std::string& path, int entries)
{
    // Makes n copies of one writer, each adding a small chunk, so the container reports n entries.
    std::vector<EntryWriter> writers(entries, [](CFileIFF& f) { WriteChunk(f, ChunkIdWave, "abc"); });
    WriteMmFile(path, writers);
}

class AssetSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        boxes.clear();
        dialogNames.clear();
        chosenFile.clear();
        MMessageDialog::SetBoxFunction(RecordBox);
        MOpenDialog::SetDialogFunction(AnswerDialog);
        // These paths end in a backslash, so a file name can be appended directly.
        mmpathDir = folder.MakeSubfolder("kept");
        otherDir = folder.MakeSubfolder("other");
    }
    void TearDown() override
    {
        // The replacements are global and would otherwise stay in place for tests outside this
        // fixture.
        MMessageDialog::SetBoxFunction(nullptr);
        MOpenDialog::SetDialogFunction(nullptr);
    }

    int Search(const char* defaultDir = ".")
    {
        return OpenAssetFile(&file, kName, nullptr, defaultDir);
    }

    TempFolder folder{true};   // the current directory
    FilesTestApp app;
    CFileMM file;
    std::string mmpathDir;
    std::string otherDir;
};
} // namespace

TEST_F(AssetSearchTest, TheCurrentDirectoryComesFirst)
{
    WriteAssets(folder.Path(kName), 1);
    WriteAssets(mmpathDir + kName, 2);
    app.SetString("mmpath", mmpathDir);
    EXPECT_EQ(Search(), 0);
    EXPECT_EQ(file.entryCount, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(dialogNames.empty());
}

TEST_F(AssetSearchTest, TheKeptFolderOpensWithoutAPrompt)
{
    WriteAssets(mmpathDir + kName, 2);
    // The kept folder works with and without its closing backslash; the second value has it cut
    // off.
    for (std::string dir : {mmpathDir, mmpathDir.substr(0, mmpathDir.size() - 1)})
    {
        app.SetString("mmpath", dir);
        CFileMM kept;
        EXPECT_EQ(OpenAssetFile(&kept, kName, nullptr, "."), 0) << dir;
        EXPECT_EQ(kept.entryCount, 2);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AssetSearchTest, WithoutAKeptFolderTheDefaultDirectoryIsTried)
{
    WriteAssets(otherDir + kName, 3);
    EXPECT_EQ(Search(otherDir.c_str()), 0);
    EXPECT_EQ(file.entryCount, 3);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AssetSearchTest, CancellingThePromptGivesUp)
{
    EXPECT_EQ(Search(), 6);
    EXPECT_EQ(file.IsOpen(), 0);
    // The first box asks for the folder, and the second reports failure once the dialog has been
    // cancelled.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "An asset file cannot be located.  Please point to the directory where it is located.");
    EXPECT_EQ(boxes[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONHAND));
    EXPECT_EQ(boxes[1].text, "Game cannot be loaded.  An asset file is missing.");
    EXPECT_EQ(boxes[1].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    ASSERT_EQ(dialogNames.size(), 1u);
    EXPECT_EQ(dialogNames[0], kName);
    EXPECT_EQ(dialogFilter, "Asset files|*.mm|");
    // Cancelling must not leave a folder behind for the next search.
    EXPECT_EQ(app.GetValue("mmpath"), "");
}

TEST_F(AssetSearchTest, AChosenFolderIsKeptAndOpened)
{
    WriteAssets(otherDir + kName, 4);
    chosenFile = otherDir + kName;
    EXPECT_EQ(Search(), 0);
    EXPECT_EQ(file.entryCount, 4);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(dialogNames.size(), 1u);
    // The stored value includes the terminating zero as a character, so it is one longer than the
    // path and a comparison with the path alone would fail.
    EXPECT_EQ(app.GetValue("mmpath"), otherDir + std::string(1, '\0'));
}

TEST_F(AssetSearchTest, ABrokenFileInTheCurrentDirectoryDoesNotBlockTheRetries)
{
    WriteAssets(mmpathDir + kName, 2);
    std::string data = folder.ReadFile("kept\\" + std::string(kName));
    // The file exists but lacks its last 3 bytes. Failing to open counts the same as not being
    // there, and the search moves on.
    folder.WriteFile(kName, data.substr(0, data.size() - 3));   // truncated
    app.SetString("mmpath", mmpathDir);
    EXPECT_EQ(Search(), 0);
    EXPECT_EQ(file.entryCount, 2);
    EXPECT_TRUE(boxes.empty());

    // Broken in both places: the prompt's choice still opens.
    CFileMM second;
    folder.WriteFile("kept\\" + std::string(kName), data.substr(0, 30));
    WriteAssets(otherDir + kName, 5);
    chosenFile = otherDir + kName;
    EXPECT_EQ(OpenAssetFile(&second, kName, nullptr, "."), 0);
    EXPECT_EQ(second.entryCount, 5);
    EXPECT_EQ(dialogNames.size(), 1u);
}

TEST_F(AssetSearchTest, TheKeptFolderMustFitItsBuffer)
{
    // 255 characters plus the terminating zero are the most the directory buffer takes. One more
    // and the kept folder is ignored as a whole, not shortened.
    std::string fits(255, 'd');
    app.SetString("mmpath", fits);
    CFilePath path = GetAssetPath(kName, "fallback");
    EXPECT_EQ(std::string(path.dir), fits);
    EXPECT_STREQ(path.name, kName);

    app.SetString("mmpath", fits + "x");
    path = GetAssetPath(kName, "fallback");
    EXPECT_STREQ(path.dir, "fallback");

    std::string longDefault(400, 'q');
    app.SetString("mmpath", fits + "x");
    path = GetAssetPath(kName, longDefault.c_str());
    // A default directory that is too long is cut to 255 characters instead, and the file name
    // after it stays intact.
    EXPECT_EQ(std::string(path.dir), longDefault.substr(0, 255));
    EXPECT_STREQ(path.name, kName);
}

TEST(HasExtension, ComparesTheTextAfterTheFirstDot)
{
    // "a.b.puz" has the extension "b.puz", since the first dot counts. A path without a dot is
    // compared as a whole, upper and lower case differ, and a null path matches nothing.
    struct Case
    {
        const char* path;
        const char* ext;
        int expected;
    } cases[] = {
        {"level.puz", "puz", 1},   {"LEVEL.PUZ", "puz", 0}, {"a.b.puz", "puz", 0}, {"a.b.puz", "b.puz", 1},
        {"puz", "puz", 1},         {"x.puzz", "puz", 0},    {"x.", "", 1},         {nullptr, "puz", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasExtension(c.path, c.ext) != 0, c.expected != 0) << (c.path ? c.path : "(null)");
}
