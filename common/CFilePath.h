#pragma once

// A directory and a file name, joined with a backslash when a file is opened.
class CFilePath
{
public:
    CFilePath();
    CFilePath(const char* directory, const char* fileName);

    // Copy at most 255 characters and terminate.
    void SetDir(const char* directory);
    void SetName(const char* fileName);

    char dir[256];
    char name[256];
};
