/*
 * Replaces the global operator new and delete so that live blocks and bytes can be counted.
 * Allocate puts a header holding the requested size before the block, and Release steps back to it
 * to subtract the same amount. Both update the totals under one spin lock, which Live also takes
 * to read them.
 */
#include "HeapTally.h"

#include <windows.h>

#include <cstdlib>
#include <new>

namespace heaptally
{
namespace
{
// Constant initialisation makes these usable by allocations that run before other static
// constructors.
volatile LONG lock = 0;
long long liveBlocks = 0;
long long liveBytes = 0;

// Sixteen bytes, so the block after it keeps malloc's own alignment.
struct Header
{
    size_t size;
    char pad[16 - sizeof(size_t)];
};

void Lock()
{
    // Not recursive: allocating with new while holding it would spin forever.
    while (InterlockedExchange(&lock, 1) != 0)
        Sleep(0);
}
void Unlock()
{
    InterlockedExchange(&lock, 0);
}

void* Allocate(size_t size)
{
    // A request of 0 bytes still gets a distinct block, tallied as one block and 0 bytes.
    Header* header = static_cast<Header*>(std::malloc(sizeof(Header) + (size ? size : 1)));
    if (!header)
        return nullptr;
    header->size = size;
    Lock();
    liveBlocks += 1;
    liveBytes += static_cast<long long>(size);
    Unlock();
    return header + 1;
}

void Release(void* p)
{
    if (!p)
        return;
    Header* header = static_cast<Header*>(p) - 1;
    Lock();
    liveBlocks -= 1;
    liveBytes -= static_cast<long long>(header->size);
    Unlock();
    std::free(header);
}
} // namespace

Totals Live()
{
    Lock();
    // Read under the lock so both totals belong to the same moment.
    const Totals totals{liveBlocks, liveBytes};
    Unlock();
    return totals;
}

} // namespace heaptally

void* operator new(size_t size)
{
    if (void* p = heaptally::Allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](size_t size)
{
    if (void* p = heaptally::Allocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    return heaptally::Allocate(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return heaptally::Allocate(size);
}
void operator delete(void* p) noexcept
{
    heaptally::Release(p);
}
void operator delete[](void* p) noexcept
{
    heaptally::Release(p);
}
// The size argument is ignored; the header's size is what was added.
void operator delete(void* p, size_t) noexcept
{
    heaptally::Release(p);
}
void operator delete[](void* p, size_t) noexcept
{
    heaptally::Release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    heaptally::Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    heaptally::Release(p);
}
