/*
 * Reads, writes and lists the registry values that the store tests work on. Single values go
 * through the program's own registry classes, while AllValues walks the key with plain Windows
 * calls, so the listing checks them independently. A failed write ends only the helper; the
 * calling test records the failure and runs on.
 */
#include "SnarlStoreFixture.h"

#include "CStatsRegistryConfig.h"
#include "MRegistry.h"

#include <windows.h>

namespace snarlstore
{
int SnarlStoreTest::Value(const char* name)
{
    return CStatsRegistryConfig::Program().ReadDword(name, -2);
}

std::string SnarlStoreTest::Text(const char* name)
{
    char text[16];
    CStatsRegistryConfig::Program().ReadString(text, sizeof text, name, "-");
    return text;
}

void SnarlStoreTest::Write(const char* name, int value)
{
    ASSERT_EQ(ERROR_SUCCESS, MRegistry::Get(HKEY_LOCAL_MACHINE)->WriteDword(name, value, "Config"));
}

void SnarlStoreTest::WriteText(const char* name, const char* text)
{
    ASSERT_EQ(ERROR_SUCCESS, MRegistry::Get(HKEY_LOCAL_MACHINE)->WriteString(name, text, "Config"));
}

void SnarlStoreTest::Delete(const char* name)
{
    MRegistry::Get(HKEY_LOCAL_MACHINE)->DeleteValue("Config", name);
}

std::map<std::string, std::string> SnarlStoreTest::AllValues()
{
    std::map<std::string, std::string> values;
    HKEY key = nullptr;
    const std::string path = app.KeyPath() + "\\Config";
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return values;
    for (DWORD i = 0;; ++i)
    {
        char name[256];
        // The call overwrites both sizes with the lengths it stored, so they are set afresh for
        // each index.
        DWORD nameSize = sizeof name;
        BYTE data[256];
        DWORD dataSize = sizeof data;
        DWORD type = 0;
        if (RegEnumValueA(key, i, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS)
            break;
        // Numbers are read as signed, so a stored 0xFFFFFFFE is listed as -2; the quotes keep a
        // text 5 apart from the number 5.
        if (type == REG_DWORD)
            values[name] = std::to_string(*reinterpret_cast<const int*>(data));
        else
            values[name] = "\"" + std::string(reinterpret_cast<const char*>(data)) + "\"";
    }
    RegCloseKey(key);
    return values;
}
} // namespace snarlstore
