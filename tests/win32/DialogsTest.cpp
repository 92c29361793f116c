/*
 * Checks the message and file dialog wrappers without opening a window. The fixtures swap the
 * system call for a fake, which copies what it was given into a file-wide record and returns an
 * answer the test chose beforehand. A test therefore sets the answer or choice, calls Show, then
 * compares the record and what the wrapper kept. Because the records are shared, they are cleared
 * before each test, and the fake is taken out again afterwards.
 */
#include "CException.h"
#include "CFilePath.h"
#include "CFileException.h"
#include "MMessageDialog.h"
#include "MOpenDialog.h"

#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace
{
// Stands in for MessageBoxA: records what would be shown and answers.
struct ShownBox
{
    int count = 0;
    HWND owner = nullptr;
    std::string text;
    std::string title;
    UINT flags = 0;
    int answer = IDOK;
} shown;

int FakeBox(HWND owner, const char* text, const char* title, UINT flags)
{
    ++shown.count;
    shown.owner = owner;
    shown.text = text;
    shown.title = title;
    shown.flags = flags;
    return shown.answer;
}

class MessageDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset also puts the answer back to IDOK, so one test's choice can't leak into the
        // next.
        shown = ShownBox();
        MMessageDialog::SetBoxFunction(&FakeBox);
    }
    void TearDown() override { MMessageDialog::SetBoxFunction(nullptr); }
};
} // namespace

TEST_F(MessageDialogTest, FlagsFromIconAndButtonKinds)
{
    struct Case
    {
        int icon;
        int buttons;
        UINT flags;
    };
    // MB_OK is zero, so rows with button kind 2 expect the same flags whether they name it or not.
    // Kind 3 also makes the second button, No, the default.
    const Case cases[] = {
        {0, 2, MB_TASKMODAL},
        {1, 2, MB_TASKMODAL | MB_ICONHAND | MB_OK},
        {2, 2, MB_TASKMODAL | MB_ICONEXCLAMATION},
        {3, 1, MB_TASKMODAL | MB_ICONASTERISK | MB_OKCANCEL},
        {1, 3, MB_TASKMODAL | MB_ICONHAND | MB_YESNO | MB_DEFBUTTON2},
    };
    for (const Case& c : cases)
    {
        MMessageDialog box;
        // Icon 0 means SetIcon isn't called, which shows the flags of a box without an icon.
        if (c.icon)
        {
            EXPECT_EQ(box.SetIcon(c.icon), 0);
        }
        EXPECT_EQ(box.SetButtons(c.buttons), 0);
        box.SetText("text");
        box.Show(nullptr);
        EXPECT_EQ(shown.flags, c.flags) << c.icon << "/" << c.buttons;
    }

    // Kinds outside the accepted range answer 2 and leave the flags of a new box as they were.
    MMessageDialog box;
    EXPECT_EQ(box.SetIcon(4), 2);
    EXPECT_EQ(box.SetButtons(0), 2);
    EXPECT_EQ(box.GetFlags(), static_cast<UINT>(MB_TASKMODAL));
}

TEST_F(MessageDialogTest, ShowsTitleTextAndOwnerAndKeepsTheAnswer)
{
    MMessageDialog box;
    EXPECT_EQ(box.GetResult(), IDOK);
    box.SetTitle("Error");
    box.SetText("Your screen resolution must be set to 800 x 600 or higher.");
    // IDNO differs from the result a new box holds, so it can only have come from the box
    // function.
    shown.answer = IDNO;
    HWND owner = reinterpret_cast<HWND>(0x1234);
    EXPECT_EQ(box.Show(owner), IDNO);
    EXPECT_EQ(box.GetResult(), IDNO);
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shown.owner, owner);
    EXPECT_EQ(shown.title, "Error");
    EXPECT_EQ(shown.text, "Your screen resolution must be set to 800 x 600 or higher.");
}

TEST_F(MessageDialogTest, LongTitleAndTextAreCut)
{
    MMessageDialog box;
    box.SetTitle(std::string(100, 't').c_str());
    box.SetText(std::string(700, 'x').c_str());
    // The limits are 64 and 512 byte buffers, each less one for the terminating zero.
    EXPECT_EQ(std::strlen(box.GetTitle()), 63u);
    EXPECT_EQ(std::strlen(box.GetText()), 511u);
    // String 1 of the resources is the product title; a missing one is an error.
    EXPECT_EQ(box.LoadText(1), 0);
    EXPECT_STREQ(box.GetText(), "Kestrova");
    EXPECT_EQ(box.LoadText(9999), 2);
}

TEST_F(MessageDialogTest, ExceptionReportShowsFileAndLine)
{
    CFileException error("common\\CFileIFF.cpp", 123);
    const CException& base = error;
    base.Report(nullptr);
    EXPECT_EQ(shown.count, 1);
    EXPECT_EQ(shown.owner, nullptr);
    EXPECT_EQ(shown.title, "Message");
    EXPECT_EQ(shown.text, "file: common\\CFileIFF.cppline: 123");
    EXPECT_EQ(shown.flags, static_cast<UINT>(MB_TASKMODAL | MB_ICONHAND | MB_OK));
}

namespace
{
// Stands in for the file dialogs: records the record it was given and
// "chooses" the path in `choice`.
struct ChosenFile
{
    // A shallow copy: its string pointers still lead to the caller's buffers, so they may be read
    // only while the dialog object lives.
    OPENFILENAMEA record;
    std::string filter; // with its zeros, up to the double zero
    const char* choice = nullptr;
    BOOL answer = TRUE;
} dialog;

// Records the request before deciding the outcome, so a test may inspect the filter or flags even
// when the dialog is cancelled.
BOOL FakeDialog(OPENFILENAMEA* record)
{
    dialog.record = *record;
    const char* f = record->lpstrFilter;
    dialog.filter.clear();
    // The filter is a run of zero-terminated strings closed by an empty one. Each zero becomes a
    // '|' here, so the pairs can be compared as one ordinary string.
    while (f && *f)
    {
        dialog.filter += f;
        dialog.filter += '|';
        f += std::strlen(f) + 1;
    }
    // Without a choice the dialog counts as cancelled, even though the answer starts as TRUE.
    if (!dialog.choice || !dialog.answer)
        return FALSE;
    std::strcpy(record->lpstrFile, dialog.choice);
    const char* slash = std::strrchr(dialog.choice, '\\');
    // Both offsets count from the start of the path, as Windows reports them:
    // "C:\games\levels\ring.puz" gives 16 for the name and 21 for the extension. A path without a
    // dot gives extension offset 0.
    record->nFileOffset = static_cast<WORD>(slash ? slash - dialog.choice + 1 : 0);
    const char* dot = std::strrchr(dialog.choice, '.');
    record->nFileExtension = static_cast<WORD>(dot ? dot - dialog.choice + 1 : 0);
    return TRUE;
}

class OpenDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialog = ChosenFile();
        MOpenDialog::SetDialogFunction(&FakeDialog);
    }
    void TearDown() override { MOpenDialog::SetDialogFunction(nullptr); }
};
} // namespace

TEST_F(OpenDialogTest, FilterIsSplitAtItsLastCharacter)
{
    struct Case
    {
        const char* text;
        const char* pairs;
    };
    // The text's own last character is the separator, so '#' works as well as '|', and a '|'
    // elsewhere would then be plain text.
    const Case cases[] = {
        {"Asset files|*.mm|", "Asset files|*.mm|"},
        {"Puzzles#*.puz#All#*.*#", "Puzzles|*.puz|All|*.*|"},
    };
    for (const Case& c : cases)
    {
        MOpenDialog open(0);
        EXPECT_EQ(open.SetFilter(c.text), 0);
        open.Show(nullptr);
        EXPECT_EQ(dialog.filter, c.pairs) << c.text;
    }

    // The filter buffer holds 63 characters; a longer text is cut there
    // (not overrun) and split at the cut text's last character.
    MOpenDialog open(0);
    // The cut keeps the 62 letters and the first '|', which becomes the last character and so the
    // separator. Replacing it by a zero leaves the 62 letters.
    open.SetFilter((std::string(62, 'a') + "|bbbbbbbbbb|").c_str());
    EXPECT_EQ(std::string(open.GetFilter()), std::string(62, 'a'));

    // From the string table: split the same way; a missing string is an error.
    EXPECT_EQ(open.LoadFilter(1), 0);
    // "Kestrova" ends in 'a', so that letter is taken as the separator and the first part stops
    // before it.
    EXPECT_STREQ(open.GetFilter(), "Kestrov");
    EXPECT_EQ(open.LoadFilter(9999), 2);
}

TEST_F(OpenDialogTest, RecordAndFlagsForOpenAndSave)
{
    MOpenDialog open(0);
    open.SetFilter("Asset files|*.mm|");
    dialog.choice = "C:\\games\\kestrovaassets.mm";
    EXPECT_EQ(open.Show(reinterpret_cast<HWND>(0x42)), 1);
    // 76 is the 32-bit size of the record without its trailing pvReserved, dwReserved and FlagsEx
    // fields.
    EXPECT_EQ(dialog.record.lStructSize, 76u);
    EXPECT_EQ(dialog.record.hwndOwner, reinterpret_cast<HWND>(0x42));
    EXPECT_EQ(dialog.record.nFilterIndex, 1u);
    EXPECT_EQ(dialog.record.nMaxFile, 256u);
    EXPECT_EQ(dialog.record.Flags, static_cast<DWORD>(OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST));

    MOpenDialog save(1);
    EXPECT_EQ(save.IsSaveDialog(), 1);
    save.Show(nullptr);
    // Saving may name a new file, so only the folder has to exist.
    EXPECT_EQ(dialog.record.Flags, static_cast<DWORD>(OFN_PATHMUSTEXIST));

    dialog.answer = FALSE;
    EXPECT_EQ(MOpenDialog(0).Show(nullptr), 2);
}

TEST_F(OpenDialogTest, InitialFileNameReachesTheDialog)
{
    MOpenDialog open(0);
    open.SetFileName("kestrovaassets.mm");
    open.Show(nullptr);
    EXPECT_STREQ(dialog.record.lpstrFile, "kestrovaassets.mm");

    open.SetFileName(std::string(300, 'n').c_str());
    // 255 characters and the zero fill the 256 bytes announced in nMaxFile.
    EXPECT_EQ(std::strlen(open.GetPath()), 255u);
}

TEST_F(OpenDialogTest, ChosenPathSplitsIntoDirectoryAndName)
{
    MOpenDialog open(0);
    dialog.choice = "C:\\games\\levels\\ring.puz";
    ASSERT_EQ(open.Show(nullptr), 1);

    CFilePath path;
    EXPECT_EQ(open.GetFilePath(&path), 0);
    // The directory keeps its trailing backslash, so joining it and the name gives the full path
    // back.
    EXPECT_STREQ(path.dir, "C:\\games\\levels\\");
    EXPECT_STREQ(path.name, "ring.puz");

    char name[256];
    open.GetFileName(name);
    EXPECT_STREQ(name, "ring.puz");
}

// The dot counts as one of the four bytes: ".c" is filled up with two blanks, ".html" loses its
// last letter, and a name without a dot yields four zeros.
TEST_F(OpenDialogTest, ExtensionIsFourBytesBlankPadded)
{
    struct Case
    {
        const char* choice;
        const char* expected; // four bytes
    };
    const Case cases[] = {
        {"C:\\x\\level.puz", ".puz"},
        {"C:\\x\\notes.c", ".c  "},
        {"C:\\x\\page.html", ".htm"},
        {"C:\\x\\README", "\0\0\0\0"},
    };
    for (const Case& c : cases)
    {
        MOpenDialog open(0);
        dialog.choice = c.choice;
        ASSERT_EQ(open.Show(nullptr), 1);
        // The marks show how far GetExtension writes: the fifth must survive, so no terminating
        // zero is added and callers have to compare by length.
        char out[6] = "#####";
        EXPECT_EQ(open.GetExtension(out), 0);
        // The explicit length keeps the zeros of the last row in the comparison, where a plain C
        // string would end at once.
        EXPECT_EQ(std::string(out, 4), std::string(c.expected, 4)) << c.choice;
        EXPECT_EQ(out[4], '#') << c.choice;
    }
}
