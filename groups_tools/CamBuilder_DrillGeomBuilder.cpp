/*
 * Loads a drilling geometry group from a PARAM, keeps the edits in two integers and three child
 * builders, and writes them back on commit. Items 855 and 854 take another path: they pass through
 * the shared pt2ptp record and not through members of the builder, so groups open at the same time
 * share one pair of values. The children commit after the base group has written, which is why
 * their refusals are collected beforehand through AskCommitRefusal.
 */
#include "groups_tools/CamBuilder_DrillGeomBuilder.hpp"
#include "corvane/param.hpp"
#include "corvane/ptpmem.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "hambry/pt2ptp.hpp"
#include "holes/CamBuilder_DrillSurfaceBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kDgToolAxisType = 280;
constexpr int kDgToolAxisAsArcAxis = 3013;
constexpr int kDgToolAxisVector = 1202;
constexpr int kDgReal855 = 855;
constexpr int kDgReal854 = 854;
constexpr int kDgTopSurface = 856;
constexpr int kDgBottomSurface = 857;
} // namespace

char* DrillGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillGeomBuilder"); }

void DrillGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DrillGeomBuilder class received no PARAM object.");
    // Overwrites what an earlier group loaded. If group A reads 2.0 here and group B then reads
    // 5.0, a later commit of A stores 5.0 unless the record changes again.
    pt2ptp.item855 = param->ask_real_value(kDgReal855);
    pt2ptp.item854 = param->ask_real_value(kDgReal854);
    ptpmem_reset();
    FeatureGeomBuilder::InitCreate(param);
    // A parameter that does not apply is not read, and CommitImpl repeats the test so that it is
    // not written either.
    if (param->ask_status(kDgToolAxisType) != PARAM_STATUS_NOT_APPLICABLE)
        SetToolAxisType(param->ask_int(kDgToolAxisType));
    if (param->ask_status(kDgToolAxisAsArcAxis) != PARAM_STATUS_NOT_APPLICABLE)
        SetToolAxisAsArcAxis(param->ask_int(kDgToolAxisAsArcAxis));
    OM::SetReferencedObject(this, m_toolAxisVectorBuilderAttId,
                            SmartVectorCompBuilderFactory::Create(param, kDgToolAxisVector));
    // Created only when the slot is still empty, so a surface builder already in place is kept.
    // The tool axis builder above is set without such a test.
    if (!GetTopSurfaceBuilder())
        OM::SetReferencedObject(this, m_topSurfaceBuilderAttId,
                                DrillSurfaceBuilderFactory::Create(param, kDgTopSurface));
    if (!GetBottomSurfaceBuilder())
        OM::SetReferencedObject(this, m_bottomSurfaceBuilderAttId,
                                DrillSurfaceBuilderFactory::Create(param, kDgBottomSurface));
}

DrillSurfaceBuilder* DrillGeomBuilder::GetTopSurfaceBuilder() const { return m_topSurfaceBuilder.get(); }
DrillSurfaceBuilder* DrillGeomBuilder::GetBottomSurfaceBuilder() const { return m_bottomSurfaceBuilder.get(); }

tag_t DrillGeomBuilder::GetToolAxisVector()
{
    const SmartVectorCompBuilder* vector = m_toolAxisVectorBuilder.get();
    return vector ? vector->GetObjectTag() : NULL_TAG;
}

// Without a vector builder the call changes nothing and reports nothing.
void DrillGeomBuilder::SetToolAxisVector(tag_t vector)
{
    if (SmartVectorCompBuilder* builder = m_toolAxisVectorBuilder.get())
        builder->SetObjectTag(vector);
}

int DrillGeomBuilder::validate_nothrow()
{
    if (int code = FeatureGeomBuilder::validate_nothrow())
        return code;
    // Reached only when the group's own checks answer 0; a nonzero code from them goes back
    // unchanged.
    return CommitRefusal();
}

// The base's refusal takes precedence. The children are passed in the order in which CommitImpl
// commits them; a child added there belongs in this list too, or its refusal would surface only
// after the group's data was written.
int DrillGeomBuilder::AskCommitRefusal(bool raise)
{
    if (int code = FeatureGeomBuilder::AskCommitRefusal(raise))
        return code;
    return CommitRefusalOf(raise, m_toolAxisVectorBuilder.get(), GetTopSurfaceBuilder(), GetBottomSurfaceBuilder());
}

tag_t DrillGeomBuilder::CommitImpl()
{
    // Has to precede the base commit, which is the first write. The skip flag read further down is
    // only handed to the child builders.
    JAX_BASE_BUILDER::validate();
    const tag_t tag = FeatureGeomBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    // Written only when it applies and differs: with 2 stored and 2 held, set_int is not called.
    if (param->ask_status(kDgToolAxisType) != PARAM_STATUS_NOT_APPLICABLE &&
        param->ask_int(kDgToolAxisType) != m_toolAxisType)
        param->set_int(kDgToolAxisType, m_toolAxisType);
    if (param->ask_status(kDgToolAxisAsArcAxis) != PARAM_STATUS_NOT_APPLICABLE &&
        param->ask_int(kDgToolAxisAsArcAxis) != m_toolAxisAsArcAxis)
        param->set_int(kDgToolAxisAsArcAxis, m_toolAxisAsArcAxis);
    const bool skip = CanSkipValidationOnCommit();
    CommitIfAny(m_toolAxisVectorBuilder.get(), skip);
    // Whatever the record holds now: another drilling group, or the caller, may have changed it since.
    param->set_real_value(kDgReal855, pt2ptp.item855);
    // Unlike the two integers above, both items are written without a status test or a comparison
    // with the stored value.
    param->set_real_value(kDgReal854, pt2ptp.item854);
    CommitIfAny(GetTopSurfaceBuilder(), skip);
    CommitIfAny(GetBottomSurfaceBuilder(), skip);
    return tag;
}

} // namespace VORN::CamBuilder
