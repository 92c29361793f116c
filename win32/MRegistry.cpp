/*
 * Reads and writes settings below the application's current registry key. Each operation opens its
 * subkey, does one thing and closes it again, so no handle is kept between calls. Reads open for
 * reading only and fall back to the caller's default on failure; writes and deletions go through
 * CreateKey, which makes a missing subkey. Results are Windows error codes.
 */
#include "MRegistry.h"

#include "MApplication.h"
#include "Trace.h"

#include <cstring>
#include <new>

MRegistry* MRegistry::instance = nullptr;

namespace
{
HKEY CurrentKey()
{
    // Without an application the key is null, which OpenKey and CreateKey turn into
    // ERROR_INVALID_HANDLE; reads then yield their defaults.
    return g_pApplication ? g_pApplication->GetCurrentKey() : nullptr;
}

// Copies the default text, cut to fit and terminated.
void CopyDefault(char* out, const char* def, int size)
{
    if (!out || size <= 0)
        return;
    const char* text = def ? def : "";
    size_t length = std::strlen(text);
    // One byte is reserved for the terminator: with size 4, "abcdef" becomes "abc".
    if (length > static_cast<size_t>(size - 1))
        length = size - 1;
    std::memcpy(out, text, length);
    out[length] = '\0';
}
} // namespace

MRegistry* MRegistry::Get(HKEY root)
{
    // Only the call that makes the instance uses root; later calls ignore it.
    if (!instance)
    {
        instance = new (std::nothrow) MRegistry(root);
        Trace("Size of pRegistry object = %d.\n", static_cast<int>(sizeof(MRegistry)));
    }
    return instance;
}

MRegistry::~MRegistry()
{
    if (instance == this)
        instance = nullptr;
}

long MRegistry::OpenKey(HKEY parent, HKEY* out, const char* subkey)
{
    *out = nullptr;
    if (!parent)
        return ERROR_INVALID_HANDLE;
    return RegOpenKeyExA(parent, subkey, 0, KEY_READ, out);
}

long MRegistry::CreateKey(HKEY parent, HKEY* out, const char* subkey, REGSAM access)
{
    *out = nullptr;
    if (!parent)
        return ERROR_INVALID_HANDLE;
    DWORD disposition = 0;
    // Opens the key if it exists and creates it otherwise. The disposition tells which, but it is
    // not passed on.
    return RegCreateKeyExA(parent, subkey, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, out,
                           &disposition);
}

long MRegistry::ReadDword(int* out, const char* name, int def, const char* subkey)
{
    HKEY key = nullptr;
    long result = OpenKey(CurrentKey(), &key, subkey);
    // The default is stored on this path too, so *out is set whatever the result.
    if (result != ERROR_SUCCESS)
    {
        *out = def;
        return result;
    }
    result = ReadDwordFromKey(key, out, name, def);
    RegCloseKey(key);
    return result;
}

long MRegistry::ReadDwordFromKey(HKEY key, int* out, const char* name, int def)
{
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof(value);
    long result = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    // The query alone does not check the type: the text "123" with its terminator also fills four
    // bytes and would pass as a number.
    if (result == ERROR_SUCCESS && (type != REG_DWORD || size != sizeof(value)))
        result = ERROR_INVALID_DATA;
    *out = result == ERROR_SUCCESS ? static_cast<int>(value) : def;
    return result;
}

long MRegistry::ReadString(char* out, const char* name, const char* def, const char* subkey, int size)
{
    // The one failure that leaves no default behind, as there is nowhere to put it.
    if (!out || size <= 0)
        return ERROR_INVALID_PARAMETER;
    HKEY key = nullptr;
    long result = OpenKey(CurrentKey(), &key, subkey);
    if (result == ERROR_SUCCESS)
    {
        // Goes in as the buffer's capacity and comes back as the number of bytes stored, counting
        // a terminator if there is one.
        DWORD length = static_cast<DWORD>(size);
        DWORD type = 0;
        result = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(out), &length);
        RegCloseKey(key);
        // A number or bytes where text should be (another program's value)
        // reads as the default.
        if (result == ERROR_SUCCESS && type != REG_SZ && type != REG_EXPAND_SZ)
            result = ERROR_INVALID_DATA;
        // With size 8, "abc" stored without a terminator returns length 3 and out[3] is set to
        // zero; eight bytes not ending in zero give ERROR_MORE_DATA.
        if (result == ERROR_SUCCESS)
        {
            // Stored text need not carry its terminator; one that fills the
            // whole buffer without one does not fit.
            if (length < static_cast<DWORD>(size))
                out[length] = '\0';
            else if (out[size - 1] != '\0')
                result = ERROR_MORE_DATA;
        }
    }
    // The query may already have written to out, so the default replaces whatever is there.
    if (result != ERROR_SUCCESS)
        CopyDefault(out, def, size);
    return result;
}

long MRegistry::DeleteValue(const char* subkey, const char* name)
{
    HKEY key = nullptr;
    // OpenKey asks for read access only, which does not allow deleting. As a result, deleting from
    // a subkey that does not exist creates it, and the deletion then reports that the value was
    // not found.
    long result = CreateKey(CurrentKey(), &key, subkey);
    if (result != ERROR_SUCCESS)
        return result;
    result = RegDeleteValueA(key, name);
    RegCloseKey(key);
    return result;
}

long MRegistry::WriteDword(const char* name, int data, const char* subkey)
{
    HKEY key = nullptr;
    long result = CreateKey(CurrentKey(), &key, subkey);
    if (result != ERROR_SUCCESS)
        return result;
    // The bits are kept as they are, so a negative number comes back unchanged through the
    // opposite cast in ReadDwordFromKey.
    DWORD value = static_cast<DWORD>(data);
    result = RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    RegCloseKey(key);
    return result;
}

long MRegistry::WriteString(const char* name, const char* text, const char* subkey)
{
    HKEY key = nullptr;
    long result = CreateKey(CurrentKey(), &key, subkey);
    if (result != ERROR_SUCCESS)
        return result;
    const char* value = text ? text : "";
    // The size counts the terminator, as REG_SZ expects: "abc" is stored as 4 bytes, and null text
    // as a single zero.
    result = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                            static_cast<DWORD>(std::strlen(value) + 1));
    RegCloseKey(key);
    return result;
}
