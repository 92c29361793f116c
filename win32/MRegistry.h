#pragma once

#include <windows.h>

// Reads and writes REG_DWORD and REG_SZ values in a subkey (in practice
// "Config") of the application's current key (MApplication::GetCurrentKey).
// Every read has a default that is stored on any failure. Results are Win32
// error codes (0 = ERROR_SUCCESS). Keys opened on the way are closed again.
class MRegistry
{
public:
    // The one instance, made with the root key on first use; null if it
    // cannot be allocated.
    static MRegistry* Get(HKEY root);
    // The instance if one exists, else null.
    static MRegistry* Instance() { return instance; }
    ~MRegistry();

    // RegOpenKeyExA with KEY_READ.
    static long OpenKey(HKEY parent, HKEY* out, const char* subkey);
    // Creates the key when it is missing, else opens it (KEY_WRITE unless told).
    static long CreateKey(HKEY parent, HKEY* out, const char* subkey, REGSAM access = KEY_WRITE);

    // A value that is not a 4-byte REG_DWORD reads as the default.
    long ReadDword(int* out, const char* name, int def, const char* subkey);
    long ReadDwordFromKey(HKEY key, int* out, const char* name, int def);
    // out (size bytes) is always terminated; a value that does not fit, or
    // any failure, gives the default (cut to fit).
    long ReadString(char* out, const char* name, const char* def, const char* subkey, int size);
    long DeleteValue(const char* subkey, const char* name);
    long WriteDword(const char* name, int data, const char* subkey);
    long WriteString(const char* name, const char* text, const char* subkey);

    HKEY GetRoot() const { return root; }

private:
    explicit MRegistry(HKEY rootKey) : root(rootKey) {}
    MRegistry(const MRegistry&) = delete;
    MRegistry& operator=(const MRegistry&) = delete;

    static MRegistry* instance;
    HKEY root;
};
