/*
 * Edits a point-to-point operation by copying its parameter record and a few PARAM items into
 * attributes, then writing them back on commit. Creation and ResetData share one loading path,
 * which also adjusts the record itself. Commit validates, lets the milling base commit, compares
 * old and new values to decide whether member operations are outdated, and only then overwrites
 * the record. It also keeps the host globals pt2ptp and millgp in step with the items, and commits
 * the two surface builders last. An operation without the record loads only the base part and
 * fails validation.
 */
#include "holes/CamBuilder_PointToPointBuilder.hpp"
#include "corvane/millgp.hpp"
#include "corvane/ptp_data.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "hambry/pt2ptp.hpp"
#include "holes/CamBuilder_DrillSurfaceBuilder.hpp"
#include "holes/CamBuilder_HelicalCommon.hpp"

#include <algorithm>
#include <cmath>

namespace VORN::CamBuilder {

// Helpers of this file only.
namespace PointToPointBuilderLocal {
constexpr int kPtpToolAxisItem = 280;
constexpr int kItem226 = 226;
constexpr int kItem229 = 229;
constexpr int kToolAxisObjectItem = 3010;
constexpr int kArcAxisItem = 3013;
constexpr int kProjectionVectorItem = 1213;
constexpr int kTopSurfaceItem = 856;
constexpr int kBottomSurfaceItem = 857;
constexpr int kNotApplicable = 2;
constexpr int kResetCycleType = 5;
// What member operations receive when the values they were made with change.
constexpr int kMemberOutdated = 2;
constexpr double kTolerance = 1e-10;

// 0 and 2 as they are, anything else 1.
int ZeroOneOrTwo(int value) { return value == 0 || value == 2 ? value : 1; }

// The operation's point-to-point data; null when the PARAM is none or has none.
PTP_data_s* DataOf(PARAM* param)
{
    // The class test is what makes the cast below valid; a null PARAM also ends here.
    if (!param || !OM::IsSubClass(param->GetClassId(), OLDOPR::ClassId))
        return nullptr;
    return OLDOPR_ask_ptp_data(static_cast<OLDOPR*>(param));
}

// Its parameter record, null without one.
PTP_params_s* ParamsOf(PARAM* param)
{
    PTP_data_s* data = DataOf(param);
    return data ? data->params : nullptr;
}

// The tolerance is absolute: 1.0 and 1.0 + 1e-11 count as equal, so tiny rounding differences do
// not mark the members outdated.
bool Differs(double a, double b) { return std::fabs(a - b) > kTolerance; }
} // namespace PointToPointBuilderLocal

void PointToPointBuilder::InitCreate(PARAM* param)
{
    using namespace PointToPointBuilderLocal;
    // This has to come before the static_cast to OLDOPR below, which checks nothing at run time.
    if (!param || !OM::IsSubClass(param->GetClassId(), OLDOPR::ClassId))
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "PointToPointBuilder class received invalid PARAM object.");
    MillOperationBuilder::InitCreate(param);
    auto* operation = static_cast<OLDOPR*>(param);
    PTP_data_s* data = OLDOPR_ask_ptp_data(operation);
    // At checking level 0 creation ends here without a report, and the surface builders are not
    // made.
    if (!data) {
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s\n%s", "ptpop != NULL",
                                   "PointToPointBuilder class received invalid ptpop object.");
        return;
    }
    PTP_params_s* params = data->params;
    if (!params) {
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s\n%s", "ptpps != NULL",
                                   "PointToPointBuilder class received invalid ptpps object.");
        return;
    }

    SetCycleType(params->cycleType);
    SetMinClearance(params->minClearance);
    PTP_cycle_s& cycle = params->cycle;
    // Keeps the scan inside the entries array: a negative count becomes 0, one above
    // PTP_MAX_CYCLE_ENTRIES becomes that limit.
    const int count = std::clamp(cycle.entryCount, 0, PTP_MAX_CYCLE_ENTRIES);
    // Oversize data survives only when some used entry is 0 and the cycle type is not 5. Entries
    // {3, 0} keep it, {3, 4} clear it, and so does an empty list, for which none_of is true. The
    // clearing goes straight into the operation's record, before any commit.
    if (params->cycleType == kResetCycleType || std::none_of(cycle.entries, cycle.entries + count,
                                                             [](int entry) { return entry == 0; })) {
        cycle.oversizeFlag = 0;
        cycle.oversizeValue = 0.0;
    }
    // Only flag 1 turns the allowance on, yet the value is loaded for any nonzero flag.
    SetOversizeToolAllow(cycle.oversizeFlag == 1);
    SetOversizeToolVal(cycle.oversizeFlag != 0 ? cycle.oversizeValue : 0.0);
    SetDepthOffsetThruHole(params->depthOffsetThruHole);
    SetDepthOffsetBlindHole(params->depthOffsetBlindHole);
    SetUseArcAxis(param->ask_int(kArcAxisItem) != 0);
    // When a tool axis object is set and has a nonzero status, the local axis type is dropped
    // before it is read, so the read below no longer sees it. The item is left alone if its status
    // says it does not apply.
    if (param->ask_tag(kToolAxisObjectItem) != NULL_TAG && param->ask_status(kToolAxisObjectItem) != 0 &&
        param->ask_status(kPtpToolAxisItem) != kNotApplicable)
        param->remove_local_value(kPtpToolAxisItem);
    const int axis = param->ask_int(kPtpToolAxisItem);
    // Axis types other than 1 and 2 collapse to 0, so a stored 3 loads as 0 and is committed as 0.
    SetToolAxisType(axis == 1 || axis == 2 ? axis : 0);

    // These are assigned directly, not through the setters. The projection type is held as stored
    // and only normalised by its getter, so an unusual value such as 7 goes back unchanged on
    // commit. The material side is normalised here, so a 7 there is written back as 1.
    m_projectionVector = param->ask_tag(kProjectionVectorItem);
    m_projectVectorType = static_cast<JA_POINT_TO_POINT_BUILDER_project_vector_types>(params->projectionType);
    m_materialSide = static_cast<JA_POINT_TO_POINT_BUILDER_material_side_types>(ZeroOneOrTwo(params->materialSide));

    CUTTER* tool = operation->ask_cutter();
    // Refreshed on each load, with NULL_TAG when the operation has no cutter, so the record does
    // not keep the tag of an earlier tool.
    data->toolTag = tool ? tool->ask_object_tag() : NULL_TAG;

    // ResetData runs this function again; the test keeps a surface builder that already exists
    // instead of putting a new one in its place.
    if (!GetTopSurfaceBuilder())
        OM::SetReferencedObject(this, m_topSurfaceBuilderAttId,
                                DrillSurfaceBuilderFactory::Create(param, kTopSurfaceItem));
    if (!GetBottomSurfaceBuilder())
        OM::SetReferencedObject(this, m_bottomSurfaceBuilderAttId,
                                DrillSurfaceBuilderFactory::Create(param, kBottomSurfaceItem));
}

JA_POINT_TO_POINT_BUILDER_project_vector_types PointToPointBuilder::GetProjectVectorType() const
{
    using namespace PointToPointBuilderLocal;
    return static_cast<JA_POINT_TO_POINT_BUILDER_project_vector_types>(ZeroOneOrTwo(m_projectVectorType));
}

void PointToPointBuilder::SetProjectVectorType(JA_POINT_TO_POINT_BUILDER_project_vector_types type)
{
    using namespace PointToPointBuilderLocal;
    // Normalised before storing, so setting 5 holds 1 and the commit writes 1.
    merrow::glue::StoreValue(this, m_projectVectorType, ZeroOneOrTwo(type));
}

JA_POINT_TO_POINT_BUILDER_material_side_types PointToPointBuilder::GetMaterialSide() const
{
    using namespace PointToPointBuilderLocal;
    return static_cast<JA_POINT_TO_POINT_BUILDER_material_side_types>(ZeroOneOrTwo(m_materialSide));
}

void PointToPointBuilder::SetMaterialSide(JA_POINT_TO_POINT_BUILDER_material_side_types side)
{
    using namespace PointToPointBuilderLocal;
    merrow::glue::StoreValue(this, m_materialSide, ZeroOneOrTwo(side));
}

int PointToPointBuilder::validate_nothrow()
{
    using namespace PointToPointBuilderLocal;
    // A failure in the milling base takes precedence, and the record is looked at only when the
    // base passes.
    if (int code = MillOperationBuilder::validate_nothrow())
        return code;
    return ParamsOf(GetParamObject()) ? 0 : 3775002;
}

int PointToPointBuilder::AskCommitRefusal(bool raise)
{
    using namespace PointToPointBuilderLocal;
    if (int code = MillOperationBuilder::AskCommitRefusal(raise))
        return code;
    // Without its records the commit stops before the surfaces.
    if (!ParamsOf(GetParamObject()))
        return 0;
    // Asks the surfaces up front, because CommitImpl reaches them only after the record and items
    // are written.
    return CommitRefusalOf(raise, GetTopSurfaceBuilder(), GetBottomSurfaceBuilder());
}

tag_t PointToPointBuilder::CommitImpl()
{
    using namespace PointToPointBuilderLocal;
    // Validation runs ahead of the base commit, which is the first step that can write.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    tag_t tag = MillOperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    // Without its records (validation skipped) there is nothing of its own to write.
    PTP_params_s* params = ParamsOf(param);
    if (!params)
        return tag;

    params->projectionType = m_projectVectorType;
    params->materialSide = m_materialSide;
    PTP_cycle_s& cycle = params->cycle;
    const int flag = m_oversizeToolAllowed ? 1 : 0;
    // The comparison must stay ahead of the assignments below; once the record holds the new
    // values nothing would differ and the members would not be marked.
    if (Differs(m_minimumClearance, params->minClearance) || flag != cycle.oversizeFlag ||
        Differs(m_oversizeTool, cycle.oversizeValue) || Differs(m_depthOffsetThruHole, params->depthOffsetThruHole) ||
        Differs(m_depthOffsetBlindHole, params->depthOffsetBlindHole)) {
        auto* operation = static_cast<OLDOPR*>(param);
        const int members = OLDOPR_ask_member_count(operation);
        // Members are numbered from 1 up to and including the count, and a null member is skipped.
        for (int n = 1; n <= members; ++n)
            if (PARAM* member = OLDOPR_ask_member(operation, n))
                OLDOPR_set_member_status(member, kMemberOutdated);
    }
    params->minClearance = m_minimumClearance;
    cycle.oversizeFlag = flag;
    // A value left in the attribute while the allowance is off is not stored: off with 0.25 writes
    // flag 0 and value 0.0, so a later load shows 0.
    cycle.oversizeValue = flag ? m_oversizeTool : 0.0;
    params->depthOffsetThruHole = m_depthOffsetThruHole;
    params->depthOffsetBlindHole = m_depthOffsetBlindHole;

    // Each setting goes to the PARAM item and to the matching host global, so that both hold the
    // same value after the commit.
    param->set_int(kArcAxisItem, m_useArcAxis ? 1 : 0);
    pt2ptp.arcAxis = m_useArcAxis ? 1 : 0;
    param->set_int(kPtpToolAxisItem, m_toolAxisType);
    millgp.toolAxis = m_toolAxisType;
    // These two items have no attribute here; they take whatever the host's millgp holds at this
    // moment.
    param->set_int(kItem226, millgp.item226);
    param->set_int(kItem229, millgp.item229);
    // Comes after the last item write above and before the surfaces, which commit separately.
    param->finish_commit();
    helical::CommitOwned(this, GetTopSurfaceBuilder());
    helical::CommitOwned(this, GetBottomSurfaceBuilder());
    return param->ask_object_tag();
}

char* PointToPointBuilder::ask_journal_class_name() { return SM_string_copy("CAM.PointToPointBuilder"); }

DrillSurfaceBuilder* PointToPointBuilder::GetTopSurfaceBuilder() const { return m_topSurfaceBuilder.get(); }
DrillSurfaceBuilder* PointToPointBuilder::GetBottomSurfaceBuilder() const { return m_bottomSurfaceBuilder.get(); }

// Reloads the attributes from the operation, replacing uncommitted changes to them, and repeats
// the record adjustments made at creation.
void PointToPointBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
