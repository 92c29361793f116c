#pragma once

// Level data for game 6's tests: small data files written with the engine's
// chunk writer, the real data file and the answers the build keeps with it.
#include "CFileException.h"
#include "CFileIFF.h"
#include "CFileMM.h"
#include "CFilePath.h"
#include "support/AssetContainer.h"
#include "Snarl/SnarlData.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace levelfiles
{
// Lines ended by CR LF, the last one too.
inline std::string Text(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// One chunk of an entry: a 'file' chunk of text unless another id is given.
struct Chunk
{
    std::string text;
    int id = ChunkIdFile;
};
using Entry = std::vector<Chunk>;

// A data file in %TEMP%, deleted with the object.
class DataFile
{
public:
    explicit DataFile(const std::vector<Entry>& entries) : path(TempFileName("lv"))
    {
        std::vector<EntryWriter> writers;
        for (const Entry& entry : entries)
            writers.push_back([entry](CFileIFF& f) {
                for (const Chunk& chunk : entry)
                    WriteChunk(f, chunk.id, chunk.text);
            });
        WriteMmFile(path, writers);
    }
    ~DataFile() { DeleteFileA(path.c_str()); }
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    CFilePath Path() const { return CFilePath("", path.c_str()); }

private:
    std::string path;
};

// A plain file in %TEMP% under a name of the test's choice, deleted with the object.
class PlainFile
{
public:
    PlainFile(const std::string& name, const std::string& bytes)
    {
        char dir[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        folder = dir;
        path = folder + name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~PlainFile() { DeleteFileA(path.c_str()); }
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    CFilePath Path(const std::string& name) const { return CFilePath(folder.c_str(), name.c_str()); }

private:
    std::string folder;
    std::string path;
};

// "source:line" of the CFileException a call raises, or "none".
template <class F>
std::string ErrorOf(F&& call)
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

// The build's data file, as the program opens it.
inline int OpenShippedData(CFileMM& file)
{
    return file.Open(CFilePath("", "kestrovadata00.mm"), 1);
}

// The build's levels of one variant, read as the game reads them.
template <class Level>
class ShippedLevels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, OpenShippedData(file));
        count = Level::LoadTable(file, levels);
    }
    CFileMM file;
    Level levels[SnarlData::MaxLevels];
    int count = 0;
};

// The answers the build keeps beside the data file: for every level of a
// variant ("ring" or "chain") the words of its line after the level number.
inline std::vector<std::vector<std::string>> ShippedAnswers(const std::string& variant)
{
    std::vector<std::vector<std::string>> answers;
    std::ifstream in("kestrovadata00.answers");
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream words(line);
        std::string kind;
        size_t level;
        if (!(words >> kind >> level) || kind != variant)
            continue;
        if (answers.size() <= level)
            answers.resize(level + 1);
        std::string word;
        while (words >> word)
            answers[level].push_back(word);
    }
    return answers;
}
} // namespace levelfiles
