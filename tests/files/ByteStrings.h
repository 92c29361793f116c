#pragma once

#include <string>

#include "support/AssetContainer.h"

// Test data for the file tests; containers are written by WriteMmFile.

// A file of payload bytes of the given size ('a', 'b', ... repeating).
std::string Payload(int size, char first = 'a');

// A little-endian 32-bit value as 4 bytes, and the reverse.
std::string Le32(int value);
int ReadLe32(const std::string& bytes, size_t at);
