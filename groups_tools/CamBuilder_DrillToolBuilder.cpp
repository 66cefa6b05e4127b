/*
 * Carries the drill values between a PARAM and their value builders and checks them before they
 * are stored. InitCreate reads each item into its builder; CommitImpl validates unless that may be
 * skipped, lets the milling tool write first and then writes the drill's own items. Validation has
 * two layers: the common check fills the core's records or its legacy array, and ValidateDrillKind
 * adds a kind's ToolValidation, which can gather the values with KindValuesOf and run a table of
 * conditions through CheckKind. Both layers turn a positive answer n into 3776000 + n.
 */
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"
#include "corvane/cutter.hpp"
#include "corvane/cutter_checks.hpp"
#include "corvane/drill_checks.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

#include <cmath>
#include <span>

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace drill_tool {
constexpr int kPointAngle = 1016;
constexpr int kCornerRadius = 1005;
constexpr int kXOffset = 1035;
constexpr int kYZOffset = 1034;
constexpr int kPilotDiameter = 1181;
constexpr int kPilotLength = 1182;
constexpr int kTipLength = 1177;
constexpr int kIncludedAngle = 1024;
constexpr int kTipDiameter = 1176;
constexpr int kDesignation = 1180;
constexpr int kTaperDistance = 1184;
constexpr int kPitch = 1185;
constexpr int kToolNumber = 1038;
constexpr int kAdjustRegister = 1040;

// The tool type the core does not check, and the type the tip is checked as.
constexpr int kUncheckedType = 15;
constexpr int kTipType = 1;

// The dialog's degrees to the records' radians, and back for the legacy check, each with its own constant.
constexpr double kToRadians = 0.017453292519943285;
constexpr double kToDegrees = 57.29577951308235;
constexpr double kPi = 3.141592653589793;
// Slack of the conditions. A lower limit of kTol demands a value above zero, one of -kTol lets
// zero through. Where two values are compared, its sign decides whether equal ones pass: a bore's
// shank may be as wide as its diameter, but a reamer's flute length may not equal its length.
constexpr double kTol = 1e-10;
constexpr double kMaxAngle = 3.141592653489793;      // pi - kTol
constexpr double kMaxTaperAngle = 1.5707963266948965; // pi / 2 - kTol

// A null PARAM gives null too, so callers need a single test for no PARAM and for one that is no
// CUTTER.
CUTTER* CutterOf(PARAM* param) { return dynamic_cast<CUTTER*>(param); }

// The core's legacy check of 13 values; unset entries are -939.
int Um025r(int type, const double (&record)[13], const int* intRecord)
{
    // The core answers through the pointer; 0 is what the callers take as passed.
    int result = 0;
    um025r(&type, record, intRecord, &result);
    return result;
}

// Takes the array by reference with its size, so an array of another length does not compile.
void Unset(double (&record)[13])
{
    for (double& v : record)
        v = MillingToolBuilder::CutterRecords::kUnset;
}
} // namespace drill_tool

char* DrillToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillToolBuilder"); }

void DrillToolBuilder::InitCreate(PARAM* param)
{
    using namespace drill_tool;
    // Tested before the milling tool's InitCreate runs, so the error names this class.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "DrillToolBuilder class received no PARAM object.");
    MillingToolBuilder::InitCreate(param);
    // The closing true goes with the two angles only, this one and the included angle, which are
    // shown in degrees.
    ReadDoubleBuilder(m_tlPointAngBuilderAttId, GetTLPointAngBuilder(), param, kPointAngle, true);
    ReadDoubleBuilder(m_tlCor1RadBuilderAttId, GetTLCor1RadBuilder(), param, kCornerRadius);
    ReadDoubleBuilder(m_tlXOffsetBuilderAttId, GetTLXOffsetBuilder(), param, kXOffset);
    ReadDoubleBuilder(m_tlYZOffsetBuilderAttId, GetTLYZOffsetBuilder(), param, kYZOffset);
    ReadDoubleBuilder(m_tlPilotDiaBuilderAttId, GetTLPilotDiaBuilder(), param, kPilotDiameter);
    ReadDoubleBuilder(m_tlPilotLengthBuilderAttId, GetTLPilotLengthBuilder(), param, kPilotLength);
    ReadDoubleBuilder(m_tlTipLengthBuilderAttId, GetTLTipLengthBuilder(), param, kTipLength);
    ReadDoubleBuilder(m_tlIncludedAngBuilderAttId, GetTLIncludedAngBuilder(), param, kIncludedAngle, true);
    ReadDoubleBuilder(m_tlTipDiameterBuilderAttId, GetTLTipDiameterBuilder(), param, kTipDiameter);
    ReadDesignation(param);
    ReadDoubleBuilder(m_tlTaperDiaDistBuilderAttId, GetTLTaperDiaDistBuilder(), param, kTaperDistance);
    ReadDoubleBuilder(m_tlPitchBuilderAttId, GetTLPitchBuilder(), param, kPitch);
}

tag_t DrillToolBuilder::CommitImpl()
{
    // Comes before the first write, so a failure raised here leaves the items untouched.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    const tag_t tag = MillingToolBuilder::CommitImpl();
    // Without a PARAM the drill's items have nowhere to go, and the milling tool's tag is the
    // answer.
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    CheckAndCommit(GetTLPointAngBuilder(), drill_tool::kPointAngle);
    CheckAndCommit(GetTLCor1RadBuilder(), drill_tool::kCornerRadius);
    for (InheritableDoubleBuilder* value :
         {GetTLXOffsetBuilder(), GetTLYZOffsetBuilder(), GetTLPilotDiaBuilder(), GetTLPilotLengthBuilder(),
          GetTLTipLengthBuilder(), GetTLIncludedAngBuilder(), GetTLTipDiameterBuilder()})
        CommitIfAny(value);
    WriteDesignation(param);
    CommitIfAny(GetTLTaperDiaDistBuilder());
    CommitIfAny(GetTLPitchBuilder());
    return param->ask_object_tag();
}

int DrillToolBuilder::validate_nothrow()
{
    if (int code = MillingToolBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // The qualified call keeps a kind's override out. A virtual call would run the kind's check
    // here and again in ValidateDrillKind.
    const int result = DrillToolBuilder::ToolValidation();
    return result > 0 ? 3776000 + result : 0;
}

int DrillToolBuilder::ValidateDrillKind(bool keepNegative)
{
    // Must stay qualified: kinds such as the tap override validate_nothrow to call this method, so
    // a virtual call would never end.
    if (int code = DrillToolBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // Virtual on purpose, unlike the call in validate_nothrow: this is where the kind's own check
    // runs.
    const int result = ToolValidation();
    // A tap without a pitch, for instance, fails condition 137 and leaves as 3776137.
    if (result > 0)
        return 3776000 + result;
    return keepNegative ? result : 0;
}

int DrillToolBuilder::ToolValidation()
{
    using namespace drill_tool;
    CUTTER* cutter = CutterOf(GetParamObject());
    if (!cutter)
        return 1;
    const int type = CUTTER_ask_type(cutter);
    // Answered before any record is built, so nothing of such a tool is compared.
    if (type == kUncheckedType)
        return 0;
    CutterRecords records = CutterRecordsOf(cutter);
    int* ints = records.ints;
    double* reals = records.reals;
    // Virtual: the tap, thread mill and step drill override it with an empty body, and their
    // common entries stay as CutterRecordsOf gave them. That is why the diameter is set again
    // below.
    GetCommonToolDate(ints, reals);
    reals[0] = ValueOf(GetTLDiameterBuilder());
    reals[1] = ValueOf(GetTLCor1RadBuilder());
    reals[2] = ValueOf(GetTLHeightBuilder());
    reals[3] = 0.0;
    // The records hold radians: a point of 118 degrees becomes about 2.0595.
    reals[4] = ValueOf(GetTLPointAngBuilder()) * kToRadians;
    reals[5] = ValueOf(GetTLFluteLNBuilder());
    ints[7] = ValueOf(GetTLNumFlutesBuilder());
    if (CUTTER_ask_subtype(cutter) != 0)
        return CUTTER_validate_drill(cutter);

    // A drill of the older records: the point angle in degrees.
    double legacy[13];
    // Only entries 0 to 6 are filled below; 7 to 12 keep the unset value.
    Unset(legacy);
    legacy[0] = reals[0];
    legacy[1] = reals[1];
    legacy[2] = reals[2];
    legacy[3] = reals[4] * kToDegrees;
    // The legacy array has its own numbering: the flute length moves from entry 5 to entry 4.
    legacy[4] = reals[5];
    // Nothing in this method or in FillDrillToolData sets reals[7], so it is passed on as
    // CutterRecordsOf gave it. The next entry is the offset that FillDrillToolData puts in for a
    // plain drill.
    legacy[5] = reals[7];
    legacy[6] = reals[8];
    return Um025r(type, legacy, ints);
}

void DrillToolBuilder::GetCommonToolDate(int* const intRecord, double* const realRecord)
{
    FillDrillToolData(intRecord, realRecord, GetTLYZOffsetBuilder());
}

void DrillToolBuilder::FillDrillToolData(int* const intRecord, double* const realRecord,
                                         InheritableDoubleBuilder* offset)
{
    using namespace drill_tool;
    constexpr int unset = CutterRecords::kUnset;
    PARAM* param = GetParamObject();
    // Asks the PARAM, not the builder, whether there is a value; with no PARAM each entry that
    // depends on it becomes unset.
    auto has = [&](int item) { return param && param->has_value(item); };
    realRecord[0] = ValueOf(GetTLDiameterBuilder());
    // Item 1034 decides whether there is an offset, whichever builder the caller passes. A null
    // builder gives the unset value as well.
    realRecord[8] = has(kYZOffset) && offset ? offset->GetValue() : unset;
    intRecord[2] = has(kAdjustRegister) && GetTLAdjRegBuilder() ? GetTLAdjRegBuilder()->GetValue() : unset;
    intRecord[3] = unset; // drills carry no cutcom register
    const int direction = GetTLDirection();
    // Direction 0 counts as none and is passed on as unset.
    intRecord[5] = direction ? direction : unset;
    intRecord[11] = has(kToolNumber) && GetTLNumberBuilder() ? GetTLNumberBuilder()->GetValue() : unset;
}

// Describes the tip as a small tool from the tip diameter, the tip length and the drill's corner
// radius. A point of 118 degrees gives (180 - 118) / 2 = 31 in record[4], and a flat one of 180
// gives 0. The caller's intRecord is handed on as it is, so it must be filled beforehand.
int DrillToolBuilder::CheckTip(int* const intRecord)
{
    using namespace drill_tool;
    const double tipLength = ValueOf(GetTLTipLengthBuilder());
    double record[13];
    Unset(record);
    record[0] = ValueOf(GetTLTipDiameterBuilder());
    record[1] = ValueOf(GetTLCor1RadBuilder());
    record[2] = tipLength;
    record[3] = 0.0;
    // Half the point's complement, in degrees.
    record[4] = (kPi - ValueOf(GetTLPointAngBuilder()) * kToRadians) * 0.5 * kToDegrees;
    record[5] = tipLength;
    record[6] = 0.0;
    return Um025r(kTipType, record, intRecord);
}

DrillToolBuilder::KindValues DrillToolBuilder::KindValuesOf() const
{
    using drill_tool::kToRadians;
    // Starts all at zero. The bell's diameter and angle and the stored pilot are not set here, so
    // a kind whose conditions need them has to fill them in before CheckKind. Left at zero, the
    // bell conditions take the tool as one without a bell.
    KindValues v{};
    v.diameter = ValueOf(GetTLDiameterBuilder());
    v.length = ValueOf(GetTLHeightBuilder());
    v.fluteLength = ValueOf(GetTLFluteLNBuilder());
    v.shankDiameter = ValueOf(GetTLShankDiaBuilder());
    v.cornerRadius = ValueOf(GetTLCor1RadBuilder());
    v.pointAngle = ValueOf(GetTLPointAngBuilder()) * kToRadians;
    v.includedAngle = ValueOf(GetTLIncludedAngBuilder()) * kToRadians;
    v.taperAngle = ValueOf(GetTLTaperAngBuilder()) * kToRadians;
    v.tipDiameter = ValueOf(GetTLTipDiameterBuilder());
    v.tipLength = ValueOf(GetTLTipLengthBuilder());
    v.taperDistance = ValueOf(GetTLTaperDiaDistBuilder());
    v.pitch = ValueOf(GetTLPitchBuilder());
    v.flutes = ValueOf(GetTLNumFlutesBuilder());
    return v;
}

int DrillToolBuilder::CheckKind(CheckedKind kind, const KindValues& values)
{
    using namespace drill_tool;
    using V = KindValues;
    // The kinds' conditions, in the order they are checked; a failing one answers its number. A value that is no
    // number fails the first condition that compares it.
    struct Condition {
        // Unique within one kind's list but not across kinds: 119 is the height of the point for a
        // spot drill and the bell's diameter for a center bell. The number ends up in the
        // validation code, so changing it changes what callers see.
        int number;
        // A plain function pointer, so a condition can't capture anything and sees only the values
        // it is given.
        bool (*holds)(const V&);
    };

    static constexpr Condition kDiameter{1, [](const V& v) { return v.diameter >= kTol; }};
    static constexpr Condition kLength{3, [](const V& v) { return v.length >= kTol; }};
    // Zero flutes pass; only a negative number fails.
    static constexpr Condition kFlutes{8, [](const V& v) { return v.flutes >= 0; }};
    static constexpr Condition kPitchSet{137, [](const V& v) { return v.pitch >= kTol; }};

    // With a diameter of 10, a shank of 10 passes and one of 12 answers 96.
    static constexpr Condition kBore[] = {
        kDiameter,
        kLength,
        {99, [](const V& v) { return v.shankDiameter >= kTol; }},
        {96, [](const V& v) { return v.diameter >= v.shankDiameter - kTol; }},
    };
    static constexpr Condition kCounterbore[] = {kDiameter, kLength};
    static constexpr Condition kSpotFace[] = {
        kDiameter,
        kLength,
        {2, [](const V& v) { return v.cornerRadius >= -kTol; }},
        kFlutes,
    };
    // 13 and 14 must stay ahead of 119: they keep the half angle between 0 and 90 degrees, where
    // the tangent is positive. 119 asks that the cone of the point fits in the length: a diameter
    // of 10 with a 118 degree point needs 10 / (2 * tan 59), about 3.0.
    static constexpr Condition kSpotDrill[] = {
        kDiameter,
        kLength,
        {13, [](const V& v) { return v.pointAngle >= kTol; }},
        {14, [](const V& v) { return v.pointAngle <= kMaxAngle; }},
        {119, [](const V& v) { return v.diameter / (2 * std::tan(v.pointAngle / 2)) <= v.length + kTol; }},
        kFlutes,
    };
    // After the pilot as stored (CutterValidatePilot).
    static constexpr Condition kCountersink[] = {
        kDiameter,
        kLength,
        kFlutes,
        {37, [](const V& v) { return v.includedAngle >= kTol; }},
        {108, [](const V& v) { return v.includedAngle <= kMaxAngle; }},
        {109, [](const V& v) { return v.tipDiameter >= -kTol; }},
        {110, [](const V& v) { return v.tipDiameter <= v.diameter + kTol; }},
        {111,
         [](const V& v) {
             // The cone from the tip to the full diameter must fit in the length. Diameter 20, tip
             // 4 and an included angle of 90 degrees need (20 - 4) / (2 * tan 45) = 8. The angle
             // limits 37 and 108 come earlier so that the tangent is positive.
             return v.length >= (v.diameter - v.tipDiameter) / (2 * std::tan(v.includedAngle / 2)) - kTol;
         }},
        {112, [](const V& v) { return v.storedPilotDiameter <= v.tipDiameter + kTol; }},
    };
    static constexpr Condition kReamerHead[] = {kDiameter, kLength};
    // The pitch comes first, so a tap with neither pitch nor diameter answers 137, not 1. Unlike
    // the reamer, the tap also demands a flute length above zero.
    static constexpr Condition kTapHead[] = {
        kPitchSet,
        kDiameter,
        kLength,
        {6, [](const V& v) { return v.fluteLength >= kTol; }},
    };
    // The reamer's conditions from 7 on, which the tap shares.
    static constexpr Condition kReamerTail[] = {
        {7, [](const V& v) { return v.fluteLength <= v.length - kTol; }},
        {132, [](const V& v) { return !(v.taperAngle > kTol) || v.taperDistance >= kTol; }},
        {131,
         [](const V& v) {
             // The taper may not run past the point where the cone closes. The angle counts per
             // side and is not halved: diameter 10 at 5 degrees allows 10 / (2 * tan 5), about
             // 57.2. Without a taper angle the condition holds at once, which also avoids dividing
             // by zero.
             return !(v.taperAngle > kTol) || v.taperDistance <= v.diameter / (2 * std::tan(v.taperAngle)) + kTol;
         }},
        {133, [](const V& v) { return v.taperDistance <= v.fluteLength + kTol; }},
        {134, [](const V& v) { return v.tipLength >= -kTol; }},
        {135, [](const V& v) { return !(v.tipLength > v.taperDistance - kTol && std::fabs(v.taperAngle) > kTol); }},
        {4, [](const V& v) { return v.taperAngle >= -kTol; }},
        {136, [](const V& v) { return v.taperAngle <= kMaxTaperAngle; }},
        kFlutes,
    };
    static constexpr Condition kThreadMill[] = {kPitchSet};
    // Here 3 stands for the tip length, while in the other lists it stands for the tool's length.
    static constexpr Condition kStepDrill[] = {{3, [](const V& v) { return v.tipLength >= kTol; }}};
    // Followed by the tip check (CutterValidateTip).
    static constexpr Condition kCenterBell[] = {
        kDiameter,
        kLength,
        {37, [](const V& v) { return v.includedAngle >= kTol; }},
        {108, [](const V& v) { return v.includedAngle <= kMaxAngle; }},
        {109, [](const V& v) { return v.tipDiameter >= -kTol; }},
        {113, [](const V& v) { return v.tipLength >= -kTol; }},
        {114, [](const V& v) { return v.bellDiameter >= -kTol; }},
        {115, [](const V& v) { return v.bellAngle >= -kTol; }},
        {116, [](const V& v) { return v.bellAngle <= kMaxAngle; }},
        {117, [](const V& v) { return !(v.bellAngle > kTol) || v.bellAngle >= v.includedAngle + kTol; }},
        {118, [](const V& v) { return !(std::fabs(v.bellAngle) > kTol) || v.bellDiameter >= v.tipDiameter - kTol; }},
        {119, [](const V& v) { return v.bellDiameter <= v.diameter + kTol; }},
        {120, [](const V& v) { return std::fabs(v.bellAngle) > kTol || std::fabs(v.bellDiameter) <= kTol; }},
        {110, [](const V& v) { return v.tipDiameter <= v.diameter + kTol; }},
        {121,
         [](const V& v) {
             const double tanHalfIncluded = std::tan(v.includedAngle / 2);
             // Condition 120 has already refused a bell diameter without a bell angle, so the
             // tangent of the bell angle is not zero in this branch. Keep 120 ahead of 121.
             if (std::fabs(v.bellDiameter) > kTol)
                 return (v.bellDiameter - v.tipDiameter) / (2 * tanHalfIncluded) <=
                        v.length - ((v.diameter - v.bellDiameter) / std::tan(v.bellAngle / 2) + v.tipLength) + kTol;
             // Without a bell the cone from tip to full diameter must fit behind the tip. Diameter
             // 10, tip 2 and 60 degrees need 8 / (2 * tan 30), about 6.9, so length 10 with a tip
             // length of 2 passes with 8.
             return (v.diameter - v.tipDiameter) / (2 * tanHalfIncluded) <= (v.length - v.tipLength) + kTol;
         }},
        kFlutes,
        {14, [](const V& v) { return v.pointAngle <= kMaxAngle; }},
        {13, [](const V& v) { return v.pointAngle >= kTol; }},
    };

    // A kind's conditions are at most two runs of rows, checked one after the other.
    using Run = std::span<const Condition>;
    // Both start empty, so a kind with one run simply has nothing to check in the second. The
    // spans point at static tables and own nothing.
    Run runs[2];
    // There is no default: a new kind without a case here would leave both runs empty and pass
    // with 0.
    switch (kind) {
    case CheckedKind::Bore: runs[0] = kBore; break;
    case CheckedKind::Counterbore: runs[0] = kCounterbore; break;
    case CheckedKind::SpotFace: runs[0] = kSpotFace; break;
    case CheckedKind::SpotDrill: runs[0] = kSpotDrill; break;
    case CheckedKind::Countersink: runs[0] = kCountersink; break;
    case CheckedKind::Reamer: runs[0] = kReamerHead, runs[1] = kReamerTail; break;
    case CheckedKind::Tap: runs[0] = kTapHead, runs[1] = kReamerTail; break;
    case CheckedKind::ThreadMill: runs[0] = kThreadMill; break;
    case CheckedKind::StepDrill: runs[0] = kStepDrill; break;
    case CheckedKind::CenterBell: runs[0] = kCenterBell; break;
    }
    // The first failure ends the check, so the order of the rows decides which number is reported.
    // A tap with pitch 1.5, diameter 10, and length and flute length both 80 passes its head and
    // answers 7 from the shared tail.
    for (Run run : runs)
        for (const Condition& c : run)
            if (!c.holds(values))
                return c.number;
    return 0;
}

// Also called by the tap and the thread mill in their own InitCreate, which reads item 1180 a
// second time.
void DrillToolBuilder::ReadDesignation(PARAM* param)
{
    char text[PARAM_STRING_BUFSIZE];
    param->ask_string(drill_tool::kDesignation, text);
    merrow::glue::StoreText(this, m_tlDesignation, text);
}

void DrillToolBuilder::WriteDesignation(PARAM* param)
{
    // Dereferenced without a null test, so GetTLDesignation has to give a string even when there
    // is no text.
    const char* designation = GetTLDesignation();
    if (*designation)
        param->set_string(drill_tool::kDesignation, designation);
    else
        param->remove_local_value(drill_tool::kDesignation);
}

// The getters lend the pointer; the builder stays owned by this object's attribute. Callers should
// allow for null, as FillDrillToolData does.
InheritableDoubleBuilder* DrillToolBuilder::GetTLPointAngBuilder() const { return m_tlPointAngBuilder.get(); }
InheritableDoubleBuilder* DrillToolBuilder::GetTLCor1RadBuilder() const { return m_tlCor1RadBuilder.get(); }
InheritableDoubleBuilder* DrillToolBuilder::GetTLXOffsetBuilder() const { return m_tlXOffsetBuilder.get(); }
InheritableDoubleBuilder* DrillToolBuilder::GetTLYZOffsetBuilder() const { return m_tlYZOffsetBuilder.get(); }
InheritableDoubleBuilder* DrillToolBuilder::GetTLPilotDiaBuilder() const { return m_tlPilotDiaBuilder.get(); }
InheritableDoubleBuilder* DrillToolBuilder::GetTLPilotLengthBuilder() const { return m_tlPilotLengthBuilder.get(); }
InheritableDoubleBuilder* DrillToolBuilder::GetTLTipLengthBuilder() const { return m_tlTipLengthBuilder.get(); }
InheritableDoubleBuilder* DrillToolBuilder::GetTLIncludedAngBuilder() const { return m_tlIncludedAngBuilder.get(); }
InheritableDoubleBuilder* DrillToolBuilder::GetTLTipDiameterBuilder() const { return m_tlTipDiameterBuilder.get(); }
InheritableDoubleBuilder* DrillToolBuilder::GetTLTaperDiaDistBuilder() const { return m_tlTaperDiaDistBuilder.get(); }
InheritableDoubleBuilder* DrillToolBuilder::GetTLPitchBuilder() const { return m_tlPitchBuilder.get(); }

} // namespace VORN::CamBuilder
