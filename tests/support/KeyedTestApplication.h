#pragma once

#include "TestApplication.h"

#include <string>

// A test application with a fresh registry key of its own,
// HKLM\Software\<company>\<appPrefix><process id>: deleted and opened as
// the application key at the start, closed and deleted again at the end.
class KeyedTestApplication : public TestApplication
{
public:
    KeyedTestApplication(const char* company, const char* appPrefix);
    ~KeyedTestApplication() override;

    // Software\<company>\<name>, the application key's path under HKLM.
    std::string KeyPath() { return std::string("Software\\") + GetCompanyName() + "\\" + name; }
};
