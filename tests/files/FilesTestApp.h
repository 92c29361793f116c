#pragma once

#include <string>

#include "support/KeyedTestApplication.h"

// An application global for these tests with a registry key of its own
// (HKLM\Software\KestrovaFilesTest\Files<process id>, made fresh and deleted
// again) and a plain COptions as its options object.
class FilesTestApp : public KeyedTestApplication
{
public:
    FilesTestApp();
    ~FilesTestApp() override;

    COptions* GetOptions() override;

    // Raw access to the values under "Config", beside the code under test.
    void SetString(const char* value, const std::string& text);
    void SetNumber(const char* value, DWORD number);
    // "" when missing; the type is returned in type.
    std::string GetValue(const char* value, DWORD* type = nullptr);

private:
    std::string ConfigPath() { return KeyPath() + "\\Config"; }
};
