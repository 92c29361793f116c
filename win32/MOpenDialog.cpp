/*
 * Runs the system's file dialog and takes its answer apart. The name and filter are set first;
 * Show then builds a fresh record pointing at this object's buffers, and the dialog writes the
 * chosen path and its offsets back. GetFileName, GetFilePath and GetExtension rely on those
 * offsets, so they belong after a Show that returned 1.
 */
#include "MOpenDialog.h"

#include "CFilePath.h"
#include "MApplication.h"
#include "MResult.h"
#include "MStrings.h"

#include <cstring>

namespace
{
MOpenDialog::FileDialogFunction dialogFunction = nullptr;
} // namespace

MOpenDialog::MOpenDialog(int mode) : saveDialog(mode == 1 ? 1 : 0), record(), fileName(), filter() {}

void MOpenDialog::SetDialogFunction(FileDialogFunction function)
{
    dialogFunction = function;
}

int MOpenDialog::Show(HWND owner)
{
    std::memset(&record, 0, sizeof(record));
    // Names the older, shorter layout of the structure, without the members added later.
    record.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    record.hwndOwner = owner;
    record.lpstrFilter = filter;
    record.nFilterIndex = 1;
    // Used both ways: the name set beforehand is what the dialog opens with, and the chosen full
    // path replaces it.
    record.lpstrFile = fileName;
    record.nMaxFile = sizeof(fileName);
    record.Flags = OFN_PATHMUSTEXIST | (saveDialog ? 0 : OFN_FILEMUSTEXIST);
    BOOL chosen;
    if (dialogFunction)
        chosen = dialogFunction(&record);
    else
        chosen = saveDialog ? GetSaveFileNameA(&record) : GetOpenFileNameA(&record);
    fileName[sizeof(fileName) - 1] = '\0';
    // 2 covers a cancelled dialog and a failed one alike.
    return chosen ? 1 : 2;
}

int MOpenDialog::LoadFileName(int stringId)
{
    // A missing string is no error here: the dialog just opens with an empty name.
    if (LoadStringA(GetResourceInstance(), stringId, fileName, sizeof(fileName)) <= 0)
        fileName[0] = '\0';
    return 0;
}

int MOpenDialog::SetFileName(const char* text)
{
    if (!text)
        return MResultBadArgument;
    MStrings().Copy(fileName, sizeof(fileName), text);
    return 0;
}

int MOpenDialog::LoadFilter(int stringId)
{
    int length = LoadStringA(GetResourceInstance(), stringId, filter, sizeof(filter));
    if (length <= 0)
    {
        filter[0] = '\0';
        return MResultBadArgument;
    }
    SplitFilter(filter, length);
    return 0;
}

int MOpenDialog::SetFilter(const char* text)
{
    if (!text)
        return MResultBadArgument;
    const int copied = MStrings().Copy(filter, sizeof(filter), text);
    SplitFilter(filter, copied - 1);
    return 0;
}

void MOpenDialog::SplitFilter(char* text, int length)
{
    if (!text || length <= 0)
        return;
    // Saved first, because the loop overwrites this last character too. "Asset files|*.mm|" has
    // length 17: positions 11 and 16 become zeros, and the terminator at 17 supplies the second
    // zero that ends the list.
    const char separator = text[length - 1];
    for (int i = 0; i < length; ++i)
        if (text[i] == separator)
            text[i] = '\0';
}

int MOpenDialog::GetFileName(char* out)
{
    if (!out)
        return MResultBadArgument;
    // For C:\data\a.mm the offset is 8, giving "a.mm". The caller's buffer must hold as many
    // characters as fileName.
    const size_t offset = record.nFileOffset < sizeof(fileName) ? record.nFileOffset : 0;
    MStrings().Copy(out, static_cast<int>(sizeof(fileName)), fileName + offset);
    return 0;
}

int MOpenDialog::GetFilePath(CFilePath* out)
{
    if (!out)
        return MResultBadArgument;
    const int limit = static_cast<int>(sizeof(out->dir)) - 1;
    const int offset = record.nFileOffset < limit ? record.nFileOffset : limit;
    // The directory keeps its trailing backslash: C:\data\a.mm splits into "C:\data\" and "a.mm".
    std::memcpy(out->dir, fileName, offset);
    out->dir[offset] = '\0';
    MStrings().Copy(out->name, static_cast<int>(sizeof(out->name)), fileName + offset);
    return 0;
}

int MOpenDialog::GetExtension(char* out)
{
    if (!out)
        return MResultBadArgument;
    const size_t at = record.nFileExtension;
    // Offset 0 means no extension; an offset at the terminator means the name ends in a dot. Both
    // give four zero bytes.
    if (at == 0 || at >= sizeof(fileName) || fileName[at] == '\0')
    {
        std::memset(out, 0, 4);
        return 0;
    }
    out[0] = '.';
    bool ended = false;
    // Fills exactly four characters with no terminator: "a.c" gives ".c" and two spaces, "a.html"
    // gives ".htm".
    for (int i = 0; i < 3; ++i)
    {
        const size_t index = at + i;
        if (!ended && (index >= sizeof(fileName) || fileName[index] == '\0'))
            ended = true;
        out[1 + i] = ended ? ' ' : fileName[index];
    }
    return 0;
}
