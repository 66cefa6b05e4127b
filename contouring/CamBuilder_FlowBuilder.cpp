/*
 * Carries the settings of a flow cut drive between the operation's PARAM and its dialog.
 * Initialize reads them at creation and on UpdateData; CommitToImpl validates unless told to skip,
 * then writes them back. The steep and non-steep regions each pair a containment with a cutting
 * builder, and a cutting is replaced when its region's containment changes. Containments made here
 * are remembered by tag until the operation takes them at commit; that tag decides what is let go
 * after a refresh and what a copy must make anew.
 */
#include "contouring/CamBuilder_FlowBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "contouring/CamBuilder_FlowCutSteepContainment.hpp"
#include "contouring/CamBuilder_ScopCutPatternBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "corvane/cutter.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "hambry/cmem.hpp"
#if !MERROW_OLDER_BUILD
#include "milling/CamBuilder_MillCutParameters.hpp"
#endif
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "pellarn/containment.hpp"
#include "pellarn/scopr_flow.hpp"

#include <cmath>
#include <utility>

namespace VORN::CamBuilder {

namespace FlowBuilderLocal {

// Item numbers on the PARAM. The diameter item is asked of both the operation and its tool, and
// Initialize compares the two.
enum Item : int {
    kFlowCleanupType = 364,
    kFlowConcavityAngle = 416,
    kFlowMode = 418,
    kFlowOverlap = 419,
    kFlowManualAssembly = 422,
    kFlowSteepOption = 424,
    kFlowContainments = 435,
    kFlowSteepAngle = 609,
    kFlowToolDiameter = 1000,
};
// Only under this type code are the contact-boundary and center-curve flags read from the
// operation and written to it.
constexpr int kFlowKeepsOutputMode = 190;
constexpr int kFlowContactBoundary = 0x10;
constexpr int kFlowCenterCurve = 0x100;
constexpr int kFlowCleanupOfOutput = 6;
// Slack for the range checks, and the size below which a tool diameter counts as none.
constexpr double kFlowSmallest = 1e-10;
// The upper limits are 179 and 90 widened by 1e-10, so a value exactly at the limit passes.
constexpr double kFlowMostConcavity = 179.0000000001;
constexpr double kFlowMostSteepAngle = 90.0000000001;
constexpr double kFlowDefaultConcavity = 179.0;
constexpr double kFlowDefaultSteepAngle = 65.0;

// Needs a PARAM that is not null, whereas FlowIsScopr beside it accepts null and answers false.
bool FlowApplies(PARAM* param, int index) { return param->ask_status(index) != PARAM_STATUS_NOT_APPLICABLE; }
bool FlowIsScopr(const PARAM* param) { return param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId); }

CUTTER* FlowTool(PARAM* param)
{
    // Any OPR will do here, not just a SCOPR, so the tool is found for other operations as well.
    return param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param)->ask_cutter()
                                                                       : nullptr;
}

// The diameter of the operation's tool as the core shapes it; 0 without a tool.
double FlowToolShapeDiameter(PARAM* param)
{
    CUTTER* tool = FlowTool(param);
    if (!tool)
        return 0.0;
    // Its destructor deletes the pool on a normal return and on a throw alike; the diameter is
    // copied out as the return value before that.
    struct Pool {
        CMEM_pool_t pool = CMEM_private_create_pool(8, "reference tool diameter");
        ~Pool() { CMEM_private_delete_pool(pool); }
    } pool;
    try {
        TOOL_shape_t shape = CUTTER_create_mill_tool_shape(tool, pool.pool);
        return shape && shape->count > 0 ? shape->values[0] : 0.0;
    } catch (ERROR::Exception& e) {
        // Validation reports numbers, it does not throw: a tool without a shape has no diameter to compare.
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        ERROR_note(MERROW_FILE, __LINE__, "CUTTER_create_mill_tool_shape fails\n");
        return 0.0;
    }
}

bool FlowSteepAngleOutOfRange(InheritableDoubleBuilder* angle)
{
    // The angle must not be null; both callers test it first. Validation reports an angle outside
    // 0 to 90, while commit replaces it.
    const double v = angle->GetValue();
    return merrow::bounds::Outside(v, -kFlowSmallest, kFlowMostSteepAngle);
}

InheritableDoubleBuilder* FlowValue(InheritableDoubleBuilder* existing, PARAM* param, int index)
{
    // Creates the builder on the first call and refreshes the same one later, so a reload does not
    // swap the object.
    if (!existing)
        return InheritableDoubleBuilderFactory::Create(param, index);
    existing->UpdateData();
    return existing;
}

} // namespace FlowBuilderLocal

void FlowBuilder::InitCreate(PARAM* param, SurfaceContourBuilder* owner)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "FlowBuilder class received no PARAM object.");
    // The owner has to be set before Initialize, which reaches the operation through
    // GetParentBuilder.
    SetParentBuilder(owner);
    SCDriveMethodBuilder::InitCreate(param);
    Initialize();
}

char* FlowBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FlowBuilder"); }

void FlowBuilder::UpdateData()
{
    SCDriveMethodBuilder::UpdateData();
    Initialize();
}

void FlowBuilder::Initialize()
{
    using namespace FlowBuilderLocal;
    PARAM* param = GetParamObject();
    const bool scopr = FlowIsScopr(param);
    auto* operation = dynamic_cast<SurfaceContourBuilder*>(GetParentBuilder());

    // Asked before the next statement fills the reference. The default of 179 is thus given only
    // to a newly made builder, and only when the PARAM is no SCOPR; later refreshes leave the
    // angle as read.
    const bool newAngle = !GetMaxConcavityAngleBuilder();
    OM::SetReferencedObject(this, m_maxConcavityAngleBuilderAttId,
                            FlowValue(GetMaxConcavityAngleBuilder(), param, kFlowConcavityAngle));
    if (newAngle && !scopr)
        GetMaxConcavityAngleBuilder()->SetValue(kFlowDefaultConcavity);

#if !MERROW_OLDER_BUILD
    // The older operation has neither the minimum cut length nor the cut parameters to refresh.
    if (auto* milling = dynamic_cast<MillOperationBuilder*>(GetParentBuilder())) {
        if (InheritableToolDepBuilder* length = milling->GetMinCutLengthBuilder())
            length->UpdateData();
        if (auto* cut = dynamic_cast<MillCutParameters*>(milling->GetCutParameters()))
            if (InheritableToolDepBuilder* merge = cut->GetMergeDistanceBuilder())
                merge->UpdateData();
    }
#endif

    // When the item does not apply, the mode held so far stays.
    if (FlowApplies(param, kFlowMode))
        merrow::glue::StoreValue(this, m_flowcutMode, param->ask_int(kFlowMode));

    // Both flags are cleared first, so that a refresh also drops a flag the operation no longer
    // has.
    SetContactBnd(false);
    SetCenterCurve(false);
    if (scopr && param->ask_type_code() == kFlowKeepsOutputMode) {
        const int output = SCOPR_ask_fcut_outputmode(param);
        // An output mode of 0x110 sets both flags, 0x10 only the contact boundary. Either one also
        // sets the operation's cleanup type to 6 where that item applies.
        for (auto [bit, setter] : {std::pair{kFlowContactBoundary, &FlowBuilder::SetContactBnd},
                                   std::pair{kFlowCenterCurve, &FlowBuilder::SetCenterCurve}}) {
            if (!(output & bit))
                continue;
            (this->*setter)(true);
            if (operation && FlowApplies(param, kFlowCleanupType))
                operation->SetCleanupType(kFlowCleanupOfOutput);
        }
    }

    CUTTER* tool = FlowTool(param);
    const double toolDiameter =
        tool && FlowApplies(tool, kFlowToolDiameter) ? tool->ask_real_value(kFlowToolDiameter) : 0.0;
    double reference = FlowApplies(param, kFlowToolDiameter) ? param->ask_real_value(kFlowToolDiameter) : 0.0;
    // With a tool of 10, a stored 12 is kept, while a stored 8 or 10 becomes 15. Without a tool or
    // a stored diameter the result is 1. The negated comparison also replaces a stored NaN.
    if (!(toolDiameter < reference))
        reference = std::fabs(toolDiameter) > kFlowSmallest ? 1.5 * toolDiameter : 1.0;
    SetTlDiameter(reference);

    OM::SetReferencedObject(this, m_flowOverlapDistBuilderAttId,
                            FlowValue(GetFlowOverlapDistBuilder(), param, kFlowOverlap));
    // A negative stored overlap is shown as 0, so it does not trip the check in validate_nothrow.
    if (GetFlowOverlapDistBuilder()->GetValue() < 0)
        GetFlowOverlapDistBuilder()->SetValue(0.0);

    if (scopr && FlowApplies(param, kFlowManualAssembly))
        SetManualAssem(SCOPR_ask_fcut_edit(param));
    OM::SetReferencedObject(this, m_steepAngleBuilderAttId, FlowValue(GetSteepAngleBuilder(), param, kFlowSteepAngle));
    if (FlowApplies(param, kFlowSteepOption))
        merrow::glue::StoreValue(this, m_flowcutSteepOpt, param->ask_int(kFlowSteepOption));

    // The order matters: the containments are settled first, then each cutting is matched to its
    // region's containment, and only then are replaced containments let go, because the old
    // cuttings still refer to them until that point.
    InitContainments(param);
    SetNonSteepCutting(RegionCutting(GetNonSteepCutting(), GetNonSteepContainment(), ContainmentContext_non_steep));
    SetSteepCutting(RegionCutting(GetSteepCutting(), GetSteepContainment(), ContainmentContext_steep));
    LetGoOfReplaced();
}

void FlowBuilder::InitContainments(PARAM* param)
{
    using namespace FlowBuilderLocal;
    // A pair on the operation wins over anything made here: index 0 is the non-steep region, index
    // 1 the steep one. Each reference is touched only when it really changes.
    if (param->ask_array_length(kFlowContainments) != 0) {
        // The operation's pair; one this builder made goes once its region's cutting has moved over.
        if (Cam::Containment* nonSteep = param->ask_containment(0); nonSteep != GetNonSteepContainment())
            OM::SetReferencedObject(this, m_nonSteepContainmentAttId, nonSteep);
        if (Cam::Containment* steep = param->ask_containment(1); steep != GetSteepContainment())
            OM::SetReferencedObject(this, m_steepContainmentAttId, steep);
        return;
    }
    // The operation has no pair yet. Containments made by an earlier call are kept, so repeated
    // refreshes do not pile up new ones.
    Cam::Containment* nonSteep = GetNonSteepContainment();
    if (!nonSteep) {
        nonSteep = Cam::ContainmentFactory::Create(param->GetObjectTag(), ContainmentContext_non_steep);
        // The tag is noted as soon as the containment exists, before it is filled, so that it is
        // already on record if filling it throws.
        merrow::glue::KeepMade(this, &FlowBuilder::m_madeNonSteep, nonSteep->GetObjectTag());
        nonSteep->initialize_from(param);
        OM::SetReferencedObject(this, m_nonSteepContainmentAttId, nonSteep);
    }
    if (!GetSteepContainment()) {
        Cam::Containment* steep = Cam::ContainmentFactory::Create(param->GetObjectTag(), ContainmentContext_steep);
        merrow::glue::KeepMade(this, &FlowBuilder::m_madeSteep, steep->GetObjectTag());
        // The steep region starts from the non-steep one rather than from the PARAM, so both begin
        // with the same settings.
        steep->initialize_from(nonSteep);
        OM::SetReferencedObject(this, m_steepContainmentAttId, steep);
    }
}

void FlowBuilder::LetGoOfReplaced()
{
    const std::pair<tag_t FlowBuilder::*, Cam::Containment*> regions[] = {
        {&FlowBuilder::m_madeNonSteep, GetNonSteepContainment()}, {&FlowBuilder::m_madeSteep, GetSteepContainment()}};
    // A tag that still matches its region's containment is left alone, as on an ordinary refresh.
    // Once the operation's own pair has taken the region, the tags differ and the one made here is
    // given up.
    for (const auto& [made, containment] : regions)
        if (this->*made != NULL_TAG && (!containment || containment->GetObjectTag() != this->*made))
            merrow::glue::KeepMade(this, made, NULL_TAG);
}

FlowCutSteepContainment* FlowBuilder::RegionCutting(FlowCutSteepContainment* cutting, Cam::Containment* containment,
                                                    int context)
{
    // Same containment: the cutting is refreshed in place. Otherwise the old one is destroyed and
    // a new one made, or null returned when the region has no containment.
    if (cutting && cutting->GetContainment() == containment) {
        cutting->UpdateData();
        return cutting;
    }
    // Settings of another containment would be written to it, not to the region's.
    if (cutting)
        cutting->cascade_destroy();
    return containment ? FlowCutSteepContainmentFactory::Create(containment, this, static_cast<ContainmentContext>(context))
                       : nullptr;
}

void FlowBuilder::CommitToImpl()
{
    using namespace FlowBuilderLocal;
    // Validation runs ahead of the first write to the PARAM.
    if (!CanSkipValidationOnCommit())
        validate();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const bool scopr = FlowIsScopr(param);
    CommitIfAny(GetMaxConcavityAngleBuilder());
    if (FlowApplies(param, kFlowMode))
        param->set_int(kFlowMode, m_flowcutMode);
    // The two flags go out as one value: both give 0x110, neither gives 0.
    if (scopr && param->ask_type_code() == kFlowKeepsOutputMode)
        SCOPR_set_fcut_outputmode(param, (m_contactBnd ? kFlowContactBoundary : 0) | (m_centerCurve ? kFlowCenterCurve : 0));
    if (FlowApplies(param, kFlowToolDiameter))
        param->set_real_value(kFlowToolDiameter, m_tlDiameterBuilder);
    CommitIfAny(GetFlowOverlapDistBuilder());
    if (scopr && FlowApplies(param, kFlowManualAssembly))
        SCOPR_set_fcut_edit(param, m_manualAssem);
    if (FlowApplies(param, kFlowSteepOption))
        param->set_int(kFlowSteepOption, m_flowcutSteepOpt);
    if (InheritableDoubleBuilder* angle = GetSteepAngleBuilder()) {
        // An angle out of range can get this far when validation is skipped; 120, for example, is
        // committed as 65.
        if (FlowSteepAngleOutOfRange(angle))
            angle->SetValue(kFlowDefaultSteepAngle);
        angle->CommitTo();
    }
    // The cuttings commit before the containments are handed over, so the operation receives a
    // pair that already has their settings. They follow this builder's choice on skipping
    // validation.
    CommitIfAny(GetSteepCutting(), CanSkipValidationOnCommit());
    CommitIfAny(GetNonSteepCutting(), CanSkipValidationOnCommit());
    Cam::Containment* nonSteep = GetNonSteepContainment();
    Cam::Containment* steep = GetSteepContainment();
    // Only an operation without a pair is given one, and only when both regions exist, since the
    // array is read back by position.
    if (param->ask_array_length(kFlowContainments) == 0 && nonSteep && steep) {
        Cam::Containment* const pair[2] = {nonSteep, steep};
        param->set_containments(2, pair);
        // The operation's from now on: no longer this builder's to delete, nor a copy's to copy.
        merrow::glue::HandOverMade(this, &FlowBuilder::m_madeNonSteep, nonSteep->GetObjectTag());
        merrow::glue::HandOverMade(this, &FlowBuilder::m_madeSteep, steep->GetObjectTag());
    }
    SCDriveMethodBuilder::CommitToImpl();
}

int FlowBuilder::validate_nothrow()
{
    using namespace FlowBuilderLocal;
    // The first failure found is returned, with the base class's checks ahead of the ones here.
    if (int code = SCDriveMethodBuilder::validate_nothrow())
        return code;
    PARAM* param = GetParamObject();
    if (!param)
        return 3775002;
    if (InheritableDoubleBuilder* angle = GetMaxConcavityAngleBuilder()) {
        const double v = angle->GetValue();
        // An angle of 0 is refused and 179 is accepted. A missing builder is not an error.
        if (merrow::bounds::Outside(v, kFlowSmallest, kFlowMostConcavity))
            return 3775703;
    }
    if (m_flowcutMode == JA_FLOW_BUILDER_flow_offset_mode_type_reference_tool) {
        // With a tool of 10, a reference of 10 is refused and 10.1 accepted. A smaller one passes
        // only when both the true reference tool and the allowance for smaller ones are switched
        // on. Without a tool shape the diameter to beat is 0.
        if (merrow::bounds::Below(m_tlDiameterBuilder, FlowToolShapeDiameter(param) + kFlowSmallest) &&
            !(SCOPR_is_fcut_using_true_ref_tool() && OPR_allow_smaller_ref_tool()))
            return 3775706;
        if (InheritableDoubleBuilder* overlap = GetFlowOverlapDistBuilder();
            overlap && merrow::bounds::Below(overlap->GetValue(), -kFlowSmallest))
            return 3775705;
    }
    // Checked whatever the mode or steep option, unlike the reference diameter and overlap above.
    if (InheritableDoubleBuilder* angle = GetSteepAngleBuilder(); angle && FlowSteepAngleOutOfRange(angle))
        return 3775710;
    for (FlowCutSteepContainment* cutting : {GetSteepCutting(), GetNonSteepCutting()})
        if (cutting)
            if (int code = cutting->validate_nothrow())
                return code;
    FlowCutSteepContainment* nonSteep = GetNonSteepCutting();
    FlowCutSteepContainment* steep = GetSteepCutting();
    if (nonSteep && steep && nonSteep->GetDpmCutPatternBuilder() && steep->GetDpmCutPatternBuilder()) {
        const int nonSteepOption = nonSteep->GetDpmCutPatternBuilder()->GetJaCutPattern();
        const int steepOption = steep->GetDpmCutPatternBuilder()->GetJaCutPattern();
        // Pattern 0 on the non-steep region needs a steep pattern other than 0 and 29: the pair 0
        // and 29 is refused, while 1 and 0 passes.
        if (nonSteepOption == 0 && (steepOption == 0 || steepOption == 29))
            return 3775745;
    }
    return 0;
}

void FlowBuilder::post_copy()
{
    SCDriveMethodBuilder::post_copy();
    // Without an original or a PARAM there is nothing to make anew, and the copy stays as the base
    // left it.
    const FlowBuilder* original = merrow::glue::CopiedFrom(this);
    PARAM* param = GetParamObject();
    if (!original || !param)
        return;
    // A deep copy of a containment would not carry its items: the copy's own are made as the original's were.
    const std::pair<const OM::AttributeId&, tag_t> regions[] = {{m_nonSteepContainmentAttId, original->m_madeNonSteep},
                                                                {m_steepContainmentAttId, original->m_madeSteep}};
    // The tags come from the original, as only containments it made itself need a twin. A region
    // whose containment the operation already owns has no tag here and is skipped.
    for (const auto& [att, made] : regions) {
        OM::Object* object = TAG_ask_pointer_of_tag(made);
        // The tag is resolved and its class checked before the cast below.
        if (!object || !OM::IsSubClass(object->GetClassId(), Cam::Containment::ClassId))
            continue;
        auto* containment = static_cast<Cam::Containment*>(object);
        // The twin belongs to the copy's PARAM but keeps the original's region case, and is then
        // filled from the original containment.
        Cam::Containment* own = Cam::ContainmentFactory::Create(param->GetObjectTag(), containment->ask_case());
        merrow::glue::NoteMadeCopy(this, containment, own);
        own->initialize_from(containment);
        // The reference moves only if the copy still points at the original's containment; one
        // already pointing elsewhere is respected.
        if (OM_ask_referenced_object(this, att) == containment)
            OM::SetReferencedObject(this, att, own);
    }
}

JA_FLOW_BUILDER_flow_offset_mode_type FlowBuilder::GetFlowcutMode()
{
    // Initialize keeps the stored number as it is, so an unknown mode such as 5 reads as single
    // here yet is committed unchanged until SetFlowcutMode is called.
    return m_flowcutMode == 1 || m_flowcutMode == 2 ? m_flowcutMode : JA_FLOW_BUILDER_flow_offset_mode_type_single;
}

void FlowBuilder::SetFlowcutMode(JA_FLOW_BUILDER_flow_offset_mode_type mode)
{
    merrow::glue::Store(this, m_flowcutMode,
                        mode == 1 || mode == 2 ? mode : JA_FLOW_BUILDER_flow_offset_mode_type_single);
}

JA_FLOW_BUILDER_flow_steep_containment_types FlowBuilder::GetFlowcutSteepOpt()
{
    // Works like the mode: 1 and 2 pass, anything else reads as 0 without altering the held value.
    return m_flowcutSteepOpt == 1 || m_flowcutSteepOpt == 2 ? m_flowcutSteepOpt
                                                            : JA_FLOW_BUILDER_flow_steep_containment_types_0;
}

void FlowBuilder::SetFlowcutSteepOpt(JA_FLOW_BUILDER_flow_steep_containment_types option)
{
    merrow::glue::Store(this, m_flowcutSteepOpt,
                        option == 1 || option == 2 ? option : JA_FLOW_BUILDER_flow_steep_containment_types_0);
}

#if MERROW_OLDER_BUILD
// The non-steep region's cut pattern, as the current form gives it.
int FlowBuilder::GetDpmCutPattern() const
{
    FlowCutSteepContainment* nonSteep = GetNonSteepCutting();
    CutPatternBuilder* pattern = nonSteep ? nonSteep->GetDpmCutPatternBuilder() : nullptr;
    return pattern ? pattern->GetCutPattern() : 0;
}
#else
int FlowBuilder::GetDpmCutPattern() const
{
    CutPatternBuilder* pattern = GetDpmCutPatternBuilder();
    return pattern ? pattern->GetCutPattern() : 0;
}

CutPatternBuilder* FlowBuilder::GetDpmCutPatternBuilder() const
{
    FlowCutSteepContainment* nonSteep = GetNonSteepCutting();
    return nonSteep ? nonSteep->GetDpmCutPatternBuilder() : nullptr;
}
#endif

MillingStepoverBuilder* FlowBuilder::GetDpmStepoverBuilder() const
{
    // The stepover, like the cut pattern, is the non-steep region's; null while that region has no
    // cutting.
    FlowCutSteepContainment* nonSteep = GetNonSteepCutting();
    return nonSteep ? nonSteep->GetStepoverBuilder() : nullptr;
}

InheritableDoubleBuilder* FlowBuilder::GetMaxConcavityAngleBuilder() const { return m_maxConcavityAngleBuilder.get(); }
InheritableDoubleBuilder* FlowBuilder::GetFlowOverlapDistBuilder() const { return m_flowOverlapDistBuilder.get(); }
InheritableDoubleBuilder* FlowBuilder::GetSteepAngleBuilder() const { return m_steepAngleBuilder.get(); }
Cam::Containment* FlowBuilder::GetSteepContainment() const { return m_steepContainment.get(); }
Cam::Containment* FlowBuilder::GetNonSteepContainment() const { return m_nonSteepContainment.get(); }
FlowCutSteepContainment* FlowBuilder::GetSteepCutting() const { return m_steepCutting.get(); }
FlowCutSteepContainment* FlowBuilder::GetNonSteepCutting() const { return m_nonSteepCutting.get(); }

void FlowBuilder::SetSteepCutting(FlowCutSteepContainment* cutting)
{
    // RegionCutting often hands back the cutting already held, and then the reference is left
    // untouched.
    if (m_steepCutting.get() != cutting)
        OM::SetReferencedObject(this, m_steepCuttingAttId, cutting);
}

void FlowBuilder::SetNonSteepCutting(FlowCutSteepContainment* cutting)
{
    if (m_nonSteepCutting.get() != cutting)
        OM::SetReferencedObject(this, m_nonSteepCuttingAttId, cutting);
}

} // namespace VORN::CamBuilder
