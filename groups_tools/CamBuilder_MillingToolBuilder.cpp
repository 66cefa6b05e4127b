/*
 * Moves the values that milling tools share between a PARAM and the value builders in which they
 * are edited. InitCreate makes or refreshes those builders, the getters hand them out for editing,
 * and CommitImpl validates and writes them back. Two flags taken from the PARAM in InitCreate, for
 * the tapered shank and the machining parameters, decide whether those groups are checked and
 * written. Derived tools validate through ValidateToolKind, which runs the common checks before
 * their own ToolValidation. FillCommonToolData and CutterRecordsOf fill number records from the
 * builder and from a CUTTER.
 */
#include "groups_tools/CamBuilder_MillingToolBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/cutter.hpp"
#include "corvane/cutter_checks.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "groups_tools/CamBuilder_HolderSectionBuilder.hpp"
#include "groups_tools/CamBuilder_MillingTrackpointBuilder.hpp"

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace milling_tool {
// Item numbers in the PARAM. InitCreate reads and CommitImpl writes under the same number, so a
// change here moves both. kShankDiameter is read for any tool, kShankDiameterItem only for one
// that supports a tapered shank.
constexpr int kDiameter = 1000;
constexpr int kHeight = 1001;
constexpr int kFluteLength = 1002;
constexpr int kTaperAngle = 1003;
constexpr int kShankDiameter = 1012;
constexpr int kLowerCornerRadius = 1013;
constexpr int kUpperCornerRadius = 1014;
constexpr int kNumFlutes = 1017;
constexpr int kZOffset = 1034;
constexpr int kToolNumber = 1038;
constexpr int kAdjustRegister = 1040;
constexpr int kCutcomRegister = 1041;
constexpr int kDirection = 1042;
constexpr int kZMount = 1082;
constexpr int kCoolantThrough = 1183;
constexpr int kShankUsed = 7361;
constexpr int kShankDiameterItem = 7358;
constexpr int kShankLength = 7359;
constexpr int kShankTaperLength = 7360;
constexpr int kHelicalRampAngle = 6125;
constexpr int kMinRampLength = 224;
constexpr int kHelicalDiameter = 6108;
constexpr int kMaxCutWidth = 430;

// Slack for the machining parameter checks, so that rounding in a computed length does not refuse
// a value on the limit.
constexpr double kTolerance = 1e-10;
constexpr int kShankErrorBase = 3776000;

CUTTER* CutterOf(PARAM* param) { return dynamic_cast<CUTTER*>(param); }

// The builder's value builder, refreshed when it exists, else a new one.
template <class B>
void ReadInt(OM::Object* self, const OM::AttributeId& att, B* existing, PARAM* param, int item)
{
    // A refresh keeps the same builder object and does not use param or item; those count only
    // when the builder is first made.
    if (existing)
        existing->UpdateData();
    else
        OM::SetReferencedObject(self, att, InheritableIntBuilderFactory::Create(param, item));
}

void ReadDouble(OM::Object* self, const OM::AttributeId& att, InheritableDoubleBuilder* existing, PARAM* param, int item,
                InheritableDoubleConvertFn from = nullptr, InheritableDoubleConvertFn to = nullptr)
{
    // The conversion pair is handed over at creation only. On a refresh from, to, param and item
    // are all unused.
    if (existing)
        existing->UpdateData();
    else if (from)
        OM::SetReferencedObject(self, att, InheritableDoubleBuilderFactory::Create(param, item, from, to));
    else
        OM::SetReferencedObject(self, att, InheritableDoubleBuilderFactory::Create(param, item));
}

void ReadToolDep(OM::Object* self, const OM::AttributeId& att, InheritableToolDepBuilder* existing, PARAM* param,
                 int item)
{
    // Unlike the int and double readers, this one passes the PARAM and the item to an existing
    // builder again.
    if (existing)
        existing->Initialize(param, item);
    else
        OM::SetReferencedObject(self, att, InheritableToolDepBuilderFactory::Create(param, item));
}

// Writes a value without a library link check; a builder that was never made is passed over.
template <class B>
void Commit(B* builder)
{
    if (builder)
        builder->CommitTo();
}

// A length that may be a percentage of the tool diameter.
double LengthOf(InheritableToolDepBuilder* builder, double diameter)
{
    // With the percent intent, a value of 50 on a diameter of 20 gives 50 * 20 * 0.01 = 10. With
    // another intent the value is already the length.
    const double value = builder->GetValue();
    return builder->GetIntent() == JA_CAM_TYPEDEFS_param_value_intent_percent_tool ? value * diameter * 0.01 : value;
}
} // namespace milling_tool

char* MillingToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MillingToolBuilder"); }

// May run again on a builder already filled: value builders that exist are refreshed rather than
// replaced, so pointers taken from the getters stay good.
void MillingToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "MillingToolBuilder class received no PARAM object.");
    ToolBuilder::InitCreate(param);

    milling_tool::ReadInt(this, m_tlNumFlutesBuilderAttId, GetTLNumFlutesBuilder(), param, milling_tool::kNumFlutes);
    // Stored as read, even when it is neither of the two known directions. GetTLDirection does the
    // mapping to none, and CommitImpl writes the stored number.
    merrow::glue::StoreValue(this, m_tlDirection, param->ask_int(milling_tool::kDirection));
    milling_tool::ReadInt(this, m_tlAdjRegBuilderAttId, GetTLAdjRegBuilder(), param, milling_tool::kAdjustRegister);
    // An existing holder section builder, which may hold edits or come from the setter, is kept.
    // The trackpoint builder below is treated the same way.
    if (!GetHolderSectionBuilder())
        SetHolderSectionBuilder(HolderSectionBuilderFactory::Create(param));
    milling_tool::ReadDouble(this, m_tlZMountBuilderAttId, GetTLZMountBuilder(), param, milling_tool::kZMount);
    milling_tool::ReadDouble(this, m_tlZOffsetBuilderAttId, GetTLZOffsetBuilder(), param, milling_tool::kZOffset);
    milling_tool::ReadInt(this, m_tlCutcomRegBuilderAttId, GetTLCutcomRegBuilder(), param, milling_tool::kCutcomRegister);
    milling_tool::ReadDouble(this, m_tlDiameterBuilderAttId, GetTLDiameterBuilder(), param, milling_tool::kDiameter);
    milling_tool::ReadDouble(this, m_tlHeightBuilderAttId, GetTLHeightBuilder(), param, milling_tool::kHeight);
    milling_tool::ReadDouble(this, m_tlFluteLNBuilderAttId, GetTLFluteLNBuilder(), param, milling_tool::kFluteLength);
    // The PARAM holds radians and the builder shows degrees, so an angle of about 0.2618 is edited
    // as 15 and converted back when written.
    milling_tool::ReadDouble(this, m_tlTaperAngBuilderAttId, GetTLTaperAngBuilder(), param, milling_tool::kTaperAngle, Utility::ToDegrees,
               Utility::ToRadians);
    milling_tool::ReadDouble(this, m_tlShankDiaBuilderAttId, GetTLShankDiaBuilder(), param, milling_tool::kShankDiameter);
    milling_tool::ReadDouble(this, m_tlLowCorRadBuilderAttId, GetTLLowCorRadBuilder(), param, milling_tool::kLowerCornerRadius);
    milling_tool::ReadDouble(this, m_tlUpCorRadBuilderAttId, GetTLUpCorRadBuilder(), param, milling_tool::kUpperCornerRadius);
    if (!GetMillingTrackpointBuilder())
        OM::SetReferencedObject(this, m_millingTrackpointBuilderAttId, MillingTrackpointBuilderFactory::Create(param));
    SetCoolantThrough(param->ask_logical(milling_tool::kCoolantThrough));

    // The support flag is kept for validation and commit. The shank item is asked for only when
    // the PARAM supports it; otherwise the use flag is cleared.
    const bool shank = param->supports_tapered_shank();
    SetIsShankSupported(shank);
    SetUseTaperedShank(shank && param->ask_logical(milling_tool::kShankUsed));
    if (shank) {
        milling_tool::ReadDouble(this, m_tlTaperedShankDiameterBuilderAttId, GetTaperedShankDiameterBuilder(), param,
                   milling_tool::kShankDiameterItem);
        milling_tool::ReadDouble(this, m_tlTaperedShankLengthBuilderAttId, GetTaperedShankLengthBuilder(), param, milling_tool::kShankLength);
        milling_tool::ReadDouble(this, m_tlTaperedShankTaperLengthBuilderAttId, GetTaperedShankTaperLengthBuilder(), param,
                   milling_tool::kShankTaperLength);
    }
    const bool machining = param->supports_machining_parameters();
    SetIsMachiningParametersSupported(machining);
    if (machining) {
        milling_tool::ReadDouble(this, m_helicalRampAngleBuilderAttId, GetHelicalRampAngleBuilder(), param, milling_tool::kHelicalRampAngle);
        // These three may be given as a percentage of the tool diameter, so they need the builder
        // that carries an intent beside the value.
        milling_tool::ReadToolDep(this, m_minRampLengthBuilderAttId, GetMinRampLengthBuilder(), param, milling_tool::kMinRampLength);
        milling_tool::ReadToolDep(this, m_helicalDiameterBuilderAttId, GetHelicalDiameterBuilder(), param, milling_tool::kHelicalDiameter);
        milling_tool::ReadToolDep(this, m_maxCutWidthBuilderAttId, GetMaxCutWidthBuilder(), param, milling_tool::kMaxCutWidth);
    }
}

tag_t MillingToolBuilder::CommitImpl()
{
    // Validation comes ahead of the base's commit, before any value is written.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    const tag_t tag = ToolBuilder::CommitImpl();
    // Without a PARAM there is nowhere to put this class's values, and the base's tag is the
    // answer.
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    // Handed on to the holder section and trackpoint commits, so that they follow the same choice
    // about validation.
    const bool skip = CanSkipValidationOnCommit();

    if (InheritableIntBuilder* flutes = GetTLNumFlutesBuilder()) {
        // The link check goes before CommitTo, while the PARAM has not yet received the new value.
        // The lambda below keeps the same order.
        CheckIntLibraryLink(flutes, milling_tool::kNumFlutes);
        flutes->CommitTo();
    }
    // The direction has no value builder to check, so a nonzero answer from set_int is what breaks
    // the library link.
    if (param->set_int(milling_tool::kDirection, m_tlDirection))
        BreakLibraryLink();
    // The registers, the Z mount and the Z offset are written without a library link check, unlike
    // the dimensions of the tool.
    milling_tool::Commit(GetTLAdjRegBuilder());
    CommitIfAny(GetHolderSectionBuilder(), skip);
    milling_tool::Commit(GetTLZMountBuilder());
    if (InheritableDoubleBuilder* diameter = GetTLDiameterBuilder()) {
        CheckDoubleLibraryLink(diameter, milling_tool::kDiameter);
        diameter->CommitTo();
    }
    milling_tool::Commit(GetTLCutcomRegBuilder());
    milling_tool::Commit(GetTLZOffsetBuilder());
    // Also takes the tool dependent builders, which convert to InheritableDoubleBuilder. A null
    // builder is skipped, as for a value that was never read.
    auto checkAndCommit = [&](InheritableDoubleBuilder* builder, int item) {
        if (!builder)
            return;
        CheckDoubleLibraryLink(builder, item);
        builder->CommitTo();
    };
    checkAndCommit(GetTLHeightBuilder(), milling_tool::kHeight);
    checkAndCommit(GetTLFluteLNBuilder(), milling_tool::kFluteLength);
    checkAndCommit(GetTLTaperAngBuilder(), milling_tool::kTaperAngle);
    checkAndCommit(GetTLShankDiaBuilder(), milling_tool::kShankDiameter);
    checkAndCommit(GetTLLowCorRadBuilder(), milling_tool::kLowerCornerRadius);
    checkAndCommit(GetTLUpCorRadBuilder(), milling_tool::kUpperCornerRadius);
    CommitIfAny(GetMillingTrackpointBuilder(), skip);
    param->set_logical(milling_tool::kCoolantThrough, m_coolantThrough);
    // The flag decides, not the presence of the builders, since these can remain from an earlier
    // InitCreate. The shank dimensions are written even while the shank is switched off, so they
    // are not lost.
    if (m_isShankSupported) {
        param->set_logical(milling_tool::kShankUsed, m_tlUseTaperedShank);
        checkAndCommit(GetTaperedShankDiameterBuilder(), milling_tool::kShankDiameterItem);
        checkAndCommit(GetTaperedShankLengthBuilder(), milling_tool::kShankLength);
        checkAndCommit(GetTaperedShankTaperLengthBuilder(), milling_tool::kShankTaperLength);
    }
    if (m_isMachiningParametersSupported) {
        checkAndCommit(GetHelicalRampAngleBuilder(), milling_tool::kHelicalRampAngle);
        checkAndCommit(GetMinRampLengthBuilder(), milling_tool::kMinRampLength);
        checkAndCommit(GetHelicalDiameterBuilder(), milling_tool::kHelicalDiameter);
        checkAndCommit(GetMaxCutWidthBuilder(), milling_tool::kMaxCutWidth);
    }
    return param->ask_object_tag();
}

// The first nonzero code ends the checks, in the order group, shank, holder sections, machining
// parameters. A negative code from the group or the shank ends them too.
int MillingToolBuilder::validate_nothrow()
{
    if (int code = ValidateGroup())
        return code;
    if (m_isShankSupported)
        if (int code = ValidateTaperedShank())
            return code;
    // The sections' own negative answers are not the tool's concern.
    if (HolderSectionBuilder* sections = GetHolderSectionBuilder())
        if (int code = sections->validate_nothrow(); code > 0)
            return code;
    if (m_isMachiningParametersSupported)
        if (int code = ValidateMachiningParameters())
            return code;
    return 0;
}

int MillingToolBuilder::ValidateToolKind()
{
    // The class name is needed here: MillToolBuilder overrides validate_nothrow to call this
    // method, so a virtual call would recurse without end.
    if (int code = MillingToolBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // The derived tool's own check. A result of 25 becomes 3776025, while zero and negative
    // results both count as valid.
    const int result = ToolValidation();
    return result > 0 ? 3776000 + result : 0;
}

// Lets derived tools read their own items through this file's helper; degrees chooses the
// conversion pair used for angles.
void MillingToolBuilder::ReadDoubleBuilder(const OM::AttributeId& att, InheritableDoubleBuilder* existing, PARAM* param,
                                           int item, bool degrees)
{
    if (degrees)
        milling_tool::ReadDouble(this, att, existing, param, item, Utility::ToDegrees, Utility::ToRadians);
    else
        milling_tool::ReadDouble(this, att, existing, param, item);
}

int MillingToolBuilder::ValidateTaperedShank()
{
    // A shank that is switched off passes whatever its dimensions are.
    if (!m_tlUseTaperedShank)
        return 0;
    // The core's check takes the values by position: diameter, length, taper length.
    const double record[3] = {ValueOf(GetTaperedShankDiameterBuilder()), ValueOf(GetTaperedShankLengthBuilder()),
                              ValueOf(GetTaperedShankTaperLengthBuilder())};
    const int result = CUTTER_validate_tapered_shank(record);
    // Only positive results are moved into the error range, so 3 becomes 3776003; zero and
    // negative ones are returned as they are.
    return result < 1 ? result : milling_tool::kShankErrorBase + result;
}

int MillingToolBuilder::ValidateMachiningParameters()
{
    InheritableToolDepBuilder* minRamp = GetMinRampLengthBuilder();
    InheritableToolDepBuilder* helical = GetHelicalDiameterBuilder();
    InheritableToolDepBuilder* width = GetMaxCutWidthBuilder();
    // Only a kind that had the items at some InitCreate has the builders.
    if (!GetHelicalRampAngleBuilder() || !minRamp || !helical || !width)
        return 0;
    // Needed to turn percentages into lengths, so the outcome can change with the diameter even
    // when the ramp values do not.
    const double diameter = ValueOf(GetTLDiameterBuilder());
    // The limit is just above zero, so an angle of 0 is refused. The two lengths below use a limit
    // just under zero and may be 0.
    if (merrow::bounds::Below(GetHelicalRampAngleBuilder()->GetValue(), milling_tool::kTolerance))
        return 3776149;
    const double m = milling_tool::LengthOf(minRamp, diameter);
    if (merrow::bounds::Below(m, -milling_tool::kTolerance))
        return 3776150;
    const double h = milling_tool::LengthOf(helical, diameter);
    if (merrow::bounds::Below(h, -milling_tool::kTolerance))
        return 3776151;
    // Compared as lengths, since each may have its own intent. On a diameter of 20, a minimum ramp
    // of 50 percent is 10, so a helical diameter of 90 percent, 18, passes and a fixed 8 gives
    // 3776152.
    if (merrow::bounds::Below(h, m - milling_tool::kTolerance))
        return 3776152;
    if (merrow::bounds::Below(width->GetValue(), milling_tool::kTolerance))
        return 3775105;
    return 0;
}

JA_MILLING_TOOL_BUILDER_tool_direction_types MillingToolBuilder::GetTLDirection()
{
    return m_tlDirection == JA_MILLING_TOOL_BUILDER_tool_direction_types_clockwise ||
                   m_tlDirection == JA_MILLING_TOOL_BUILDER_tool_direction_types_counterclockwise
               ? m_tlDirection
               : JA_MILLING_TOOL_BUILDER_tool_direction_types_none;
}

// Anything but the two known directions is stored as none, so an unknown number can come only from
// the PARAM, not from a caller.
void MillingToolBuilder::SetTLDirection(JA_MILLING_TOOL_BUILDER_tool_direction_types direction)
{
    m_tlDirection = direction == JA_MILLING_TOOL_BUILDER_tool_direction_types_clockwise ||
                            direction == JA_MILLING_TOOL_BUILDER_tool_direction_types_counterclockwise
                        ? direction
                        : JA_MILLING_TOOL_BUILDER_tool_direction_types_none;
}

// Writes only integer slots 2, 3, 5 and 11 and real slots 0 and 8. The caller must supply at least
// 12 integers and 9 reals and fill the other slots itself.
void MillingToolBuilder::FillCommonToolData(int* const intRecord, double* const realRecord)
{
    constexpr int unset = CutterRecords::kUnset;
    PARAM* param = GetParamObject();
    // The PARAM decides whether a slot is set, but the number comes from the builder, so edits not
    // yet committed are included. Without a PARAM these slots are unset.
    auto has = [&](int item) { return param && param->has_value(item); };
    auto intOf = [](InheritableIntBuilder* builder) { return builder ? builder->GetValue() : unset; };
    realRecord[0] = ValueOf(GetTLDiameterBuilder());
    realRecord[8] = has(milling_tool::kZOffset) && GetTLZOffsetBuilder() ? GetTLZOffsetBuilder()->GetValue() : unset;
    intRecord[2] = has(milling_tool::kAdjustRegister) ? intOf(GetTLAdjRegBuilder()) : unset;
    intRecord[3] = has(milling_tool::kCutcomRegister) ? intOf(GetTLCutcomRegBuilder()) : unset;
    const int direction = GetTLDirection();
    // A direction of 0 means none was chosen and is recorded as unset.
    intRecord[5] = direction ? direction : unset;
    intRecord[11] = has(milling_tool::kToolNumber) ? intOf(GetTLNumberBuilder()) : unset;
}

// Puts the cutter type in the first two slots and the subtype, counted from 0, in slot 6: subtype
// 4 is stored as 3. The other slots keep the defaults of CutterRecords.
MillingToolBuilder::CutterRecords MillingToolBuilder::CutterRecordsOf(const CUTTER* cutter)
{
    CutterRecords records;
    records.ints[0] = records.ints[1] = CUTTER_ask_type(cutter);
    // Wraps as the record's int does; a subtype of INT_MIN must not overflow.
    records.ints[6] = static_cast<int>(static_cast<unsigned>(CUTTER_ask_subtype(cutter)) - 1u);
    return records;
}

// The getters return null until InitCreate has made the builder or a setter has supplied one.
// Those for the tapered shank and the machining parameters can stay null after it, when the PARAM
// does not support them, so callers must test them.
InheritableIntBuilder* MillingToolBuilder::GetTLNumFlutesBuilder() const { return m_tlNumFlutesBuilder.get(); }
InheritableIntBuilder* MillingToolBuilder::GetTLAdjRegBuilder() const { return m_tlAdjRegBuilder.get(); }
HolderSectionBuilder* MillingToolBuilder::GetHolderSectionBuilder() const { return m_holderSectionBuilder.get(); }
InheritableDoubleBuilder* MillingToolBuilder::GetTLZMountBuilder() const { return m_tlZMountBuilder.get(); }
InheritableDoubleBuilder* MillingToolBuilder::GetTLZOffsetBuilder() const { return m_tlZOffsetBuilder.get(); }
InheritableIntBuilder* MillingToolBuilder::GetTLCutcomRegBuilder() const { return m_tlCutcomRegBuilder.get(); }
InheritableDoubleBuilder* MillingToolBuilder::GetTLDiameterBuilder() const { return m_tlDiameterBuilder.get(); }
InheritableDoubleBuilder* MillingToolBuilder::GetTLHeightBuilder() const { return m_tlHeightBuilder.get(); }
InheritableDoubleBuilder* MillingToolBuilder::GetTLFluteLNBuilder() const { return m_tlFluteLNBuilder.get(); }
InheritableDoubleBuilder* MillingToolBuilder::GetTLTaperAngBuilder() const { return m_tlTaperAngBuilder.get(); }
InheritableDoubleBuilder* MillingToolBuilder::GetTLShankDiaBuilder() const { return m_tlShankDiaBuilder.get(); }
InheritableDoubleBuilder* MillingToolBuilder::GetTLLowCorRadBuilder() const { return m_tlLowCorRadBuilder.get(); }
InheritableDoubleBuilder* MillingToolBuilder::GetTLUpCorRadBuilder() const { return m_tlUpCorRadBuilder.get(); }
MillingTrackpointBuilder* MillingToolBuilder::GetMillingTrackpointBuilder() const
{
    return m_millingTrackpointBuilder.get();
}
InheritableDoubleBuilder* MillingToolBuilder::GetTaperedShankDiameterBuilder() const
{
    return m_tlTaperedShankDiameterBuilder.get();
}
InheritableDoubleBuilder* MillingToolBuilder::GetTaperedShankLengthBuilder() const
{
    return m_tlTaperedShankLengthBuilder.get();
}
InheritableDoubleBuilder* MillingToolBuilder::GetTaperedShankTaperLengthBuilder() const
{
    return m_tlTaperedShankTaperLengthBuilder.get();
}
InheritableDoubleBuilder* MillingToolBuilder::GetHelicalRampAngleBuilder() const
{
    return m_helicalRampAngleBuilder.get();
}
InheritableToolDepBuilder* MillingToolBuilder::GetMinRampLengthBuilder() const { return m_minRampLengthBuilder.get(); }
InheritableToolDepBuilder* MillingToolBuilder::GetHelicalDiameterBuilder() const
{
    return m_helicalDiameterBuilder.get();
}
InheritableToolDepBuilder* MillingToolBuilder::GetMaxCutWidthBuilder() const { return m_maxCutWidthBuilder.get(); }

// The setters go through the attribute id, as InitCreate does, instead of assigning the member
// directly.
void MillingToolBuilder::SetHolderSectionBuilder(HolderSectionBuilder* builder)
{
    OM::SetReferencedObject(this, m_holderSectionBuilderAttId, builder);
}
// Setting a shank builder does not switch the shank on: it is checked and written only when the
// support flag is set, and checked only while the shank is in use.
void MillingToolBuilder::SetTaperedShankDiameterBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_tlTaperedShankDiameterBuilderAttId, builder);
}
void MillingToolBuilder::SetTaperedShankLengthBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_tlTaperedShankLengthBuilderAttId, builder);
}
void MillingToolBuilder::SetTaperedShankTaperLengthBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_tlTaperedShankTaperLengthBuilderAttId, builder);
}
// Setting any one of the four machining builders to null makes ValidateMachiningParameters pass
// without checking the other three.
void MillingToolBuilder::SetHelicalRampAngleBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_helicalRampAngleBuilderAttId, builder);
}
void MillingToolBuilder::SetMinRampLengthBuilder(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_minRampLengthBuilderAttId, builder);
}
void MillingToolBuilder::SetHelicalDiameterBuilder(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_helicalDiameterBuilderAttId, builder);
}
void MillingToolBuilder::SetMaxCutWidthBuilder(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_maxCutWidthBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
