#pragma once

#include "CStatsRegistry.h"

// The program's statistics values: "Config" of the application's current
// key, through MRegistry. Without an application every read gives its
// default and nothing is written.
class CStatsRegistryConfig : public CStatsRegistry
{
public:
    int ReadDword(const char* name, int def) override;
    // A value that is not REG_SZ (a number where initials should be) reads
    // as the default.
    void ReadString(char* out, int size, const char* name, const char* def) override;
    void WriteDword(const char* name, int value) override;
    void WriteString(const char* name, const char* text) override;
    void DeleteValue(const char* name) override;

    // The one the program's stores share (the adapter keeps no state).
    static CStatsRegistryConfig& Program();
};
