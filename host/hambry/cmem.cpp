#include "cmem.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"

#include <cstdint>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {
constexpr std::size_t kAlign = alignof(std::max_align_t);

// A host-heap block of the pool; they are chained through their first word.
struct alignas(kAlign) Chunk {
    Chunk* next;
};

std::size_t roundUp(std::size_t n) { return (n + kAlign - 1) & ~(kAlign - 1); }

// What tests read back of the pools made under one name.
struct NameRecord {
    const std::string* name;
    int made = 0;
    int alive = 0;
};
} // namespace

// Sized so that the pool and its chunks come from the host heap's recycled small blocks:
// a temporary pool costs no trip to the system heap.
struct CMEM_pool_s {
    std::size_t alignment;
    Chunk* chunks = nullptr;          // extra blocks, newest first
    unsigned char* free = nullptr;    // bump region of the newest small chunk, or of the arena
    std::size_t left = 0;
    NameRecord* record;
    CMEM_pool_s* older; // the live pools in the order they were made, for tests to list
    CMEM_pool_s* newer;
    unsigned generation; // of the host reset it was made after
    alignas(kAlign) unsigned char arena[448];
};
static_assert(sizeof(CMEM_pool_s) <= 512, "a pool is one of the heap's recycled small blocks");

namespace {
int g_alive = 0;
// Records stay put across resets, so a pool left alive by one test still finds its own.
std::map<std::string, NameRecord, std::less<>> g_cmemNames;
NameRecord* g_lastName = nullptr; // most pools are made again and again under one name
unsigned g_cmemGeneration = 0;
std::unordered_set<CMEM_pool_t> g_kept; // pools the host took over; freed at the reset unless deleted first
CMEM_pool_t g_oldest = nullptr;         // of the live pools
CMEM_pool_t g_newest = nullptr;
void freePool(CMEM_pool_t pool);
HOST_RESET_HOOK([] {
    for (CMEM_pool_t pool : g_kept)
        freePool(pool);
    g_kept.clear();
});
HOST_RESET_HOOK([] {
    g_alive = 0;
    for (auto& [name, record] : g_cmemNames)
        record.made = record.alive = 0;
    ++g_cmemGeneration;
});

NameRecord* recordOf(const char* name)
{
    if (!name)
        name = "";
    if (g_lastName && std::strcmp(g_lastName->name->c_str(), name) == 0)
        return g_lastName;
    // Names are mostly literals, each made again and again: a record found under an address is
    // tried first there, and its text compared, as the address may hold other text by now.
    constexpr std::size_t kByAddress = 32;
    static NameRecord* byAddress[kByAddress];
    NameRecord*& hint = byAddress[(reinterpret_cast<std::uintptr_t>(name) >> 3) % kByAddress];
    if (hint && std::strcmp(hint->name->c_str(), name) == 0)
        return g_lastName = hint;
    auto it = g_cmemNames.find(std::string_view(name));
    if (it == g_cmemNames.end()) {
        it = g_cmemNames.emplace(name, NameRecord{}).first;
        it->second.name = &it->first;
    }
    return g_lastName = hint = &it->second;
}

constexpr std::size_t kChunkBytes = 512 - sizeof(Chunk); // a chunk's usable bytes

void* chain(CMEM_pool_t pool, std::size_t bytes)
{
    auto* chunk = static_cast<Chunk*>(SM_alloc(sizeof(Chunk) + bytes));
    chunk->next = pool->chunks;
    pool->chunks = chunk;
    return chunk + 1;
}
} // namespace

CMEM_pool_t CMEM_private_create_pool(int alignment, const char* name)
{
    if (alignment <= 0 || (alignment & (alignment - 1)) != 0)
        ERROR_raise("cmem", __LINE__, 1990101, "Pool alignment %d is not a power of two.", alignment);
    // On the host heap, so a pool never deleted shows in the memory count however it was used.
    auto* pool = static_cast<CMEM_pool_t>(SM_alloc(sizeof(CMEM_pool_s)));
    pool->alignment = static_cast<std::size_t>(alignment);
    pool->chunks = nullptr;
    pool->free = pool->arena;
    pool->left = sizeof pool->arena;
    pool->record = recordOf(name);
    pool->generation = g_cmemGeneration;
    pool->older = g_newest;
    pool->newer = nullptr;
    (g_newest ? g_newest->newer : g_oldest) = pool;
    g_newest = pool;
    ++pool->record->made;
    ++pool->record->alive;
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

namespace {
void freePool(CMEM_pool_t pool)
{
    (pool->older ? pool->older->newer : g_oldest) = pool->newer;
    (pool->newer ? pool->newer->older : g_newest) = pool->older;
    for (Chunk* c = pool->chunks; c;) {
        Chunk* next = c->next;
        SM_free(c);
        c = next;
    }
    SM_free(pool);
}
} // namespace

void hambry::KeepPoolUntilReset(CMEM_pool_t pool)
{
    if (pool)
        g_kept.insert(pool);
}

void CMEM_private_delete_pool(CMEM_pool_t pool)
{
    if (!pool)
        return;
    g_kept.erase(pool);
    if (pool->generation == g_cmemGeneration) {
        --pool->record->alive;
        --g_alive;
    }
    freePool(pool);
}

namespace {
// The persistent blocks not deleted yet: only they go back to the heap one by one.
std::unordered_set<void*>& persistentBlocks()
{
    static auto* blocks = new std::unordered_set<void*>; // outlives the objects destroyed at exit
    return *blocks;
}
} // namespace

void* CMEM_private_alloc_persistent(std::size_t count, std::size_t size, int, const char*)
{
    void* block = SM_calloc(count ? count : 1, size ? size : 1);
    persistentBlocks().insert(block);
    return block;
}

void CMEM_private_delete_object(void* block, int, const char*)
{
    if (persistentBlocks().erase(block))
        SM_free(block);
}

int HOST_cmem_pools_alive() { return g_alive; }

int HOST_cmem_pools_made(const char* name)
{
    auto it = g_cmemNames.find(std::string_view(name ? name : ""));
    return it == g_cmemNames.end() ? 0 : it->second.made;
}

int HOST_cmem_pools_alive(const char* name)
{
    auto it = g_cmemNames.find(std::string_view(name ? name : ""));
    return it == g_cmemNames.end() ? 0 : it->second.alive;
}

const char* HOST_cmem_pool_name(CMEM_pool_t pool) { return pool ? pool->record->name->c_str() : nullptr; }

std::vector<CMEM_pool_t> HOST_cmem_pools(const char* name)
{
    std::vector<CMEM_pool_t> pools;
    for (CMEM_pool_t pool = g_oldest; pool; pool = pool->newer)
        if (pool->generation == g_cmemGeneration && (!name || *pool->record->name == name))
            pools.push_back(pool);
    return pools;
}
