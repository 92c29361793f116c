/*
 * Replaces the global operator new and delete, which all end in Allocate and Free. Allocate picks
 * guard pages or malloc by whether a Scope is alive at that moment, while Free goes by the mark in
 * the block's header. A block may therefore be freed after the scope it was made in has ended, or
 * inside one when it came from malloc.
 */
#include "GuardedHeap.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace
{
// Every block starts with this header; a guarded block's header sits right
// in front of the caller's bytes.
struct Header
{
    unsigned magic;
    void* region;   // the guarded block's pages, or the malloc block
    size_t size;
    unsigned pad;
};
static_assert(sizeof(Header) == 16, "keeps malloc's alignment");

const unsigned PlainMagic = 0x4D414C43;   // from malloc
const unsigned GuardMagic = 0x47554152;   // on guard pages
const unsigned DeadMagic = 0x44454144;    // freed

const size_t PageSize = 4096;

// Constant-initialised, so these are ready even for allocations made by other files' static
// constructors.
volatile LONG scopes = 0;
size_t limit = 0;
size_t largest = 0;
long long guarded = 0;

void* AllocatePlain(size_t size)
{
    Header* h = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (!h)
        return nullptr;
    h->magic = PlainMagic;
    h->region = h;
    h->size = size;
    return h + 1;
}

void* AllocateGuarded(size_t size)
{
    // Recorded before the limit is checked, so that refused requests count as well. A request
    // equal to the limit is granted.
    if (size > largest)
        largest = size;
    if (size > limit)
        return nullptr;
    // Rounds up to hold header and block, with one more page as the guard. For 4095 bytes that is
    // 2 pages, and the block starts at region + 4097.
    const size_t pages = (size + sizeof(Header) + PageSize - 1) / PageSize;
    char* region = static_cast<char*>(VirtualAlloc(nullptr, (pages + 1) * PageSize, MEM_RESERVE | MEM_COMMIT,
                                                   PAGE_READWRITE));
    if (!region)
        return nullptr;
    DWORD old = 0;
    VirtualProtect(region + pages * PageSize, PageSize, PAGE_NOACCESS, &old);
    // Placed by its end, so the address is only as aligned as the size: 7 bytes start at offset
    // 4089 of the page.
    char* user = region + pages * PageSize - size;
    Header* h = reinterpret_cast<Header*>(user) - 1;
    h->magic = GuardMagic;
    h->region = region;
    h->size = size;
    ++guarded;
    return user;
}

void* Allocate(size_t size)
{
    // Even an empty request must yield a distinct, non-null pointer.
    if (size == 0)
        size = 1;
    return scopes > 0 ? AllocateGuarded(size) : AllocatePlain(size);
}

void Free(void* p)
{
    if (!p)
        return;
    Header* h = static_cast<Header*>(p) - 1;
    // Both fields are read first, as the header goes away with the memory. MEM_RELEASE needs the
    // address VirtualAlloc returned, which is why region is stored.
    const unsigned magic = h->magic;
    void* region = h->region;
    h->magic = DeadMagic;
    if (magic == GuardMagic)
        VirtualFree(region, 0, MEM_RELEASE);
    else if (magic == PlainMagic)
        std::free(region);
    else
        std::abort(); // not ours, or freed twice
}

void* AllocateOrThrow(size_t size)
{
    void* p = Allocate(size);
    if (!p)
        throw std::bad_alloc();
    return p;
}
} // namespace

GuardedHeap::Scope::Scope(size_t scopeLimit)
{
    // Set before the count goes up, so an allocation that sees the scope also sees its limit.
    limit = scopeLimit;
    InterlockedIncrement(&scopes);
}

GuardedHeap::Scope::~Scope()
{
    InterlockedDecrement(&scopes);
}

size_t GuardedHeap::Largest()
{
    return largest;
}

void GuardedHeap::Reset()
{
    largest = 0;
}

long long GuardedHeap::Guarded()
{
    return guarded;
}

void* operator new(size_t size)
{
    return AllocateOrThrow(size);
}

void* operator new[](size_t size)
{
    return AllocateOrThrow(size);
}

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void operator delete(void* p) noexcept
{
    Free(p);
}

void operator delete[](void* p) noexcept
{
    Free(p);
}

void operator delete(void* p, size_t) noexcept
{
    Free(p);
}

void operator delete[](void* p, size_t) noexcept
{
    Free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    Free(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    Free(p);
}
