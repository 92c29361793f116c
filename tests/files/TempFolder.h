#pragma once

#include <string>

// A folder of the test's own under %TEMP%, removed with everything in it when
// the object goes. Optionally the current directory while it lives.
class TempFolder
{
public:
    explicit TempFolder(bool makeCurrent = false);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, with a trailing backslash.
    const std::string& Dir() const { return dir; }
    std::string Path(const std::string& name) const { return dir + name; }

    void WriteFile(const std::string& name, const std::string& bytes) const;
    std::string ReadFile(const std::string& name) const;
    std::string MakeSubfolder(const std::string& name) const;

private:
    std::string dir;
    std::string previousDir;
};

// Catches the CFileException of a call and returns "source:line", or "none".
template <class F>
std::string FileErrorOf(F&& call);

#include "CFileException.h"

template <class F>
std::string FileErrorOf(F&& call)
{
    try
    {
        call();
    }
    catch (const CFileException& e)
    {
        return std::string(e.file) + ":" + std::to_string(e.line);
    }
    return "none";
}
