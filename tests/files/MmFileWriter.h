#pragma once

#include <functional>
#include <string>
#include <vector>

#include "CFileIFF.h"

// Test files made with the engine's own chunk writer.

// One chunk with its data (padded by EndChunk).
void WriteChunk(CFileIFF& file, int id, const std::string& data);

// A file of payload bytes of the given size ('a', 'b', ... repeating).
std::string Payload(int size, char first = 'a');

using EntryWriter = std::function<void(CFileIFF&)>;

// An asset container at path: the 'map ' chunk listing one offset per entry,
// then the entries, each written by its function.
void WriteMmFile(const std::string& path, const std::vector<EntryWriter>& entries);

// A little-endian 32-bit value as 4 bytes, and the reverse.
std::string Le32(int value);
int ReadLe32(const std::string& bytes, size_t at);
