/*
 * Moves the settings of a centerline drilling operation in turning between the items of a PARAM
 * and the fields and owned value builders of this class. InitCreate reads the items,
 * validate_nothrow checks the result without writing, and CommitImpl writes it back after the base
 * commit. Items that do not apply are skipped in both directions, so a value builder may be null
 * and is tested before use. Several codes are translated on the way in and reversed on the way
 * out, so the two sides must be changed together. Builders replaced during initialization are kept
 * aside until cascade_destroy.
 */
#include "holes/CamBuilder_CenterlineDrillTurningBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/cutter.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/environment.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "holes/CamBuilder_CenterlineDrillVariableIncrementBuilder.hpp"
#include "turning/CamBuilder_NcmTurningBuilder.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

namespace CenterlineDrillTurningLocal {
// Item numbers used by the reads in InitCreate and the writes in CommitImpl; an item added to one
// side normally needs its counterpart on the other.
enum Item : int {
    kCdtDepthType = 603,
    kCdtConstantIncrement = 725,
    kCdtEntranceDiameter = 800,
    kCdtBreakthrough = 805,
    kCdtBreakthroughDistance = 806,
    kCdtCrossHoleDistance = 807,
    kCdtCrossHoleDiameter = 808,
    kCdtCrossHoleAngle = 809,
    kCdtCrossHoleCircle = 810,
    // Asked of the cutter during validation, not of the operation's PARAM.
    kCdtToolDiameter = 1000,
    kCdtDwell = 2501,
    kCdtDwellUnit = 2502,
    kCdtDwellOn = 2503,
    kCdtDistance = 2632,
    kCdtUseMachine = 2694,
    kCdtMinClearance = 2950,
    kCdtCycle = 2952,
    kCdtEngageDistance = 2957,
    kCdtSpindleStop = 2960,
    kCdtRemovalIncrementType = 2962,
    kCdtRepositionDistance = 2963,
    kCdtStartPosition = 2965,
    kCdtStartPoint = 2970,
    kCdtEndPoint = 2973,
    kCdtDepth = 2974,
    kCdtOffCenter = 2976,
    kCdtOffCenterDistance = 2977,
    kCdtReverseDirection = 2978,
    kCdtFinalRetractType = 2980,
    kCdtFinalRetractDistance = 2981,
    kCdtStep = 2986,
    kCdtStepModifier1 = 2987,
    kCdtStepModifier2 = 2988,
    // Only gates the repeated retract write at the end of CommitImpl; the builder for it comes
    // from the base class.
    kCdtRetractDistance = 5204,
};

const char* const kCdtLegacyCycleVariable = "TESKA_SHOW_LEGACY_CENTERLINE_DRILL_CYCLE_BUTTON";

// Tools of these subtypes are not held against the cross-hole diameter.
bool CdtSkipsToolDiameter(int subtype) { return subtype == 6 || subtype == 8 || subtype == 12; }

// Item 2952: 1 to 5 are cycles 1 to 5 with option 0; 6 to 11 cycles 0 to 5 with option 1; anything else cycle 0,
// option 0.
struct CdtCycleCode {
    int cycle;
    int option;
};

// Stored 4 gives cycle 4 with option 0, and stored 9 gives cycle 3 with option 1. Cycle 0 has two
// forms: 6 carries option 1, while 0 carries option 0.
CdtCycleCode CdtDecodeCycle(int stored)
{
    if (stored >= 1 && stored <= 5)
        return {stored, 0};
    if (stored >= 6 && stored <= 11)
        return {stored - 6, 1};
    return {0, 0};
}

// Reverses CdtDecodeCycle: cycle 3 with option 1 becomes 9 and decodes to the same pair. An option
// other than 1 is treated as 0, and a cycle out of range is written as 0, which reads back as
// cycle 0 with option 0.
int CdtEncodeCycle(int cycle, int option)
{
    if (option == 1)
        return cycle >= 0 && cycle <= 5 ? cycle + 6 : 0;
    return cycle >= 1 && cycle <= 5 ? cycle : 0;
}

// A value that is not at least -tolerance; NaN fails too. A builder not made (its item does not apply) passes.
bool CdtBelow(InheritableDoubleBuilder* builder, double tolerance)
{
    // The slack lets rounding noise around zero through: with a tolerance of 0.001, -0.0005 passes
    // and -0.002 counts as below.
    return builder && merrow::bounds::Below(builder->GetValue(), -tolerance);
}

// The spindle frame of the operation the angle builder is bound to; the identity once that is gone.
MTX3_s CdtSpindleMatrix(void* valueBuilder)
{
    MTX3_s matrix = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The conversion callbacks receive their builder as an untyped pointer. The cast is unchecked,
    // so the pointer passed must be that of an InheritableBaseBuilder or null.
    auto* value = static_cast<InheritableBaseBuilder*>(valueBuilder);
    if (PARAM* param = value ? value->GetParamObject() : nullptr)
        TURN_ask_spindleCS_matrix(param, &matrix);
    return matrix;
}
} // namespace CenterlineDrillTurningLocal

// Converts to degrees before mapping through the spindle matrix, because the mapping works on
// degrees: an item of pi/2 enters it as 90. CrossHoleAngleToItem must stay its exact reverse, or
// an angle would change each time it is read and written.
double CenterlineDrillTurningBuilder::CrossHoleAngleFromItem(double radians, void* builder, void*)
{
    using namespace CenterlineDrillTurningLocal;
    const MTX3_s matrix = CdtSpindleMatrix(builder);
    return TURN_map_angle_s_w(&matrix, Utility::ToDegrees(radians, nullptr, nullptr));
}

// Undoes CrossHoleAngleFromItem in the opposite order: the mapping is reversed while the angle is
// still in degrees, and only then is it turned into radians.
double CenterlineDrillTurningBuilder::CrossHoleAngleToItem(double degrees, void* builder, void*)
{
    using namespace CenterlineDrillTurningLocal;
    const MTX3_s matrix = CdtSpindleMatrix(builder);
    return Utility::ToRadians(TURN_map_angle_w_s(&matrix, degrees), nullptr, nullptr);
}

// Loads the value builder held by one attribute. An existing builder is refreshed in place, so
// repeating InitCreate keeps the same object; otherwise a new one is made for the item. If the
// item does not apply, the attribute is left as it is, which is why the getters can return null.
void CenterlineDrillTurningBuilder::ReadDouble(const OM::AttributeId& att, PARAM* param, int item)
{
    if (AskParamStatus(item) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    // The cast yields null for an empty reference as well as for an object of another type, so
    // both cases lead to a new builder.
    if (auto* existing = dynamic_cast<InheritableDoubleBuilder*>(OM_ask_referenced_object(this, att)))
        existing->UpdateData();
    else
        OM::SetReferencedObject(this, att, InheritableDoubleBuilderFactory::Create(param, item));
}

// Serves both first creation and ResetData, so the steps have to work on attributes that are
// already filled. Plain fields are overwritten only where their item applies; otherwise they keep
// their earlier value.
void CenterlineDrillTurningBuilder::InitCreate(PARAM* param)
{
    using namespace CenterlineDrillTurningLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "CenterlineDrillTurningBuilder class received no PARAM object.");
    TurningOperationBuilder::InitCreate(param);
    // The non-cutting builder in place after the base initialization is put into m_retired before
    // the setter below replaces it, so that cascade_destroy can still reach it.
    m_retired.Keep(GetNonCuttingBuilder());
    SetNonCuttingBuilder(NcmTurningBuilderFactory::Create(param));

    ReadDouble(m_entranceDiamBuilderAttId, param, kCdtEntranceDiameter);
    if (Applies(kCdtDwellOn))
        SetDwellFlag(param->ask_int(kCdtDwellOn));
    if (Applies(kCdtDwellUnit))
        SetDwellUnit(param->ask_int(kCdtDwellUnit));
    ReadDouble(m_dwellBuilderAttId, param, kCdtDwell);
    if (Applies(kCdtSpindleStop))
        merrow::glue::StoreValue(this, m_spindleStop, param->ask_int(kCdtSpindleStop) != 0 ? 1 : 0);
    // The flag is the inverse of the item: a stored 1 clears it and any other value sets it.
    // CommitImpl inverts it again.
    if (Applies(kCdtStartPosition))
        merrow::glue::StoreValue(this, m_autoStartPosition, param->ask_int(kCdtStartPosition) == 1 ? 0 : 1);
    if (Applies(kCdtStartPoint))
        SetAutoStartPoint(param->ask_tag(kCdtStartPoint));
    if (Applies(kCdtDepthType)) {
        // Types 1 to 5 are kept and anything else becomes 0, so the switch in validate_nothrow
        // meets only known types after a read.
        const int type = param->ask_int(kCdtDepthType);
        merrow::glue::StoreValue(this, m_depthType, type >= 1 && type <= 5 ? type : 0);
    }
    ReadDouble(m_depthBuilderAttId, param, kCdtDepth);
    if (Applies(kCdtEndPoint))
        SetEndPoint(param->ask_tag(kCdtEndPoint));
    ReadDouble(m_crossHoleDistanceBuilderAttId, param, kCdtCrossHoleDistance);
    ReadDouble(m_crossHoleDiameterBuilderAttId, param, kCdtCrossHoleDiameter);
    // ReadDouble is not used here because a new angle builder needs the two conversion callbacks,
    // which ReadDouble does not pass.
    if (Applies(kCdtCrossHoleAngle)) {
        if (InheritableDoubleBuilder* angle = GetCrossHoleAngleBuilder())
            angle->UpdateData();
        else
            SetCrossHoleAngleBuilder(InheritableDoubleBuilderFactory::Create(
                param, kCdtCrossHoleAngle, CrossHoleAngleFromItem, CrossHoleAngleToItem, this));
    }
    if (Applies(kCdtCrossHoleCircle))
        SetCrossHoleCircle(param->ask_tag(kCdtCrossHoleCircle));
    if (Applies(kCdtBreakthrough))
        SetBreakthroughMethod(param->ask_int(kCdtBreakthrough) != 0);
    ReadDouble(m_breakthroughDistanceBuilderAttId, param, kCdtBreakthroughDistance);
    if (Applies(kCdtOffCenter))
        merrow::glue::StoreValue(this, m_offCenterTog, param->ask_int(kCdtOffCenter) != 0 ? 1 : 0);
    ReadDouble(m_offCenterDistBuilderAttId, param, kCdtOffCenterDistance);
    if (Applies(kCdtReverseDirection))
        SetReverseDirection(param->ask_int(kCdtReverseDirection) != 0);
    if (Applies(kCdtRemovalIncrementType))
        merrow::glue::StoreValue(this, m_removalIncrementType, param->ask_int(kCdtRemovalIncrementType) == 1 ? 1 : 0);
    ReadDouble(m_constantIncrementBuilderAttId, param, kCdtConstantIncrement);
    ReadDouble(m_distanceBuilderAttId, param, kCdtDistance);
    if (Applies(kCdtFinalRetractType))
        merrow::glue::StoreValue(this, m_finalRetractType, param->ask_int(kCdtFinalRetractType) == 1 ? 1 : 0);
    ReadDouble(m_finalRetractDistanceAttId, param, kCdtFinalRetractDistance);
    ReadDouble(m_repositionDistanceAttId, param, kCdtRepositionDistance);
    // Unlike the builders that ReadDouble refreshes, the increment list is made anew on each call.
    // A pointer to the earlier list is therefore no longer the current one after a reset.
    m_retired.Replace(this, m_variableIncrementBuilderAttId, CenterlineDrillVariableIncrementBuilderFactory::Create(param));
    ReadDouble(m_stepBuilderAttId, param, kCdtStep);
    ReadDouble(m_stepModifier1BuilderAttId, param, kCdtStepModifier1);
    ReadDouble(m_stepModifier2BuilderAttId, param, kCdtStepModifier2);
    if (Applies(kCdtCycle)) {
        // One item fills two fields: a stored 8 sets cycle 2 and output option 1.
        const CdtCycleCode code = CdtDecodeCycle(param->ask_int(kCdtCycle));
        merrow::glue::StoreValue(this, m_cycle, code.cycle);
        merrow::glue::StoreValue(this, m_outputOption, code.option);
    }
    ReadDouble(m_minClearanceBuilderAttId, param, kCdtMinClearance);
    ReadDouble(m_engageDistanceBuilderAttId, param, kCdtEngageDistance);

    // The legacy cycle is offered while the variable is defined, whatever its value; asked anew each time.
    if (Applies(kCdtUseMachine))
        SetMachUseMachine(ENV_translate_variable(kCdtLegacyCycleVariable) != nullptr);
}

char* CenterlineDrillTurningBuilder::ask_journal_class_name() { return SM_string_copy("CenterlineDrillTurningBuilder"); }

// Folds the toggle and the unit into one mode: 0 when dwell is off, 2 when it is on with unit 1,
// and 1 when it is on with another unit.
int CenterlineDrillTurningBuilder::GetDwellModes()
{
    if (OM_ask_int(this, m_dwellTogAttId) == 0)
        return 0;
    return OM_ask_int(this, m_dwellUnitAttId) == 1 ? 2 : 1;
}

// Splits the mode that GetDwellModes reports: mode 2 stores unit 1 and turns the toggle on. A mode
// other than 1 or 2 only turns the toggle off, so the unit chosen before survives.
void CenterlineDrillTurningBuilder::SetDwellModes(int mode)
{
    if (mode == 1 || mode == 2) {
        OM_set_int(this, m_dwellUnitAttId, mode - 1);
        OM_set_int(this, m_dwellTogAttId, 1);
    } else {
        OM_set_int(this, m_dwellTogAttId, 0);
    }
}

// Returns the first failing code, or 0, so the order of the checks decides what is reported when
// several values are wrong. Which distances are examined depends on the depth type, the cycle and
// the output option. A new check belongs under the same conditions as the setting it guards.
int CenterlineDrillTurningBuilder::validate_nothrow()
{
    using namespace CenterlineDrillTurningLocal;
    if (int code = TurningOperationBuilder::validate_nothrow())
        return code;
    // The PARAM may be gone by now; the class test for depth type 5 below dereferences it.
    PARAM* param = GetParamObject();
    if (!param)
        return 3775002;
    const double t = EQ_ask_length_tolerance();

    switch (m_depthType) {
    // Types 0 and 4 both take the depth from the depth builder, so they share its check.
    case 0:
    case 4:
        if (CdtBelow(GetDepthBuilder(), t))
            return 3778501;
        break;
    case 1:
        if (m_endPoint == NULL_TAG)
            return 3778502;
        break;
    case 2:
        if (CdtBelow(GetCrossHoleDiameterBuilder(), t))
            return 3778503;
        if (CdtBelow(GetCrossHoleDistanceBuilder(), t))
            return 3778504;
        break;
    case 3:
        if (m_crossHoleCircle == NULL_TAG)
            return 3778505;
        break;
    case 5: {
        InheritableDoubleBuilder* diameter = GetCrossHoleDiameterBuilder();
        if (CdtBelow(diameter, t))
            return 3778506;
        // Only an OPR can be asked for a cutter. With another class of PARAM, or an operation
        // without a tool, the comparison against the tool diameter is left out.
        OPR* operation = OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param) : nullptr;
        CUTTER* tool = operation ? operation->ask_cutter() : nullptr;
        // The cross hole may exceed the tool diameter by no more than the tolerance: for a tool of
        // 10 and a tolerance of 0.001, 10.0005 passes and 10.002 gives 3778508.
        if (tool && diameter && !CdtSkipsToolDiameter(CUTTER_ask_subtype(tool)) &&
            merrow::bounds::Above(diameter->GetValue(), tool->ask_real_value(kCdtToolDiameter) + t))
            return 3778508;
        break;
    }
    default: break;
    }

    // Depth types 4 and 5 are exempt, so a negative breakthrough distance is not reported for them
    // even with breakthrough on.
    if (m_breakthroughMethod && m_depthType != 4 && m_depthType != 5 && CdtBelow(GetBreakthroughDistanceBuilder(), t))
        return 3778507;

    // The increments and the distance matter here only for cycles 1 and 2 with option 1, the pairs
    // stored as 7 and 8.
    if ((m_cycle == 1 || m_cycle == 2) && m_outputOption == 1) {
        if (m_removalIncrementType == 0) {
            InheritableDoubleBuilder* increment = GetConstantIncrementBuilder();
            // Stricter than CdtBelow: the increment must reach the tolerance itself, so with a
            // positive tolerance zero is refused. The negated comparison makes NaN fail as well,
            // which a plain less-than would let through.
            if (increment && !(increment->GetValue() >= t))
                return 3778509;
        } else if (m_removalIncrementType == 1) {
            // The list checks its own entries, and its code is passed on unchanged.
            if (CenterlineDrillVariableIncrementBuilder* list = GetVariableIncrementBuilder())
                if (int code = list->validate_nothrow())
                    return code;
        }
        // The same fault has a code for each cycle: 3778514 for cycle 1 and 3778513 for cycle 2.
        if (CdtBelow(GetDistanceBuilder(), t))
            return m_cycle == 1 ? 3778514 : 3778513;
    }

    // From here to the engage distance the checks run for any cycle, option and depth type.
    if (CdtBelow(GetStepBuilder(), t))
        return 3778515;
    if (CdtBelow(GetStepModifier1Builder(), t))
        return 3778516;
    if (CdtBelow(GetStepModifier2Builder(), t))
        return 3778517;
    if (CdtBelow(GetEngageDistanceBuilder(), t))
        return 3778518;

    // Two different distances share code 3778519. With option 1 it is the final retract distance,
    // and only for final retract type 1; with any other option it is the retract distance.
    if (m_outputOption == 1) {
        if (m_finalRetractType == 1 && CdtBelow(GetFinalRetractDistanceBuilder(), t))
            return 3778519;
    } else if (CdtBelow(GetRetDistanceBuilder(), t)) {
        return 3778519;
    }
    // The non-cutting moves validate in their commit, under this builder's skip flag, after the operation's items
    // are written: asked here, so that a commit refuses them before its first write.
    return ValidateIfAny(GetNonCuttingBuilder());
}

// Lets StartCommit run the base commit first and then writes this class's items. A null PARAM from
// it ends the commit with NULL_TAG before any of the writes below.
tag_t CenterlineDrillTurningBuilder::CommitImpl()
{
    using namespace CenterlineDrillTurningLocal;
    // Read on entry and copied into commitOwned, so the builders committed through it get the flag
    // as it stood before the base commit.
    const bool skip = CanSkipValidationOnCommit();
    PARAM* param = StartCommit([this] { TurningOperationBuilder::CommitImpl(); });
    if (!param)
        return NULL_TAG;

    // Commits one owned builder under this builder's skip flag. Null is normal: it stands for an
    // item that did not apply when the data was read.
    auto commitOwned = [skip](CamBaseBuilder* builder) {
        if (!builder)
            return;
        builder->SetSkipValidationOnCommit(skip);
        builder->CommitTo();
    };
    // A field whose item does not apply is passed over without an error, so changing such a field
    // has no effect on the PARAM.
    auto setInt = [&](int item, int value) {
        if (Applies(item))
            param->set_int(item, value);
    };
    auto setTag = [&](int item, tag_t value) {
        if (Applies(item))
            param->set_tag(item, value);
    };

    commitOwned(GetEntranceDiamBuilder());
    setInt(kCdtDwellOn, m_dwellTog);
    setInt(kCdtDwellUnit, m_dwellUnit);
    commitOwned(GetDwellBuilder());
    setInt(kCdtSpindleStop, m_spindleStop != 0 ? 1 : 0);
    // Inverted as in InitCreate: a cleared flag is stored as 1 and a set one as 0.
    setInt(kCdtStartPosition, m_autoStartPosition == 0 ? 1 : 0);
    setTag(kCdtStartPoint, m_autoStartPoint);
    // Repeats the range limit of InitCreate, so a field that has since been set to 9, say, is
    // written as 0.
    setInt(kCdtDepthType, m_depthType >= 1 && m_depthType <= 5 ? m_depthType : 0);
    commitOwned(GetDepthBuilder());
    setTag(kCdtEndPoint, m_endPoint);
    commitOwned(GetCrossHoleDistanceBuilder());
    commitOwned(GetCrossHoleDiameterBuilder());
    commitOwned(GetCrossHoleAngleBuilder());
    setTag(kCdtCrossHoleCircle, m_crossHoleCircle);
    setInt(kCdtBreakthrough, m_breakthroughMethod ? 1 : 0);
    commitOwned(GetBreakthroughDistanceBuilder());
    setInt(kCdtOffCenter, m_offCenterTog != 0 ? 1 : 0);
    commitOwned(GetOffCenterDistBuilder());
    setInt(kCdtReverseDirection, m_reverseDirection ? 1 : 0);
    // The list goes only with variable increments.
    if (Applies(kCdtRemovalIncrementType)) {
        // The same test decides the stored type and whether the list is written, so the two cannot
        // disagree.
        const bool variable = m_removalIncrementType == 1;
        param->set_int(kCdtRemovalIncrementType, variable ? 1 : 0);
        if (variable)
            commitOwned(GetVariableIncrementBuilder());
    }
    // Written for either increment type, unlike the list above, so the constant value is kept
    // while variable increments are chosen.
    commitOwned(GetConstantIncrementBuilder());
    commitOwned(GetDistanceBuilder());
    setInt(kCdtFinalRetractType, m_finalRetractType == 1 ? 1 : 0);
    commitOwned(GetFinalRetractDistanceBuilder());
    commitOwned(GetRepositionDistanceBuilder());
    commitOwned(GetStepBuilder());
    commitOwned(GetStepModifier1Builder());
    commitOwned(GetStepModifier2Builder());
    // Packs both fields into the one item again: cycle 2 with option 1 is written as 8.
    setInt(kCdtCycle, CdtEncodeCycle(m_cycle, m_outputOption));
    commitOwned(GetMinClearanceBuilder());
    commitOwned(GetEngageDistanceBuilder());

    // The base wrote the retract distance before the cycle items; it goes again last.
    if (Applies(kCdtRetractDistance))
        if (InheritableDoubleBuilder* retract = GetRetDistanceBuilder())
            retract->CommitTo();
    return param->ask_object_tag();
}

// Builders that InitCreate replaced are no longer reachable through their attributes, so they are
// destroyed from m_retired, ahead of the base class's cascade.
void CenterlineDrillTurningBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        m_retired.DestroyAll();
        TurningOperationBuilder::cascade_destroy();
    });
}

// This getter and those below hand out the raw pointer of a held reference. Callers must allow for
// null and should ask again after a reset instead of keeping the pointer.
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetEntranceDiamBuilder() const { return m_entranceDiamBuilder.get(); }
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetDwellBuilder() const { return m_dwellBuilder.get(); }
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetDepthBuilder() const { return m_depthBuilder.get(); }
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetCrossHoleDistanceBuilder() const
{
    return m_crossHoleDistanceBuilder.get();
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetCrossHoleDiameterBuilder() const
{
    return m_crossHoleDiameterBuilder.get();
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetCrossHoleAngleBuilder() const
{
    return m_crossHoleAngleBuilder.get();
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetBreakthroughDistanceBuilder() const
{
    return m_breakthroughDistanceBuilder.get();
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetOffCenterDistBuilder() const
{
    return m_offCenterDistBuilder.get();
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetConstantIncrementBuilder() const
{
    return m_constantIncrementBuilder.get();
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetDistanceBuilder() const { return m_distanceBuilder.get(); }
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetFinalRetractDistanceBuilder() const
{
    // The member holds a builder, not a number, although its name lacks the suffix the others
    // have; m_repositionDistance is the same.
    return m_finalRetractDistance.get();
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetRepositionDistanceBuilder() const
{
    return m_repositionDistance.get();
}
CenterlineDrillVariableIncrementBuilder* CenterlineDrillTurningBuilder::GetVariableIncrementBuilder() const
{
    return m_variableIncrementBuilder.get();
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetStepBuilder() const { return m_stepBuilder.get(); }
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetStepModifier1Builder() const
{
    return m_stepModifier1Builder.get();
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetStepModifier2Builder() const
{
    return m_stepModifier2Builder.get();
}
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetMinClearanceBuilder() const { return m_minClearanceBuilder.get(); }
InheritableDoubleBuilder* CenterlineDrillTurningBuilder::GetEngageDistanceBuilder() const
{
    return m_engageDistanceBuilder.get();
}

// The setters store through the attribute id, the same route ReadDouble reads from, so a value
// builder set here is the one a later InitCreate refreshes.
void CenterlineDrillTurningBuilder::SetEntranceDiamBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_entranceDiamBuilderAttId, builder);
}
void CenterlineDrillTurningBuilder::SetDwellBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_dwellBuilderAttId, builder);
}
void CenterlineDrillTurningBuilder::SetDepthBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_depthBuilderAttId, builder);
}
void CenterlineDrillTurningBuilder::SetCrossHoleDistanceBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_crossHoleDistanceBuilderAttId, builder);
}
void CenterlineDrillTurningBuilder::SetCrossHoleDiameterBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_crossHoleDiameterBuilderAttId, builder);
}
void CenterlineDrillTurningBuilder::SetCrossHoleAngleBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_crossHoleAngleBuilderAttId, builder);
}
void CenterlineDrillTurningBuilder::SetBreakthroughDistanceBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_breakthroughDistanceBuilderAttId, builder);
}
void CenterlineDrillTurningBuilder::SetOffCenterDistBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_offCenterDistBuilderAttId, builder);
}
void CenterlineDrillTurningBuilder::SetConstantIncrementBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_constantIncrementBuilderAttId, builder);
}
void CenterlineDrillTurningBuilder::SetDistanceBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_distanceBuilderAttId, builder);
}
void CenterlineDrillTurningBuilder::SetFinalRetractDistanceBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_finalRetractDistanceAttId, builder);
}
void CenterlineDrillTurningBuilder::SetRepositionDistanceBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_repositionDistanceAttId, builder);
}
// A list set here lasts only until the next InitCreate, which puts a newly made one in its place.
void CenterlineDrillTurningBuilder::SetVariableIncrementBuilder(CenterlineDrillVariableIncrementBuilder* builder)
{
    OM::SetReferencedObject(this, m_variableIncrementBuilderAttId, builder);
}
void CenterlineDrillTurningBuilder::SetStepBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_stepBuilderAttId, builder);
}
void CenterlineDrillTurningBuilder::SetStepModifier1Builder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_stepModifier1BuilderAttId, builder);
}
void CenterlineDrillTurningBuilder::SetStepModifier2Builder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_stepModifier2BuilderAttId, builder);
}
void CenterlineDrillTurningBuilder::SetMinClearanceBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_minClearanceBuilderAttId, builder);
}
void CenterlineDrillTurningBuilder::SetEngageDistanceBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_engageDistanceBuilderAttId, builder);
}

// Discards uncommitted edits by reading the applicable items again from the bound PARAM. If that
// PARAM is gone, InitCreate raises 3775002.
void CenterlineDrillTurningBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
