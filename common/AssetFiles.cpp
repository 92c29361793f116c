/*
 * Finds and opens asset files and turns file exceptions into return codes. The registry links the
 * steps: LocateAssetDirectory writes the picked folder there, and GetAssetPath reads it back for
 * the next try.
 */
#include "AssetFiles.h"

#include <cstring>

#include "CFileException.h"
#include "CFileMM.h"
#include "MMessageDialog.h"
#include "MOpenDialog.h"
#include "MRegistry.h"

namespace
{
void ShowBox(HWND window, int icon, const char* text)
{
    MMessageDialog box;
    box.SetIcon(icon);
    box.SetButtons(2);
    box.SetText(text);
    box.Show(window);
}
} // namespace

CFilePath GetAssetPath(const char* name, const char* defaultDir)
{
    CFilePath path;
    MRegistry* registry = MRegistry::Get(HKEY_LOCAL_MACHINE);
    if (!registry || registry->ReadString(path.dir, "mmpath", "", "Config", sizeof path.dir) != 0)
        path.SetDir(defaultDir);
    // Keeps the folder terminated even if the stored text filled the buffer.
    path.dir[sizeof path.dir - 1] = 0;
    path.SetName(name);
    return path;
}

int LocateAssetDirectory(const char* name, HWND window)
{
    ShowBox(window, 1, "An asset file cannot be located.  Please point to the directory where it is located.");

    MOpenDialog dialog(0);
    dialog.SetFileName(name ? name : "");
    dialog.SetFilter("Asset files|*.mm|");
    if (dialog.Show(window) == 1)
    {
        CFilePath chosen;
        dialog.GetFilePath(&chosen);
        // Only the folder is kept; the next try still uses the name first asked for, whichever
        // file was picked.
        if (MRegistry* registry = MRegistry::Get(HKEY_LOCAL_MACHINE))
            registry->WriteString("mmpath", chosen.dir, "Config");
        return 0;
    }

    ShowBox(window, 2, "Game cannot be loaded.  An asset file is missing.");
    return 6;
}

int OpenAssetFile(CFileMM* file, const char* name, HWND window, const char* defaultDir)
{
    if (!file)
        return 7;
    CFilePath path(".\\", name);
    for (bool first = true;; first = false)
    {
        try
        {
            file->Open(path, 2);
            break;
        }
        catch (const CFileException&)
        {
        }
        // A file that failed half-way (a broken header) is still open and
        // would make every later open fail.
        try
        {
            file->Close();
        }
        catch (const CFileException&)
        {
        }
        // The first failure moves on to the stored folder silently; each later one asks the user.
        if (!first && LocateAssetDirectory(name, window) != 0)
            return 6;
        path = GetAssetPath(name, defaultDir);
    }
    return file->IsOpen() ? 0 : 7;
}

int HasExtension(const char* path, const char* ext)
{
    if (!path || !ext)
        return 0;
    // The first dot counts, even one in a folder: "a.mm" matches "mm", but "a.b.mm" yields "b.mm".
    const char* dot = std::strchr(path, '.');
    return std::strcmp(dot ? dot + 1 : path, ext) == 0 ? 1 : 0;
}
