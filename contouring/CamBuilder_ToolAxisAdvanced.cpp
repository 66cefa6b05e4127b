/*
 * Keeps an editable copy of an operation's tool-axis settings, read from the PARAM and its
 * tool-axis record on creation or update and written back on commit. Angles are held in degrees
 * but stored in radians. Items whose status is not applicable are neither read nor written. For
 * interpolated vectors a child builder is made, and it is validated and committed along with this
 * object. Setters change the copy alone, except that choosing interpolated vectors can also write
 * the record at once.
 */
#include "contouring/CamBuilder_ToolAxisAdvanced.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "contouring/CamBuilder_InterpolateVector.hpp"
#include "corvane/operations.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "pellarn/taxps.hpp"

namespace VORN::CamBuilder {

namespace {

enum TaaItem : int { kTaaType = 280, kTaaTilt = 288, kTaaLeading = 7129, kTaaSplitter = 7130, kTaaTrailing = 7131 };
constexpr int kTaaRotateAbout = 7136;

// The record's type codes of types 1, 2, 3, and of type 0 once set.
constexpr int kTaaInterpolateVector = 80;
constexpr int kTaaCode2 = 81;
constexpr int kTaaCode3 = 82;
constexpr int kTaaOther = 10;

constexpr double kTaaToDegrees = 57.29577951308235;
constexpr double kTaaToRadians = 0.017453292519943285;
constexpr double kTaaTolerance = 1e-10;

// Rounded to a double, as a held angle is: x87 arithmetic (32-bit builds) would keep extra bits in a comparison.
double TaaDegrees(double radians)
{
    volatile double degrees = radians * kTaaToDegrees;
    return degrees;
}

// The operation's tool-axis record, null for a PARAM of another kind.
TAXPS_s* TaaRecord(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) ? SCOPR_ask_taxps(param) : nullptr;
}

// Both limits are widened by 1e-10, so that rounding in the conversion from radians does not
// reject an angle lying on a limit: an upper limit of 90 is tested as 90.0000000001.
bool TaaOutside(double value, double low, double high)
{
    return merrow::bounds::Outside(value, low - kTaaTolerance, high + kTaaTolerance);
}

} // namespace

void ToolAxisAdvanced::InitCreate(PARAM* param, ParamBuilder* owner)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ToolAxisAdvanced class received no PARAM object.");
    // The base must take the PARAM first: Initialize gets it through GetParamObject and returns
    // early when there is none.
    CamCiBaseBuilder::InitCreate(param);
    SetParentBuilder(owner);
    Initialize();
}

char* ToolAxisAdvanced::ask_journal_class_name() { return SM_string_copy("CAM.ToolAxisAdvanced"); }

void ToolAxisAdvanced::UpdateData() { Initialize(); }

ParamBuilder* ToolAxisAdvanced::GetParentBuilder() const { return m_parentBuilder.get(); }

void ToolAxisAdvanced::SetParentBuilder(ParamBuilder* builder)
{
    OM::SetReferencedObject(this, m_parentBuilderAttId, builder);
}

InterpolateVector* ToolAxisAdvanced::GetInterpolateVectorBuilder() const { return m_interpolateVectorBuilder.get(); }

void ToolAxisAdvanced::Initialize()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // The raw code is held, not the enum value. A record type of 25, for example, reads as type 0
    // and still goes back as 25 on commit, unless a setter changes it.
    if (AskParamStatus(kTaaType) != PARAM_STATUS_NOT_APPLICABLE)
        if (const TAXPS_s* record = TaaRecord(param))
            SetTlaxisType(record->type);
    // Each item is paired with its setter, so one loop gives all four angles the same status test
    // and conversion.
    const std::pair<int, void (ToolAxisAdvanced::*)(double)> angles[] = {
        {kTaaTilt, &ToolAxisAdvanced::SetTiltAngle},
        {kTaaLeading, &ToolAxisAdvanced::SetLeadingAngle},
        {kTaaSplitter, &ToolAxisAdvanced::SetSplitterAngle},
        {kTaaTrailing, &ToolAxisAdvanced::SetTrailingAngle},
    };
    for (const auto& [item, set] : angles)
        if (AskParamStatus(item) != PARAM_STATUS_NOT_APPLICABLE)
            (this->*set)(TaaDegrees(param->ask_double(item)));
    // Tests the type read above, so this step has to stay below that one.
    if (GetToolAxisType() == JA_TOOL_AXIS_ADVANCED_type_interpolate_vector)
        CreateInterpolateBuilder();
    if (AskParamStatus(kTaaRotateAbout) != PARAM_STATUS_NOT_APPLICABLE)
        SetRotateAbout(static_cast<JA_TOOL_AXIS_ADVANCED_rotate_about_type>(param->ask_int(kTaaRotateAbout)));
}

void ToolAxisAdvanced::CreateInterpolateBuilder()
{
    InterpolateVector* builder = InterpolateVectorFactory::Create(GetParamObject());
    builder->SetParentBuilder(this);
    m_retired.Replace(this, m_interpolateVectorBuilderAttId, builder);
}

JA_TOOL_AXIS_ADVANCED_type ToolAxisAdvanced::GetToolAxisType()
{
    switch (m_tlaxisType) {
    case kTaaInterpolateVector: return JA_TOOL_AXIS_ADVANCED_type_interpolate_vector;
    case kTaaCode2: return JA_TOOL_AXIS_ADVANCED_type_2;
    case kTaaCode3: return JA_TOOL_AXIS_ADVANCED_type_3;
    default: return JA_TOOL_AXIS_ADVANCED_type_0;
    }
}

void ToolAxisAdvanced::SetToolAxisType(JA_TOOL_AXIS_ADVANCED_type type)
{
    switch (type) {
    // Any code held before is replaced by 10, even one that already read as type 0.
    case JA_TOOL_AXIS_ADVANCED_type_0: SetTlaxisType(kTaaOther); break;
    case JA_TOOL_AXIS_ADVANCED_type_2: SetTlaxisType(kTaaCode2); break;
    case JA_TOOL_AXIS_ADVANCED_type_3: SetTlaxisType(kTaaCode3); break;
    case JA_TOOL_AXIS_ADVANCED_type_interpolate_vector:
        SetTlaxisType(kTaaInterpolateVector);
        // With a builder already there, only the held code changes, and the record waits for the
        // commit.
        if (!GetInterpolateVectorBuilder()) {
            // The record says vectors at once, before the builder's data are made.
            if (TAXPS_s* record = TaaRecord(GetParamObject()))
                record->set_type(kTaaInterpolateVector);
            CreateInterpolateBuilder();
        }
        break;
    default: break;
    }
}

// Gives the first failure found, in the order base class, missing PARAM, tilt, leading, splitter,
// trailing, interpolation builder, and 0 if there is none. The angles are checked even when their
// items are not applicable, unlike in reading and committing.
int ToolAxisAdvanced::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (TaaOutside(m_tiltAngle, 0.0, 90.0))
        return 3779224;
    if (TaaOutside(m_leadingAngle, -90.0, 90.0))
        return 3779225;
    if (TaaOutside(m_splitterAngle, -90.0, 90.0))
        return 3779226;
    if (TaaOutside(m_trailingAngle, -90.0, 90.0))
        return 3779227;
    // SetTlaxisType can hold code 80 without making a builder, hence the test for one.
    if (GetToolAxisType() == JA_TOOL_AXIS_ADVANCED_type_interpolate_vector)
        if (InterpolateVector* builder = GetInterpolateVectorBuilder())
            return builder->validate_nothrow();
    return 0;
}

void ToolAxisAdvanced::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    if (AskParamStatus(kTaaType) != PARAM_STATUS_NOT_APPLICABLE)
        if (TAXPS_s* record = TaaRecord(param))
            record->set_type(m_tlaxisType);
    const std::pair<int, double> angles[] = {
        {kTaaTilt, m_tiltAngle},
        {kTaaLeading, m_leadingAngle},
        {kTaaSplitter, m_splitterAngle},
        {kTaaTrailing, m_trailingAngle},
    };
    // An angle shown as read keeps the radians stored: the round trip through degrees may move the last place.
    for (const auto& [item, degrees] : angles)
        if (AskParamStatus(item) != PARAM_STATUS_NOT_APPLICABLE) {
            // The comparison is exact and works because reading used the same TaaDegrees. A stored
            // 0.5 shows as about 28.648; if that is still held, 0.5 itself goes back. If the angle
            // was set to 30, about 0.5236 is written instead.
            const double stored = param->ask_double(item);
            param->set_double(item, TaaDegrees(stored) == degrees ? stored : degrees * kTaaToRadians);
        }
    if (GetToolAxisType() == JA_TOOL_AXIS_ADVANCED_type_interpolate_vector)
        CommitIfAny(GetInterpolateVectorBuilder(), CanSkipValidationOnCommit());
    if (AskParamStatus(kTaaRotateAbout) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_int(kTaaRotateAbout, m_rotateAbout);
}

void ToolAxisAdvanced::cascade_destroy()
{
    // The attribute refers to the latest interpolation builder only, so the replaced ones have to
    // be destroyed through the retired list.
    merrow::glue::Destroy(this, [&] { m_retired.DestroyAll(); });
}

} // namespace VORN::CamBuilder
