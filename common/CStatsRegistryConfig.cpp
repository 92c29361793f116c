/*
 * Carries the statistics values to and from the "Config" registry key through MRegistry. Each call
 * looks the registry up again, so it follows whether an application exists at that moment: without
 * one, reads give the default and writes are dropped. Text reads check the stored type first,
 * through a key handle of their own.
 */
#include "CStatsRegistryConfig.h"

#include "BApplication.h"
#include "MApplication.h"
#include "MRegistry.h"

#include <cstdio>

namespace
{
const char* const kConfig = "Config";

MRegistry* Registry()
{
    return GetApplication() ? MRegistry::Get(HKEY_LOCAL_MACHINE) : nullptr;
}

// The stored type of the value, 0 when it cannot be read.
DWORD StoredType(const char* name)
{
    HKEY key = nullptr;
    if (!g_pApplication || MRegistry::OpenKey(g_pApplication->GetCurrentKey(), &key, kConfig) != ERROR_SUCCESS)
        return 0;
    DWORD type = 0;
    // Null data and size pointers ask for the type alone, so no buffer is needed. The key is
    // closed whether or not the value exists.
    const LONG result = RegQueryValueExA(key, name, nullptr, &type, nullptr, nullptr);
    RegCloseKey(key);
    return result == ERROR_SUCCESS ? type : 0;
}
} // namespace

int CStatsRegistryConfig::ReadDword(const char* name, int def)
{
    int value = def;
    if (MRegistry* registry = Registry())
        registry->ReadDword(&value, name, def, kConfig);
    return value;
}

void CStatsRegistryConfig::ReadString(char* out, int size, const char* name, const char* def)
{
    if (!out || size <= 0)
        return;
    MRegistry* registry = Registry();
    if (!registry || StoredType(name) != REG_SZ)
    {
        std::snprintf(out, size, "%s", def ? def : "");
        return;
    }
    registry->ReadString(out, name, def, kConfig, size);
}

void CStatsRegistryConfig::WriteDword(const char* name, int value)
{
    if (MRegistry* registry = Registry())
        registry->WriteDword(name, value, kConfig);
}

void CStatsRegistryConfig::WriteString(const char* name, const char* text)
{
    if (MRegistry* registry = Registry())
        registry->WriteString(name, text, kConfig);
}

void CStatsRegistryConfig::DeleteValue(const char* name)
{
    if (MRegistry* registry = Registry())
        registry->DeleteValue(kConfig, name);
}

CStatsRegistryConfig& CStatsRegistryConfig::Program()
{
    // Made at the first call and kept until the program ends, so the pointer a CStatsStore holds
    // to it stays valid.
    static CStatsRegistryConfig adapter;
    return adapter;
}
