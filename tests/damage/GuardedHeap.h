#pragma once

#include <cstddef>

// The test program's operator new and delete. While a Scope is alive every
// allocation ends exactly where an inaccessible page begins, so reading or
// writing one byte past it faults at once; an allocation larger than the
// scope's limit is refused (bad_alloc or null) and remembered. Outside a
// scope allocations come from malloc.
class GuardedHeap
{
public:
    class Scope
    {
    public:
        explicit Scope(size_t limit);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // The largest request made since the last Reset, refused ones included.
    static size_t Largest();
    static void Reset();
    // How many allocations the guard pages have covered in all.
    static long long Guarded();
};
