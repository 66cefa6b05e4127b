/*
 * Holds the cutting settings of one flow-cut region between its PARAM and the user. Creation and
 * every later update run the same load, which fills plain fields and owned sub-builders from the
 * PARAM; validation checks them against the owner's flow-cut mode, and commit writes them back.
 * The mode is asked of the owner each time and not stored here, so a mode change there can make an
 * unchanged cut pattern invalid.
 */
#include "contouring/CamBuilder_FlowCutSteepContainment.hpp"
#include "contouring/CamBuilder_FlowBuilder.hpp"
#include "contouring/CamBuilder_ScopCutPatternBuilder.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_Sequence.hpp"

#include <algorithm>
#include <initializer_list>

namespace VORN::CamBuilder {

namespace FlowCutSteepContainmentLocal {

enum Item : int {
    kFcsPatternDirection = 277,
    kFcsCutDirection = 405,
    kFcsOffsets = 420,
    kFcsSteepCutDirection = 423,
    kFcsCutPattern = 1713,
};
// A cut pattern the steep region takes from elsewhere.
constexpr int kFcsBorrowedPattern = 29;

// Guards the direct reads and writes of PARAM items below: an item with the not-applicable status
// is neither read into a field nor written from one.
bool FcsApplies(PARAM* param, int index) { return param->ask_status(index) != PARAM_STATUS_NOT_APPLICABLE; }

// The cut patterns each flow-cut mode takes.
bool FcsModeTakes(int mode, int option)
{
    auto in = [option](std::initializer_list<int> options) {
        return std::find(options.begin(), options.end(), option) != options.end();
    };
    // Option 11, for example, passes in modes 1 and 2 but fails in mode 0, which falls to the
    // default row along with any unlisted mode. Option 29 is in no row, so the caller has to let
    // it through separately.
    switch (mode) {
    case 1: return in({0, 10, 11, 14});
    case 2: return in({0, 2, 10, 11, 14, 26, 27, 28});
    default: return in({0, 10});
    }
}

} // namespace FlowCutSteepContainmentLocal

void FlowCutSteepContainment::InitCreate(PARAM* param, FlowBuilder* owner, ContainmentContext context)
{
    if (!param || !owner)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "FlowCutSteepContainment class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    merrow::glue::Store(this, m_containmentContext, context);
    OM::SetReferencedObject(this, m_flowCutBuilderAttId, owner);
    // Has to come after the context is stored, since the load reads the steep cut direction only
    // when the context is already steep.
    Initialize();
}

char* FlowCutSteepContainment::ask_journal_class_name() { return SM_string_copy("CAM.FlowCutSteepContainment"); }

void FlowCutSteepContainment::UpdateData() { Initialize(); }

// Serves both the first load and each refresh. Plain fields are overwritten from the PARAM, so a
// value set but not committed is lost wherever its item applies; where it does not apply, the
// field keeps what it had.
void FlowCutSteepContainment::Initialize()
{
    using namespace FlowCutSteepContainmentLocal;
    // The containment may be deleted under the region; a caller may also reach this through the base.
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "FlowCutSteepContainment class received no PARAM object.");
    // An existing sub-builder is refreshed in place rather than replaced, so pointers handed out
    // by the getters stay good across updates; creation happens only while the reference is empty.
    // The stepover, offsets and sequence below follow the same pattern.
    if (ScopCutPatternBuilder* pattern = GetDpmCutPatternBuilder())
        pattern->UpdateData();
    else
        OM::SetReferencedObject(this, m_dpmCutPatternBuilderAttId,
                                ScopCutPatternBuilderFactory::Create(param, kFcsCutPattern));
    if (m_containmentContext == ContainmentContext_steep && FcsApplies(param, kFcsSteepCutDirection))
        merrow::glue::Store(this, m_steepCutDir, param->ask_int(kFcsSteepCutDirection));
    if (FcsApplies(param, kFcsPatternDirection))
        merrow::glue::Store(this, m_cutFollowProgression, param->ask_int(kFcsPatternDirection));
    if (MillingStepoverBuilder* stepover = GetStepoverBuilder())
        stepover->UpdateData();
    else
        OM::SetReferencedObject(this, m_stepoverBuilderAttId, MillingStepoverBuilderFactory::Create(param));
    if (FcsApplies(param, kFcsCutDirection))
        merrow::glue::Store(this, m_cutDirType, param->ask_int(kFcsCutDirection));
    if (InheritableIntBuilder* offsets = GetOffsetsNumBuilder())
        offsets->UpdateData();
    else
        OM::SetReferencedObject(this, m_offsetsNumBuilderAttId, InheritableIntBuilderFactory::Create(param, kFcsOffsets));
    if (Sequence* sequence = GetSequence())
        sequence->UpdateData();
    else
        OM::SetReferencedObject(this, m_sequenceAttId, SequenceFactory::Create(param));
}

void FlowCutSteepContainment::CommitToImpl()
{
    using namespace FlowCutSteepContainmentLocal;
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    // A missing PARAM ends the commit quietly here, whereas the load raises 3775002 and validation
    // returns it.
    if (!param)
        return;
    const bool skip = CanSkipValidationOnCommit();
    ScopCutPatternBuilder* pattern = GetDpmCutPatternBuilder();
    if (pattern && pattern->GetJaCutPattern() == kFcsBorrowedPattern) {
        const int item = kFcsCutPattern;
        // The region's own pattern value is dropped before the pattern builder commits; in the
        // opposite order the revert would undo what that commit wrote to this item. The early
        // return leaves the directions, stepover, offsets and sequence unwritten.
        param->revert_items_to_inherited(1, &item);
        CommitIfAny(pattern, skip);
        return;
    }
    CommitIfAny(pattern, skip);
    // Goes through the getter, because the field may hold 2, which the setter stores for anything
    // but 1: progression 0 is stored as 2 and written as 0.
    if (FcsApplies(param, kFcsPatternDirection))
        param->set_int(kFcsPatternDirection, GetCutFollowProgression());
    CommitIfAny(GetStepoverBuilder(), skip);
    if (FcsApplies(param, kFcsCutDirection))
        param->set_int(kFcsCutDirection, m_cutDirType);
    if (FcsApplies(param, kFcsSteepCutDirection))
        param->set_int(kFcsSteepCutDirection, m_steepCutDir);
    CommitIfAny(GetOffsetsNumBuilder());
    CommitIfAny(GetSequence());
}

// Returns the first failing code, or 0 when all checks pass; sub-builders that do not exist are
// passed over.
int FlowCutSteepContainment::validate_nothrow()
{
    using namespace FlowCutSteepContainmentLocal;
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (ScopCutPatternBuilder* pattern = GetDpmCutPatternBuilder()) {
        if (int code = pattern->validate_nothrow())
            return code;
        const int option = pattern->GetJaCutPattern();
        // Pattern 29 skips the mode table only in the steep region. In the non-steep region it
        // reaches the table, which has no 29 in any mode, and gives 3775746.
        const bool borrowed = option == kFcsBorrowedPattern && m_containmentContext == ContainmentContext_steep;
        if (!borrowed && !FcsModeTakes(GetFlowcutMode(), option))
            return 3775746;
    }
    if (MillingStepoverBuilder* stepover = GetStepoverBuilder())
        if (int code = stepover->validate_nothrow())
            return code;
    // The offset count matters only in multiple mode (1): a count of 0 gives 3775705 there and
    // passes in modes 0 and 2.
    if (InheritableIntBuilder* offsets = GetOffsetsNumBuilder();
        offsets && GetFlowcutMode() == JA_FLOW_BUILDER_flow_offset_mode_type_multiple && offsets->GetValue() <= 0)
        return 3775705;
    return 0;
}

int FlowCutSteepContainment::GetDpmCutPattern()
{
    ScopCutPatternBuilder* pattern = GetDpmCutPatternBuilder();
    return pattern ? pattern->GetCutPattern() : 0;
}

void FlowCutSteepContainment::SetDpmCutPattern(int paramValue)
{
    // Without a pattern builder the value is dropped silently, and the getter above goes on
    // returning 0.
    if (ScopCutPatternBuilder* pattern = GetDpmCutPatternBuilder())
        pattern->SetCutPattern(paramValue);
}

JA_FLOW_CUT_STEEP_CONTAINMENT_pattern_direction_types FlowCutSteepContainment::GetCutFollowProgression()
{
    return m_cutFollowProgression == 1 ? JA_FLOW_CUT_STEEP_CONTAINMENT_pattern_direction_types_1
                                       : JA_FLOW_CUT_STEEP_CONTAINMENT_pattern_direction_types_0;
}

void FlowCutSteepContainment::SetCutFollowProgression(JA_FLOW_CUT_STEEP_CONTAINMENT_pattern_direction_types progression)
{
    merrow::glue::Store(this, m_cutFollowProgression, progression == 1 ? 1 : 2);
}

int FlowCutSteepContainment::GetCutDirType() { return m_cutDirType == 0 || m_cutDirType == 2 ? m_cutDirType : 1; }

void FlowCutSteepContainment::SetCutDirType(int type)
{
    if (type >= 0 && type <= 2)
        merrow::glue::Store(this, m_cutDirType, type);
}

int FlowCutSteepContainment::GetSteepCutDir() { return m_steepCutDir == 1 || m_steepCutDir == 2 ? m_steepCutDir : 0; }

void FlowCutSteepContainment::SetSteepCutDir(int direction)
{
    merrow::glue::Store(this, m_steepCutDir, direction == 1 || direction == 2 ? direction : 0);
}

int FlowCutSteepContainment::GetFlowcutMode()
{
    FlowBuilder* owner = GetFlowCutBuilder();
    // The 0 returned without an owner equals the single mode, so validation then accepts only
    // patterns 0 and 10, plus 29 in the steep region.
    return owner ? owner->GetFlowcutMode() : 0;
}

// This and the getters below return null while their reference is empty, which is why the code
// above tests each result before using it.
FlowBuilder* FlowCutSteepContainment::GetFlowCutBuilder() const { return m_flowCutBuilder.get(); }
ScopCutPatternBuilder* FlowCutSteepContainment::GetDpmCutPatternBuilder() const { return m_dpmCutPatternBuilder.get(); }
MillingStepoverBuilder* FlowCutSteepContainment::GetStepoverBuilder() const { return m_stepoverBuilder.get(); }
InheritableIntBuilder* FlowCutSteepContainment::GetOffsetsNumBuilder() const { return m_offsetsNumBuilder.get(); }
Sequence* FlowCutSteepContainment::GetSequence() const { return m_sequence.get(); }

} // namespace VORN::CamBuilder
