#include "cmem.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

struct CMEM_pool_s {
    std::string name;
    std::size_t alignment;
    std::vector<void*> blocks; // host-heap blocks, so the memory count sees them
    // Small allocations come from here; a temporary pool rarely needs more.
    alignas(std::max_align_t) unsigned char arena[512];
    std::size_t arenaUsed = 0;
};

namespace {
int g_alive = 0;
const bool g_resetHook = (HOST_on_reset([] { g_alive = 0; }), true);
} // namespace

CMEM_pool_t CMEM_private_create_pool(int alignment, const char* name)
{
    if (alignment <= 0 || (alignment & (alignment - 1)) != 0)
        ERROR_raise("cmem", __LINE__, 1990101, "Pool alignment %d is not a power of two.", alignment);
    // On the host heap, so a pool never deleted shows in the memory count however it was used.
    void* memory = SM_alloc(sizeof(CMEM_pool_s));
    CMEM_pool_t pool = nullptr;
    try {
        pool = new (memory) CMEM_pool_s{name ? name : "", static_cast<std::size_t>(alignment), {}, {}, 0};
    } catch (...) {
        SM_free(memory);
        throw;
    }
    ++g_alive;
    return pool;
}

void* CMEM_private_alloc_in_pool(CMEM_pool_t pool, std::size_t size)
{
    if (!pool)
        ERROR_raise("cmem", __LINE__, 1990102, "No memory pool given.");
    if (pool->alignment <= alignof(std::max_align_t)) {
        std::size_t at = (pool->arenaUsed + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
        if (size < sizeof pool->arena && at <= sizeof pool->arena - size - 1) {
            pool->arenaUsed = at + size + 1;
            std::memset(pool->arena + at, 0, size + 1);
            return pool->arena + at;
        }
    }
    // SM_alloc blocks are aligned for any fundamental type; larger alignments get padding.
    std::size_t extra = pool->alignment > alignof(std::max_align_t) ? pool->alignment : 0;
    void* block = SM_calloc(1, size + extra + 1);
    pool->blocks.push_back(block);
    auto address = reinterpret_cast<std::uintptr_t>(block);
    if (extra)
        address = (address + pool->alignment - 1) & ~(static_cast<std::uintptr_t>(pool->alignment) - 1);
    return reinterpret_cast<void*>(address);
}

void CMEM_private_delete_pool(CMEM_pool_t pool)
{
    if (!pool)
        return;
    for (void* block : pool->blocks)
        SM_free(block);
    pool->~CMEM_pool_s();
    SM_free(pool);
    --g_alive;
}

int HOST_cmem_pools_alive() { return g_alive; }
