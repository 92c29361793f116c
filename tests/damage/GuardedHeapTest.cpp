// The campaign's bounds check itself: what it guards ends at a page that
// cannot be touched, and what is too large is refused and remembered.
#include "GuardedHeap.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <new>

TEST(GuardedHeap, AllocationsInAScopeEndAtAnInaccessiblePage)
{
    const long long before = GuardedHeap::Guarded();
    GuardedHeap::Scope scope(1 << 20);
    const size_t sizes[] = {1, 7, 8, 4095, 4096, 5000};
    for (size_t size : sizes)
    {
        std::unique_ptr<unsigned char[]> block(new unsigned char[size]);
        block[size - 1] = 1; // the last byte is still the caller's
        MEMORY_BASIC_INFORMATION info;
        ASSERT_NE(VirtualQuery(block.get() + size, &info, sizeof info), 0u) << size;
        EXPECT_EQ(info.Protect, static_cast<DWORD>(PAGE_NOACCESS)) << size;
    }
    EXPECT_EQ(GuardedHeap::Guarded() - before, static_cast<long long>(sizeof sizes / sizeof sizes[0]));
}

TEST(GuardedHeap, TooLargeIsRefusedAndRemembered)
{
    GuardedHeap::Reset();
    {
        GuardedHeap::Scope scope(1 << 20);
        // Called as functions: a new-expression whose result goes unused
        // may be left out altogether.
        EXPECT_EQ(::operator new[]((2 << 20) + 3, std::nothrow), nullptr);
        EXPECT_THROW(::operator delete(::operator new(3 << 20)), std::bad_alloc);
        ::operator delete(::operator new(1 << 20));
    }
    EXPECT_EQ(GuardedHeap::Largest(), static_cast<size_t>(3 << 20));
    // Outside a scope nothing is refused.
    void* plain = ::operator new(4 << 20);
    EXPECT_NE(plain, nullptr);
    ::operator delete(plain);
}
