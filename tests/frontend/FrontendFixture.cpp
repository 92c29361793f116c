/*
 * Clears, writes and reads the registry values that the front-end tests share, all under one
 * machine-wide company key with a Config subkey per application. A test writes values before the
 * code under test loads them and reads them back afterwards. Clearing runs before and after each
 * test, so no value carries over into the next one.
 */
#include "FrontendFixture.h"

#include <string>

namespace frontendtest
{
namespace
{
std::string ConfigPath(const char* app)
{
    return std::string("Software\\Morvane\\") + app + "\\Config";
}
} // namespace

void FrontendTest::ClearKeys()
{
    for (const char* app : {"Kestrova", "Quadrille", "Nonesuch", "Plummet", "Crevasse", "Glissade", "Snarl"})
    {
        // RegDeleteKeyA refuses a key that still has subkeys, so Config goes first, then the
        // application key, and the company key after the loop. Results are ignored because a key
        // may not exist.
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, ConfigPath(app).c_str());
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, (std::string("Software\\Morvane\\") + app).c_str());
    }
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, "Software\\Morvane");
}

void FrontendTest::WriteDword(const char* app, const char* name, DWORD value)
{
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, ConfigPath(app).c_str(), 0, nullptr, 0,
                                             KEY_WRITE, nullptr, &key, nullptr));
    RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

long FrontendTest::ReadDword(const char* app, const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, ConfigPath(app).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return -2;
    DWORD value = 0;
    DWORD size = sizeof value;
    DWORD type = 0;
    const LONG read = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    // The cast through int restores the sign: a stored 0xFFFFFFFF comes back as -1, which stays
    // distinct from the -2 for a missing value or one of another type.
    return read == ERROR_SUCCESS && type == REG_DWORD ? static_cast<long>(static_cast<int>(value)) : -2;
}
} // namespace frontendtest
