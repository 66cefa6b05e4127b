#pragma once
// Named memory pools: blocks live until their pool is deleted.
#include "dostrel/host_export.hpp"
#include <cstddef>
#include <vector>

struct CMEM_pool_s;
typedef CMEM_pool_s* CMEM_pool_t;

HOST_API CMEM_pool_t CMEM_private_create_pool(int alignment, const char* name);
// Zeroed memory of the pool, aligned as the pool was made.
HOST_API void* CMEM_private_alloc_in_pool(CMEM_pool_t pool, std::size_t size);
// Frees every block of the pool and the pool; null does nothing.
HOST_API void CMEM_private_delete_pool(CMEM_pool_t pool);

// A zeroed block of count elements of the given size on the host heap, until CMEM_private_delete_object;
// line and file say who asked.
HOST_API void* CMEM_private_alloc_persistent(std::size_t count, std::size_t size, int line, const char* file);
// Frees such a block; null does nothing. An object that lives in a pool ends there: its memory goes with its
// pool.
HOST_API void CMEM_private_delete_object(void* block, int line, const char* file);

// For the host's own libraries: a pool a caller handed to the host. Should its owner not delete it (an error came
// first), the host frees it at the next reset.
namespace hambry {
HOST_API void KeepPoolUntilReset(CMEM_pool_t pool);
}

// Test surface: pools made and not yet deleted; by name, pools made since the reset and those still alive.
HOST_API int HOST_cmem_pools_alive();
HOST_API int HOST_cmem_pools_made(const char* name);
HOST_API int HOST_cmem_pools_alive(const char* name);
HOST_API const char* HOST_cmem_pool_name(CMEM_pool_t pool);
// The live pools made since the reset under that name (null: under any name), oldest first.
HOST_API std::vector<CMEM_pool_t> HOST_cmem_pools(const char* name = nullptr);
