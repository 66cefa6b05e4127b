// A counting operator new: every library of the process allocates through it.
#include "heap_count.hpp"

#include <cstdlib>
#include <new>

namespace {
long g_heapBytes = 0; // C++ heap bytes given out and not yet freed, without the count's own prefix
constexpr std::size_t kPrefix = 16;

void* CountedNew(std::size_t size)
{
    auto* block = static_cast<char*>(std::malloc(size + kPrefix));
    if (!block)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    g_heapBytes += static_cast<long>(size);
    return block + kPrefix;
}

void CountedDelete(void* p) noexcept
{
    if (!p)
        return;
    char* block = static_cast<char*>(p) - kPrefix;
    g_heapBytes -= static_cast<long>(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}
} // namespace

// Every library of the process allocates through these.
void* operator new(std::size_t size) { return CountedNew(size); }
void* operator new[](std::size_t size) { return CountedNew(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return CountedNew(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { CountedDelete(p); }
void operator delete[](void* p) noexcept { CountedDelete(p); }
void operator delete(void* p, std::size_t) noexcept { CountedDelete(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedDelete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { CountedDelete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { CountedDelete(p); }

long merrow::bench::CppHeapBytes() { return g_heapBytes; }
