#pragma once

#include "MApplication.h"

#include <string>

// An application for tests: a given maker and name, no options, and it is
// the application global while it lives.
class TestApplication : public MApplication
{
public:
    TestApplication(const char* company, const char* appName);
    ~TestApplication() override;

    void Shutdown() override {}
    COptions* GetOptions() override { return nullptr; }
    const char* GetCompanyName() override { return company.c_str(); }
    void Idle() override;

    // Called by Idle (after counting) when set.
    void (*onIdle)(TestApplication& app) = nullptr;
    int idleCalls = 0;

private:
    std::string company;
};

// Deletes HKLM\Software\<company>\<appName> with its "Config" subkey, and
// the maker's key when nothing else is left in it.
void DeleteTestRegistryKey(const char* company, const char* appName);
