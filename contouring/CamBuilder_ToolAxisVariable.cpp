/*
 * Translates a variable tool axis between a contouring operation and a builder that shows it in
 * degrees and as point and direction objects. Initialize maps the type code of the operation's
 * record to one of the types below and, when that code is 0, lets the drive method and its data
 * decide. UpdateToolAxisType fills in the values of a newly asked type, validate_nothrow checks
 * the ranges, and CommitToImpl writes the record first and the drive data second, in radians.
 * Interpolated types are handed to three sub-builders, which Initialize makes anew on each load of
 * a contouring operation.
 */
#include "contouring/CamBuilder_ToolAxisVariable.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "contouring/CamBuilder_InterpolateAngle.hpp"
#include "contouring/CamBuilder_InterpolateVector.hpp"
#include "corvane/operations.hpp"
#include "kelmora/part.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "pellarn/scopr.hpp"
#include "pellarn/taxps.hpp"
#include "trevalt/dpm.hpp"
#include "trevalt/dpmcv.hpp"
#include "trevalt/dpmitp.hpp"
#include "wendal/vec3.hpp"
#include "yandor/csys.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {

// The types of the axis.
enum TavType : int {
    kTavPointFrom = 0,
    kTavPointTo = 1,
    kTavLineFrom = 2,
    kTavLineTo = 3,
    kTavVectorLeadTilt = 4,
    kTavDefault = 5,
    kTavLeadTiltLimits = 6,
    kTavZig = 7,
    kTavZigLeadTilt = 8,
    kTavZigZag = 9,
    kTavInterpolateVector = 10,
    kTavInterpolateAnglePart = 11,
    kTavInterpolateAngleDrive = 12,
    kTavOptimized = 13,
    kTavDriveDefault = 14,
    kTavSwarf = 15,
    kTavDriveLeadTiltLimits = 16,
    // This type and the next two must stay consecutive: Initialize and UpdateToolAxisType test for
    // them as a range.
    kTavDriveZig = 17,
    kTavDriveZigLeadTilt = 18,
    kTavDriveZigZag = 19,
    kTavToolPath = 20,
    // This type and the next three index kTavRecordOf by their distance from this one, so 23 gives
    // index 2 and record type 83. Their order must match that table.
    kTavRecord60 = 21,
    kTavRecord81 = 22,
    kTavRecord83 = 23,
    kTavRecord82 = 24,
};

// The drive codes with tool-axis data, and those that choose a type of their own.
constexpr int kTavCurveDrive = 20;
constexpr int kTavSurfaceArea = 30;
constexpr int kTavSurfaceAreaOther = 35;
constexpr int kTavToolPathDrive = 50;
constexpr int kTavUserFunctionDrive = 90;

// The drive data's types.
constexpr int kTavDataLeadTiltLimits = 11;
constexpr int kTavDataSwarf = 12;
constexpr int kTavDataZig = 20;
constexpr int kTavDataZigLeadTilt = 21;
constexpr int kTavDataZigZag = 22;
constexpr int kTavDataInterpolated = 60;
constexpr int kTavDataOptimized = 100;

// The record types of types 21 to 24, in order.
constexpr int kTavRecordOf[] = {60, 81, 83, 82};

constexpr int kTavMcsItem = 59;
// For example, 0.5 radians in a record shows as about 28.648 degrees.
constexpr double kTavToDegrees = 57.29577951308235;
constexpr double kTavToRadians = 0.01745329251994328;
// A direction component of this magnitude or more counts as not set.
constexpr double kTavUnset = 1e19;
// Serves both as the shortest usable direction length and as the slack, in degrees, of the angle
// checks.
constexpr double kTavTolerance = 1e-10;

bool TavIsScopr(const PARAM* param) { return param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId); }

bool TavIsKind(tag_t tag, int classId)
{
    // A tag that no longer leads to an object gives false, which lets callers treat deleted
    // geometry as absent.
    OM::Object* object = TAG_ask_pointer_of_tag(tag);
    return object && OM::IsSubClass(object->GetClassId(), classId);
}

bool TavOutside(double value, double low, double high)
{
    // Widens the range at both ends, so that an angle which lost a last digit in the conversion
    // from radians still passes: 88.00000000005 is accepted for a limit of 88.
    return merrow::bounds::Outside(value, low - kTavTolerance, high + kTavTolerance);
}

} // namespace

void ToolAxisVariable::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "ToolAxisVariable class received no PARAM object.");
    // The base takes the PARAM first, because Initialize asks for it through GetParamObject.
    CamCiBaseBuilder::InitCreate(param);
    Initialize();
}

char* ToolAxisVariable::ask_journal_class_name() { return SM_string_copy("CAM.ToolAxisVariable"); }

// Starts over from the operation. Uncommitted edits of what the loaded type carries are lost,
// while angles that type does not carry keep their present values.
void ToolAxisVariable::UpdateData() { Initialize(); }

InterpolateVector* ToolAxisVariable::GetInterpolateVectorBuilder() const { return m_interpolateVectorBuilder.get(); }
InterpolateAngle* ToolAxisVariable::GetInterpolateAnglePartBuilder() const
{
    return m_interpolateAnglePartBuilder.get();
}
InterpolateAngle* ToolAxisVariable::GetInterpolateAngleDriveBuilder() const
{
    return m_interpolateAngleDriveBuilder.get();
}

JA_TOOL_AXIS_VARIABLE_types ToolAxisVariable::GetToolAxisType()
{
    return static_cast<JA_TOOL_AXIS_VARIABLE_types>(GetTlaxisType());
}

void ToolAxisVariable::SetToolAxisType(JA_TOOL_AXIS_VARIABLE_types type)
{
    // Stores the choice and, for the interpolated types, passes the matching kind on to the
    // sub-builder if there is one. No angles or directions are loaded here; that is the work of
    // UpdateToolAxisType.
    SetTlaxisType(type);
    switch (type) {
    case kTavInterpolateVector:
        if (InterpolateVector* vector = GetInterpolateVectorBuilder())
            vector->SetInterpolateType(JA_TOOL_AXIS_INTERPOLATE_interpolate_types_vector);
        break;
    case kTavInterpolateAnglePart:
        if (InterpolateAngle* part = GetInterpolateAnglePartBuilder())
            part->SetInterpolateType(JA_TOOL_AXIS_INTERPOLATE_interpolate_types_angle_to_part);
        break;
    case kTavInterpolateAngleDrive:
        if (InterpolateAngle* drive = GetInterpolateAngleDriveBuilder())
            drive->SetInterpolateType(JA_TOOL_AXIS_INTERPOLATE_interpolate_types_angle_to_drive);
        break;
    default:
        break;
    }
}

int ToolAxisVariable::DriveCode()
{
    PARAM* param = GetParamObject();
    // Code 0 stands for no contouring operation and matches none of the drive constants above.
    return TavIsScopr(param) ? SCOPR_ask_dpm_type(param) : 0;
}

TAXDS_s* ToolAxisVariable::DriveData(int code)
{
    PARAM* param = GetParamObject();
    if (!TavIsScopr(param))
        return nullptr;
    // Both the drive code and the class of the drive object must fit before the cast. Null
    // therefore means a drive without tool-axis data, no drive object, or a class that does not go
    // with the code, and callers have to test for it.
    DPM* dpm = SCOPR_ask_dpm(param);
    if (!dpm)
        return nullptr;
    if (code == kTavCurveDrive && OM::IsSubClass(dpm->GetClassId(), DPMCV::ClassId))
        return DPMCV_ask_taxds(static_cast<DPMCV*>(dpm));
    if ((code == kTavSurfaceArea || code == kTavSurfaceAreaOther) && OM::IsSubClass(dpm->GetClassId(), DPMSA::ClassId))
        return DPMSA_ask_taxds(static_cast<DPMSA*>(dpm));
    return nullptr;
}

JA_TOOL_AXIS_VARIABLE_types ToolAxisVariable::GetInterpolateType()
{
    // Vector interpolation is the answer when there are no drive data, no interpolation record, or
    // one that does not hold angles. With angles at 1, a toDrive of 0 gives type 11 and another
    // value gives 12.
    int type = kTavInterpolateVector;
    if (const TAXDS_s* data = DriveData(DriveCode()))
        if (data->interpolate && data->interpolate->angles == 1)
            type = data->interpolate->toDrive != 0 ? kTavInterpolateAngleDrive : kTavInterpolateAnglePart;
    return static_cast<JA_TOOL_AXIS_VARIABLE_types>(type);
}

tag_t ToolAxisVariable::MakePoint(const double point[3])
{
    const tag_t made = ES_create_point_in_part_condemn(CONTEXT_ask_work_part(), point);
    // Objects made for display are noted in m_made, here and in MakeDirection, so that the builder
    // keeps track of what it created.
    merrow::glue::KeepMade(this, &ToolAxisVariable::m_made, made);
    return made;
}

void ToolAxisVariable::MakeAxisAnchor(double anchor[3])
{
    anchor[0] = anchor[1] = anchor[2] = 0.0;
    const tag_t mcs = GetParamObject()->ask_tag(kTavMcsItem);
    // A coordinate system deleted since leaves the origin.
    if (TavIsKind(mcs, CSYS::ClassId)) {
        // The matrix is needed for the call alone; nothing reads it afterwards.
        double matrix[9];
        v6062(&mcs, matrix, anchor);
    }
}

tag_t ToolAxisVariable::MakeDirection(const double direction[3], const double anchor[3])
{
    // The comparison is negated so that a NaN component is turned away along with the unset ones.
    for (int k = 0; k < 3; ++k)
        if (!(std::fabs(direction[k]) < kTavUnset))
            return NULL_TAG;
    // The unit vector is a by-product: the call serves to reject a direction too short to have a
    // meaning, and the new object gets the direction as it was given.
    double unit[3];
    if (!VEC3_unitize(direction, kTavTolerance, nullptr, unit))
        return NULL_TAG;
    const tag_t made = DIRR_create_doubles(GetParamObject()->ask_object_tag(), 0, anchor, direction);
    merrow::glue::KeepMade(this, &ToolAxisVariable::m_made, made);
    return made;
}

void ToolAxisVariable::Initialize()
{
    PARAM* param = GetParamObject();
    // Only a contouring operation keeps a tool-axis record.
    if (!TavIsScopr(param)) {
        // Without a contouring operation the type falls back to the default, and the values and
        // sub-builders stay as they are.
        SetToolAxisType(static_cast<JA_TOOL_AXIS_VARIABLE_types>(kTavDefault));
        SetDisableCommit(false);
        return;
    }
    const TAXPS_s& record = *SCOPR_ask_taxps(param);
    const int r = record.type;
    const tag_t point = MakePoint(record.point);
    // The three directions are cleared first, so that a type which carries none does not show
    // those of an earlier load.
    SetVector(NULL_TAG);
    SetZigVector(NULL_TAG);
    SetZagVector(NULL_TAG);

    double anchor[3];
    MakeAxisAnchor(anchor);
    tag_t direction = NULL_TAG, zig = NULL_TAG, zag = NULL_TAG;
    // A line axis is anchored at its own point, while the other directions start at the origin of
    // the coordinate system in item 59. The record codes tested here must agree with the switch
    // below, which decides what is stored.
    if (r == 52 || r == 53)
        direction = MakeDirection(record.direction, record.point);
    if (r == 20 || r == 21 || r == 22)
        zig = MakeDirection(record.zigDirection, anchor);
    if (r == 22)
        zag = MakeDirection(record.zagDirection, anchor);
    if (r == 41)
        direction = MakeDirection(record.vector, anchor);

    // The new sub-builders have to be in place before SetToolAxisType runs at the end, since it
    // sets the interpolation kind on them. They are swapped in through m_retired, whose DestroyAll
    // runs in implement_destroy.
    m_retired.Replace(this, m_interpolateAnglePartBuilderAttId,
                      InterpolateAngleFactory::Create(param, JA_TOOL_AXIS_INTERPOLATE_interpolate_types_angle_to_part));
    m_retired.Replace(this, m_interpolateAngleDriveBuilderAttId,
                      InterpolateAngleFactory::Create(param, JA_TOOL_AXIS_INTERPOLATE_interpolate_types_angle_to_drive));
    m_retired.Replace(this, m_interpolateVectorBuilderAttId, InterpolateVectorFactory::Create(param));

    // A record code that the switch does not know ends up as the default type.
    int t = kTavDefault;
    switch (r) {
    case 50:
    case 51:
        SetPoint(point);
        t = r == 50 ? kTavPointFrom : kTavPointTo;
        break;
    case 52:
    case 53:
        SetPoint(point);
        SetVector(direction);
        t = r == 52 ? kTavLineFrom : kTavLineTo;
        break;
    case 41:
        SetVector(direction);
        t = kTavVectorLeadTilt;
        break;
    case 11: t = kTavLeadTiltLimits; break;
    case 20: t = kTavZig; break;
    case 21: t = kTavZigLeadTilt; break;
    case 22: t = kTavZigZag; break;
    case 60: t = kTavRecord60; break;
    case 81: t = kTavRecord81; break;
    case 83: t = kTavRecord83; break;
    case 82: t = kTavRecord82; break;
    // The record leaves the axis to the drive, so the type comes from the drive code and, where
    // there are any, the drive data.
    case 0: {
        const int code = DriveCode();
        if (code == kTavCurveDrive) {
            const TAXDS_s* data = DriveData(code);
            // A curve drive knows two outcomes here: interpolated data give type 10, 11 or 12, and
            // anything else gives the default.
            t = data && data->type == kTavDataInterpolated ? static_cast<int>(GetInterpolateType()) : kTavDefault;
        } else if (code == kTavSurfaceArea || code == kTavSurfaceAreaOther) {
            // Without tool-axis data the drive's default axis, and nothing to read.
            const TAXDS_s* data = DriveData(code);
            t = kTavDriveDefault;
            if (data) {
                // Both directions are made whatever the data type is, but they are stored just for
                // the zig types that use them.
                zig = MakeDirection(data->zigDirection, anchor);
                zag = MakeDirection(data->zagDirection, anchor);
                switch (data->type) {
                case kTavDataLeadTiltLimits: t = kTavDriveLeadTiltLimits; break;
                case kTavDataSwarf: t = kTavSwarf; break;
                case kTavDataZig: t = kTavDriveZig; break;
                case kTavDataZigLeadTilt: t = kTavDriveZigLeadTilt; break;
                case kTavDataZigZag: t = kTavDriveZigZag; break;
                case kTavDataInterpolated: t = GetInterpolateType(); break;
                case kTavDataOptimized: t = kTavOptimized; break;
                default: break;
                }
                if (t >= kTavDriveZig && t <= kTavDriveZigZag)
                    SetZigVector(zig);
                if (t == kTavDriveZigZag)
                    SetZagVector(zag);
                ReadDriveData(*data, t);
            }
        } else if (code == kTavToolPathDrive) {
            t = kTavToolPath;
        } else if (code == kTavUserFunctionDrive) {
            // A user-function drive shows as the same type as record code 60, so a commit without
            // a change of type sets the record to 60.
            t = kTavRecord60;
        }
        break;
    }
    default: break;
    }
    // These are the record's own zig types; the drive's were stored above, while r was 0.
    if (r >= 20 && r <= 22)
        SetZigVector(zig);
    if (r == 22)
        SetZagVector(zag);
    // Does nothing for the drive's types, whose values ReadDriveData has already set.
    ReadRecord(record, t);
    // The swarf settings belong to the operation rather than to the drive data, so they are read
    // separately, as CommitDriveData writes them separately.
    if (t == kTavSwarf) {
        SetRulingType(SCOPR_ask_swarf_ruling_type(param));
        SetSwarfTiltAngle(SCOPR_ask_swarf_tilt_angle(param));
    }
    // Comes last because it passes the interpolation kind to the new sub-builders.
    SetToolAxisType(static_cast<JA_TOOL_AXIS_VARIABLE_types>(t));
    // A finished load allows commits again, even if they were disabled before.
    SetDisableCommit(false);
}

// What the operation's record (TAXPS_s) and the drive data (TAXDS_s) hold alike, in radians, read in degrees.
template <class Record>
void TavReadLimits(ToolAxisVariable* axis, const Record& r)
{
    axis->SetLeadAngle(r.lead * kTavToDegrees);
    axis->SetTiltAngle(r.tilt * kTavToDegrees);
    axis->SetMaximumLeadAngle(r.maxLead * kTavToDegrees);
    axis->SetMinimumLeadAngle(r.minLead * kTavToDegrees);
    axis->SetMaximumTiltAngle(r.maxTilt * kTavToDegrees);
    axis->SetMinimumTiltAngle(r.minTilt * kTavToDegrees);
}
// The zig lead and tilt of this type are the record's plain ones.
template <class Record>
void TavReadZigWithPlainLeadTilt(ToolAxisVariable* axis, const Record& r)
{
    // The commit of this type goes the opposite way: it passes the zig lead and tilt in radians to
    // set_zig_axis with a first argument of 0.
    axis->SetZigLead(r.lead * kTavToDegrees);
    axis->SetZigTilt(r.tilt * kTavToDegrees);
    axis->SetZigAngle(r.zigAngle * kTavToDegrees);
}
template <class Record>
void TavReadZigZag(ToolAxisVariable* axis, const Record& r)
{
    // With two directions the record has separate fields for zig and zag, and its plain lead and
    // tilt are not used.
    axis->SetZigLead(r.zigLead * kTavToDegrees);
    axis->SetZigTilt(r.zigTilt * kTavToDegrees);
    axis->SetZigAngle(r.zigAngle * kTavToDegrees);
    axis->SetZagLead(r.zagLead * kTavToDegrees);
    axis->SetZagTilt(r.zagTilt * kTavToDegrees);
    axis->SetZagAngle(r.zagAngle * kTavToDegrees);
}

// The angles of the record that a type carries (none for the drive's types); directions and points are the caller's.
void ToolAxisVariable::ReadRecord(const TAXPS_s& record, int type)
{
    switch (type) {
    case kTavVectorLeadTilt:
        SetLeadAngle(record.lead * kTavToDegrees);
        SetTiltAngle(record.tilt * kTavToDegrees);
        break;
    case kTavLeadTiltLimits: TavReadLimits(this, record); break;
    // Just the angle belongs to this type; the zig lead and tilt keep what the builder held.
    case kTavZig: SetZigAngle(record.zigAngle * kTavToDegrees); break;
    case kTavZigLeadTilt: TavReadZigWithPlainLeadTilt(this, record); break;
    case kTavZigZag: TavReadZigZag(this, record); break;
    default: break;
    }
}

// The values of the drive data that a type carries; the zig and zag directions are the caller's.
void ToolAxisVariable::ReadDriveData(const TAXDS_s& data, int type)
{
    switch (type) {
    case kTavDriveLeadTiltLimits:
        TavReadLimits(this, data);
        SetApplySmoothing(data.smoothing);
        break;
    case kTavDriveZig: SetZigAngle(data.zigAngle * kTavToDegrees); break;
    case kTavDriveZigLeadTilt: TavReadZigWithPlainLeadTilt(this, data); break;
    case kTavDriveZigZag: TavReadZigZag(this, data); break;
    case kTavOptimized:
        SetTiltAngle(data.tilt * kTavToDegrees);
        SetMaximumLeadAngle(data.maxLead * kTavToDegrees);
        SetLeadAngle(data.lead * kTavToDegrees);
        SetMinimumHeelClearanceDistance(data.heelClearance);
        SetApplySmoothing(data.smoothing);
        // These two switches are not stored but derived, so both angles must be set before. A
        // maximum lead of 88 or less turns the first on and 90 turns it off; a lead of 0.1 or more
        // turns the second on and 0 turns it off. The odd last digits are a slack of 1e-10 for the
        // conversion from radians.
        SetMaximumLeadAngleType(m_maximumLeadAngle < 88.0000000001 ? 1 : 0);
        SetNominalLeadAngleType(m_leadAngle > 0.09999999990000001 ? 1 : 0);
        break;
    default: break;
    }
}

void ToolAxisVariable::UpdateToolAxisType(JA_TOOL_AXIS_VARIABLE_types asked)
{
    // Loads the values of the asked type without making it the current one, which is left to
    // SetToolAxisType.
    const int type = asked;
    PARAM* param = GetParamObject();
    if (!TavIsScopr(param))
        return;
    const TAXPS_s& record = *SCOPR_ask_taxps(param);
    double anchor[3];
    switch (type) {
    case kTavPointFrom:
    // The point is made again from the record on each call, whereas a direction already set is
    // kept, here and in the zig cases below.
    case kTavPointTo: SetPoint(MakePoint(record.point)); break;
    case kTavLineFrom:
    case kTavLineTo:
        SetPoint(MakePoint(record.point));
        if (!GetVector())
            SetVector(MakeDirection(record.direction, record.point));
        break;
    case kTavVectorLeadTilt:
        if (!GetVector()) {
            MakeAxisAnchor(anchor);
            SetVector(MakeDirection(record.vector, anchor));
        }
        // The angles are read again even when the direction was kept, so edited angles return to
        // the record's values.
        ReadRecord(record, type);
        break;
    case kTavZig:
    case kTavZigLeadTilt:
    case kTavZigZag:
        MakeAxisAnchor(anchor);
        if (!m_zigVector)
            SetZigVector(MakeDirection(record.zigDirection, anchor));
        if (type == kTavZigZag && !m_zagVector)
            SetZagVector(MakeDirection(record.zagDirection, anchor));
        ReadRecord(record, type);
        break;
    case kTavInterpolateVector:
        // The interpolated types have no values here to fill in; their sub-builder resets its own
        // data list.
        if (InterpolateVector* vector = GetInterpolateVectorBuilder())
            vector->ResetToDefault();
        break;
    case kTavInterpolateAnglePart:
        if (InterpolateAngle* part = GetInterpolateAnglePartBuilder())
            part->ResetToDefault();
        break;
    case kTavInterpolateAngleDrive:
        if (InterpolateAngle* drive = GetInterpolateAngleDriveBuilder())
            drive->ResetToDefault();
        break;
    case kTavOptimized:
    case kTavDriveLeadTiltLimits:
    case kTavDriveZig:
    case kTavDriveZigLeadTilt:
    case kTavDriveZigZag: {
        const int code = DriveCode();
        // These types exist for surface drives alone; with another drive the builder's values stay
        // unchanged.
        if (code != kTavSurfaceArea && code != kTavSurfaceAreaOther)
            break;
        const TAXDS_s* data = DriveData(code);
        if (!data)
            break;
        // Of the types that reach this case, the three zig types are those from kTavDriveZig
        // upward, and just these need directions.
        if (type >= kTavDriveZig) {
            MakeAxisAnchor(anchor);
            if (!m_zigVector)
                SetZigVector(MakeDirection(data->zigDirection, anchor));
            if (type == kTavDriveZigZag && !m_zagVector)
                SetZagVector(MakeDirection(data->zagDirection, anchor));
        }
        ReadDriveData(*data, type);
        break;
    }
    case kTavSwarf: {
        DPM* dpm = SCOPR_ask_dpm(param);
        if (dpm && OM::IsSubClass(dpm->GetClassId(), DPMSA::ClassId))
            if (TAXDS_s* data = DPMSA_ask_taxds(static_cast<DPMSA*>(dpm)))
                data->init_swarf(1.0, 0.0);
        SetRulingType(SCOPR_ask_swarf_ruling_type(param));
        SetSwarfTiltAngle(SCOPR_ask_swarf_tilt_angle(param));
        break;
    }
    default: break;
    }
}

int ToolAxisVariable::validate_nothrow()
{
    if (int code = ToolAxisBase::validate_nothrow())
        return code;
    PARAM* param = GetParamObject();
    if (!param)
        return 3775002;
    // Dead geometry is reported before the ranges are looked at, and the first failing test
    // decides the code returned.
    if (int code = CommitRefusal())
        return code;
    switch (GetTlaxisType()) {
    // Limits are compared in degrees, as the builder holds them.
    case kTavLeadTiltLimits:
        if (merrow::bounds::Outside(m_leadAngle, m_minimumLeadAngle, m_maximumLeadAngle))
            return 3775805;
        if (merrow::bounds::Outside(m_tiltAngle, m_minimumTiltAngle, m_maximumTiltAngle))
            return 3775806;
        if (merrow::bounds::Above(m_minimumLeadAngle, m_maximumLeadAngle))
            return 3775807;
        if (merrow::bounds::Above(m_minimumTiltAngle, m_maximumTiltAngle))
            return 3775808;
        return 0;
    case kTavInterpolateVector:
        return GetInterpolateVectorBuilder() ? GetInterpolateVectorBuilder()->validate_nothrow() : 0;
    case kTavInterpolateAnglePart:
        return GetInterpolateAnglePartBuilder() ? GetInterpolateAnglePartBuilder()->validate_nothrow() : 0;
    case kTavInterpolateAngleDrive:
        return GetInterpolateAngleDriveBuilder() ? GetInterpolateAngleDriveBuilder()->validate_nothrow() : 0;
    case kTavOptimized:
        // The heel clearance has to be greater than zero.
        if (merrow::bounds::NotOver(m_minimumHeelClearanceDistance, 0.0))
            return 3775809;
        // The two lead tests depend on their switches: a maximum lead of 90 passes when its switch
        // is 0 and gives 3775810 when it is on.
        if (m_maximumLeadAngleType && TavOutside(m_maximumLeadAngle, 2.0, 88.0))
            return 3775810;
        // The nominal lead must lie between 0 and the maximum: with a maximum of 3, a lead of 5
        // gives 3775811.
        if (m_nominalLeadAngleType && merrow::bounds::Outside(m_leadAngle, -kTavTolerance, m_maximumLeadAngle))
            return 3775811;
        if (TavOutside(m_tiltAngle, -90.0, 90.0))
            return 3775812;
        // Smoothing narrows the tilt range: 89 degrees passes the test above but fails here.
        if (m_applySmoothing && TavOutside(m_tiltAngle, -88.0, 88.0))
            return 3775813;
        // A lead of 0.05 passes the test against the maximum and is caught here, since a nominal
        // lead in use must be at least 0.1.
        if (m_nominalLeadAngleType && merrow::bounds::Below(m_leadAngle, 0.1 - kTavTolerance))
            return 3775814;
        return 0;
    case kTavSwarf: {
        // A swarf axis follows the drive surfaces, so a surface drive with an empty list is
        // refused. Other drives have no such list to check and pass.
        const int code = DriveCode();
        if (code != kTavSurfaceArea && code != kTavSurfaceAreaOther)
            return 0;
        DPM* dpm = SCOPR_ask_dpm(param);
        if (!dpm || !OM::IsSubClass(dpm->GetClassId(), DPMSA::ClassId))
            return 0;
        const RING_header_s* surfaces = DPMSA_ask_surface_list(static_cast<DPMSA*>(dpm));
        return surfaces && surfaces->count > 0 ? 0 : 3775804;
    }
    case kTavDriveLeadTiltLimits:
        // The lead and tilt ranges matter with smoothing alone. Then a lead of 1 degree gives
        // 3775817, as at least 2 is needed.
        if (!m_applySmoothing)
            return 0;
        if (merrow::bounds::Below(m_leadAngle, 2.0 - kTavTolerance))
            return 3775817;
        if (TavOutside(m_tiltAngle, -88.0, 88.0))
            return 3775816;
        return 0;
    default: return 0;
    }
}

int ToolAxisVariable::AskCommitRefusal(bool raise)
{
    // Where CommitToImpl would write nothing there is nothing to refuse.
    if (m_disableCommit || !TavIsScopr(GetParamObject()))
        return 0;
    const int type = GetTlaxisType();
    tag_t gone = NULL_TAG;
    // Tests just the objects the current type writes, so a deleted zig direction does not block a
    // point axis. The first one found gone is reported, and the later tests are skipped.
    if (type == kTavPointFrom || type == kTavPointTo || type == kTavLineFrom || type == kTavLineTo)
        gone = GoneTag(GetPoint());
    if (!gone && (type == kTavLineFrom || type == kTavLineTo || type == kTavVectorLeadTilt))
        gone = GoneTag(GetVector());
    if (!gone && (type == kTavZig || type == kTavZigLeadTilt || type == kTavZigZag))
        gone = GoneTag(m_zigVector);
    if (!gone && type == kTavZigZag)
        gone = GoneTag(m_zagVector);
    return DeadTagRefusal(raise, gone);
}

void ToolAxisVariable::CommitToImpl()
{
    if (m_disableCommit)
        return;
    // Runs ahead of the first write, and its result is held until the function returns.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!TavIsScopr(param))
        return;
    // Read before anything is written: an object deleted since reads as none.
    double point[3] = {0, 0, 0}, vector[3] = {0, 0, 0}, zig[3] = {0, 0, 0}, zag[3] = {0, 0, 0};
    // The kind is tested because the coordinates can be asked of a point alone; a tag of another
    // kind leaves the zeros in place. The directions below follow the same rule.
    if (TavIsKind(GetPoint(), ES_point::ClassId))
        ES_ask_coordinates_of_point(GetPoint(), point);
    if (TavIsKind(GetVector(), DIRR::ClassId))
        DIRR_ask_direction(GetVector(), vector);
    if (TavIsKind(m_zigVector, DIRR::ClassId))
        DIRR_ask_direction(m_zigVector, zig);
    if (TavIsKind(m_zagVector, DIRR::ClassId))
        DIRR_ask_direction(m_zagVector, zag);
    // Both calls always follow each other, because a change of type has to reset whichever of the
    // two places held the previous axis.
    CommitRecord(*SCOPR_ask_taxps(param), point, vector, zig, zag);
    CommitDriveData(DriveCode(), zig, zag);
}

void ToolAxisVariable::CommitRecord(TAXPS_s& record, const double point[3], const double vector[3],
                                    const double zig[3], const double zag[3])
{
    const double k = kTavToRadians;
    const int type = GetTlaxisType();
    switch (type) {
    // The first argument is 1 for an axis from the point and 0 for one towards it; a null
    // direction makes it a point axis instead of a line axis.
    case kTavPointFrom: record.set_point_axis(1, point, nullptr); break;
    case kTavPointTo: record.set_point_axis(0, point, nullptr); break;
    case kTavLineFrom: record.set_point_axis(1, point, vector); break;
    case kTavLineTo: record.set_point_axis(0, point, vector); break;
    case kTavVectorLeadTilt: record.set_vector_lead_tilt(vector, m_leadAngle * k, m_tiltAngle * k); break;
    case kTavDefault: record.set_default_axis(); break;
    case kTavLeadTiltLimits:
        record.set_lead_tilt_limits(m_leadAngle * k, m_tiltAngle * k, m_maximumLeadAngle * k, m_minimumLeadAngle * k,
                                    m_maximumTiltAngle * k, m_minimumTiltAngle * k);
        break;
    // The core takes the zig lead and tilt of this type as they stand.
    case kTavZig: record.set_zig_axis(1, zig, m_zigLead, m_zigTilt, m_zigAngle * k); break;
    // The first argument tells this type from the plain zig above, which passes 1. Here lead and
    // tilt are angles in degrees and must be converted.
    case kTavZigLeadTilt: record.set_zig_axis(0, zig, m_zigLead * k, m_zigTilt * k, m_zigAngle * k); break;
    case kTavZigZag:
        record.set_zig_zag_axis(zig, m_zigLead * k, m_zigTilt * k, m_zigAngle * k, zag, m_zagLead * k,
                                m_zagTilt * k, m_zagAngle * k);
        break;
    case kTavRecord60:
    case kTavRecord81:
    case kTavRecord83:
    // Type 22, for example, takes index 1 and sets record type 81.
    case kTavRecord82: record.set_type(kTavRecordOf[type - kTavRecord60]); break;
    // Interpolated, swarf, tool-path and drive types have no entry of their own in the record.
    // Initialize looks at the drive only while the record's code is 0.
    default: record.reset_axis(); break;
    }
}

// The interpolation builder of an interpolated type writes its data; false for another type.
bool ToolAxisVariable::CommitInterpolation()
{
    const bool skip = CanSkipValidationOnCommit();
    switch (GetTlaxisType()) {
    // True means the type is an interpolated one, even if its sub-builder is missing, so that
    // CommitDriveData stops there and does not reset the data.
    case kTavInterpolateVector: CommitIfAny(GetInterpolateVectorBuilder(), skip); return true;
    case kTavInterpolateAnglePart: CommitIfAny(GetInterpolateAnglePartBuilder(), skip); return true;
    case kTavInterpolateAngleDrive: CommitIfAny(GetInterpolateAngleDriveBuilder(), skip); return true;
    default: return false;
    }
}

void ToolAxisVariable::CommitDriveData(int code, const double zig[3], const double zag[3])
{
    // These are the drive codes for which DriveData can give tool-axis data; with others the
    // record alone carries the axis.
    if (code != kTavCurveDrive && code != kTavSurfaceArea && code != kTavSurfaceAreaOther)
        return;
    // Comes before the data are asked for, since the sub-builders write the interpolated types for
    // curve and surface drives alike.
    if (CommitInterpolation())
        return;
    TAXDS_s* data = DriveData(code);
    // A curve drive holds no axis but an interpolated one, so its data are reset for the other
    // types.
    if (code == kTavCurveDrive) {
        if (data)
            data->reset_axis();
        return;
    }
    const double k = kTavToRadians;
    const int type = GetTlaxisType();
    // The swarf settings are the operation's, drive data or not.
    if (type == kTavSwarf) {
        PARAM* param = GetParamObject();
        SCOPR_set_swarf_ruling_type(param, m_rulingType);
        SCOPR_set_swarf_tilt_angle(param, m_swarfTiltAngle);
        return;
    }
    // Tested after the swarf case on purpose, as those settings must be written without drive data
    // too.
    if (!data)
        return;
    switch (type) {
    case kTavOptimized:
        // The two lead switches are not written; ReadDriveData derives them from the angles at the
        // next load.
        TAXDS_init_optimized(data, m_minimumHeelClearanceDistance, m_maximumLeadAngle * k, m_leadAngle * k,
                             m_tiltAngle * k, m_applySmoothing);
        break;
    case kTavDriveDefault: data->set_default_axis(); break;
    case kTavDriveLeadTiltLimits:
        data->set_lead_tilt_limits(m_leadAngle * k, m_tiltAngle * k, m_maximumLeadAngle * k, m_minimumLeadAngle * k,
                                   m_maximumTiltAngle * k, m_minimumTiltAngle * k, m_applySmoothing);
        break;
    // As in CommitRecord, the lead and tilt of the plain zig type go through unconverted, and just
    // the zig angle is turned into radians.
    case kTavDriveZig: data->set_zig_axis(1, zig, m_zigLead, m_zigTilt, m_zigAngle * k); break;
    case kTavDriveZigLeadTilt: data->set_zig_axis(0, zig, m_zigLead * k, m_zigTilt * k, m_zigAngle * k); break;
    case kTavDriveZigZag:
        data->set_zig_zag_axis(zig, m_zigLead * k, m_zigTilt * k, m_zigAngle * k, zag, m_zagLead * k, m_zagTilt * k,
                               m_zagAngle * k);
        break;
    // A type kept in the record, such as a point axis, must not leave an older drive axis behind.
    default: data->reset_axis(); break;
    }
}

void ToolAxisVariable::implement_destroy()
{
    // Disposes of what m_retired holds from the swaps in Initialize.
    m_retired.DestroyAll();
}

void ToolAxisVariable::cascade_destroy()
{
    // The builder's own cleanup is passed along as a step of the general destroy.
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
