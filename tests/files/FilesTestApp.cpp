/*
 * Gives the file tests an application with its own registry key and a lazily made COptions. The
 * raw setters and GetValue go straight to the registry, so tests can check the options code
 * against it.
 */
#include "FilesTestApp.h"

#include <new>

#include "COptions.h"

FilesTestApp::FilesTestApp() : KeyedTestApplication("KestrovaFilesTest", "Files") {}

// Drops the shared options object, so the next test's application starts with a new one.
FilesTestApp::~FilesTestApp()
{
    ResetOptions();
}

COptions* FilesTestApp::GetOptions()
{
    if (!g_pOptions)
        g_pOptions = new (std::nothrow) COptions;
    return g_pOptions;
}

void FilesTestApp::SetString(const char* value, const std::string& text)
{
    HKEY key;
    // Creates the key or opens an existing one, so a test can plant values before anything was
    // saved.
    RegCreateKeyExA(HKEY_LOCAL_MACHINE, ConfigPath().c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                    &key, nullptr);
    RegSetValueExA(key, value, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>(text.size() + 1));
    RegCloseKey(key);
}

void FilesTestApp::SetNumber(const char* value, DWORD number)
{
    HKEY key;
    RegCreateKeyExA(HKEY_LOCAL_MACHINE, ConfigPath().c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                    &key, nullptr);
    RegSetValueExA(key, value, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    RegCloseKey(key);
}

std::string FilesTestApp::GetValue(const char* value, DWORD* type)
{
    HKEY key;
    std::string result;
    // Without the key the result is "" and type stays untouched.
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, ConfigPath().c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return result;
    BYTE data[1024];
    DWORD size = sizeof data;
    DWORD kind = 0;
    // The bytes are returned raw: text keeps its terminator, and a number comes as 4 bytes.
    if (RegQueryValueExA(key, value, nullptr, &kind, data, &size) == ERROR_SUCCESS)
        result.assign(reinterpret_cast<const char*>(data), size);
    RegCloseKey(key);
    if (type)
        *type = kind;
    return result;
}
