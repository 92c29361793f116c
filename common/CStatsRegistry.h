#pragma once

// Where a statistics store keeps its values: numbers (REG_DWORD) and short
// texts (REG_SZ) by name. Every read has a default that is returned when the
// value is missing or is not of the type asked for.
class CStatsRegistry
{
public:
    virtual ~CStatsRegistry() {}

    virtual int ReadDword(const char* name, int def) = 0;
    // out (size bytes) is always terminated; a text that does not fit gives
    // the default, cut to fit.
    virtual void ReadString(char* out, int size, const char* name, const char* def) = 0;
    virtual void WriteDword(const char* name, int value) = 0;
    virtual void WriteString(const char* name, const char* text) = 0;
    // A missing value is no error.
    virtual void DeleteValue(const char* name) = 0;
};
