#pragma once

#include "CFileIFF.h"

#include <functional>
#include <string>
#include <vector>

// Asset containers for tests, made with the engine's own chunk writer.

// A fresh, empty file in %TEMP% whose name starts with prefix (up to three
// characters); the caller deletes it.
std::string TempFileName(const char* prefix);

// One chunk with its data (padded by EndChunk).
void WriteChunk(CFileIFF& file, int id, const std::string& data);

using EntryWriter = std::function<void(CFileIFF&)>;

// An asset container at path: the 'map ' chunk listing one offset per entry,
// then the entries, each written by its function. Throws std::runtime_error
// when the file cannot be written.
void WriteMmFile(const std::string& path, const std::vector<EntryWriter>& entries);
