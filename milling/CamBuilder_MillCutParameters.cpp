/*
 * Fills the milling cut parameter group from a PARAM and defines the accessors of its
 * sub-builders. InitCreate sets up the base class, gives each sub-builder attribute its builder,
 * and reads four plain values itself: the blade roll angle, the tool run-off type and the two
 * rotary limits. Some builders already held are kept and refreshed, while the others are replaced
 * by new ones. The accessors are generated from the header's attribute list, so a new sub-builder
 * row needs no accessor code here, only its own step in InitCreate.
 */
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "contouring/CamBuilder_ToolAxisChange.hpp"
#include "contouring/CamBuilder_ToolAxisTiltBuilder.hpp"
#include "corvane/milling.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_AcrossVoids.hpp"
#include "milling/CamBuilder_BndCutDirCiBuilder.hpp"
#include "milling/CamBuilder_CleanupOutput.hpp"
#include "milling/CamBuilder_CleanupSettings.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_ExtendAtEdges.hpp"
#include "milling/CamBuilder_FinishPassesBuilder.hpp"
#include "milling/CamBuilder_LevelToLevel.hpp"
#include "milling/CamBuilder_LowerLimit.hpp"
#include "milling/CamBuilder_MaxCutTraverse.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MinCutVolume.hpp"
#include "milling/CamBuilder_MultiDepthCut.hpp"
#include "milling/CamBuilder_OutputUncutRegions.hpp"
#include "milling/CamBuilder_SmallAreaBuilder.hpp"
#include "milling/CamBuilder_SteepContainment.hpp"
#include "milling/CamBuilder_TrochoidalSettings.hpp"
#include "milling/CamBuilder_UpDownCutting.hpp"
#include "milling/CamBuilder_ZAxisSmoothingBuilder.hpp"

namespace VORN::CamBuilder {

namespace MillCutParametersLocal {

// Each number has to go with the builder type its attribute declares: the floor stock is made by
// doubleOn, for one, and the merge distance by toolDepOn.
enum Item : int {
    kMcpBlankDistance = 266,
    kMcpBlankStock = 318,
    kMcpFloorStock = 264,
    kMcpTrimStock = 331,
    kMcpCheckStock = 330,
    kMcpShroudStock = 7084,
    kMcpBladeStock = 7085,
    kMcpBlendStock = 7086,
    kMcpHubStock = 7083,
    kMcpTextDepth = 3031,
    kMcpMinMaterialThickness = 355,
    kMcpWallStock = 3018,
    kMcpPartStockOffset = 376,
    kMcpMaxCutStep = 283,
    kMcpFromLeadingEdge = 7105,
    kMcpFromTrailingEdge = 7106,
    kMcpBladeRollAngle = 7132,
    kMcpValleyOverlapDistance = 367,
    kMcpBlankOverhang = 267,
    kMcpCutAreaExtensionDistance = 395,
    kMcpMergeDistance = 417,
    kMcpStepoverLimit = 453,
    kMcpToolRunOn = 7411,
    kMcpToolRunOffType = 7412,
    kMcpToolRunOff = 7413,
    kMcpSinglePassOffset = 7414,
    kMcpRotaryMaxAngle = 7363,
    kMcpRotaryMinAngle = 7364,
};

// The PARAM's angles are multiplied by this to give the degrees the group holds: a stored
// 1.5707963 becomes 90.
constexpr double kMcpDegreesPerRadian = 57.29577951308235;
constexpr double kMcpSmallest = 1e-10;

// The item applies to the PARAM.
bool McpApplies(const PARAM* param, int index) { return param->ask_status(index) != PARAM_STATUS_NOT_APPLICABLE; }

// A sub-builder the group holds is read again, else made.
template <class B, class Make>
B* McpRefreshed(B* existing, Make make)
{
    if (!existing)
        return make();
    // The same object goes back to its setter, so a pointer to it fetched earlier still names the
    // group's builder.
    existing->UpdateData();
    return existing;
}

// A value builder the group holds is bound to the PARAM and item again, else made.
template <class B, class Make>
B* McpRebound(B* existing, PARAM* param, int index, Make make)
{
    if (!existing)
        return make();
    // Initialize is given the PARAM and the item anew, whereas the UpdateData call above is told
    // neither.
    existing->Initialize(param, index);
    return existing;
}

} // namespace MillCutParametersLocal

#define MERROW_MILL_CUT_DEFINE_ACCESSORS(kind, Type, name, Getter, Setter)                                           \
    MERROW_MILL_CUT_DEFINE_ACCESSORS_##kind(Type, name, Getter, Setter)
// For the row cutAngle this yields GetCutAngle, which returns m_cutAngle.get(), and SetCutAngle,
// which stores through m_cutAngleAttId.
#define MERROW_MILL_CUT_DEFINE_ACCESSORS_SUB(Type, name, Getter, Setter)                                             \
    Type* MillCutParameters::Getter() const { return m_##name.get(); }                                               \
    void MillCutParameters::Setter(Type* builder) { OM::SetReferencedObject(this, m_##name##AttId, builder); }
// Access is settled by the declaration in the class, so protected and private setters share the
// public definition.
#define MERROW_MILL_CUT_DEFINE_ACCESSORS_SUB_PROTECTED MERROW_MILL_CUT_DEFINE_ACCESSORS_SUB
#define MERROW_MILL_CUT_DEFINE_ACCESSORS_SUB_PRIVATE MERROW_MILL_CUT_DEFINE_ACCESSORS_SUB
// Empty because the header already defines the accessors of plain values inline; a second
// definition would not compile.
#define MERROW_MILL_CUT_DEFINE_ACCESSORS_VALUE(Type, name, Getter, Setter)
MERROW_MILL_CUT_PARAMETERS(MERROW_MILL_CUT_DEFINE_ACCESSORS)
#undef MERROW_MILL_CUT_DEFINE_ACCESSORS
#undef MERROW_MILL_CUT_DEFINE_ACCESSORS_SUB
#undef MERROW_MILL_CUT_DEFINE_ACCESSORS_SUB_PROTECTED
#undef MERROW_MILL_CUT_DEFINE_ACCESSORS_SUB_PRIVATE
#undef MERROW_MILL_CUT_DEFINE_ACCESSORS_VALUE

void MillCutParameters::InitCreate(PARAM* param)
{
    using namespace MillCutParametersLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Cutting Parameters Builder class requires PARAM object.");
    CutParameters::InitCreate(param);

    auto doubleOn = [param](int index) { return InheritableDoubleBuilderFactory::Create(param, index); };
    auto toolDepOn = [param](int index) { return InheritableToolDepBuilderFactory::Create(param, index); };

    // The getter runs after the base class is set up. A builder present by then is refreshed and
    // keeps its identity; otherwise the lambda makes one.
    SetCutDirection(McpRefreshed(GetCutDirection(), [&] { return BndCutDirCiBuilderFactory::Create(param); }));
    SetCutAngle(McpRefreshed(GetCutAngle(), [&] { return MillingCutAngleFactory::Create(param); }));

    // These are made anew whatever the group held before, so a pointer fetched before a second
    // InitCreate no longer names the group's current builder.
    SetSteepContainment(SteepContainmentFactory::Create(param));
    SetFinishPasses(FinishPassesBuilderFactory::Create(param));
    SetBlankDistance(doubleOn(kMcpBlankDistance));
    SetBlankStock(doubleOn(kMcpBlankStock));
    SetFloorStock(doubleOn(kMcpFloorStock));
    SetTrimStock(doubleOn(kMcpTrimStock));

    SetCheckStock(McpRefreshed(GetCheckStock(), [&] { return doubleOn(kMcpCheckStock); }));
    SetShroudStock(McpRefreshed(GetShroudStock(), [&] { return doubleOn(kMcpShroudStock); }));
    SetBladeStock(McpRefreshed(GetBladeStock(), [&] { return doubleOn(kMcpBladeStock); }));
    SetBlendStock(McpRefreshed(GetBlendStock(), [&] { return doubleOn(kMcpBlendStock); }));
    SetHubStock(McpRefreshed(GetHubStock(), [&] { return doubleOn(kMcpHubStock); }));

    // The one builder that is rebound to its item rather than refreshed.
    SetTextDepth(McpRebound(GetTextDepth(), param, kMcpTextDepth, [&] { return doubleOn(kMcpTextDepth); }));

    SetAcrossVoids(AcrossVoidsFactory::Create(param));
    SetOutputUncutRegions(OutputUncutRegionsFactory::Create(param));
    SetLowerLimit(LowerLimitFactory::Create(param));
    SetMaxCutTraverse(MaxCutTraverseFactory::Create(param));
    SetMinMaterialThickness(doubleOn(kMcpMinMaterialThickness));
    SetSmallAreaAvoidance(SmallAreaBuilderFactory::Create(param));
    SetMinCutVolume(MinCutVolumeFactory::Create(param));
    SetWallStock(doubleOn(kMcpWallStock));

    SetStepover(McpRefreshed(GetStepover(), [&] { return MillingStepoverBuilderFactory::Create(param); }));
    SetToolAxisTilt(ToolAxisTiltBuilderFactory::Create(param));

    // Offsets and steps this small are no setting: they read as none and as the default step.
    InheritableDoubleBuilder* offset =
        McpRefreshed(GetPartStockOffset(), [&] { return doubleOn(kMcpPartStockOffset); });
    SetPartStockOffset(offset);
    // The negated comparison catches NaN as well as negative values and tiny ones such as 5e-11;
    // all of them become 0.
    if (!(offset->GetValue() >= kMcpSmallest))
        offset->SetValue(0.0);
    InheritableToolDepBuilder* step = McpRefreshed(GetMaxCutStep(), [&] { return toolDepOn(kMcpMaxCutStep); });
    SetMaxCutStep(step);
    // The same test with another result: a step of 0 becomes 0.1, while 0.02 stays.
    if (!(step->GetValue() >= kMcpSmallest))
        step->SetValue(0.1);

    SetUpDownCutting(UpDownCuttingFactory::Create(param));
    SetToolAxisChange(ToolAxisChangeFactory::Create(param));
    SetFromLeadingEdge(toolDepOn(kMcpFromLeadingEdge));
    SetFromTrailingEdge(toolDepOn(kMcpFromTrailingEdge));

    // Where the item does not apply, it is not read and the angle keeps the value it had.
    if (McpApplies(param, kMcpBladeRollAngle))
        SetTlaxisBladeRollAngle(param->ask_real(kMcpBladeRollAngle) * kMcpDegreesPerRadian);

    SetExtendAtEdges(ExtendAtEdgesFactory::Create(param));
    // The factory receives this group while it is still being filled: the builders assigned above
    // are in place, those assigned below are not yet set or renewed.
    SetCornerControlBuilder(CornerControlBuilderFactory::Create(param, this));
    SetValleyOverlapDistance(doubleOn(kMcpValleyOverlapDistance));

    InheritableToolDepBuilder* overhang = toolDepOn(kMcpBlankOverhang);
    SetBlankOverhang(overhang);
    // Both conditions must hold: the switch is on and the item has no value. The overhang then
    // reads as 100 percent of the tool, which takes the value and the intent together. In any
    // other case both stay as the builder read them.
    if (CAM_apply_blank_overhang_to_tracing() && param->ask_status(kMcpBlankOverhang) == PARAM_STATUS_NO_VALUE) {
        overhang->SetValue(100.0);
        overhang->SetIntent(JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    }

    SetTrochoidalSettings(TrochoidalSettingsFactory::Create(param));
    SetCutAreaExtensionDistance(toolDepOn(kMcpCutAreaExtensionDistance));
    SetMergeDistanceBuilder(toolDepOn(kMcpMergeDistance));
    SetLevelToLevel(LevelToLevelFactory::Create(param));
    SetCleanupSettings(CleanupSettingsFactory::Create(param));
    SetCleanupOutput(CleanupOutputFactory::Create(param));
    SetMultiDepthCut(MultiDepthCutFactory::Create(param));
    SetStepoverLimit(doubleOn(kMcpStepoverLimit));
    SetZAxisSmoothing(ZAxisSmoothingBuilderFactory::Create(param));

    SetToolRunOn(McpRefreshed(GetToolRunOn(), [&] { return toolDepOn(kMcpToolRunOn); }));
    SetToolRunOffType(param->ask_int(kMcpToolRunOffType));
    SetToolRunOff(McpRefreshed(GetToolRunOff(), [&] { return toolDepOn(kMcpToolRunOff); }));
    SetSinglePassOffset(McpRefreshed(GetSinglePassOffset(), [&] { return toolDepOn(kMcpSinglePassOffset); }));

    // Each limit is tested on its own, so one can be read while the other keeps its value. A
    // stored 3.14159265 gives 180.
    if (McpApplies(param, kMcpRotaryMaxAngle))
        SetRotaryMaxAngleLimit(param->ask_real(kMcpRotaryMaxAngle) * kMcpDegreesPerRadian);
    if (McpApplies(param, kMcpRotaryMinAngle))
        SetRotaryMinAngleLimit(param->ask_real(kMcpRotaryMinAngle) * kMcpDegreesPerRadian);
}

char* MillCutParameters::ask_journal_class_name() { return SM_string_copy("CAM.MillCutParameters"); }

} // namespace VORN::CamBuilder
