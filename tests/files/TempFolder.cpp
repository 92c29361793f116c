/*
 * Makes a uniquely named folder under the temp directory, gives a test file access inside it, and
 * deletes the whole tree on destruction. The constructor settles dir, including its trailing
 * backslash, and the other methods append names to it. On request it also switches the current
 * directory and keeps the old one for the destructor to restore.
 */
#include "TempFolder.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace
{
// dir must end with a backslash, since names are appended to it directly. Contents go first
// because RemoveDirectoryA removes only an empty folder.
void RemoveTree(const std::string& dir)
{
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA((dir + "*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE)
    {
        do
        {
            std::string name = data.cFileName;
            // Following these entries would recurse into the same folder or its parent.
            if (name == "." || name == "..")
                continue;
            std::string full = dir + name;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(full + "\\");
            else
                DeleteFileA(full.c_str());
        } while (FindNextFileA(find, &data));
        FindClose(find);
    }
    RemoveDirectoryA(dir.c_str());
}
} // namespace

TempFolder::TempFolder(bool makeCurrent)
{
    static int serial = 0;
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    // Process ids repeat under Wine: a name left by an earlier run is skipped.
    for (int attempt = 0;; ++attempt)
    {
        char name[64];
        std::snprintf(name, sizeof name, "kestrova_files_%lu_%d\\", GetCurrentProcessId(), ++serial);
        dir = std::string(temp) + name;
        if (CreateDirectoryA(dir.c_str(), nullptr))
            break;
        if (attempt == 1000)
            throw std::runtime_error("cannot make " + dir);
    }
    if (makeCurrent)
    {
        char cwd[MAX_PATH];
        GetCurrentDirectoryA(sizeof cwd, cwd);
        previousDir = cwd;
        SetCurrentDirectoryA(dir.c_str());
    }
}

TempFolder::~TempFolder()
{
    // Windows does not remove a process's current directory, so the process leaves it first. An
    // empty previousDir means the constructor did not switch.
    if (!previousDir.empty())
        SetCurrentDirectoryA(previousDir.c_str());
    RemoveTree(dir);
}

void TempFolder::WriteFile(const std::string& name, const std::string& bytes) const
{
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::ReadFile(const std::string& name) const
{
    std::ifstream in(Path(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string TempFolder::MakeSubfolder(const std::string& name) const
{
    std::string sub = dir + name + "\\";
    CreateDirectoryA(sub.c_str(), nullptr);
    return sub;
}
