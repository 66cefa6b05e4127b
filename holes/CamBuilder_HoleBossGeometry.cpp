/*
 * Builds, checks and commits the geometry group of hole features by adding one owned HoleBossGeom
 * to what FeatureGeomBuilder does. InitCreate makes that child, and validation and commit run the
 * base's part before the child's.
 */
#include "holes/CamBuilder_HoleBossGeometry.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "holes/CamBuilder_HoleBossGeom.hpp"

namespace VORN::CamBuilder {

char* HoleBossGeometry::ask_journal_class_name() { return SM_string_copy("CAM.HoleBossGeometry"); }

void HoleBossGeometry::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002,
                    "VORN::CamBuilder::HoleBossGeometry class received no PARAM object.");
    FeatureGeomBuilder::InitCreate(param);
    // A child that is already there is kept, so a second InitCreate doesn't replace it.
    if (!GetHoleBossGeomBuilder())
        OM::SetReferencedObject(this, m_holeBossGeomBuilderAttId, HoleBossGeomFactory::Create(param));
}

HoleBossGeom* HoleBossGeometry::GetHoleBossGeomBuilder() const { return m_holeBossGeomBuilder.get(); }

int HoleBossGeometry::validate_nothrow()
{
    if (const int error = FeatureGeomBuilder::validate_nothrow())
        return error;
    if (!GetParamObject())
        return 3775002;
    HoleBossGeom* holes = GetHoleBossGeomBuilder();
    // A group without the child counts as valid.
    return holes ? holes->validate_nothrow() : 0;
}

tag_t HoleBossGeometry::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    FeatureGeomBuilder::CommitImpl();
    CommitIfAny(GetHoleBossGeomBuilder(), CanSkipValidationOnCommit());
    PARAM* param = GetParamObject();
    // The base's own commit result is dropped; the tag returned is the PARAM's.
    return param ? param->ask_object_tag() : NULL_TAG;
}

} // namespace VORN::CamBuilder
