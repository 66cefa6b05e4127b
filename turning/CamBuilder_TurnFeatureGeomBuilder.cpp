/*
 * Loads the turning containment items of a PARAM into a builder and writes them back on commit.
 * InitCreate sets up the base, makes the trim builders that do not exist yet, each on its own
 * array of item numbers, and then reads the group's own items. validate_nothrow and
 * AskCommitRefusal look for a refusal before anything is written, the skip flag deciding which of
 * them has to ask the trims. CommitImpl writes the base, then the trims, then the group's own
 * items. Set-up, checks and commit take the trims in one order: radial planes, axial planes,
 * points.
 */
#include "turning/CamBuilder_TurnFeatureGeomBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/environment.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "turning/CamBuilder_TurnTrimPlaneBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPointBuilder.hpp"

#include <array>

namespace VORN::CamBuilder {

namespace {
constexpr int kContainSurfaceSensitivityMode = 2616;
constexpr int kContainSurfaceSensitivityTolerance = 2617;
// InitCreate replaces a stored -1 by 1 or 0, so the next commit writes that resolved order unless
// a caller has set another value.
constexpr int kContainToleranceOffset = 2648;
constexpr int kContainRegionSelectionMode = 2585;
constexpr int kContainRegionSelectionPoint = 2586;

// The factory gets only a pointer and a count, so the position in the array tells a plane's items
// apart. Keep the order the same in all four plane arrays.
constexpr std::array<int, 3> kContainRadialPlane1 = {2555, 2556, 2557};
constexpr std::array<int, 3> kContainRadialPlane2 = {2558, 2559, 2560};
constexpr std::array<int, 3> kContainAxialPlane1 = {2561, 2562, 2563};
constexpr std::array<int, 3> kContainAxialPlane2 = {2564, 2565, 2566};
// These numbers are not in ascending order and must not be sorted: both points go through the same
// factory, so entry n here has to play the same part as entry n of the second array. The first
// entries are 2604 and 2606, the ninth 3808 and 3812.
constexpr std::array<int, 12> kContainTrimPoint1 = {2604, 2576, 2605, 2577, 2578, 2579,
                                                    2587, 2575, 3808, 3809, 3810, 3811};
constexpr std::array<int, 12> kContainTrimPoint2 = {2606, 2581, 2607, 2582, 2583, 2584,
                                                    2588, 2580, 3812, 3813, 3814, 3815};

// Item 2648 at -1 leaves the order to the site: before containment when the variable is defined, any value.
// This group keeps its own once-per-process answer, apart from the operations'.
bool ContainmentToleranceOffsetBefore()
{
    static const VORN::System::EnvironmentVariable variable("TESKA_TURN_TOLERANCE_OFFSET_BEFORE_CONTAINMENT");
    return variable.Value() != nullptr;
}
} // namespace

char* TurnFeatureGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurnFeatureGeomBuilder"); }

TurnTrimPlaneBuilder* TurnFeatureGeomBuilder::GetRadialTrimPlane1Builder() const
{
    return m_radialTrimPlane1Builder.get();
}
TurnTrimPlaneBuilder* TurnFeatureGeomBuilder::GetRadialTrimPlane2Builder() const
{
    return m_radialTrimPlane2Builder.get();
}
TurnTrimPlaneBuilder* TurnFeatureGeomBuilder::GetAxialTrimPlane1Builder() const
{
    return m_axialTrimPlane1Builder.get();
}
TurnTrimPlaneBuilder* TurnFeatureGeomBuilder::GetAxialTrimPlane2Builder() const
{
    return m_axialTrimPlane2Builder.get();
}
TurnTrimPointBuilder* TurnFeatureGeomBuilder::GetTrimPoint1Builder() const { return m_trimPoint1Builder.get(); }
TurnTrimPointBuilder* TurnFeatureGeomBuilder::GetTrimPoint2Builder() const { return m_trimPoint2Builder.get(); }

// On a builder that already has its trims this keeps them and reads only the group's own five
// items afresh, over whatever was set before.
void TurnFeatureGeomBuilder::InitCreate(PARAM* param)
{
    // Tested first because the base and the trim factories are handed this pointer and the reads
    // below dereference it.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnFeatureGeomBuilder class received no PARAM object.");
    FeatureGeomBuilder::InitCreate(param);

    // The attribute id, the getter and the item array of one call must belong to the same trim.
    // The compiler cannot tell a mix-up, since all planes share one type.
    auto plane = [&](const OM::AttributeId& att, TurnTrimPlaneBuilder* existing, std::array<int, 3> items) {
        if (!existing)
            OM::SetReferencedObject(this, att, TurnTrimPlaneBuilderFactory::Create(param, items.data(), 3));
    };
    plane(m_radialTrimPlane1BuilderAttId, GetRadialTrimPlane1Builder(), kContainRadialPlane1);
    plane(m_radialTrimPlane2BuilderAttId, GetRadialTrimPlane2Builder(), kContainRadialPlane2);
    plane(m_axialTrimPlane1BuilderAttId, GetAxialTrimPlane1Builder(), kContainAxialPlane1);
    plane(m_axialTrimPlane2BuilderAttId, GetAxialTrimPlane2Builder(), kContainAxialPlane2);
    auto point = [&](const OM::AttributeId& att, TurnTrimPointBuilder* existing, std::array<int, 12> items) {
        if (!existing)
            OM::SetReferencedObject(this, att, TurnTrimPointBuilderFactory::Create(param, items.data(), 12));
    };
    point(m_trimPoint1BuilderAttId, GetTrimPoint1Builder(), kContainTrimPoint1);
    point(m_trimPoint2BuilderAttId, GetTrimPoint2Builder(), kContainTrimPoint2);

    SetSurfaceSensitivityMode(static_cast<JA_TURN_FEATURE_GEOM_BUILDER_surface_sensitivity_modes>(
        param->ask_int(kContainSurfaceSensitivityMode)));
    SetSurfaceSensitivityTolerance(param->ask_double(kContainSurfaceSensitivityTolerance));
    // A stored 0 or 1 passes through unchanged; -1 becomes 1 where the environment variable is
    // defined and 0 where it is not.
    int offset = param->ask_int(kContainToleranceOffset);
    if (offset == -1)
        offset = ContainmentToleranceOffsetBefore() ? 1 : 0;
    SetToleranceOffsetMode(static_cast<JA_TURN_FEATURE_GEOM_BUILDER_tolerance_offset_modes>(offset));
    SetCutRegionSelectionMode(static_cast<JA_TURN_FEATURE_GEOM_BUILDER_cut_region_selection_modes>(
        param->ask_int(kContainRegionSelectionMode)));
    SetCutRegionSelectionPoint(param->ask_tag(kContainRegionSelectionPoint));
}

// Stops at the first non-zero code: the base's own, then 3775002 for a missing PARAM, then that of
// the first trim that refuses.
int TurnFeatureGeomBuilder::validate_nothrow()
{
    if (int code = FeatureGeomBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // The commit checks each trim builder itself after the group's items are written: a trim that would
    // refuse is refused here, before anything is written, in the order they are committed.
    JAX_BASE_BUILDER* const trims[] = {GetRadialTrimPlane1Builder(), GetRadialTrimPlane2Builder(),
                                       GetAxialTrimPlane1Builder(),  GetAxialTrimPlane2Builder(),
                                       GetTrimPoint1Builder(),       GetTrimPoint2Builder()};
    for (JAX_BASE_BUILDER* trim : trims)
        if (int code = ValidateIfAny(trim))
            return code;
    return 0;
}

// Covers the commit that runs with the skip flag set. CommitImpl then leaves out validate, so a
// trim's refusal would otherwise show only once the base has written.
int TurnFeatureGeomBuilder::AskCommitRefusal(bool raise)
{
    if (int code = FeatureGeomBuilder::AskCommitRefusal(raise))
        return code;
    // The trims commit under the group's flag; without it their checks are the group's validation.
    if (!CanSkipValidationOnCommit())
        return 0;
    return CommitRefusalOf(raise, GetRadialTrimPlane1Builder(), GetRadialTrimPlane2Builder(),
                           GetAxialTrimPlane1Builder(), GetAxialTrimPlane2Builder(), GetTrimPoint1Builder(),
                           GetTrimPoint2Builder());
}

tag_t TurnFeatureGeomBuilder::CommitImpl()
{
    // Read once, so that the group's own check and all six trim commits follow the same flag.
    const bool skip = CanSkipValidationOnCommit();
    if (!skip)
        JAX_BASE_BUILDER::validate();
    const tag_t base = FeatureGeomBuilder::CommitImpl();
    // The trims commit between the base and the group's own items, so an error raised by one of
    // them leaves the base committed and the five items below unwritten.
    CommitIfAny(GetRadialTrimPlane1Builder(), skip);
    CommitIfAny(GetRadialTrimPlane2Builder(), skip);
    CommitIfAny(GetAxialTrimPlane1Builder(), skip);
    CommitIfAny(GetAxialTrimPlane2Builder(), skip);
    CommitIfAny(GetTrimPoint1Builder(), skip);
    CommitIfAny(GetTrimPoint2Builder(), skip);
    PARAM* param = GetParamObject();
    // Needed for the skip path, where the PARAM test of validate_nothrow has not run. Without a
    // PARAM the five items stay unwritten and the base's tag is the result.
    if (!param)
        return base;
    // All five items are written on each commit that gets this far, edited or not, from the values
    // read by InitCreate or set since.
    param->set_int(kContainSurfaceSensitivityMode, m_surfaceSensitivityMode);
    param->set_double(kContainSurfaceSensitivityTolerance, m_surfaceSensitivityTolerance);
    param->set_int(kContainToleranceOffset, m_toleranceOffsetMode);
    param->set_int(kContainRegionSelectionMode, m_cutRegionSelectionMode);
    param->set_tag(kContainRegionSelectionPoint, m_cutRegionSelectionPoint);
    return param->ask_object_tag();
}

} // namespace VORN::CamBuilder
