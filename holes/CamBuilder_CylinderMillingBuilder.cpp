/*
 * Loads cylinder milling settings from a PARAM's items into fields and owned sub-builders, checks
 * them, and writes them back. InitCreate fills that state, and ResetData runs it again on the same
 * builder. The cut pattern steers the rest: validate_nothrow skips the advance check for pattern
 * 0, and CommitImpl uses the pattern to decide which sub-builders write. That choice matters
 * because four sub-builders are made on the same diameter item, where a second commit could
 * overwrite the first.
 */
#include "holes/CamBuilder_CylinderMillingBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/feature_operation.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "holes/CamBuilder_AxialCMStepover.hpp"
#include "holes/CamBuilder_CylinderMillingCutParameters.hpp"
#include "holes/CamBuilder_HelicalCommon.hpp"
#include "holes/CamBuilder_NcmCylinderMachining.hpp"
#include "holes/CamBuilder_RadialCMStepover.hpp"
#include "kelmora/part.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

// Helpers of this file only.
namespace CylinderMillingBuilderLocal {
constexpr int kCutPatternItem = 300;
constexpr int kOppositeDirectionItem = 306;
constexpr int kMinimumHelixDiameterItem = 224;
constexpr int kRampAngleItem = 6125;
constexpr int kDepthPerRevolutionItem = 7450;
constexpr int kAxialDistanceItem = 7451;
constexpr int kDiameterChoiceItem = 7452;
constexpr int kDiameterItem = 7453;
constexpr int kCleanupPassesItem = 7454;

// Item 300 by pattern.
constexpr int kPatternValues[] = {10, 11, 15};
// Upper limit of the ramp angle, which validate_nothrow lowers by the length tolerance.
constexpr double kRightAngle = 90.0;

// The smallest advance per turn beyond the tolerance, by the part's units (0 and 1); 0 for others.
double MinimumAdvance(PARAM* param)
{
    switch (PART_ask_units(PART_ask_part_of_object_p(param)->GetObjectTag())) {
    case 0: return 0.000254;
    case 1: return 0.00001;
    default: return 0.0;
    }
}

// The value builder on the item made, or the one there read again.
template <class Builder, class Factory>
void MakeOrRefresh(OM::Object* owner, const OM::AttributeId& att, Builder* existing, Factory make)
{
    // On a second run the factory is not called: the same sub-builder stays in place and is told
    // to update itself.
    if (existing)
        existing->UpdateData();
    else
        OM::SetReferencedObject(owner, att, make());
}
} // namespace CylinderMillingBuilderLocal

void CylinderMillingBuilder::InitCreate(PARAM* param)
{
    using namespace CylinderMillingBuilderLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "CylinderMillingBuilder class received no PARAM object.");
    OperationBuilder::InitCreate(param);
    // Feeds, non-cutting moves and cut parameters are created when missing and otherwise left
    // alone here, unlike the value builders, which MakeOrRefresh updates.
    if (!GetFeedsBuilder())
        SetFeedsBuilder(FeedsBuilderFactory::Create(param));
    if (!GetNonCuttingBuilder())
        SetNonCuttingBuilder(NcmCylinderMachiningFactory::Create(param));
    MakeOrRefresh(this, m_axialStepoverAttId, GetAxialStepover(),
                  [&] { return AxialCMStepoverFactory::Create(param); });
    MakeOrRefresh(this, m_radialStepoverAttId, GetRadialStepover(),
                  [&] { return RadialCMStepoverFactory::Create(param); });
    if (!GetCutParameters())
        SetCutParameters(CylinderMillingCutParametersFactory::Create(param));

    // An item that does not apply is not read, so its field keeps the value it had; the same holds
    // for the other guarded reads below.
    if (helical::Applies(param, kCutPatternItem))
        SetCutPatternValue(param->ask_int(kCutPatternItem));
    // One item serves both choices: a stored 1 selects the blank distance for patterns 0 and 1 and
    // also the spiral thickness for pattern 2.
    if (helical::Applies(param, kDiameterChoiceItem)) {
        const int choice = param->ask_int(kDiameterChoiceItem);
        SetBlankDiameter(static_cast<JA_CYLINDER_MILLING_BUILDER_blank_diameter_types>(choice));
        SetDiameterForHelix(static_cast<JA_CYLINDER_MILLING_BUILDER_diameter_for_helix_types>(choice));
    }
    // Gives MakeOrRefresh a factory call to run later. The inner lambda copies item, because the
    // outer call's parameter is gone by the time it runs.
    auto toolDep = [param](int item) {
        return [param, item] { return InheritableToolDepBuilderFactory::Create(param, item); };
    };
    MakeOrRefresh(this, m_helixDiameterAttId, GetHelixDiameter(), toolDep(kDiameterItem));
    MakeOrRefresh(this, m_startDiameterAttId, GetStartDiameter(), toolDep(kDiameterItem));
    MakeOrRefresh(this, m_blankDistanceAttId, GetBlankDistance(), toolDep(kDiameterItem));
    if (helical::Applies(param, kOppositeDirectionItem))
        merrow::glue::StoreValue(this, m_oppositeDirection, param->ask_int(kOppositeDirectionItem));
    if (helical::Applies(param, kDepthPerRevolutionItem))
        SetDepthPerRevolution(static_cast<JA_CYLINDER_MILLING_BUILDER_depth_per_revolution_types>(
            param->ask_int(kDepthPerRevolutionItem)));
    MakeOrRefresh(this, m_axialDistanceAttId, GetAxialDistance(), toolDep(kAxialDistanceItem));
    MakeOrRefresh(this, m_rampAngleAttId, GetRampAngle(),
                  [param] { return InheritableDoubleBuilderFactory::Create(param, kRampAngleItem); });
    MakeOrRefresh(this, m_spiralThicknessAttId, GetSpiralThickness(), toolDep(kDiameterItem));
    MakeOrRefresh(this, m_minimumHelixDiameterAttId, GetMinimumHelixDiameter(), toolDep(kMinimumHelixDiameterItem));
    if (helical::Applies(param, kCleanupPassesItem))
        SetCleanupPasses(param->ask_int(kCleanupPassesItem) == 1);
    // The class test must come first, since the static_cast does no check of its own; a PARAM of
    // another class gets no link back to this builder.
    if (OM::IsSubClass(param->GetClassId(), Cam::CylinderMilling::ClassId))
        static_cast<Cam::CylinderMilling*>(param)->GetFeatureOperationData().SetBuilder(this);
}

JA_CYLINDER_MILLING_BUILDER_cut_pattern_types CylinderMillingBuilder::GetCutPattern() const
{
    // The field keeps the raw item value: 12 would read as pattern 0 here, while CommitImpl still
    // writes 12 back.
    switch (m_cutPattern) {
    case 11: return static_cast<JA_CYLINDER_MILLING_BUILDER_cut_pattern_types>(1);
    case 15: return static_cast<JA_CYLINDER_MILLING_BUILDER_cut_pattern_types>(2);
    default: return static_cast<JA_CYLINDER_MILLING_BUILDER_cut_pattern_types>(0);
    }
}

void CylinderMillingBuilder::SetCutPattern(JA_CYLINDER_MILLING_BUILDER_cut_pattern_types pattern)
{
    using namespace CylinderMillingBuilderLocal;
    // The bound follows the table's length and keeps the index in range: 2 stores 15, 3 stores
    // nothing. A new pattern needs an entry in the table and a case in GetCutPattern.
    if (pattern >= 0 && pattern < static_cast<int>(std::size(kPatternValues)))
        SetCutPatternValue(kPatternValues[pattern]);
}

// Appends, so types already in the vector stay ahead of these two.
void CylinderMillingBuilder::GetValidMotionOutputTypes(std::vector<int>& types) { types.insert(types.end(), {-1, 1}); }

int CylinderMillingBuilder::validate_nothrow()
{
    using namespace CylinderMillingBuilderLocal;
    // The first refusal found ends the check, so later ones stay unreported until it is cleared.
    if (int code = OperationBuilder::validate_nothrow())
        return code;
    PARAM* param = GetParamObject();
    if (!param)
        return 3775002;
    // The commit hands the feeds this builder's skip flag: they validate there by it, not by their own.
    if (int code = OwnerCheckedRefusalOf(false, CanSkipValidationOnCommit(), GetFeedsBuilder()))
        return code;
    // A missing stepover counts as accepted. The casts give the braced list the single element
    // type it needs.
    for (StepoverBuilder* stepover : {static_cast<StepoverBuilder*>(GetAxialStepover()),
                                      static_cast<StepoverBuilder*>(GetRadialStepover())})
        if (int code = stepover ? stepover->validate_nothrow() : 0)
            return code;
    // Pattern 0 uses neither the ramp angle nor the axial distance; CommitImpl leaves both
    // uncommitted for it too.
    if (GetCutPattern() == 0)
        return 0;
    const double tolerance = EQ_ask_length_tolerance();
    // In a part with units 0 and a tolerance of 0.001 the minimum is 0.001254, so an axial
    // distance of 0.001 gives 3779801. The same minimum is the lower limit of the ramp angle,
    // whose upper limit would be 89.999.
    const double minimum = tolerance + MinimumAdvance(param);
    if (m_depthPerRevolution != 0) {
        InheritableDoubleBuilder* angle = GetRampAngle();
        if (angle && merrow::bounds::Outside(angle->GetValue(), minimum, kRightAngle - tolerance))
            return 3779802;
    } else if (InheritableToolDepBuilder* distance = GetAxialDistance();
               distance && merrow::bounds::Below(distance->GetValue(), minimum)) {
        return 3779801;
    }
    return 0;
}

tag_t CylinderMillingBuilder::CommitImpl()
{
    using namespace CylinderMillingBuilderLocal;
    // The feeds and the class's own items go first: what the base would refuse is raised before them.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    // With no PARAM there are no items to write, so the base alone commits and supplies the tag.
    if (!param)
        return OperationBuilder::CommitImpl();
    auto commitOwned = [this](CamBaseBuilder* builder) { helical::CommitOwned(this, builder); };
    commitOwned(GetFeedsBuilder());
    commitOwned(GetRadialStepover());
    commitOwned(GetCutParameters());
    if (helical::Applies(param, kCutPatternItem))
        param->set_int(kCutPatternItem, m_cutPattern);

    const int pattern = GetCutPattern();
    // Pattern 2 with choice 1 commits the spiral thickness; the other three builders on the
    // diameter item stay uncommitted, so that their values cannot replace it.
    if (pattern == 2)
        commitOwned(m_diameterForHelix == 1 ? GetSpiralThickness() : GetHelixDiameter());
    else
        commitOwned(m_blankDiameter == 1 ? GetBlankDistance() : GetStartDiameter());
    if (pattern != 0) {
        if (helical::Applies(param, kDepthPerRevolutionItem))
            param->set_int(kDepthPerRevolutionItem, m_depthPerRevolution);
        // The advance not chosen is left out of the commit. One branch is cast to the base because
        // the two getters return different pointer types.
        commitOwned(m_depthPerRevolution != 0 ? static_cast<CamBaseBuilder*>(GetRampAngle()) : GetAxialDistance());
    }
    if (pattern != 1)
        commitOwned(GetAxialStepover());
    // Must use the same pattern test as the diameter commit above, so that the stored choice names
    // the builder that was committed. With pattern 2, helix choice 1 and blank choice 0, the item
    // gets 1, and a reload sets both fields to 1.
    if (helical::Applies(param, kDiameterChoiceItem))
        param->set_int(kDiameterChoiceItem, pattern == 2 ? int{m_diameterForHelix} : int{m_blankDiameter});
    if (helical::Applies(param, kOppositeDirectionItem))
        param->set_int(kOppositeDirectionItem, m_oppositeDirection);
    commitOwned(GetMinimumHelixDiameter());
    // InitCreate takes 1 as on and other values as off, so loading and committing turns a stored 2
    // into 0.
    if (helical::Applies(param, kCleanupPassesItem))
        param->set_int(kCleanupPassesItem, m_cleanupPasses ? 1 : 0);
    // The base's returned tag is dropped; the caller gets the tag of the PARAM.
    OperationBuilder::CommitImpl();
    return param->ask_object_tag();
}

char* CylinderMillingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.CylinderMillingBuilder"); }

AxialCMStepover* CylinderMillingBuilder::GetAxialStepover() const { return m_axialStepover.get(); }
RadialCMStepover* CylinderMillingBuilder::GetRadialStepover() const { return m_radialStepover.get(); }
InheritableToolDepBuilder* CylinderMillingBuilder::GetStartDiameter() const { return m_startDiameter.get(); }
InheritableToolDepBuilder* CylinderMillingBuilder::GetBlankDistance() const { return m_blankDistance.get(); }
InheritableToolDepBuilder* CylinderMillingBuilder::GetAxialDistance() const { return m_axialDistance.get(); }
InheritableDoubleBuilder* CylinderMillingBuilder::GetRampAngle() const { return m_rampAngle.get(); }
InheritableToolDepBuilder* CylinderMillingBuilder::GetSpiralThickness() const { return m_spiralThickness.get(); }
InheritableToolDepBuilder* CylinderMillingBuilder::GetHelixDiameter() const { return m_helixDiameter.get(); }
InheritableToolDepBuilder* CylinderMillingBuilder::GetMinimumHelixDiameter() const
{
    return m_minimumHelixDiameter.get();
}

// Edits to fields whose items apply are replaced by the stored values; without a PARAM, InitCreate
// raises.
void CylinderMillingBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
