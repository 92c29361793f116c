#pragma once

#include "DamageCase.h"

#include <functional>
#include <string>
#include <vector>

// The seed of the whole run: KESTROVA_DAMAGE_SEED when it is set, else a
// fixed one; printed on first use so that any failure can be replayed.
unsigned DamageSeed();

// Runs damage cases on a scratch copy of one file through the loaders and
// keeps the count of their outcomes; every fault becomes a test failure,
// named with its case and the seed.
class Campaign
{
public:
    using Loaders = std::function<Outcome(const std::string& path, const DamageCase& damage)>;

    Campaign(std::string label, const std::vector<unsigned char>& original, std::string extension, Loaders loaders);
    ~Campaign();
    Campaign(const Campaign&) = delete;
    Campaign& operator=(const Campaign&) = delete;

    // The cases, the longest file first (a cut copy grows back only once).
    void Run(std::vector<DamageCase> cases);
    // A file of other bytes altogether (empty, random), read whole.
    void RunFile(const std::string& name, const std::vector<unsigned char>& bytes);
    // The undamaged file read whole, not counted: it must load whole, or
    // the loaders refuse everything and the count says nothing.
    Outcome Undamaged();

    int Tried() const { return tried; }
    int Count(Outcome::Kind kind) const { return counts[kind]; }

private:
    void Tally(const std::string& name, const Outcome& outcome);
    Outcome Guarded(const std::string& path, const DamageCase& damage);

    std::string label;
    const std::vector<unsigned char>& original;
    std::string extension;
    Loaders loaders;
    int tried = 0;
    int counts[4] = {0, 0, 0, 0};
    std::vector<std::string> faults;
};
