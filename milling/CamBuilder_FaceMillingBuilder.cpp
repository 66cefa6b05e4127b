/*
 * Adds face milling to the planar operation: InitCreate makes the point rounding and four geometry
 * builders from one PARAM, callers edit them, validation checks them and CommitImpl commits them.
 * The cut-parameter hooks carry the extend-to-part switch between the PARAM and the cut
 * parameters, and deal with run-on, run-off and single-pass offset only while the cut pattern has
 * the zig topology. Geometry adapters call back after their commit, and the operation's feature is
 * then marked as changed. Point roundings replaced by a later InitCreate wait in m_retired until
 * destruction.
 */
#include "milling/CamBuilder_FaceMillingBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/planar.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"

#include <iterator>

namespace VORN::CamBuilder {

namespace FaceMillingBuilderLocal {

enum Item : int { kFmExtendToPart = 385, kFmToolDiameter = 1000, kFmToolRunOffType = 7412 };

// The order here fixes the order of the slots that InitCreate appends.
constexpr int kFmGeometryTypes[] = {3000, 3002, 3008, 3017};
constexpr int kFmWalls = 3017;
constexpr int kFmRunOffGiven = 1;
// Slack at the limits, so that a run-on of exactly 50 percent, or a length equal to the tool's
// diameter, is not refused through rounding.
constexpr double kFmSmallest = 1e-10;
constexpr double kFmMostPercent = 100.0000000001;
constexpr double kFmLeastRunOnPercent = 49.9999999999;

// The operation's tool diameter, when its tool reports one.
struct FmTool {
    double diameter = 0.0;
    bool reported = false;
};

FmTool FmToolOf(PARAM* param)
{
    const OPR* operation =
        param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param) : nullptr;
    const CUTTER* tool = operation ? operation->ask_cutter() : nullptr;
    // A diameter that does not apply leaves reported false, so the 0.0 beside it is not taken for
    // a real limit.
    if (!tool || tool->ask_status(kFmToolDiameter) == PARAM_STATUS_NOT_APPLICABLE)
        return {};
    return {tool->ask_length(kFmToolDiameter), true};
}

// A local value outside its range: a percentage of the tool from the least percentage to 100, or a length from
// the least length to the tool's diameter; a length is bounded only by a tool that reports its diameter.
// NaN falls outside.
bool FmOutside(InheritableToolDepBuilder* value, double leastPercent, double leastLength, FmTool tool)
{
    // An inherited value is not this operation's to check, so only local ones can fail.
    if (!value || value->IsInherited())
        return false;
    const double v = value->GetValue();
    if (value->GetIntent() == JA_CAM_TYPEDEFS_param_value_intent_percent_tool)
        return merrow::bounds::Outside(v, leastPercent, kFmMostPercent);
    // For the run-on and a tool of diameter 10, a length of 4 is outside and 5 to 10 is inside.
    return tool.reported && merrow::bounds::Outside(v, leastLength, tool.diameter + kFmSmallest);
}

} // namespace FaceMillingBuilderLocal

void FaceMillingBuilder::InitCreate(PARAM* param)
{
    using namespace FaceMillingBuilderLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "FaceMillingBuilder class received no PARAM object.");
    PlanarOperationBuilder::InitCreate(param);
    // Replace, not SetRoundPointBuilder, because a caller may still hold the rounding made by an
    // earlier run; m_retired keeps that one alive.
    m_retired.Replace(this, m_roundPointBuilderAttId, RoundPointBuilderFactory::Create(param));

    // Read after the base call, so the slots the base class filled are kept. With 2 of them, the
    // length becomes 6 and the new builders take slots 2 to 5.
    const int length = GetGeomLength();
    SetGeomLength(length + static_cast<int>(std::size(kFmGeometryTypes)));
    for (int k = 0; k < static_cast<int>(std::size(kFmGeometryTypes)); ++k)
        SetGeomElement(length + k, CreateGeometryBuilder(kFmGeometryTypes[k]));
    // The walls drop their rows when the page turns automatic wall selection on. A null observer would be
    // told, so none is added.
    if (GeometryCiBuilder* page = GetGeometryCiBuilder())
        if (Geometry* walls = GetGeometry(kFmWalls))
            page->AddObserver(walls);
}

// With no PARAM this raises 3775002, since InitCreate is handed the null.
void FaceMillingBuilder::ResetData() { InitCreate(GetParamObject()); }

Geometry* FaceMillingBuilder::CreateGeometryBuilder(int type)
{
    CamGeometry* adapter = CamGeometryFactory::Create(this, type, 0);
    // The cast drops the function's type, so the compiler will not notice if the callback's
    // signature stops matching what the adapter calls.
    adapter->SetCallBack(reinterpret_cast<void*>(&NotifyGeometryChangeCB), ICamGeometry::AfterCommit);
    return AdoptCamGeometry(adapter, &GeometryFactory::CreateFrom);
}

void FaceMillingBuilder::NotifyGeometryChange(ICamGeometry* adapter)
{
    using namespace FaceMillingBuilderLocal;
    PARAM* param = adapter ? adapter->GetParamObject() : nullptr;
    // Only a PMOP has a feature flag to set; for any other PARAM, or no adapter, the change is
    // ignored.
    if (!param || !OM::IsSubClass(param->GetClassId(), PMOP::ClassId))
        return;
    auto* pmop = static_cast<PMOP*>(param);
    PMOP_set_feature_changed(pmop);
    // The parameter index of an adapter is its geometry type. A wall change, 3017, stops at the
    // flag set above.
    if (const int type = adapter->GetParamIndex(); type != kFmWalls)
        PMOP_notify_geom_change_of_type(pmop, type);
}

void FaceMillingBuilder::CutParamsInit()
{
    using namespace FaceMillingBuilderLocal;
    PlanarOperationBuilder::CutParamsInit();
    MillCutParameters* cut = GetMillCutParameters();
    const PARAM* param = GetParamObject();
    if (!cut || !param)
        return;
    // The status is asked first, so an item that does not apply counts as off without being read.
    // Only a value of exactly 1 counts as on.
    const bool on = param->ask_status(kFmExtendToPart) != PARAM_STATUS_NOT_APPLICABLE &&
                    param->ask_int(kFmExtendToPart) == 1;
    cut->SetExtendToPart(on ? 1 : 0);
}

void FaceMillingBuilder::ExtendToPartCommit()
{
    using namespace FaceMillingBuilderLocal;
    const MillCutParameters* cut = GetMillCutParameters();
    // Any nonzero setting is written as 1, so the item ends up as 0 or 1.
    if (PARAM* param = GetParamObject(); cut && param)
        param->set_int(kFmExtendToPart, cut->GetExtendToPart() != 0 ? 1 : 0);
}

void FaceMillingBuilder::CutParamsCommit()
{
    using namespace FaceMillingBuilderLocal;
    PlanarOperationBuilder::CutParamsCommit();
    // Belongs to every cut pattern, so it has to come before the early return for patterns without
    // the zig topology.
    ExtendToPartCommit();
    MillCutParameters* cut = GetMillCutParameters();
    PARAM* param = GetParamObject();
    const CutPatternBuilder* pattern = GetCutPatternBuilder();
    if (!cut || !param || !pattern || !IsUsingZigTopology(pattern->GetJaCutPattern()))
        return;
    CommitIfAny(cut->GetToolRunOn());
    param->set_int(kFmToolRunOffType, cut->GetToolRunOffType());
    // The run-off value counts only with type 1; with other types the type is written and the
    // value builder is left uncommitted.
    if (cut->GetToolRunOffType() == kFmRunOffGiven)
        CommitIfAny(cut->GetToolRunOff());
    CommitIfAny(cut->GetSinglePassOffset());
}

int FaceMillingBuilder::CutParamsValidateNoThrow()
{
    using namespace FaceMillingBuilderLocal;
    MillCutParameters* cut = GetMillCutParameters();
    const CutPatternBuilder* pattern = GetCutPatternBuilder();
    if (cut && pattern && IsUsingZigTopology(pattern->GetJaCutPattern())) {
        const FmTool tool = FmToolOf(GetParamObject());
        // These checks run ahead of the base class's, so a bad run-on is reported as 3779753 even
        // if the base would also find an error. The least length is half the tool's diameter,
        // matching the 50 percent limit.
        if (FmOutside(cut->GetToolRunOn(), kFmLeastRunOnPercent, tool.diameter * 0.5 - kFmSmallest, tool))
            return 3779753;
        if (cut->GetToolRunOffType() == kFmRunOffGiven &&
            FmOutside(cut->GetToolRunOff(), -kFmSmallest, -kFmSmallest, tool))
            return 3779754;
    }
    return PlanarOperationBuilder::CutParamsValidateNoThrow();
}

int FaceMillingBuilder::validate_nothrow()
{
    // The first failure wins: base class, PARAM, point rounding, then stepover.
    if (int code = PlanarOperationBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (RoundPointBuilder* rounding = GetRoundPointBuilder())
        if (int code = rounding->validate_nothrow())
            return code;
    MillingStepoverBuilder* stepover = GetBndStepoverBuilder();
    return stepover ? stepover->validate_nothrow() : 0;
}

tag_t FaceMillingBuilder::CommitImpl()
{
    // Comes before the first commit, so that values are checked before they reach the PARAM.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    PlanarOperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // validation reports the missing PARAM unless it is skipped
    CommitIfAny(GetBndStepoverBuilder(), CanSkipValidationOnCommit());
    CommitIfAny(GetRoundPointBuilder());
    // Runs over the whole list, including slots filled by the base class, not just the four added
    // here.
    for (int k = 0; k < GetGeomLength(); ++k)
        CommitIfAny(GetGeomElement(k));
    return param->ask_tag();
}

bool FaceMillingBuilder::IsUsing3dIpw()
{
    // Without cut parameters the answer is false.
    const MillCutParameters* cut = GetMillCutParameters();
    return cut && cut->GetIpwType() == 1;
}

void FaceMillingBuilder::SetMachiningData(PARAM_set_machining_data_s* data)
{
    PlanarOperationBuilder::SetMachiningData(data);
    if (!data)
        return;
    // Set on the builder only; the PARAM gets the value at commit.
    if (InheritableDoubleBuilder* depth = GetCutlevDepthPerCutBuilder())
        depth->SetValue(data->depthPerCut);
}

void FaceMillingBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // The retired roundings go first, while this object and its base part are still whole.
        m_retired.DestroyAll();
        PlanarOperationBuilder::cascade_destroy();
    });
}

char* FaceMillingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FaceMillingBuilder"); }

RoundPointBuilder* FaceMillingBuilder::GetRoundPointBuilder() const { return m_roundPointBuilder.get(); }

void FaceMillingBuilder::SetRoundPointBuilder(RoundPointBuilder* builder)
{
    // Fills the slot directly and does not pass the former rounding to m_retired.
    OM::SetReferencedObject(this, m_roundPointBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
