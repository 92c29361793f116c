/*
 * Stands in for the registry in the store's tests: a store reads and writes through the overridden
 * calls, while the test prepares and checks the same values directly. Each lookup turns the name
 * into a lower-case key first, so values and counts meet whatever the spelling. WriteDword and
 * WriteString count the write and then go through SetDword and SetText, which a test calls itself
 * to prepare values uncounted.
 */
#pragma once

#include "CStatsRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <string>

// The registry of the statistics stores in memory: typed values under
// names compared without case, as the real registry does, and a count of
// the writes and deletes of each name.
class FakeStatsRegistry : public CStatsRegistry
{
public:
    struct Value
    {
        // The spelling used by the last write; the map's key holds only the lower-case form.
        std::string name;
        bool text;
        int number;
        std::string chars;
    };

    int ReadDword(const char* name, int def) override
    {
        const Value* v = Find(name);
        return v && !v->text ? v->number : def;
    }
    void ReadString(char* out, int size, const char* name, const char* def) override
    {
        const Value* v = Find(name);
        // Text that does not fit together with its ending zero gives the default, uncut: with size
        // 8, seven letters come back and eight give def. Only def can be cut by the next line, and
        // size must be at least 1.
        const std::string text = v && v->text && static_cast<int>(v->chars.size()) < size ? v->chars : def;
        const size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
        std::memcpy(out, text.data(), length);
        out[length] = 0;
    }
    void WriteDword(const char* name, int value) override
    {
        ++writes[Key(name)];
        SetDword(name, value);
    }
    void WriteString(const char* name, const char* text) override
    {
        ++writes[Key(name)];
        SetText(name, text);
    }
    void DeleteValue(const char* name) override
    {
        // Counted even when no such value exists.
        ++deletes[Key(name)];
        values.erase(Key(name));
    }

    // Setting values without counting them as the store's writes.
    void SetDword(const std::string& name, int value) { values[Key(name)] = {name, false, value, ""}; }
    void SetText(const std::string& name, const std::string& text) { values[Key(name)] = {name, true, 0, text}; }

    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    // The number, or -99 when missing or text.
    int Number(const std::string& name) const
    {
        const Value* v = Find(name);
        return v && !v->text ? v->number : -99;
    }
    // The text, or "-" when missing or a number.
    std::string Text(const std::string& name) const
    {
        const Value* v = Find(name);
        return v && v->text ? v->chars : "-";
    }
    int Writes(const std::string& name) const
    {
        auto it = writes.find(Key(name));
        return it == writes.end() ? 0 : it->second;
    }
    int TotalWrites() const
    {
        int n = 0;
        for (const auto& w : writes)
            n += w.second;
        return n;
    }
    int TotalDeletes() const
    {
        int n = 0;
        for (const auto& d : deletes)
            n += d.second;
        return n;
    }
    void ForgetCounts()
    {
        writes.clear();
        deletes.clear();
    }

    std::map<std::string, Value> values;

private:
    static std::string Key(const std::string& name)
    {
        std::string key = name;
        // The lambda takes unsigned char because tolower is undefined for negative values other
        // than EOF.
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        return key;
    }
    const Value* Find(const std::string& name) const
    {
        auto it = values.find(Key(name));
        return it == values.end() ? nullptr : &it->second;
    }

    std::map<std::string, int> writes;
    std::map<std::string, int> deletes;
};
