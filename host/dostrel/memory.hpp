#pragma once
#include "host_export.hpp"
#include <cstddef>

namespace VORN::Memory {
class HOST_API CppMemory {
public:
    static void* allocate(std::size_t size);
    static void free(void* p);
};
} // namespace VORN::Memory

// Host heap. Every block counts as outstanding until freed.
HOST_API void* SM_alloc(std::size_t size);
HOST_API void* SM_calloc(std::size_t count, std::size_t size);
HOST_API void SM_free(void* p);
HOST_API char* SM_string_copy(const char* text);
HOST_API char* SM_sprintf_persistent(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A block that outlives the caller's scope, freed with SM_free; not zeroed.
HOST_API void* SM_alloc_persistent(std::size_t size);

// Test surface: blocks handed out by the host and not yet freed.
HOST_API long HOST_memory_outstanding();
// Their bytes, each block with its 16-byte header.
HOST_API long HOST_memory_outstanding_bytes();
