#pragma once

// Game 6's options and level store against a registry key of the test's
// own: the values under "Config" read, written and listed.
#include "Snarl/AOptionsSnarl.h"

#include "support/KeyedTestApplication.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace snarlstore
{
class StoreApp : public KeyedTestApplication
{
public:
    StoreApp() : KeyedTestApplication("KestrovaSnarlStoreTest", "Snarl") {}
    COptions* GetOptions() override { return &options; }

    AOptionsSnarl options;
};

class SnarlStoreTest : public ::testing::Test
{
protected:
    // -2 for a missing value.
    static int Value(const char* name);
    // "-" for a missing value.
    static std::string Text(const char* name);
    static void Write(const char* name, int value);
    static void WriteText(const char* name, const char* text);
    static void Delete(const char* name);
    // Every value under "Config", by name: numbers as decimal, texts quoted.
    std::map<std::string, std::string> AllValues();
    void SetInitials(const char* initials) { app.options.SetInitials(initials); }

    StoreApp app;
};
} // namespace snarlstore
