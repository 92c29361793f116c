#pragma once

#include <windows.h>

#include "CFilePath.h"

class CFileMM;

// Opens an asset file: from the current directory, else from the folder kept
// as "mmpath" under "Config" of the application's key (defaultDir when there
// is none), else after asking the user for the folder. Never raises: 0 open,
// 6 the user gave up, 7 the open returned without opening the file.
int OpenAssetFile(CFileMM* file, const char* name, HWND window, const char* defaultDir);

// ("mmpath" or defaultDir, name).
CFilePath GetAssetPath(const char* name, const char* defaultDir);

// Tells the user the file is missing and lets them pick it; the chosen
// folder is kept as "mmpath". 0 when a file was picked, 6 when cancelled.
int LocateAssetDirectory(const char* name, HWND window);

// Nonzero when the text after the first '.' of path (all of it without a
// dot) equals ext, case-sensitively.
int HasExtension(const char* path, const char* ext);
