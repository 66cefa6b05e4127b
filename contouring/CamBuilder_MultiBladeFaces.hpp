#pragma once
// Face lists of the multi-blade geometries: the geometry types they read and write, and the blend faces the core
// proposes between a base and walls.
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"

#include <memory>
#include <vector>

class PARAM;

namespace VORN::CamBuilder {
class MultiBladeBaseGeometry;
}

namespace VORN::CamBuilder::MultiBladeFaces {

constexpr int kPart = 3000;
constexpr int kTopologyDistance = 269;
constexpr int kTopologyAngle = 268;

// A named pool that goes on every way out of its scope.
struct PoolDeleter {
    void operator()(CMEM_pool_s* pool) const { CMEM_private_delete_pool(pool); }
};
using Pool = std::unique_ptr<CMEM_pool_s, PoolDeleter>;
inline Pool NewPool(const char* name) { return Pool(CMEM_private_create_pool(8, name)); }

// The faces stored for the type, in stored order; their lists live in the pool.
std::vector<tag_t> Read(PARAM* param, int type, CMEM_pool_t pool);
// Stores the faces as the geometry of the type.
void Write(PARAM* param, int type, CMEM_pool_t pool, int count, const tag_t* faces);
// Whether the type stores what Write of the faces would, item for item, with nothing written for an item since: a
// write of equal faces would only give the items new tags.
bool StoredAs(PARAM* param, int type, CMEM_pool_t pool, int count, const tag_t* faces);
// Copies the faces into the array attribute, undo-logged.
void Assign(OM::Object* self, const OM::AttributeId& att, const tag_t* faces, int count);
// The elements of the array attribute; the faces of the geometry.
std::vector<tag_t> Copy(const OM::Vla<tag_t>& faces);
std::vector<tag_t> FacesOf(const MultiBladeBaseGeometry* geometry);
// Takes out the first element equal to the face, undo-logged; nothing when there is none.
void RemoveFirst(OM::Object* self, const OM::AttributeId& att, const OM::Vla<tag_t>& faces, tag_t face);
// The blend faces the core builds between the base and the walls from the part geometry, in a pool of that name.
// False, outputs untouched, without part geometry, base or wall faces, or when none came; else faces receives an
// array the caller frees with SM_free.
bool Preselect(PARAM* param, const char* poolName, const std::vector<tag_t>& base, const std::vector<tag_t>& walls,
               int* count, tag_t** faces);

} // namespace VORN::CamBuilder::MultiBladeFaces
