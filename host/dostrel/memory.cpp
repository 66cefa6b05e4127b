#include "memory.hpp"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
long g_outstanding = 0;

void* counted_alloc(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    ++g_outstanding;
    return p;
}
} // namespace

void* VORN::Memory::CppMemory::allocate(std::size_t size) { return counted_alloc(size); }
void VORN::Memory::CppMemory::free(void* p) { SM_free(p); }

void* SM_alloc(std::size_t size) { return counted_alloc(size); }

void* SM_calloc(std::size_t count, std::size_t size)
{
    void* p = counted_alloc(count * size);
    std::memset(p, 0, count * size);
    return p;
}

void SM_free(void* p)
{
    if (!p)
        return;
    --g_outstanding;
    std::free(p);
}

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

long HOST_memory_outstanding() { return g_outstanding; }
