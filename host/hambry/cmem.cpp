#include "cmem.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"

#include <cstdint>
#include <cstring>
#include <new>

namespace {
constexpr std::size_t kAlign = alignof(std::max_align_t);

// A host-heap block of the pool; they are chained through their first word.
struct alignas(kAlign) Chunk {
    Chunk* next;
};

std::size_t roundUp(std::size_t n) { return (n + kAlign - 1) & ~(kAlign - 1); }
} // namespace

// Sized so that the pool and its chunks come from the host heap's recycled small blocks:
// a temporary pool costs no trip to the system heap.
struct CMEM_pool_s {
    std::size_t alignment;
    Chunk* chunks = nullptr;          // extra blocks, newest first
    unsigned char* free = nullptr;    // bump region of the newest small chunk, or of the arena
    std::size_t left = 0;
    alignas(kAlign) unsigned char arena[448];
};

namespace {
int g_alive = 0;
const bool g_resetHook = (HOST_on_reset([] { g_alive = 0; }), true);

constexpr std::size_t kChunkBytes = 512 - sizeof(Chunk); // a chunk's usable bytes

void* chain(CMEM_pool_t pool, std::size_t bytes)
{
    auto* chunk = static_cast<Chunk*>(SM_alloc(sizeof(Chunk) + bytes));
    chunk->next = pool->chunks;
    pool->chunks = chunk;
    return chunk + 1;
}
} // namespace

CMEM_pool_t CMEM_private_create_pool(int alignment, const char*)
{
    if (alignment <= 0 || (alignment & (alignment - 1)) != 0)
        ERROR_raise("cmem", __LINE__, 1990101, "Pool alignment %d is not a power of two.", alignment);
    // On the host heap, so a pool never deleted shows in the memory count however it was used.
    auto* pool = static_cast<CMEM_pool_t>(SM_alloc(sizeof(CMEM_pool_s)));
    pool->alignment = static_cast<std::size_t>(alignment);
    pool->chunks = nullptr;
    pool->free = pool->arena;
    pool->left = sizeof pool->arena;
    ++g_alive;
    return pool;
}

void* CMEM_private_alloc_in_pool(CMEM_pool_t pool, std::size_t size)
{
    if (!pool)
        ERROR_raise("cmem", __LINE__, 1990102, "No memory pool given.");
    // One byte more than asked, zeroed too, as the pool always gave.
    if (pool->alignment <= kAlign) {
        if (size < kChunkBytes) {
            std::size_t need = roundUp(size + 1);
            if (need > pool->left) {
                pool->free = static_cast<unsigned char*>(chain(pool, kChunkBytes));
                pool->left = kChunkBytes;
            }
            unsigned char* p = pool->free;
            pool->free += need;
            pool->left -= need;
            std::memset(p, 0, size + 1);
            return p;
        }
        if (size > static_cast<std::size_t>(-1) - 2 * kAlign)
            throw std::bad_alloc();
        void* p = chain(pool, size + 1);
        std::memset(p, 0, size + 1);
        return p;
    }
    // Chunks are aligned for any fundamental type; larger alignments get padding.
    std::size_t extra = pool->alignment;
    if (size > static_cast<std::size_t>(-1) - extra - 2 * kAlign)
        throw std::bad_alloc();
    void* block = chain(pool, size + extra + 1);
    std::memset(block, 0, size + extra + 1);
    auto address = reinterpret_cast<std::uintptr_t>(block);
    address = (address + pool->alignment - 1) & ~(static_cast<std::uintptr_t>(pool->alignment) - 1);
    return reinterpret_cast<void*>(address);
}

void CMEM_private_delete_pool(CMEM_pool_t pool)
{
    if (!pool)
        return;
    for (Chunk* c = pool->chunks; c;) {
        Chunk* next = c->next;
        SM_free(c);
        c = next;
    }
    SM_free(pool);
    --g_alive;
}

int HOST_cmem_pools_alive() { return g_alive; }
