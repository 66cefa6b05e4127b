/*
 * Reads the tilt settings of an operation into value builders and two angles, checks them and
 * writes them back. InitCreate fills the members from the PARAM object, validate_nothrow tests
 * them in a fixed order, and CommitImpl writes the items that apply. Angles are degrees in the
 * builder and radians in the operation, so both ends convert. The value builders are swapped
 * through m_retired, which is emptied in implement_destroy, where the operation may also be
 * unloaded.
 */
#include "toolpath/CamBuilder_ToolPathTiltBuilder.hpp"
#include "framework/CamBuilder_SharedLoad.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "kelmora/part.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTiltFanDistance = 437;
constexpr int kTiltMaxAngle = 412;
constexpr int kTiltMaxAxisChange = 284;
constexpr int kTiltHolderClearance = 42;
constexpr int kTiltShankClearance = 7425;
constexpr int kTiltNeckClearance = 7426;
// The two factors are reciprocals, so an angle read and committed unchanged keeps its value up to
// rounding: 0.785398 radians reads as 45 degrees and is written as 0.785398 again.
constexpr double kTiltDegreesPerRadian = 57.29577951308235;
constexpr double kTiltRadiansPerDegree = 0.01745329251994328;

// An angle item in degrees: the value the item shows (its own or an ancestor's), the default when there is
// none, the current value when the item does not apply.
double TiltAngleOf(const PARAM* operation, int item, double fallback, double current)
{
    // Only a stored value is converted; the fallback and the current value must already be in
    // degrees.
    switch (operation->ask_status(item)) {
    case PARAM_STATUS_LOCAL:
    case PARAM_STATUS_INHERITED:
        return operation->ask_real(item) * kTiltDegreesPerRadian;
    case PARAM_STATUS_NO_VALUE:
        return fallback;
    default:
        return current;
    }
}

// Not inherited and below zero beyond the tolerance.
bool TiltNegative(InheritableToolDepBuilder* builder, double tolerance)
{
    // A null builder passes, and so does an inherited value, whatever its sign. With a tolerance
    // of 0.001, a local -0.0005 passes and -0.002 does not.
    return builder && !builder->IsInherited() && builder->GetValue() < -tolerance;
}

// Local, inherited and empty items all count as applying, so a commit can also fill an item that
// had no value.
bool TiltApplies(const PARAM* operation, int item) { return operation->ask_status(item) != PARAM_STATUS_NOT_APPLICABLE; }
} // namespace

void ToolPathTiltBuilder::InitCreate(PARAM* operation)
{
    // The lines below use the operation without another test, so they rely on the raise leaving
    // this function.
    if (!operation)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ToolPathTiltBuilder class received no PARAM object.");
    init_object(PART_ask_part_of_object_p(operation));
    SetParamObject(operation);

    // ResetData runs this function again, so a builder that exists is kept and pointers to it stay
    // good.
    if (!m_fanDis)
        SetFanDis(InheritableToolDepBuilderFactory::Create(operation, kTiltFanDistance));
    if (operation->has_value(kTiltFanDistance)) {
        GetFanDis()->Initialize(operation, kTiltFanDistance);
    } else {
        // The default is 30 with the percent-of-tool intent, so the number is a share of the tool
        // and not a length.
        GetFanDis()->SetValue(30.0);
        GetFanDis()->SetIntent(JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    }
    // The member itself goes in as the current value, so an item that does not apply leaves the
    // angle as it was.
    SetMaxTiltAngle(TiltAngleOf(operation, kTiltMaxAngle, 45.0, m_maxTiltAngle));
    SetMaxToolAxisChange(TiltAngleOf(operation, kTiltMaxAxisChange, 180.0, m_maxToolAxisChange));
    if (!m_minHolderClearance)
        SetMinHolderClearance(InheritableToolDepBuilderFactory::Create(operation, kTiltHolderClearance));
    if (!m_minShankClearance)
        SetMinShankClearance(InheritableToolDepBuilderFactory::Create(operation, kTiltShankClearance));
    if (!m_minNeckClearance)
        SetMinNeckClearance(InheritableToolDepBuilderFactory::Create(operation, kTiltNeckClearance));
    // Needs the operation set by SetParamObject above, because the setter passes GetParamObject()
    // on to HoldLoad.
    SetUnloadOnDestroy(true);
}

// Raises 3775002 when no operation is stored, and turns unload-on-destroy back on even if the
// caller had switched it off.
void ToolPathTiltBuilder::ResetData() { InitCreate(GetParamObject()); }

void ToolPathTiltBuilder::SetFanDis(InheritableToolDepBuilder* builder) { m_retired.Replace(this, m_fanDisAttId, builder); }
void ToolPathTiltBuilder::SetMinHolderClearance(InheritableToolDepBuilder* builder)
{
    m_retired.Replace(this, m_minHolderClearanceAttId, builder);
}
void ToolPathTiltBuilder::SetMinShankClearance(InheritableToolDepBuilder* builder)
{
    m_retired.Replace(this, m_minShankClearanceAttId, builder);
}
void ToolPathTiltBuilder::SetMinNeckClearance(InheritableToolDepBuilder* builder)
{
    m_retired.Replace(this, m_minNeckClearanceAttId, builder);
}

int ToolPathTiltBuilder::validate_nothrow()
{
    // The base class is asked first, so its code wins over the ones below.
    if (int code = CamBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    const double tolerance = EQ_ask_length_tolerance();
    if (TiltNegative(GetFanDis(), tolerance))
        return 3779601;
    // The tolerance lowers no bound at the bottom but widens the top: with 0.001, an angle of
    // 180.0005 passes while 0 and 0.0005 are refused.
    if (m_maxTiltAngle < tolerance || m_maxTiltAngle > 180.0 + tolerance)
        return 3779602;
    if (m_maxToolAxisChange < tolerance || m_maxToolAxisChange > 180.0 + tolerance)
        return 3779603;
    if (TiltNegative(GetMinHolderClearance(), tolerance))
        return 3776406;
    if (TiltNegative(GetMinShankClearance(), tolerance))
        return 3776408;
    if (TiltNegative(GetMinNeckClearance(), tolerance))
        return 3776409;
    return 0;
}

tag_t ToolPathTiltBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    PARAM* operation = GetParamObject();
    // With validation on, a missing operation has already failed with 3775002; this test serves
    // the commits that skip validation.
    if (!operation)
        return NULL_TAG;
    // The item number serves only the applies test; CommitTo gets no target, so the value builder
    // has to know its own.
    const auto commitValue = [&](InheritableToolDepBuilder* builder, int item) {
        if (builder && TiltApplies(operation, item))
            builder->CommitTo();
    };
    commitValue(GetFanDis(), kTiltFanDistance);
    if (TiltApplies(operation, kTiltMaxAngle))
        operation->set_real(kTiltMaxAngle, m_maxTiltAngle * kTiltRadiansPerDegree);
    if (TiltApplies(operation, kTiltMaxAxisChange))
        operation->set_real(kTiltMaxAxisChange, m_maxToolAxisChange * kTiltRadiansPerDegree);
    commitValue(GetMinHolderClearance(), kTiltHolderClearance);
    commitValue(GetMinShankClearance(), kTiltShankClearance);
    commitValue(GetMinNeckClearance(), kTiltNeckClearance);
    return NULL_TAG;
}

void ToolPathTiltBuilder::SetUnloadOnDestroy(bool unload)
{
    // The flag speaks for this builder alone, while the hold is what AnotherHoldsTheLoad asks
    // about for the others.
    merrow::glue::Store(this, m_unloadOnDestroy, unload);
    HoldLoad(this, ToolPathTiltBuilderClassId, GetParamObject(), unload);
}

void ToolPathTiltBuilder::implement_destroy()
{
    PARAM* operation = GetParamObject();
    // Builders can share one operation, so it stays loaded while another one holds the load;
    // unloading it here would take the data from under that builder.
    if (m_unloadOnDestroy && operation && operation->is_param_loaded() &&
        !AnotherHoldsTheLoad(this, operation, ToolPathTiltBuilderClassId))
        operation->unload_param();
    // Runs whether or not the operation was unloaded.
    m_retired.DestroyAll();
}

void ToolPathTiltBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

char* ToolPathTiltBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ToolPathTiltBuilder"); }

} // namespace VORN::CamBuilder
