/*
 * Serves the host's allocation functions from one block allocator. The C++ and SM_ entry points
 * all lead to the same allocate and deallocate pair, so a block obtained through one family can be
 * released through the other. The outstanding counts are shared in the same way and cover both.
 */
#include "memory.hpp"
#include "memory_blocks.hpp"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace VORN::Memory::blocks {
long g_outstanding = 0;
long g_outstandingBytes = 0;
Header* g_free[kClasses] = {};

Header* fresh(std::size_t size, std::size_t cls)
{
    // Sized classes get their full class size, so class 3 takes 3 * kGranule bytes whatever was
    // asked; from kClasses up the block has the requested size.
    std::size_t bytes = cls < kClasses ? cls * kGranule : size;
    // Without this check, adding the header could wrap around and yield a block far too small.
    if (bytes > static_cast<std::size_t>(-1) - sizeof(Header))
        throw std::bad_alloc();
    auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + (bytes ? bytes : 1)));
    if (!h)
        throw std::bad_alloc();
    // All larger classes are stored as kClasses, one value marking blocks outside the sized
    // classes.
    h->cls = cls < kClasses ? cls : kClasses;
    h->bytes = sizeof(Header) + bytes;
    return h;
}

void release(Header* h) { std::free(h); }
} // namespace VORN::Memory::blocks

namespace {
void* counted_alloc(std::size_t size) { return VORN::Memory::blocks::allocate(size); }
void counted_free(void* p) { VORN::Memory::blocks::deallocate(p); }
} // namespace

void* VORN::Memory::CppMemory::allocate(std::size_t size) { return counted_alloc(size); }
// Every object goes through here: one call, not two.
void VORN::Memory::CppMemory::free(void* p) { counted_free(p); }

void* SM_alloc(std::size_t size) { return counted_alloc(size); }

void* SM_calloc(std::size_t count, std::size_t size)
{
    // Dividing avoids the overflow that multiplying first would hide; the test of size prevents a
    // division by zero.
    if (size && count > static_cast<std::size_t>(-1) / size)
        throw std::bad_alloc();
    void* p = counted_alloc(count * size);
    // Cleared explicitly, as malloc does not zero its memory.
    std::memset(p, 0, count * size);
    return p;
}

void SM_free(void* p) { counted_free(p); }

char* SM_string_copy(const char* text)
{
    if (!text)
        return nullptr;
    // Includes the terminator, so "abc" takes 4 bytes.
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
    // Measuring uses up the copy, leaving args intact for the write into the block.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    char* p = static_cast<char*>(counted_alloc(static_cast<std::size_t>(n) + 1));
    std::vsnprintf(p, static_cast<std::size_t>(n) + 1, format, args);
    va_end(args);
    return p;
}

void* SM_alloc_persistent(std::size_t size) { return counted_alloc(size); }

long HOST_memory_outstanding() { return VORN::Memory::blocks::g_outstanding; }
long HOST_memory_outstanding_bytes() { return VORN::Memory::blocks::g_outstandingBytes; }
