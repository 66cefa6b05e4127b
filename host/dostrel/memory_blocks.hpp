#pragma once
// The host heap's recycled small blocks, for the host's own sources: the object manager takes and gives back
// an object's block inline (memory.hpp is the heap's interface).
#include <cstddef>

namespace VORN::Memory::blocks {

// Every block carries its size class in front of it, so a freed small block can serve again without a trip
// through the system heap; objects and their texts come and go in step.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = 33; // classes 0 to 32: blocks of up to 512 bytes are recycled
struct alignas(16) Header {
    std::size_t cls;
    std::size_t bytes; // the block with this header
};
static_assert(sizeof(Header) == 16, "blocks keep the heap's alignment");
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false; // the sanitizer must see every block come and go
#else
constexpr bool kRecycle = true;
#endif

// Hidden: the host's sources reach them directly, not through the library's symbol table. Apart, not in one
// record: the compiler would pair the two counts' updates into vector instructions, which cost more.
[[gnu::visibility("hidden")]] extern long g_outstanding;
[[gnu::visibility("hidden")]] extern long g_outstandingBytes;
[[gnu::visibility("hidden")]] extern Header* g_free[kClasses];

// A block from the system heap, when none of its class is free (memory.cpp).
[[gnu::visibility("hidden")]] Header* fresh(std::size_t size, std::size_t cls);
[[gnu::visibility("hidden")]] void release(Header* h);

inline void* allocate(std::size_t size)
{
    const std::size_t cls = (size + kGranule - 1) / kGranule;
    Header* h;
    if (cls < kClasses && kRecycle && g_free[cls]) [[likely]] {
        h = g_free[cls];
        g_free[cls] = *reinterpret_cast<Header**>(h + 1);
    } else {
        h = fresh(size, cls);
    }
    ++g_outstanding;
    g_outstandingBytes += static_cast<long>(h->bytes);
    return h + 1;
}

inline void deallocate(void* p)
{
    if (!p)
        return;
    --g_outstanding;
    Header* h = static_cast<Header*>(p) - 1;
    g_outstandingBytes -= static_cast<long>(h->bytes);
    if (kRecycle && h->cls < kClasses && h->cls > 0) [[likely]] {
        // The first word of a free block links the list.
        *reinterpret_cast<Header**>(p) = g_free[h->cls];
        g_free[h->cls] = h;
        return;
    }
    release(h);
}

} // namespace VORN::Memory::blocks
