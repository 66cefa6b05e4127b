/*
 * Extends the common wire geometry with a cutoff distance and a cutoff flag, each held in a
 * sub-builder on the same PARAM. Creation, validation and commit wrap the calls of
 * WedmBasedGeomBuilder, and the older build compiles the cutoff part out.
 */
#include "wedm/CamBuilder_WedmExtGeomBuilder.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

namespace VORN::CamBuilder {

char* WedmExtGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmExtGeomBuilder"); }

void WedmExtGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmExtGeomBuilder class received no PARAM object.");
#if !MERROW_OLDER_BUILD
    // Its own cutoff builders come before the common ones.
    SetCutoffDistanceBuilder(InheritableDoubleBuilderFactory::Create(param, 916));
    SetCutoffFlagBuilder(InheritableIntBuilderFactory::Create(param, 927));
#endif
    // Runs in both builds, and in the older one it is the only step after the null test.
    WedmBasedGeomBuilder::InitCreate(param);
}

int WedmExtGeomBuilder::validate_nothrow()
{
    if (int code = WedmBasedGeomBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t WedmExtGeomBuilder::CommitImpl()
{
    // Comes before the first write, so a failed validation leaves the cutoff values in the PARAM
    // unchanged.
    JAX_BASE_BUILDER::validate();
#if !MERROW_OLDER_BUILD
    // The cutoff values are written ahead of the common ones, in the same order as they are
    // created.
    CommitIfAny(GetCutoffDistanceBuilder());
    CommitIfAny(GetCutoffFlagBuilder());
#endif
    return WedmBasedGeomBuilder::CommitImpl();
}

#if !MERROW_OLDER_BUILD

InheritableDoubleBuilder* WedmExtGeomBuilder::GetCutoffDistanceBuilder() const { return m_cutoffDistanceBuilder.get(); }
void WedmExtGeomBuilder::SetCutoffDistanceBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_cutoffDistanceBuilderAttId, builder);
}
InheritableIntBuilder* WedmExtGeomBuilder::GetCutoffFlagBuilder() const { return m_cutoffFlagBuilder.get(); }
void WedmExtGeomBuilder::SetCutoffFlagBuilder(InheritableIntBuilder* builder)
{
    OM::SetReferencedObject(this, m_cutoffFlagBuilderAttId, builder);
}
#endif

} // namespace VORN::CamBuilder
