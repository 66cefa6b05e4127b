#include "memory.hpp"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
long g_outstanding = 0;
long g_outstandingBytes = 0;

// Every block carries its size class in front of it, so a freed small block can serve again
// without a trip through the system heap; objects and their texts come and go in step.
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
Header* g_free[kClasses];

void* counted_alloc(std::size_t size)
{
    std::size_t cls = (size + kGranule - 1) / kGranule;
    Header* h;
    if (cls < kClasses && kRecycle && g_free[cls]) {
        h = g_free[cls];
        g_free[cls] = *reinterpret_cast<Header**>(h + 1);
    } else {
        std::size_t bytes = cls < kClasses ? cls * kGranule : size;
        if (bytes > static_cast<std::size_t>(-1) - sizeof(Header))
            throw std::bad_alloc();
        h = static_cast<Header*>(std::malloc(sizeof(Header) + (bytes ? bytes : 1)));
        if (!h)
            throw std::bad_alloc();
        h->cls = cls < kClasses ? cls : kClasses;
        h->bytes = sizeof(Header) + bytes;
    }
    ++g_outstanding;
    g_outstandingBytes += static_cast<long>(h->bytes);
    return h + 1;
}

void counted_free(void* p)
{
    if (!p)
        return;
    --g_outstanding;
    Header* h = static_cast<Header*>(p) - 1;
    g_outstandingBytes -= static_cast<long>(h->bytes);
    if (kRecycle && h->cls < kClasses && h->cls > 0) {
        // The first word of a free block links the list.
        *reinterpret_cast<Header**>(p) = g_free[h->cls];
        g_free[h->cls] = h;
        return;
    }
    std::free(h);
}
} // namespace

void* VORN::Memory::CppMemory::allocate(std::size_t size) { return counted_alloc(size); }
// Every object goes through here: one call, not two.
void VORN::Memory::CppMemory::free(void* p) { counted_free(p); }

void* SM_alloc(std::size_t size) { return counted_alloc(size); }

void* SM_calloc(std::size_t count, std::size_t size)
{
    if (size && count > static_cast<std::size_t>(-1) / size)
        throw std::bad_alloc();
    void* p = counted_alloc(count * size);
    std::memset(p, 0, count * size);
    return p;
}

void SM_free(void* p) { counted_free(p); }

char* SM_string_copy(const char* text)
{
    if (!text)
        return nullptr;
    std::size_t n = std::strlen(text) + 1;
    char* p = static_cast<char*>(counted_alloc(n));
    std::memcpy(p, text, n);
    return p;
}

char* SM_sprintf_persistent(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    char* p = static_cast<char*>(counted_alloc(static_cast<std::size_t>(n) + 1));
    std::vsnprintf(p, static_cast<std::size_t>(n) + 1, format, args);
    va_end(args);
    return p;
}

void* SM_alloc_persistent(std::size_t size) { return counted_alloc(size); }

long HOST_memory_outstanding() { return g_outstanding; }
long HOST_memory_outstanding_bytes() { return g_outstandingBytes; }
