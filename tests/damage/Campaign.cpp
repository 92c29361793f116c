/*
 * Applies damage cases in turn to a scratch copy, hands its path to the loaders and counts the
 * kinds of outcome. Guarded turns escaped C++ exceptions into faults, while CaseWatch knows the
 * case's name for crashes and hangs. Tally gathers the faults and the destructor reports them as
 * test failures, so a campaign gives its verdict when it goes out of scope.
 */
#include "Campaign.h"

#include "CaseWatch.h"
#include "ScratchCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace
{
const unsigned DefaultSeed = 20240518;
// Far more than any case needs, even the whole asset file read at once.
const int SecondsPerCase = 30;
const size_t FaultsShown = 25;
} // namespace

unsigned DamageSeed()
{
    static unsigned seed = 0;
    static bool told = false;
    if (!told)
    {
        const char* given = std::getenv("KESTROVA_DAMAGE_SEED");
        // An unset or empty variable takes the default; text that is no number gives 0 from
        // strtoul.
        seed = given && *given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : DefaultSeed;
        std::printf("damage seed %u (set KESTROVA_DAMAGE_SEED to choose another)\n", seed);
        told = true;
        CaseWatch::Start(seed, SecondsPerCase);
    }
    return seed;
}

Campaign::Campaign(std::string name, const std::vector<unsigned char>& bytes, std::string ext, Loaders run)
    : label(std::move(name)), original(bytes), extension(std::move(ext)), loaders(std::move(run))
{
    // Starts the watch before the first case; original stays a reference, so the caller's bytes
    // must outlive the campaign.
    DamageSeed();
}

Campaign::~Campaign()
{
    std::printf("%s: %d cases, %d loaded whole, %d gave an error result, %d raised CFileException, %d faults\n",
                label.c_str(), tried, counts[Outcome::Clean], counts[Outcome::ErrorResult], counts[Outcome::Refused],
                counts[Outcome::Fault]);
    for (size_t i = 0; i < faults.size() && i < FaultsShown; ++i)
        ADD_FAILURE() << faults[i];
    EXPECT_EQ(counts[Outcome::Fault], 0) << label << ": faults (seed " << DamageSeed() << ")";
}

Outcome Campaign::Guarded(const std::string& path, const DamageCase& damage)
{
    try
    {
        return loaders(path, damage);
    }
    catch (const std::exception& e)
    {
        return {Outcome::Fault, std::string("escaped: ") + e.what()};
    }
    catch (...)
    {
        return {Outcome::Fault, "an exception escaped the loaders"};
    }
}

void Campaign::Tally(const std::string& name, const Outcome& outcome)
{
    ++tried;
    // The kind is the index, so counts needs a slot for each value of Outcome::Kind.
    ++counts[outcome.kind];
    if (outcome.kind == Outcome::Fault)
        faults.push_back(label + ", " + name + ": " + outcome.detail + " (seed " + std::to_string(DamageSeed()) + ")");
}

void Campaign::Run(std::vector<DamageCase> cases)
{
    const int whole = static_cast<int>(original.size());
    // A length of -1 sorts as the full size: for 1000 bytes, the lengths 400, -1, 900 run as -1,
    // 900, 400. Equal lengths keep their order.
    std::stable_sort(cases.begin(), cases.end(), [whole](const DamageCase& a, const DamageCase& b) {
        return (a.length < 0 ? whole : a.length) > (b.length < 0 ? whole : b.length);
    });
    ScratchCopy copy(original, extension);
    for (const DamageCase& damage : cases)
    {
        CaseWatch::Begin(label + ", " + damage.name);
        copy.Apply(damage);
        const Outcome outcome = Guarded(copy.Path(), damage);
        // The copy is shared by the whole loop, so this damage must be undone before the next is
        // applied; Guarded returns even when a loader throws.
        copy.Mend(damage);
        CaseWatch::End();
        Tally(damage.name, outcome);
    }
}

void Campaign::RunFile(const std::string& name, const std::vector<unsigned char>& bytes)
{
    ScratchCopy copy(bytes, extension);
    DamageCase whole;
    whole.name = name;
    whole.readAll = true;
    CaseWatch::Begin(label + ", " + name);
    const Outcome outcome = Guarded(copy.Path(), whole);
    CaseWatch::End();
    Tally(name, outcome);
}

Outcome Campaign::Undamaged()
{
    ScratchCopy copy(original, extension);
    DamageCase whole;
    whole.name = "no damage";
    whole.readAll = true;
    CaseWatch::Begin(label + ", no damage");
    const Outcome outcome = Guarded(copy.Path(), whole);
    CaseWatch::End();
    return outcome;
}
