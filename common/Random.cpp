/*
 * Wraps the C library generator, seeding it once, and keeps one shared bag whose draws use that
 * same generator.
 */
#include "Random.h"

#include <cstdlib>
#include <ctime>
#include <vector>

namespace
{
bool seeded = false;
std::vector<int> bag;
} // namespace

int Random(unsigned n)
{
    if (!seeded)
    {
        seeded = true;
        std::srand(static_cast<unsigned>(std::time(nullptr)));
    }
    // Drawn even when n is 0, so each call advances the generator by one.
    const unsigned value = static_cast<unsigned>(std::rand());
    return n == 0 ? 0 : static_cast<int>(value % n);
}

void SeedRandom(unsigned seed)
{
    seeded = true;
    std::srand(seed);
}

void FillRandomBag(unsigned values, int copies)
{
    bag.clear();
    for (int c = 0; c < copies; ++c)
        for (unsigned v = 0; v < values; ++v)
            bag.push_back(static_cast<int>(v));
}

int DrawFromRandomBag()
{
    if (bag.empty())
        return -1;
    const int index = Random(static_cast<unsigned>(bag.size()));
    const int value = bag[index];
    bag.erase(bag.begin() + index);
    return value;
}

void ClearRandomBag()
{
    // Swapping with an empty vector also releases the memory, which clear would keep.
    std::vector<int>().swap(bag);
}
