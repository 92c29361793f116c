/*
 * Makes a test application the global one until it is destroyed or replaced, and counts idle calls
 * before the hook and base idle run.
 */
#include "TestApplication.h"

#include "MStrings.h"

TestApplication::TestApplication(const char* companyName, const char* appName) : company(companyName)
{
    MStrings().Copy(name, sizeof(name), appName);
    instance = GetModuleHandleA(nullptr);
    g_pApplication = this;
}

TestApplication::~TestApplication()
{
    if (g_pApplication == this)
        g_pApplication = nullptr;
}

void TestApplication::Idle()
{
    ++idleCalls;
    if (onIdle)
        onIdle(*this);
    MApplication::Idle();
}

void DeleteTestRegistryKey(const char* company, const char* appName)
{
    const std::string maker = std::string("Software\\") + company;
    const std::string app = maker + "\\" + appName;
    // RegDeleteKeyA refuses keys with subkeys, so the deepest goes first and a shared maker key
    // survives.
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, (app + "\\Config").c_str());
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, app.c_str());
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, maker.c_str());
}
