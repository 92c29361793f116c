/*
 * Gives each test process its own registry key by adding the process id, so concurrent runs do not
 * delete each other's keys.
 */
#include "KeyedTestApplication.h"

namespace
{
std::string PerProcessName(const char* prefix)
{
    return prefix + std::to_string(GetCurrentProcessId());
}
} // namespace

KeyedTestApplication::KeyedTestApplication(const char* company, const char* appPrefix)
    : TestApplication(company, PerProcessName(appPrefix).c_str())
{
    DeleteTestRegistryKey(company, name);
    OpenAppKey();
}

KeyedTestApplication::~KeyedTestApplication()
{
    SetCurrentKey(nullptr);
    DeleteTestRegistryKey(GetCompanyName(), name);
}
